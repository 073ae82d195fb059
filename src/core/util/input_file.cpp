#include "util/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tesk {

namespace fs = std::filesystem;

namespace {

// What a file that is not a regular one is, as the messages name it.
const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "каталог";
    if (S_ISFIFO(mode)) return "именованный канал";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "устройство";
    if (S_ISSOCK(mode)) return "сокет";
    return "не файл";
}

std::string megabytes(std::uintmax_t bytes) {
    return bytes % (1u << 20) == 0 ? std::to_string(bytes >> 20) + " МБ" : std::to_string(bytes) + " байт";
}

}  // namespace

bool stands_at(const fs::path& name) {
    struct stat st {};
    return ::lstat(name.c_str(), &st) == 0;
}

std::optional<InputFile> InputFile::open(const fs::path& file, std::string& why, std::uintmax_t max_bytes) {
    const std::string name = file.string();
    auto refuse = [&](std::string reason) {
        why = std::move(reason);
        return std::nullopt;
    };
    struct stat st {};
    // Looked at before it is opened, so that nothing but a regular file is
    // ever opened (opening a device may do something); what is opened is
    // looked at again, in case the name was given to another file meanwhile.
    if (::lstat(file.c_str(), &st) != 0)
        return errno == ENOENT ? refuse("нет файла " + name) : refuse("файл " + name + " не читается: " + std::strerror(errno));
    if (S_ISLNK(st.st_mode)) return refuse("файл " + name + " — символическая ссылка, а не обычный файл");
    if (!S_ISREG(st.st_mode)) return refuse("файл " + name + " не обычный файл (" + kind_of(st.st_mode) + ")");
    if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) return refuse("файл " + name + " больше " + megabytes(max_bytes));
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP ? refuse("файл " + name + " — символическая ссылка, а не обычный файл")
                              : refuse("файл " + name + " не читается: " + std::strerror(errno));
    InputFile in(fd, file);
    if (::fstat(fd, &st) != 0) return refuse("файл " + name + " не читается: " + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return refuse("файл " + name + " не обычный файл (" + kind_of(st.st_mode) + ")");
    if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) return refuse("файл " + name + " больше " + megabytes(max_bytes));
    in.size_ = static_cast<std::uintmax_t>(st.st_size);
    return in;
}

InputFile::InputFile(InputFile&& o) noexcept
    : fd_(o.fd_),
      path_(std::move(o.path_)),
      read_(o.read_),
      size_(o.size_),
      failed_(std::move(o.failed_)) {
    o.fd_ = -1;
}

InputFile& InputFile::operator=(InputFile&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        path_ = std::move(o.path_);
        read_ = o.read_;
        size_ = o.size_;
        failed_ = std::move(o.failed_);
        o.fd_ = -1;
    }
    return *this;
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t InputFile::read(char* buffer, std::size_t n) {
    if (!failed_.empty() || fd_ < 0) return 0;
    while (true) {
        const ssize_t got = ::read(fd_, buffer, n);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failed_ = "файл " + path_.string() + " не читается: " + std::strerror(errno);
            return 0;
        }
        // The end before the size it had: it was cut meanwhile, and what was read of it is no whole file.
        if (got == 0 && n > 0 && read_ < size_) {
            failed_ = "файл " + path_.string() + " стал короче, пока читался";
            return 0;
        }
        read_ += static_cast<std::uintmax_t>(got);
        if (read_ > size_) {
            failed_ = "файл " + path_.string() + " стал длиннее, пока читался";
            return 0;
        }
        return static_cast<std::size_t>(got);
    }
}

}  // namespace tesk
