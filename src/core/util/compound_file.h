// Reading a compound document, the container of the older office files
// (.xls, .xlt, .doc, .dot), without an office program: its streams and its
// user-defined properties.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

// Readies libgsf once per run, its complaints about a damaged container kept
// off the log (the reader that meets one reports it).
void init_gsf();

class CompoundFile {
public:
    // The file opened as a compound document; nothing when it is none or
    // cannot be read.
    static std::optional<CompoundFile> open(const std::filesystem::path& file);

    // The first `max_bytes` of the stream of that name at the top of the
    // document (names compared without regard to the case of Latin letters);
    // nothing when it has none or it cannot be read.
    std::optional<std::string> read(std::string_view stream, std::size_t max_bytes) const;
    // Whether the first `max_bytes` of the stream hold every one of the texts
    // as the older office files store text outside Latin-1: in UTF-16LE.
    bool holds_texts(std::string_view stream, const std::vector<std::string_view>& utf8_texts,
                     std::size_t max_bytes) const;
    // The text of the document's user-defined property of that name; nothing
    // when it has none.
    std::optional<std::string> user_property(std::string_view name) const;

private:
    struct Handle;
    explicit CompoundFile(std::shared_ptr<Handle> h) : h_(std::move(h)) {}
    std::shared_ptr<Handle> h_;
};

}  // namespace tesk
