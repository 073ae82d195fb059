/*
 * Splits a CSV file into records through one fixed buffer. The scan in next() works with offsets
 * from the start of the record, while has() and read_on() bring in more of the file when an offset
 * passes the bytes held. Fields become views only after the whole record has been found. The first
 * failure is kept in why_ and ends the reading for good; open() itself takes the header through
 * next(), so a caller's first record is number 2.
 */
#include "dev/table_reader.h"

#include <cstring>

namespace tesk::dev {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t chunk_bytes = 64u << 10;
// A record at its bound and a chunk read after it fit.
constexpr std::size_t buffer_bytes = TableReader::max_record_bytes + 1 + chunk_bytes;

}  // namespace

std::optional<TableReader> TableReader::open(const fs::path& file, std::string& why) {
    auto in = InputFile::open(file, why, any_file_size);
    if (!in) return std::nullopt;
    TableReader r(std::move(*in));
    r.buffer_ = std::make_unique<char[]>(buffer_bytes);
    std::vector<TableField> header;
    if (!r.next(header)) {
        // An empty file makes next() return false without a reason, so one is supplied here.
        why = r.why().empty() ? "файл " + file.string() + " не таблица" : r.why();
        return std::nullopt;
    }
    // The names are copied into strings, because the header's views end with the next record.
    for (const TableField& f : header) r.columns_.emplace_back(f.text);
    return r;
}

bool TableReader::fail(const std::string& what) {
    why_ = "строка " + std::to_string(line_) + " файла " + in_.path().string() + " " + what;
    return false;
}

bool TableReader::read_on(std::size_t offset) {
    while (begin_ + offset >= size_) {
        // An offset equal to the bound is still allowed: it is where the delimiter after a record
        // of exactly 65536 bytes stands.
        if (at_end_ || !why_.empty() || offset > max_record_bytes) return false;
        // The record being read moves to the front; a chunk of the file follows it.
        if (begin_ > 0) {
            // Offsets survive this move because they count from begin_; raw pointers and the views
            // of the previous record do not.
            std::memmove(buffer_.get(), buffer_.get() + begin_, size_ - begin_);
            size_ -= begin_;
            begin_ = 0;
        }
        // At most 65536 bytes are held at this point, so at least 65537 are free and a whole chunk
        // fits. A count of zero therefore means the end of the file, not a full buffer.
        const std::size_t got = in_.read(buffer_.get() + size_, std::min(chunk_bytes, buffer_bytes - size_));
        if (!in_.failed().empty()) {
            why_ = in_.failed();
            return false;
        }
        if (got == 0) at_end_ = true;
        size_ += got;
    }
    return true;
}

std::size_t TableReader::find(std::size_t offset, bool quoted) {
    while (true) {
        // Both pointers are taken afresh on each pass, since read_on() may have moved the bytes.
        const char* const from = buffer_.get() + begin_ + offset;
        const char* const to = buffer_.get() + size_;
        const char* p = from;
        if (quoted) {
            p = static_cast<const char*>(std::memchr(from, '"', static_cast<std::size_t>(to - from)));
            if (!p) p = to;
        } else {
            while (p < to && *p != ',' && *p != '\r' && *p != '\n') ++p;
        }
        offset += static_cast<std::size_t>(p - from);
        if (p < to || !read_on(offset)) return offset;
    }
}

bool TableReader::next(std::vector<TableField>& fields) {
    fields.clear();
    if (!why_.empty() || !has(0)) return false;
    // Counts records, not lines of text: a quoted field with line breaks in it adds nothing.
    ++line_;
    spans_.clear();
    std::size_t o = 0;
    const auto at = [&](std::size_t k) { return buffer_[begin_ + k]; };
    const auto too_long = [&] {
        return fail("длиннее " + std::to_string(max_record_bytes) + " байт: таблицы программ таких строк не держат");
    };
    while (true) {
        Span s;
        if (at(o) == '"') {
            s.quoted = true;
            s.from = ++o;
            while (true) {
                o = find(o, true);
                if (!has(o)) {
                    if (!why_.empty()) return false;
                    return o > max_record_bytes ? too_long() : fail("не закрывает кавычек");
                }
                // The quote may be the last byte held, so the next one is fetched before deciding.
                // For "a""b" the quotes at offsets 2 and 3 are a doubled pair, and the one at 5
                // closes the field.
                if (has(o + 1) && at(o + 1) == '"') {
                    s.doubled = true;
                    o += 2;
                    continue;
                }
                // has() is also false when a read fails, which must not pass for a closing quote
                // at the end of the file.
                if (!why_.empty()) return false;
                s.to = o++;
                break;
            }
            if (has(o) && at(o) != ',' && at(o) != '\r' && at(o) != '\n')
                return fail("держит знаки после закрывающих кавычек поля");
        } else {
            s.from = o;
            o = find(o, false);
            s.to = o;
        }
        if (!why_.empty()) return false;
        if (o > max_record_bytes) return too_long();
        spans_.push_back(s);
        if (has(o) && at(o) == ',') {
            ++o;
            if (!has(o)) {
                if (!why_.empty()) return false;
                // Only a comma that ends the file needs this; before a line end, the next pass of
                // the loop finds the empty field itself.
                spans_.push_back({o, o, false, false});  // an empty last field
                break;
            }
            continue;
        }
        // CR, LF and CR LF each end a record. A blank line gives a record of one empty, unquoted
        // field.
        if (has(o) && at(o) == '\r') ++o;
        if (has(o) && at(o) == '\n') ++o;
        if (!why_.empty()) return false;
        break;
    }
    // The whole record is in the buffer now: its fields are seen in place,
    // doubled quotes made single where they stand.
    char* base = buffer_.get() + begin_;
    for (const Span& s : spans_) {
        std::size_t to = s.to;
        if (s.doubled) {
            std::size_t w = s.from;
            // The write position never passes the read position, so the text can shrink in place:
            // a""b becomes a"b, four bytes to three.
            for (std::size_t r = s.from; r < s.to; ++r) {
                base[w++] = base[r];
                if (base[r] == '"') ++r;
            }
            to = w;
        }
        fields.push_back({std::string_view(base + s.from, to - s.from), s.quoted});
    }
    // Only the start moves; the bytes stay put until a later call reads on, which keeps the views
    // usable until then.
    begin_ += o;
    return true;
}

}  // namespace tesk::dev
