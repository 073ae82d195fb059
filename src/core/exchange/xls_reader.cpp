// The .xls reader: the compound document through libgsf, the BIFF8 records of its Workbook stream by hand.
#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include <bit>
#include <cstring>
#include <optional>
#include <span>

#include "exchange/workbook.h"
#include "util/compound_file.h"
#include "util/gobject_ref.h"

namespace tesk::workbook {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint16_t rec_bof = 0x0809, rec_eof = 0x000A, rec_continue = 0x003C, rec_filepass = 0x002F,
                        rec_boundsheet = 0x0085, rec_sst = 0x00FC, rec_supbook = 0x01AE,
                        rec_externsheet = 0x0017, rec_name = 0x0018, rec_labelsst = 0x00FD,
                        rec_number = 0x0203, rec_rk = 0x027E, rec_mulrk = 0x00BD, rec_boolerr = 0x0205,
                        rec_label = 0x0204, rec_rstring = 0x00D6, rec_formula = 0x0006, rec_string = 0x0207;
// Longest payload of one record; longer content goes on in CONTINUE records.
constexpr std::size_t max_record = 8224;

// Never returns, so the code after a failed check is not reached.
[[noreturn]] void damaged(const std::string& what) { throw WorkbookError("книга повреждена: " + what); }

// Little-endian, with the bounds checked on each read. Code that indexes a payload directly, as in
// d[6], has to check the size itself.
std::uint16_t u16(Bytes b, std::size_t at) {
    if (at + 2 > b.size()) damaged("запись короче своих полей");
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t u32(Bytes b, std::size_t at) {
    if (at + 4 > b.size()) damaged("запись короче своих полей");
    return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
           (std::uint32_t(b[at + 3]) << 24);
}
// The low half comes first; reading the high half checks the end of the field.
double f64(Bytes b, std::size_t at) {
    std::uint64_t lo = u32(b, at), hi = u32(b, at + 4);
    return std::bit_cast<double>(lo | (hi << 32));
}

// Bit 1 marks a 30-bit signed whole number, otherwise the upper 30 bits are the top of a double
// whose other bits are zero; bit 0 asks for division by 100. Example: 49383 is 12345 * 4 + 3, so
// it gives 12345 / 100 = 123.45, while 0x3FF00000 gives 1.0. The shift is done on a signed value
// to keep negative numbers negative.
double rk_value(std::uint32_t rk) {
    double v;
    if (rk & 2) {
        v = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        v = std::bit_cast<double>(std::uint64_t(rk & 0xFFFFFFFCu) << 32);
    }
    return (rk & 1) ? v / 100 : v;
}

std::string error_text(std::uint8_t code) {
    switch (code) {
        case 0x00: return "#NULL!";
        case 0x07: return "#DIV/0!";
        case 0x0F: return "#VALUE!";
        case 0x17: return "#REF!";
        case 0x1D: return "#NAME?";
        case 0x24: return "#NUM!";
        case 0x2A: return "#N/A";
        default: return "#ERR";
    }
}

// A record of the stream: its type and payload.
struct Record {
    std::uint16_t type = 0;
    // A view into the stream buffer, not a copy; it holds only as long as that buffer.
    Bytes data;
    std::size_t next = 0;  // offset of the record after it
};

// A record with the CONTINUE records that follow it, read as one run of bytes
// that remembers where each record ended: a string's characters that cross
// such a boundary start again with a flags byte.
class Continued {
public:
    // The segments are views too, so the bytes under them must outlive this object.
    explicit Continued(std::vector<Bytes> segments) : segs_(std::move(segments)) {
        for (Bytes b : segs_) left_ += b.size();
    }

    // Steps over a record end without expecting a flags byte; that byte belongs only to
    // characters, which chars() handles.
    std::uint8_t u8() {
        need();
        --left_;
        return segs_[s_][i_++];
    }
    std::uint16_t u16() {
        // Read in a statement of its own, because the order of two u8() calls within one
        // expression is not fixed and the low byte must come first.
        std::uint16_t lo = u8();
        return static_cast<std::uint16_t>(lo | (u8() << 8));
    }
    std::uint32_t u32() {
        std::uint32_t lo = u16();
        return lo | (std::uint32_t(u16()) << 16);
    }
    // Passes record ends like u8(). A length larger than the data ends in damaged(), since each
    // round uses up at least one byte.
    void skip(std::size_t n) {
        while (n) {
            need();
            std::size_t take = std::min(n, segs_[s_].size() - i_);
            i_ += take;
            left_ -= take;
            n -= take;
        }
    }
    // Moves past used-up and empty segments, so true means that no byte is left. To be asked
    // between strings: within one, the step would hide the record end at which chars() looks for a
    // flags byte.
    bool at_end() {
        while (s_ < segs_.size() && i_ == segs_[s_].size()) {
            ++s_;
            i_ = 0;
        }
        return s_ >= segs_.size();
    }
    // The bytes not read yet, kept as they are read: asking costs nothing.
    std::size_t remaining() const { return left_; }
    // `count` characters, 16-bit when `wide`.
    std::string chars(std::size_t count, bool wide) {
        std::u16string units;
        // The count comes from the file, so the reservation is capped by the bytes that are really
        // there.
        units.reserve(std::min(count, remaining()));
        while (count) {
            if (s_ >= segs_.size()) damaged("строка обрывается");
            // Reached only while characters are still due. A string that ends exactly with its
            // record leaves the next record's first byte to the next reader.
            if (i_ == segs_[s_].size()) {
                ++s_;
                i_ = 0;
                if (s_ >= segs_.size() || segs_[s_].empty()) damaged("строка обрывается");
                // The width may change at the boundary: a string can start with 8-bit characters
                // and go on with 16-bit ones.
                wide = (segs_[s_][i_++] & 1) != 0;
                --left_;
            }
            Bytes seg = segs_[s_];
            std::size_t avail = (seg.size() - i_) / (wide ? 2 : 1);
            // Raised when a single byte is left of a 16-bit character. Without it `take` would be
            // 0 and the loop would never end.
            if (avail == 0) damaged("символ строки разорван между записями");
            std::size_t take = std::min(avail, count);
            for (std::size_t k = 0; k < take; ++k) {
                if (wide) {
                    units += static_cast<char16_t>(seg[i_] | (seg[i_ + 1] << 8));
                    i_ += 2;
                } else {
                    // An 8-bit character is the low byte of a UTF-16 unit whose high byte is zero.
                    units += static_cast<char16_t>(seg[i_++]);
                }
            }
            left_ -= take * (wide ? 2 : 1);
            count -= take;
        }
        // Converted only after all pieces are joined, so a surrogate pair split between two
        // records still gives one character.
        return utf16_to_utf8(units);
    }
    // An XLUnicodeRichExtendedString: 2-byte count, flags, runs and phonetic blocks skipped.
    std::string rich_string() {
        std::size_t cch = u16();
        std::uint8_t flags = u8();
        // The run count and the phonetic size stand before the characters, their data after them,
        // so both are read now and skipped later. With flags 0x09 the characters are 16-bit and a
        // run count follows. A run takes 4 bytes.
        std::size_t runs = (flags & 0x08) ? u16() : 0;
        std::size_t phonetic = (flags & 0x04) ? u32() : 0;
        std::string s = chars(cch, flags & 1);
        skip(runs * 4);
        skip(phonetic);
        return s;
    }

private:
    void need() {
        // A loop, not a single test, because a segment may be empty.
        while (s_ < segs_.size() && i_ == segs_[s_].size()) {
            ++s_;
            i_ = 0;
        }
        if (s_ >= segs_.size()) damaged("запись короче своих полей");
    }
    std::vector<Bytes> segs_;
    // Current segment and offset in it. The offset may rest at the segment's end; the next read
    // moves on.
    std::size_t s_ = 0, i_ = 0;
    // Every step of i_ over a byte has to lower this as well, or remaining() goes wrong.
    std::size_t left_ = 0;
};

// Opens the compound document, finds the workbook stream by name and copies all of it into memory,
// so that records can later be reached by offset. Any failure ends in a WorkbookError.
std::vector<std::uint8_t> read_workbook_stream(const std::filesystem::path& file) {
    init_gsf();
    GError* err = nullptr;
    GUnref<GsfInput> src{gsf_input_stdio_new(file.c_str(), &err)};
    if (err) g_clear_error(&err);
    if (!src.p) throw WorkbookError("файл книги не читается");
    GUnref<GsfInfile> ole{gsf_infile_msole_new(src.p, &err)};
    if (err) g_clear_error(&err);
    if (!ole.p) throw WorkbookError("файл не является исправным составным документом");

    int n = gsf_infile_num_children(ole.p);
    int workbook = -1;
    // Serves only to choose the message: a document with both streams is read through "Workbook".
    bool book = false;
    for (int i = 0; i < n; ++i) {
        const char* name = gsf_infile_name_by_index(ole.p, i);
        if (!name) continue;
        if (same_name(name, "Workbook")) workbook = i;
        if (same_name(name, "Book")) book = true;
    }
    if (workbook < 0) {
        if (book) throw WorkbookError("книга старого формата (Excel 5.0/95) не поддерживается");
        throw WorkbookError("в составном документе нет книги электронной таблицы");
    }
    GUnref<GsfInput> stream{gsf_infile_child_by_index(ole.p, workbook)};
    if (!stream.p) throw WorkbookError("поток книги не читается");
    gsf_off_t size = gsf_input_size(stream.p);
    // Tested before the buffer is allocated; a negative size would become a huge one in the cast.
    if (size < 0 || std::uintmax_t(size) > max_file_bytes) throw WorkbookError("поток книги слишком велик");
    std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (got < data.size()) {
        // At most 64 KiB per call; a read that fails part way ends the whole load, so no
        // half-filled buffer is returned.
        std::size_t chunk = std::min<std::size_t>(data.size() - got, 1 << 16);
        if (!gsf_input_read(stream.p, chunk, data.data() + got)) throw WorkbookError("книга повреждена: поток книги обрывается");
        got += chunk;
    }
    return data;
}

// Works on the whole stream in memory. The constructor reads the global part (sheet list, shared
// strings, names); the cells of a sheet are parsed only when fill asks for them, from the offset
// that the sheet list gave. sheet_info_ runs parallel to the inherited sheets_, so both must grow
// together.
class XlsWorkbook final : public Workbook {
public:
    // The globals are read in the body, when all members they fill are already constructed.
    explicit XlsWorkbook(std::vector<std::uint8_t> stream) : data_(std::move(stream)) { read_globals(); }
    Kind kind() const override { return Kind::Xls; }

protected:
    // Goes once through the sheet's records and hands each cell found to put, so the cost does not
    // grow with repeated passes for several areas. Cells without a record of a known type stay
    // Empty.
    void fill(int sheet, const std::vector<Target>& targets) override {
        const std::string& name = sheets_[std::size_t(sheet)];
        const Sheet& sh = sheet_info_[std::size_t(sheet)];
        // Other types, such as chart sheets, have no cells to read.
        if (sh.type != 0) throw WorkbookError("лист " + name + " не является листом с ячейками");
        std::size_t off = sh.offset;
        if (off >= data_.size()) damaged("лист " + name + " не найден по своему смещению");
        Record r = record_at(off);
        // The offset comes from the file, so it must land on the opening record of a worksheet
        // before anything after it is believed.
        if (r.type != rec_bof || u16(r.data, 2) != 0x0010) damaged("лист " + name + " не найден по своему смещению");
        // Embedded parts, such as charts, have a BOF and EOF of their own. Only records at depth 1
        // belong to the sheet itself, and its own EOF brings the depth to 0.
        int depth = 1;
        off = r.next;
        // A formula whose text result follows in a STRING record.
        bool pending = false;
        std::uint32_t pending_row = 0, pending_col = 0;
        // Areas may overlap, so the cell is copied to each one that contains it; a cell outside
        // all of them is dropped. Positions become relative to the area's first row and column.
        auto put = [&](std::uint32_t row, std::uint32_t col, const Cell& c) {
            for (const Target& t : targets) {
                const Area& a = *t.area;
                if (row < a.first_row || row > a.last_row || col < a.first_col || col > a.last_col) continue;
                t.out->at(static_cast<int>(row - a.first_row), static_cast<int>(col - a.first_col)) = c;
            }
        };
        while (depth > 0) {
            if (off >= data_.size()) damaged("лист " + name + " обрывается");
            r = record_at(off);
            // Kept because segments() needs the offset of the record itself, while `off` already
            // points past it.
            std::size_t here = off;
            off = r.next;
            if (r.type == rec_bof) { ++depth; continue; }
            if (r.type == rec_eof) { --depth; continue; }
            if (depth != 1) continue;
            Bytes d = r.data;
            switch (r.type) {
                case rec_labelsst: {
                    // Cell records start with row, column and format index, two bytes each, so the
                    // value begins at byte 6.
                    std::uint32_t k = u32(d, 6);
                    if (k >= sst_.size()) damaged("ссылка на несуществующую строку");
                    put(u16(d, 0), u16(d, 2), Cell{Cell::Kind::Text, 0, sst_[k]});
                    break;
                }
                case rec_number:
                    put(u16(d, 0), u16(d, 2), Cell{Cell::Kind::Number, f64(d, 6), {}});
                    break;
                case rec_rk:
                    put(u16(d, 0), u16(d, 2), Cell{Cell::Kind::Number, rk_value(u32(d, 6)), {}});
                    break;
                case rec_mulrk: {
                    if (d.size() < 6) damaged("запись MULRK короче своих полей");
                    std::uint32_t row = u16(d, 0), col = u16(d, 2);
                    // Row and first column take 4 bytes, the last column 2 at the end, and between
                    // them stand 6 bytes per cell: a format index and an RK number. A payload of
                    // 24 bytes holds (24 - 6) / 6 = 3 cells, their numbers at 6, 12 and 18.
                    std::size_t n = (d.size() - 6) / 6;
                    for (std::size_t k = 0; k < n; ++k)
                        put(row, col + std::uint32_t(k), Cell{Cell::Kind::Number, rk_value(u32(d, 4 + 6 * k + 2)), {}});
                    break;
                }
                case rec_boolerr: {
                    if (d.size() < 8) damaged("запись BOOLERR короче своих полей");
                    std::uint8_t v = d[6];
                    // Byte 7 tells whether byte 6 is a truth value or an error code.
                    if (d[7] == 0)
                        put(u16(d, 0), u16(d, 2), Cell{Cell::Kind::Boolean, v ? 1.0 : 0.0, {}});
                    else
                        put(u16(d, 0), u16(d, 2), Cell{Cell::Kind::Error, 0, error_text(v)});
                    break;
                }
                case rec_label:
                case rec_rstring: {
                    // Read through the segments, since long text may go on in CONTINUE records.
                    // What follows the characters is not read.
                    Continued c(segments(here));
                    c.skip(6);
                    std::size_t cch = c.u16();
                    std::uint8_t flags = c.u8();
                    put(u16(d, 0), u16(d, 2), Cell{Cell::Kind::Text, 0, c.chars(cch, flags & 1)});
                    break;
                }
                case rec_formula: {
                    if (d.size() < 20) damaged("запись FORMULA короче своих полей");
                    std::uint32_t row = u16(d, 0), col = u16(d, 2);
                    // A new formula cancels one still waiting, so a STRING record can only go to
                    // the latest formula.
                    pending = false;
                    // The result takes bytes 6 to 13. 0xFFFF in its last two bytes means that it
                    // is not a number: byte 6 then gives the kind and byte 8 the truth value or
                    // error code. Kind 0 has its text in a later STRING record; kind 3 is empty
                    // text and has none.
                    if (u16(d, 12) == 0xFFFF) {
                        switch (d[6]) {
                            case 0: pending = true, pending_row = row, pending_col = col; break;
                            case 1: put(row, col, Cell{Cell::Kind::Boolean, d[8] ? 1.0 : 0.0, {}}); break;
                            case 2: put(row, col, Cell{Cell::Kind::Error, 0, error_text(d[8])}); break;
                            case 3: put(row, col, Cell{Cell::Kind::Text, 0, {}}); break;
                            default: break;
                        }
                    } else {
                        put(row, col, Cell{Cell::Kind::Number, f64(d, 6), {}});
                    }
                    break;
                }
                case rec_string: {
                    // A STRING record with no formula waiting has no cell to go to.
                    if (!pending) break;
                    Continued c(segments(here));
                    std::size_t cch = c.u16();
                    std::uint8_t flags = c.u8();
                    put(pending_row, pending_col, Cell{Cell::Kind::Text, 0, c.chars(cch, flags & 1)});
                    pending = false;
                    break;
                }
                default:
                    break;
            }
        }
    }

private:
    // Where the sheet's BOF stands in the stream, and its type; 0 is a sheet with cells.
    struct Sheet {
        std::uint32_t offset = 0;
        std::uint8_t type = 0;
    };
    // One sheet reference: an index into the SUPBOOK records and the first and last sheet within
    // that book.
    struct Xti {
        std::uint16_t supbook = 0, first = 0, last = 0;
    };

    // Reads the four-byte header, type and length, and checks the payload against the stream. The
    // limits are compared by subtraction, so a large offset cannot wrap round. `next` lies at
    // least 4 bytes further on, which is why loops over records come to an end.
    Record record_at(std::size_t off) const {
        if (off > data_.size() || data_.size() - off < 4) damaged("запись обрывается");
        Bytes all(data_);
        Record r;
        r.type = u16(all, off);
        std::size_t len = u16(all, off + 2);
        if (len > max_record) damaged("запись длиннее допустимого");
        if (data_.size() - off - 4 < len) damaged("запись обрывается");
        r.data = all.subspan(off + 4, len);
        r.next = off + 4 + len;
        return r;
    }

    // The record at `off` and the CONTINUE records after it.
    std::vector<Bytes> segments(std::size_t off) const {
        std::vector<Bytes> segs;
        Record r = record_at(off);
        segs.push_back(r.data);
        // Stops at the first record of another type, or when no full header is left.
        while (r.next + 4 <= data_.size()) {
            Record c = record_at(r.next);
            if (c.type != rec_continue) break;
            segs.push_back(c.data);
            r = c;
        }
        return segs;
    }

    // Everything of one record and its CONTINUE records as one buffer.
    std::vector<std::uint8_t> joined(std::size_t off) const {
        // A copy, so a view of it needs the returned buffer kept in a variable. The record ends
        // are no longer visible in it.
        std::vector<std::uint8_t> out;
        for (Bytes b : segments(off)) out.insert(out.end(), b.begin(), b.end());
        return out;
    }

    // Checks that the stream opens with the global part of a BIFF8 book, then collects sheets,
    // strings and reference tables up to its EOF. Names are only noted by offset on the way and
    // read last.
    void read_globals() {
        if (data_.empty()) damaged("поток книги пуст");
        Record r = record_at(0);
        if (r.type != rec_bof || r.data.size() < 4) throw WorkbookError("поток книги не начинается записью BOF");
        if (u16(r.data, 0) != 0x0600) throw WorkbookError("книга не в формате Excel 97–2003 (BIFF8)");
        if (u16(r.data, 2) != 0x0005) damaged("поток книги начинается не с глобальной части");
        std::size_t off = r.next;
        std::vector<std::size_t> name_records;
        std::vector<bool> self_books;
        std::vector<Xti> xti;
        for (;;) {
            if (off >= data_.size()) damaged("глобальная часть книги обрывается");
            std::size_t here = off;
            r = record_at(off);
            off = r.next;
            if (r.type == rec_eof) break;
            Bytes d = r.data;
            switch (r.type) {
                // Stops here, because the contents of the records after it are encrypted and would
                // be misread.
                case rec_filepass:
                    throw WorkbookError("книга зашифрована паролем");
                case rec_boundsheet: {
                    if (sheets_.size() >= max_sheets) damaged("слишком много листов");
                    if (d.size() < 8) damaged("запись BOUNDSHEET короче своих полей");
                    // The sheet name starts at byte 6 with a one-byte count and a flags byte. The
                    // order of these records is the sheet position used elsewhere.
                    Continued c({d.subspan(6)});
                    std::size_t cch = c.u8();
                    std::uint8_t flags = c.u8();
                    sheets_.push_back(c.chars(cch, flags & 1));
                    sheet_info_.push_back({u32(d, 0), static_cast<std::uint8_t>(d[5])});
                    break;
                }
                case rec_sst:
                    // Passes the offset, not the payload, because the table usually runs on into
                    // CONTINUE records. The loop then meets those one by one and ignores them.
                    read_sst(here);
                    break;
                case rec_supbook:
                    // 0x0401 in this place marks the workbook itself. An entry is added for other
                    // books too, since EXTERNSHEET refers to them by position.
                    self_books.push_back(d.size() >= 4 && u16(d, 2) == 0x0401);
                    break;
                case rec_externsheet: {
                    auto all = joined(here);
                    Bytes b(all);
                    std::size_t n = u16(b, 0);
                    // A two-byte count, then 6 bytes per entry: 3 entries need 20 bytes.
                    if (2 + n * 6 > b.size()) damaged("запись EXTERNSHEET короче своих полей");
                    for (std::size_t k = 0; k < n; ++k)
                        xti.push_back({u16(b, 2 + 6 * k), u16(b, 4 + 6 * k), u16(b, 6 + 6 * k)});
                    break;
                }
                case rec_name:
                    if (name_records.size() >= max_names) damaged("слишком много имён");
                    name_records.push_back(here);
                    break;
                default:
                    break;
            }
        }
        // Only now are the sheet count and both reference tables complete, wherever their records
        // stood.
        for (std::size_t at : name_records) read_name(at, self_books, xti);
    }

    // Fills sst_ in file order, since cells refer to a string by its position. Nothing is reserved
    // from the stated count, which may be false.
    void read_sst(std::size_t off) {
        Continued c(segments(off));
        c.u32();  // total count of uses
        std::uint32_t unique = c.u32();
        for (std::uint32_t k = 0; k < unique; ++k) {
            // A count larger than what the record holds ends where the strings end.
            if (c.at_end()) break;
            sst_.push_back(c.rich_string());
        }
    }

    // The layout is 14 fixed bytes, a flags byte, the characters of the name, then the formula.
    // The name's length stands at byte 3, the formula's at 4 and the sheet at 8.
    void read_name(std::size_t off, const std::vector<bool>& self_books, const std::vector<Xti>& xti) {
        auto all = joined(off);
        Bytes d(all);
        if (d.size() < 15) damaged("запись NAME короче своих полей");
        std::uint16_t flags = u16(d, 0);
        std::size_t cch = d[3];
        std::size_t cce = u16(d, 4);
        std::size_t itab = u16(d, 8);
        DefinedName n;
        n.builtin = (flags & 0x0020) != 0;
        Continued c({d.subspan(14)});
        std::uint8_t nflags = c.u8();
        n.name = c.chars(cch, nflags & 1);
        // Flags byte plus characters: a name of 5 8-bit characters takes 6 bytes, so its formula
        // begins at byte 14 + 6 = 20.
        std::size_t name_bytes = 1 + cch * ((nflags & 1) ? 2 : 1);
        if (14 + name_bytes + cce > d.size()) damaged("формула имени выходит за свою запись");
        if (itab > 0) {
            if (itab > sheets_.size()) return;  // a name of no sheet of this book
            // Sheets count from 1 here and 0 means the whole workbook, which leaves the scope at
            // -1; 3 becomes position 2.
            n.scope = static_cast<int>(itab) - 1;
        }
        // A name whose formula is no plain reference is still kept, with no areas.
        if (auto areas = name_areas(d.subspan(14 + name_bytes, cce), self_books, xti)) n.areas = std::move(*areas);
        names_.push_back(std::move(n));
    }

    // The areas of a name's formula when it is nothing but references (joined by unions).
    std::optional<std::vector<Area>> name_areas(Bytes t, const std::vector<bool>& self_books,
                                                const std::vector<Xti>& xti) const {
        std::vector<Area> areas;
        // Follows a reference index to a sheet position. Gives nothing for an unknown index,
        // another workbook, a span of several sheets or a sheet that does not exist.
        auto sheet_of = [&](std::uint16_t ixti) -> std::optional<int> {
            if (ixti >= xti.size()) return std::nullopt;
            const Xti& x = xti[ixti];
            if (x.supbook >= self_books.size() || !self_books[x.supbook]) return std::nullopt;
            if (x.first != x.last || x.first >= sheets_.size()) return std::nullopt;
            return static_cast<int>(x.first);
        };
        std::size_t i = 0;
        while (i < t.size()) {
            // The three codes of a case are one token in its reference, value and array classes;
            // they are laid out alike.
            std::uint8_t ptg = t[i];
            switch (ptg) {
                case 0x3B: case 0x5B: case 0x7B: {  // PtgArea3d
                    // Token, sheet reference index and four two-byte bounds: 1 + 2 + 8 bytes.
                    if (i + 11 > t.size()) return std::nullopt;
                    auto sheet = sheet_of(u16(t, i + 1));
                    if (!sheet) return std::nullopt;
                    Area a;
                    a.sheet = *sheet;
                    a.first_row = u16(t, i + 3);
                    a.last_row = u16(t, i + 5);
                    // The two top bits tell whether row and column are relative and are no part of
                    // the number: 0xC002 is column 2.
                    a.first_col = u16(t, i + 7) & 0x3FFF;
                    a.last_col = u16(t, i + 9) & 0x3FFF;
                    if (a.first_col > 255 || a.last_col > 255) return std::nullopt;
                    // Area counts its rows and columns from first to last, so the corners must be
                    // in order.
                    if (a.first_row > a.last_row) std::swap(a.first_row, a.last_row);
                    if (a.first_col > a.last_col) std::swap(a.first_col, a.last_col);
                    areas.push_back(a);
                    i += 11;
                    break;
                }
                case 0x3A: case 0x5A: case 0x7A: {  // PtgRef3d
                    if (i + 7 > t.size()) return std::nullopt;
                    auto sheet = sheet_of(u16(t, i + 1));
                    if (!sheet) return std::nullopt;
                    Area a;
                    a.sheet = *sheet;
                    a.first_row = a.last_row = u16(t, i + 3);
                    a.first_col = a.last_col = u16(t, i + 5) & 0x3FFF;
                    if (a.first_col > 255) return std::nullopt;
                    areas.push_back(a);
                    i += 7;
                    break;
                }
                case 0x29: case 0x49: case 0x69:  // PtgMemFunc: its areas follow
                    // Passes only the token and its size; the loop then reads the references
                    // inside as usual.
                    i += 3;
                    break;
                case 0x26: case 0x46: case 0x66:  // PtgMemArea
                    i += 7;
                    break;
                case 0x10:  // PtgUnion
                case 0x15:  // PtgParen
                    // Operators come after their operands, so the areas are already in the list:
                    // two references and a union give two areas.
                    i += 1;
                    break;
                default:
                    // One token of another kind rejects the whole formula, including areas already
                    // found, so a name is never given part of its range.
                    return std::nullopt;
            }
        }
        if (areas.empty()) return std::nullopt;
        return areas;
    }

    // Must not change after construction: records are views into it and sheet offsets count from
    // its start.
    std::vector<std::uint8_t> data_;
    std::vector<Sheet> sheet_info_;
    // Shared strings by the index that LABELSST records carry.
    std::vector<std::string> sst_;
};

}  // namespace

// The file's size is tested before it is opened; the stream inside gets a test of its own. Errors
// in the global part are thrown from here, errors within a sheet only when that sheet is read.
std::unique_ptr<Workbook> open_xls(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) throw WorkbookError("файл книги не читается");
    if (size > max_file_bytes) throw WorkbookError("файл книги слишком велик");
    return std::make_unique<XlsWorkbook>(read_workbook_stream(file));
}

}  // namespace tesk::workbook
