// Reading a table file (CSV) of the developer programs record by record: a regular file of any size
// (one record is held at a time), records of bounded length, fields seen in place.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/input_file.h"

namespace tesk::dev {

// A field of a record: its text (quotes taken off, doubled quotes made
// single) and whether it stood in quotes. The text is valid until the next record is read.
struct TableField {
    std::string_view text;
    bool quoted = false;
};

class TableReader {
public:
    // The longest record a table file may hold: far more than any row of the programs' tables.
    static constexpr std::size_t max_record_bytes = 64u << 10;

    // Opens the file (a regular file, never through a link) and reads its
    // header, the column names. Nothing and the reason, which names the file,
    // when it cannot. The file may be of any size: the reader holds one
    // record. A file that grows or is cut while it is read, so that it ends
    // after or before the size it had when it was opened, is refused.
    static std::optional<TableReader> open(const std::filesystem::path& file, std::string& why);

    const std::vector<std::string>& columns() const { return columns_; }
    const std::filesystem::path& file() const { return in_.path(); }
    // The number of the record last read, the header being 1.
    int line() const { return line_; }

    // The fields of the next record; false at the end of the file, or when the
    // file cannot be read on (why() then says what, naming the file and the record).
    bool next(std::vector<TableField>& fields);
    const std::string& why() const { return why_; }

private:
    explicit TableReader(InputFile in) : in_(std::move(in)) {}
    // Whether the record being read has a byte at `offset` from its start,
    // reading on as far as the bound of a record allows.
    bool has(std::size_t offset) { return begin_ + offset < size_ || read_on(offset); }
    bool read_on(std::size_t offset);
    // The offset of the next quote (in a quoted field) or of the next comma or
    // line end (in another) from `offset` on, or of the end of what the record
    // may hold when none stands before it (its bound, or the end of the file).
    std::size_t find(std::size_t offset, bool quoted);
    bool fail(const std::string& what);

    struct Span {
        std::size_t from = 0, to = 0;  // from the record's start
        bool quoted = false, doubled = false;
    };

    InputFile in_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;   // how much of the buffer holds bytes of the file
    std::size_t begin_ = 0;  // where the record being read begins in the buffer
    bool at_end_ = false;
    int line_ = 0;
    std::vector<Span> spans_;
    std::vector<std::string> columns_;
    std::string why_;
};

}  // namespace tesk::dev
