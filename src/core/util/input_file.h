// A file of outside input opened for reading: a regular file only, of bounded size where the reader keeps
// what it reads, never through a link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace tesk {

// Whether anything stands under the name, a link (a broken one too), a pipe or a folder included.
bool stands_at(const std::filesystem::path& name);

// The most a file of outside input may hold (the workbook readers stop at the same size).
inline constexpr std::uintmax_t max_input_file_bytes = 64u << 20;
// No bound on the size: for a reader that streams and keeps only a bounded part of what it reads.
inline constexpr std::uintmax_t any_file_size = std::numeric_limits<std::uintmax_t>::max();

class InputFile {
public:
    // Opens the file for reading. Refused, with the reason naming the file: a
    // symbolic link (never followed), anything but a regular file (a named
    // pipe, a device, a folder, a socket), a file above `max_bytes`, a file
    // that is missing or cannot be opened. Nothing is read from a refused file.
    static std::optional<InputFile> open(const std::filesystem::path& file, std::string& why,
                                         std::uintmax_t max_bytes = max_input_file_bytes);

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&& other) noexcept;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // Reads at most `n` bytes into `buffer`: how many, 0 at the end. A failed
    // read, one that would take the file past the size it had when it was
    // opened (it grew meanwhile), and an end before that size (it was cut
    // meanwhile) read nothing and set failed().
    std::size_t read(char* buffer, std::size_t n);
    // Why the last read failed; "" when none did.
    const std::string& failed() const { return failed_; }
    const std::filesystem::path& path() const { return path_; }
    // Its size when it was opened.
    std::uintmax_t size() const { return size_; }

private:
    InputFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

    int fd_ = -1;
    std::filesystem::path path_;
    std::uintmax_t read_ = 0, size_ = 0;
    std::string failed_;
};

}  // namespace tesk
