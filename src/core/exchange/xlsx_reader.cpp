// The .xlsx reader: a zip package of XML parts (workbook, relationships, shared strings, sheets), each read in one pass.
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "exchange/workbook.h"
#include "exchange/xml_pull.h"

namespace tesk::workbook {

namespace {

// ---- the package

class Package {
public:
    // Holds the archive open for the object's whole life, because parts are unpacked on demand
    // long after construction. Read-only mode is enough, and ZIP_CHECKCONS makes libzip run
    // stricter consistency checks, so an inconsistent archive already fails at this point.
    explicit Package(const std::filesystem::path& file) {
        int err = 0;
        zip_ = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
        if (!zip_) throw WorkbookError("файл не является исправным zip-архивом книги");
        zip_int64_t n = zip_get_num_entries(zip_, 0);
        if (n < 0 || std::uint64_t(n) > max_package_entries) {
            // The destructor does not run for an object whose constructor throws, so the handle
            // has to be released by hand before this throw.
            zip_discard(zip_);
            throw WorkbookError("в архиве книги слишком много частей");
        }
    }
    ~Package() { zip_discard(zip_); }
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    bool has(const std::string& name) const { return zip_name_locate(zip_, name.c_str(), ZIP_FL_NOCASE) >= 0; }

    // The unpacked bytes of one part; nothing when the package lacks it.
    std::optional<std::string> read(const std::string& name) {
        // Part names are matched without regard to case, as in has(), so both agree on whether a
        // part exists.
        zip_int64_t index = zip_name_locate(zip_, name.c_str(), ZIP_FL_NOCASE);
        if (index < 0) return std::nullopt;
        zip_stat_t st;
        zip_stat_init(&st);
        // The size flag is required as well as a successful call, because st.size decides the
        // limits and the buffer length below.
        if (zip_stat_index(zip_, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            throw WorkbookError("часть книги " + name + " не читается");
        // The limit for one part is tested first, so the running total is only added to a size
        // already known to be within max_part_bytes. Both tests come before the buffer is
        // allocated.
        if (st.size > max_part_bytes || unpacked_ + st.size > max_unpacked_bytes)
            throw WorkbookError("часть книги " + name + " слишком велика");
        zip_file_t* f = zip_fopen_index(zip_, zip_uint64_t(index), 0);
        if (!f) throw WorkbookError("часть книги " + name + " не читается");
        std::string data(static_cast<std::size_t>(st.size), '\0');
        std::size_t got = 0;
        bool failed = false;
        // zip_fread may hand over fewer bytes than asked for, hence the loop. A zero means the
        // data ended early; it leaves got short of the declared size, and the comparison after the
        // loop turns that into an error.
        while (got < data.size()) {
            zip_int64_t r = zip_fread(f, data.data() + got, data.size() - got);
            if (r < 0) { failed = true; break; }
            if (r == 0) break;
            got += static_cast<std::size_t>(r);
        }
        // The declared size must be the whole part: one byte more is a lie.
        char extra;
        // A negative result counts as failure too, so an error that libzip notices on reaching the
        // end of the data is not lost.
        if (!failed && got == data.size() && zip_fread(f, &extra, 1) != 0) failed = true;
        zip_fclose(f);
        if (failed || got != data.size()) throw WorkbookError("часть книги " + name + " повреждена");
        // Counts successful reads, not distinct parts: a sheet read twice adds its size twice to
        // the total held against max_unpacked_bytes.
        unpacked_ += st.size;
        return data;
    }

private:
    zip_t* zip_ = nullptr;
    std::uint64_t unpacked_ = 0;
};

// ---- XML, read in one pass (writers differ in prefixes and namespace URIs: names by their local part)

using Event = XmlPull::Event;

// Called from the catch blocks to turn a parser error into a WorkbookError that names the part. As
// it does not return, code after such a try block runs only when parsing succeeded.
[[noreturn]] void bad_xml(const std::string& part, const XmlError& e) {
    throw WorkbookError("часть книги " + part + " не является исправным XML: " + e.what());
}

// The text of the element just started, up to its end: its own texts and
// those of its children.
void append_text(XmlPull& x, std::string& out) {
    // Depth tells the element's own end from that of a child. For an element started at depth 3, a
    // direct child's end leaves the depth at 3, while its own end leaves it at 2, which is inside
    // - 1.
    const std::size_t inside = x.depth();
    for (;;) {
        Event e = x.next();
        if (e == Event::Text) out += x.text();
        if (e == Event::End && x.depth() == inside - 1) return;
        if (e == Event::Done) return;
    }
}

// The root element of a part, when it has that local name.
bool root_is(XmlPull& x, std::string_view local) {
    // Skips whatever precedes the first start tag and judges by that tag alone. On true the reader
    // stands just inside the root, which is the position each_child expects.
    for (;;) {
        Event e = x.next();
        if (e == Event::Start) return x.name() == local;
        if (e == Event::Done) return false;
    }
}

// Calls `on_child` for each element directly inside the element just started,
// which must consume it (read it through, or skip it).
template <class OnChild>
void each_child(XmlPull& x, OnChild&& on_child) {
    // Must be called right after a start event, since the depth at this moment identifies the
    // parent.
    const std::size_t inside = x.depth();
    for (;;) {
        Event e = x.next();
        if (e == Event::Start) {
            // If the callback left its element unread, the loop would take the grandchildren for
            // direct children and report them too.
            on_child();
        } else if ((e == Event::End && x.depth() == inside - 1) || e == Event::Done) {
            return;
        }
    }
}

// ---- part names

// A relationship target resolved against the folder of its source part.
std::string resolve(const std::string& base_dir, const std::string& target) {
    // With base "xl/", the target "worksheets/a.xml" gives "xl/worksheets/a.xml", "../b.xml" gives
    // "b.xml", and "/xl/c.xml" gives "xl/c.xml" because a leading slash ignores the base. The
    // result has no leading slash, as zip entry names have none.
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : base_dir + target;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The test is <= so that the end of the string is handled like any other segment end. The last
    // step sets start to size + 1, which ends the loop; an empty last segment is dropped.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string seg = path.substr(start, slash - start);
        if (seg == "..") {
            // A ".." at the top of the package has nothing to remove and is ignored, so the result
            // stays a path inside the archive.
            if (!parts.empty()) parts.pop_back();
        } else if (!seg.empty() && seg != ".") {
            parts.push_back(seg);
        }
        start = slash + 1;
    }
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
    return out;
}

// Keeps the trailing slash so that callers can append a name directly: "xl/workbook.xml" gives
// "xl/", and a part at the root gives an empty string.
std::string folder_of(const std::string& part) {
    auto slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// Relationships of a part live beside it in a "_rels" folder: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels".
std::string rels_of(const std::string& part) {
    return folder_of(part) + "_rels/" + part.substr(folder_of(part).size()) + ".rels";
}

// Relationship types are compared by their tail because the leading part of the URI differs
// between variants of the format. The size test must come first, or the subtraction would wrap for
// a short string.
bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The target is stored already resolved, as a part name ready for Package::read.
struct Relationship {
    std::string id, type, target;
};

// A missing relationships part, or one with another root element, yields an empty list rather than
// an error; the callers decide what a missing relationship means. Malformed XML does throw.
std::vector<Relationship> read_rels(Package& pkg, const std::string& rels_part, const std::string& base_dir) {
    std::vector<Relationship> out;
    auto data = pkg.read(rels_part);
    if (!data) return out;
    try {
        XmlPull x(*data);
        if (!root_is(x, "Relationships")) return out;
        each_child(x, [&] {
            // External targets point outside the package, so resolving them to a part name would
            // make no sense.
            if (x.name() == "Relationship" && x.attribute("TargetMode") != "External")
                out.push_back({std::string(x.attribute("Id")), std::string(x.attribute("Type")),
                               resolve(base_dir, std::string(x.attribute("Target")))});
            x.skip_element();
        });
        // Reads on to the end of the document, so that whatever follows the root also passes
        // through the parser while its errors are still caught here.
        while (x.next() != Event::Done) {
        }
    } catch (const XmlError& e) {
        bad_xml(rels_part, e);
    }
    return out;
}

// ---- cell references: "B3", "$B$3", whole columns "$A:$C", whole rows "$1:$3"

struct Ref {
    // An absent row means a whole column and an absent col a whole row. A Ref returned by
    // parse_ref has at least one of the two.
    std::optional<std::uint32_t> row, col;  // 0-based
};

// Reads an optional "$", letters, an optional "$", then digits, and demands that nothing is left
// over. "$B$3" gives col 1 and row 2, "$A" gives only a column, "$1" only a row; an empty string
// gives nothing.
std::optional<Ref> parse_ref(std::string_view s) {
    std::size_t i = 0;
    Ref ref;
    if (i < s.size() && s[i] == '$') ++i;
    std::uint32_t col = 0;
    std::size_t letters = 0;
    while (i < s.size() && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z'))) {
        char c = s[i] >= 'a' ? static_cast<char>(s[i] - 'a' + 'A') : s[i];
        // Base 26 with digits 1 to 26 and no zero: "AB" runs 1, then 1 * 26 + 2 = 28, which is
        // stored as the 0-based column 27.
        col = col * 26 + std::uint32_t(c - 'A' + 1);
        // Stopping after three letters keeps col at 18278 or below, so it cannot overflow before
        // the max_cols test.
        if (++letters > 3) return std::nullopt;
        ++i;
    }
    if (letters) {
        if (col > max_cols) return std::nullopt;
        ref.col = col - 1;
    }
    if (i < s.size() && s[i] == '$') {
        // Without letters the first "$" already belonged to the row, so a second one, as in "$$1",
        // is malformed.
        if (!letters) return std::nullopt;
        ++i;
    }
    std::uint32_t row = 0;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        row = row * 10 + std::uint32_t(s[i] - '0');
        // Seven digits stay below ten million and fit in 32 bits, so row is still exact when
        // compared with max_rows.
        if (++digits > 7) return std::nullopt;
        ++i;
    }
    if (digits) {
        if (row < 1 || row > max_rows) return std::nullopt;
        ref.row = row - 1;
    }
    if (i != s.size() || (!letters && !digits)) return std::nullopt;
    return ref;
}

// Accepts only a reference to a single cell, with both row and column present. The caller may pass
// null for row_out when it needs no row.
std::optional<std::uint32_t> parse_cell_col(std::string_view s, std::uint32_t* row_out) {
    auto r = parse_ref(s);
    if (!r || !r->row || !r->col) return std::nullopt;
    if (row_out) *row_out = *r->row;
    return *r->col;
}

// Splits on commas that stand outside quoted sheet names.
std::vector<std::string> split_areas(std::string_view s) {
    // An apostrophe doubled inside a quoted name flips the flag twice and so leaves it as it was.
    // "'A,B'!$A$1,C!$B$2" splits into two pieces, not three. Empty input gives one empty piece,
    // which parse_area then refuses.
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false;
    for (char c : s) {
        if (c == '\'') quoted = !quoted;
        if (c == ',' && !quoted) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// Parentheses go too, because a union may be wrapped in them: after splitting "(S!$A$1,S!$C$1)"
// the first piece still carries the opening one and the last piece the closing one.
std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '(')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == ')')) s.remove_suffix(1);
    return std::string(s);
}

// One area of a defined name's reference, or nothing when it is no area of this workbook.
std::optional<Area> parse_area(const std::string& text, const std::vector<std::string>& sheets, int scope) {
    // Works in three steps: separate the sheet name from the cells, find the sheet's index, then
    // turn the cells into a rectangle with inclusive, 0-based bounds. The scope is the sheet of a
    // sheet-scoped name, negative for a name of the whole book.
    std::string s = trimmed(text);
    // "#REF!" marks a reference whose cells were deleted, and a square bracket a reference into
    // another workbook.
    if (s.find("#REF!") != std::string::npos || s.find('[') != std::string::npos) return std::nullopt;
    std::string sheet_name;
    std::string cells;
    if (!s.empty() && s[0] == '\'') {
        std::size_t i = 1;
        for (;; ++i) {
            if (i >= s.size()) return std::nullopt;
            if (s[i] == '\'') {
                // Two apostrophes in a row stand for one in the name: "'It''s'!A1" gives the sheet
                // It's and the cells A1. A single one closes the name.
                if (i + 1 < s.size() && s[i + 1] == '\'') {
                    sheet_name += '\'';
                    ++i;
                    continue;
                }
                break;
            }
            sheet_name += s[i];
        }
        if (i + 1 >= s.size() || s[i + 1] != '!') return std::nullopt;
        cells = s.substr(i + 2);
    } else if (auto bang = s.find('!'); bang != std::string::npos) {
        sheet_name = s.substr(0, bang);
        cells = s.substr(bang + 1);
    } else {
        // A reference without a sheet name can only be placed when the name itself belongs to a
        // sheet.
        if (scope < 0) return std::nullopt;
        cells = s;
    }
    Area a;
    // The second test catches an empty sheet name before the "!": such a reference goes through
    // the lookup instead of quietly falling back to the scope.
    if (!sheet_name.empty() || s.find('!') != std::string::npos) {
        if (sheet_name.find(':') != std::string::npos) return std::nullopt;  // several sheets
        int found = -1;
        for (std::size_t k = 0; k < sheets.size(); ++k)
            if (sheets[k] == sheet_name) found = static_cast<int>(k);
        // The looser same_name comparison runs only when no sheet has exactly this name, so an
        // exact match is preferred. Within either loop the last match counts.
        if (found < 0)
            for (std::size_t k = 0; k < sheets.size(); ++k)
                if (same_name(sheets[k], sheet_name)) found = static_cast<int>(k);
        if (found < 0) return std::nullopt;
        a.sheet = found;
    } else {
        a.sheet = scope;
    }
    // Without a colon both ends are the same text, so "$B$3" becomes an area of one cell and "$A"
    // one whole column.
    std::string first = cells, last = cells;
    if (auto colon = cells.find(':'); colon != std::string::npos) {
        first = cells.substr(0, colon);
        last = cells.substr(colon + 1);
    }
    auto f = parse_ref(first), l = parse_ref(last);
    // Both ends must be of the same form: "A1:C" is refused, since one end has a row and the other
    // has none.
    if (!f || !l || f->row.has_value() != l->row.has_value() || f->col.has_value() != l->col.has_value())
        return std::nullopt;
    // A missing bound opens up to the edge of the sheet: "$A:$C" becomes columns 0 to 2 over rows
    // 0 to max_rows - 1.
    a.first_row = f->row.value_or(0);
    a.last_row = l->row.value_or(max_rows - 1);
    a.first_col = f->col.value_or(0);
    a.last_col = l->col.value_or(max_cols - 1);
    // Corners may be written in any order, as in "C3:A1". The range tests and offsets used when
    // filling cells rely on first <= last.
    if (a.first_row > a.last_row) std::swap(a.first_row, a.last_row);
    if (a.first_col > a.last_col) std::swap(a.first_col, a.last_col);
    return a;
}

// The text of a shared or inline string item (the element just started): its
// <t>, or the <t> of its runs; phonetic runs left out.
std::string item_text(XmlPull& x) {
    std::string out;
    each_child(x, [&] {
        if (x.name() == "t") {
            append_text(x, out);
        } else if (x.name() == "r") {
            // Runs are joined in document order, with one <t> taken from each: runs holding "ab"
            // and "cd" give "abcd".
            bool first = true;
            each_child(x, [&] {
                if (x.name() == "t" && first) {
                    append_text(x, out);
                    first = false;
                } else {
                    x.skip_element();
                }
            });
        } else {
            x.skip_element();
        }
    });
    return out;
}

// The whole text must be a number: "12abc" and an empty string give nothing, and so does a value
// out of range for double. Blanks and a leading plus are removed first because std::from_chars
// accepts neither; it also ignores the locale, so the decimal separator is a point everywhere.
std::optional<double> number_of(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// ---- the workbook

class XlsxWorkbook final : public Workbook {
public:
    // Follows the package's chain: the root relationships name the workbook part, the workbook
    // lists sheets and names, and its own relationships lead to the sheet parts and shared
    // strings. Sheets are not read here; fill does that when cells are wanted.
    explicit XlsxWorkbook(const std::filesystem::path& file) : pkg_(file) {
        std::string workbook_part;
        for (const auto& r : read_rels(pkg_, "_rels/.rels", ""))
            if (ends_with(r.type, "/officeDocument")) workbook_part = r.target;
        if (workbook_part.empty() || !pkg_.has(workbook_part))
            throw WorkbookError("в архиве нет книги электронной таблицы");
        auto data = pkg_.read(workbook_part);

        struct Sheet {
            std::string name, id;
        };
        // Names are first collected as raw text, since their references can be resolved only once
        // the complete list of sheets is known.
        struct Name {
            std::string name, text;
            bool scoped = false;
            long long sheet = -1;
        };
        std::vector<Sheet> sheets;
        std::vector<Name> names;
        try {
            XmlPull x(*data);
            if (!root_is(x, "workbook")) throw WorkbookError("в архиве нет книги электронной таблицы");
            // Only the first <sheets> and the first <definedNames> are used; a repeated one falls
            // through to the branch that skips.
            bool had_sheets = false, had_names = false;
            each_child(x, [&] {
                if (x.name() == "sheets" && !had_sheets) {
                    had_sheets = true;
                    each_child(x, [&] {
                        if (x.name() == "sheet") {
                            if (sheets.size() >= max_sheets) throw WorkbookError("в книге слишком много листов");
                            sheets.push_back({std::string(x.attribute("name")), std::string(x.attribute("id", true))});
                        }
                        x.skip_element();
                    });
                } else if (x.name() == "definedNames" && !had_names) {
                    had_names = true;
                    each_child(x, [&] {
                        if (x.name() != "definedName") return x.skip_element();
                        if (names.size() >= max_names) throw WorkbookError("в книге слишком много имён");
                        Name n;
                        n.name = x.attribute("name");
                        bool scoped = false;
                        std::string id(x.attribute("localSheetId", false, &scoped));
                        n.scoped = scoped;
                        if (scoped) n.sheet = std::strtoll(id.c_str(), nullptr, 10);
                        // This reads through the end tag of the name, so the element is consumed
                        // and no skip follows.
                        append_text(x, n.text);
                        names.push_back(std::move(n));
                    });
                } else {
                    x.skip_element();
                }
            });
        } catch (const XmlError& e) {
            bad_xml(workbook_part, e);
        }

        std::string base = folder_of(workbook_part);
        auto rels = read_rels(pkg_, rels_of(workbook_part), base);
        std::string shared_part;
        for (const auto& r : rels)
            if (ends_with(r.type, "/sharedStrings")) shared_part = r.target;

        for (const Sheet& sh : sheets) {
            // sheets_ and sheet_parts_ grow together and share one index. A sheet without a
            // matching relationship gets an empty part name, which becomes an error only when that
            // sheet is read.
            sheets_.push_back(sh.name);
            std::string target;
            for (const auto& r : rels)
                if (r.id == sh.id) target = r.target;
            sheet_parts_.push_back(target);
        }

        for (Name& d : names) {
            DefinedName n;
            n.name = std::move(d.name);
            n.builtin = n.name.rfind("_xlnm.", 0) == 0;
            if (d.scoped) {
                // localSheetId is a position in the list of sheets, not an id. std::strtoll clamps
                // a huge value instead of wrapping it, so such a value is refused here as well.
                if (d.sheet < 0 || std::size_t(d.sheet) >= sheets_.size()) continue;  // a name of no sheet of this book
                n.scope = static_cast<int>(d.sheet);
            }
            std::vector<Area> areas;
            // A name gets all of its areas or none: if one piece cannot be resolved, the name is
            // still listed, but without the areas already found.
            bool all = true;
            for (const auto& piece : split_areas(d.text)) {
                auto a = parse_area(piece, sheets_, n.scope);
                if (!a) { all = false; break; }
                areas.push_back(*a);
            }
            if (all) n.areas = std::move(areas);
            names_.push_back(std::move(n));
        }

        if (!shared_part.empty()) read_shared_strings(shared_part);
        // One empty slot for each sheet, so that fill can index kept_ by sheet number.
        kept_.resize(sheets_.size());
    }

    Kind kind() const override { return Kind::Xlsx; }

protected:
    // A sheet is read through once; the rows that later reads may ask for (those
    // within the names' areas of the sheet) are kept as their text, so that such
    // a read looks into only them. Other reads go through the sheet again.
    void fill(int sheet, const std::vector<Target>& targets) override {
        // Kept rows serve the request only if they cover every target in full; a partly covered
        // target sends the whole request back to the part. A sheet that already has kept rows is
        // not given a new set, while one whose rows were dropped for size tries again on its next
        // read.
        const std::optional<KeptRows>& kept = kept_[std::size_t(sheet)];
        if (kept && std::all_of(targets.begin(), targets.end(), [&](const Target& t) {
                return kept->covers(t.area->first_row, t.area->last_row);
            }))
            return fill_from_kept(sheet, *kept, targets);
        fill_from_part(sheet, targets, kept ? nullptr : &kept_[std::size_t(sheet)]);
    }

private:
    // Rows kept for later reads take at most this much of the book's text.
    static constexpr std::size_t max_kept_bytes = max_part_bytes;

    // Rows of a sheet kept as their XML text, in the order of the sheet: each
    // row's name as its tag wrote it, then what follows its start tag through
    // its end tag (a row without content is not kept: it has no cells).
    struct KeptRows {
        // Offsets are used instead of views because text moves in memory as it grows, and the
        // struct itself is later moved into kept_.
        struct Row {
            std::uint32_t number;
            std::size_t at, name_size, size;  // in `text`: the name, then the rest
            std::size_t in_part;              // where the rest stands in the sheet's part
        };
        std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;  // the rows kept: sorted, apart, ends included
        std::vector<Row> rows;
        std::string text;

        bool holds(std::uint32_t r) const { return covers(r, r); }
        // Only the last span starting at or before first can contain the range. With spans 2-5 and
        // 9-12, covers(3, 5) finds 2-5 and holds, while covers(4, 9) finds 2-5 and fails as 9 is
        // past its end. This needs touching spans to be merged, as named_rows does.
        bool covers(std::uint32_t first, std::uint32_t last) const {
            auto after = std::upper_bound(spans.begin(), spans.end(), first,
                                          [](std::uint32_t v, const auto& span) { return v < span.first; });
            return after != spans.begin() && last <= std::prev(after)->second;
        }
    };

    // The rows of the sheet that its names (and the targets) cover, as spans.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> named_rows(int sheet, const std::vector<Target>& targets) const {
        // The current targets are included so that repeating the same request can be answered from
        // the kept rows. Built-in names and areas larger than max_range_cells do not cause rows to
        // be kept.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;
        for (const Target& t : targets) spans.emplace_back(t.area->first_row, t.area->last_row);
        for (const DefinedName& n : names_) {
            if (n.builtin) continue;
            for (const Area& a : n.areas)
                if (a.sheet == sheet && a.rows() * a.cols() <= max_range_cells)
                    spans.emplace_back(a.first_row, a.last_row);
        }
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<std::uint32_t, std::uint32_t>> merged;
        for (const auto& s : spans) {
            // The + 1 joins neighbours too: 0-3 and 4-6 become 0-6, while 0-3 and 5-6 stay apart.
            // It is computed in 64 bits so that it cannot wrap, and the max keeps the longer end
            // when one span lies inside another.
            if (!merged.empty() && s.first <= std::uint64_t(merged.back().second) + 1)
                merged.back().second = std::max(merged.back().second, s.second);
            else
                merged.push_back(s);
        }
        return merged;
    }

    // One pass over the sheet's part: only the rows and cells inside a target
    // are looked into; `keep`, when given, receives the rows to keep, unless
    // they would take the book's rows kept beyond max_kept_bytes.
    void fill_from_part(int sheet, const std::vector<Target>& targets, std::optional<KeptRows>* keep) {
        const std::string& name = sheets_[std::size_t(sheet)];
        const std::string& part = sheet_parts_[std::size_t(sheet)];
        auto data = part.empty() ? std::nullopt : pkg_.read(part);
        if (!data) throw WorkbookError("в архиве нет листа " + name);
        KeptRows kept;
        if (keep) kept.spans = named_rows(sheet, targets);
        // Hands over the result only after a completed pass; if an exception leaves the function,
        // the sheet's slot stays empty. The spans are stored even when no rows were found, so a
        // later read knows those rows have no cells. It sees keep by reference and does nothing
        // once that is null.
        auto done = [&] {
            if (!keep) return;
            kept_bytes_ += kept.text.size();
            *keep = std::move(kept);
        };
        try {
            XmlPull x(*data);
            if (!root_is(x, "worksheet")) return done();
            bool had_data = false;
            each_child(x, [&] {
                if (x.name() != "sheetData" || had_data) return x.skip_element();
                had_data = true;
                std::uint32_t next_row = 0;
                each_child(x, [&] {
                    if (x.name() != "row") return x.skip_element();
                    // Taken right after the start tag, so that begin marks the row's content;
                    // read_row or skip_element then moves the position past the end tag.
                    const std::size_t begin = x.position();
                    const std::string_view element = x.qualified_name();
                    // A row without a number follows the one before it. After r="5", which is
                    // index 4, an unnumbered row gets index 5.
                    std::uint32_t r = next_row;
                    bool has_r = false;
                    std::string_view ra = x.attribute("r", false, &has_r);
                    if (has_r) {
                        unsigned long long v = leading_number(ra);
                        if (v < 1 || v > max_rows) throw WorkbookError("неверный номер строки на листе " + name);
                        r = static_cast<std::uint32_t>(v - 1);
                    }
                    next_row = r + 1;
                    if (in_rows(targets, r))
                        read_row(x, r, targets, name);
                    else
                        x.skip_element();
                    if (keep && x.position() > begin && kept.holds(r)) {
                        const std::size_t size = x.position() - begin;
                        // The budget is shared by all sheets: kept_bytes_ holds what finished
                        // sheets took, kept.text what this one has so far. When it runs out, this
                        // sheet's kept rows are dropped and keeping stops, but the pass goes on
                        // filling the targets.
                        if (kept_bytes_ + kept.text.size() + element.size() + size > max_kept_bytes) {
                            keep = nullptr;
                            kept = KeptRows{};
                            return;
                        }
                        // The offset must be recorded before the two appends, since it is the
                        // length of text at this moment. The name goes in first, then the content,
                        // which is the layout fill_from_kept cuts apart.
                        kept.rows.push_back({r, kept.text.size(), element.size(), size, begin});
                        kept.text.append(element);
                        kept.text.append(*data, begin, size);
                    }
                });
            });
        } catch (const XmlError& e) {
            bad_xml(part, e);
        }
        done();
    }

    // The targets' cells from the rows kept of the sheet.
    void fill_from_kept(int sheet, const KeptRows& kept, const std::vector<Target>& targets) const {
        const std::string& name = sheets_[std::size_t(sheet)];
        const std::string_view text(kept.text);
        try {
            for (const KeptRows::Row& row : kept.rows) {
                if (!in_rows(targets, row.number)) continue;
                // read_row expects a reader standing just inside a row, so each kept row gets its
                // own, built from the content after the start tag, its place in the part and the
                // tag's name. The start tag's attributes were not kept, which is why the row
                // number comes from the record.
                XmlPull x(text.substr(row.at + row.name_size, row.size), row.in_part, text.substr(row.at, row.name_size));
                read_row(x, row.number, targets, name);
            }
        } catch (const XmlError& e) {
            bad_xml(sheet_parts_[std::size_t(sheet)], e);
        }
    }

    static bool in_rows(const std::vector<Target>& targets, std::uint32_t r) {
        for (const Target& t : targets)
            if (r >= t.area->first_row && r <= t.area->last_row) return true;
        return false;
    }

    // The cells of the row element just started (row r of the sheet), read through its end.
    void read_row(XmlPull& x, std::uint32_t r, const std::vector<Target>& targets, const std::string& name) const {
        // Cells without a reference continue from the previous one: after a cell in column C,
        // index 2, the next unreferenced cell lands at 3.
        std::uint32_t next_col = 0;
        each_child(x, [&] {
            if (x.name() != "c") return x.skip_element();
            std::uint32_t col = next_col;
            bool has_ref = false;
            std::string_view ref = x.attribute("r", false, &has_ref);
            if (has_ref) {
                std::uint32_t ref_row = 0;
                auto k = parse_cell_col(ref, &ref_row);
                if (!k) throw WorkbookError("неверная ссылка на ячейку на листе " + name);
                col = *k;
            }
            // parse_ref already bounds explicit references, so this catches unreferenced cells
            // that run past the last column.
            if (col >= max_cols) throw WorkbookError("слишком много граф на листе " + name);
            next_col = col + 1;
            auto holds = [&](const Target& t) {
                return r >= t.area->first_row && r <= t.area->last_row && col >= t.area->first_col &&
                       col <= t.area->last_col;
            };
            // Cells outside all targets are skipped before their value is looked at, so a bad
            // shared string index there raises no error.
            if (std::none_of(targets.begin(), targets.end(), holds)) return x.skip_element();
            Cell cell = value_of(x);
            // Targets may overlap, so the cell goes to each that holds it, at an offset from that
            // area's corner: for B2:D4, the cell C3 has indexes 2, 2 and lands at 1, 1.
            for (const Target& t : targets)
                if (holds(t))
                    t.out->at(static_cast<int>(r - t.area->first_row), static_cast<int>(col - t.area->first_col)) = cell;
        });
    }

    // The digits a text begins with (after blanks), as a number; 0 when none.
    static unsigned long long leading_number(std::string_view s) {
        std::size_t i = 0;
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
        if (i < s.size() && s[i] == '+') ++i;
        unsigned long long v = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            v = v * 10 + static_cast<unsigned long long>(s[i] - '0');
            // Returning as soon as the value passes max_rows prevents overflow on a long run of
            // digits; the caller refuses such a value anyway.
            if (v > max_rows) return v;
        }
        return v;
    }

    // Cells refer to these strings by position, so each <si> adds one entry even when its text is
    // empty. Without the part the table stays empty, and any cell that refers to it fails in
    // value_of.
    void read_shared_strings(const std::string& part) {
        auto data = pkg_.read(part);
        if (!data) return;
        try {
            XmlPull x(*data);
            if (!root_is(x, "sst")) return;
            each_child(x, [&] {
                if (x.name() == "si")
                    shared_.push_back(item_text(x));
                else
                    x.skip_element();
            });
        } catch (const XmlError& e) {
            bad_xml(part, e);
        }
    }

    // The value of the cell element just started, read through its end.
    Cell value_of(XmlPull& x) const {
        // Collects the children first and decides the kind afterwards, so the order of <v> and
        // <is> does not matter and the element is fully consumed before any return or throw based
        // on its type.
        Cell cell;
        const std::string t(x.attribute("t"));
        std::string text;
        bool has_v = false, has_is = false;
        std::string inline_text;
        each_child(x, [&] {
            if (x.name() == "v" && !has_v) {
                has_v = true;
                append_text(x, text);
            } else if (x.name() == "is" && !has_is) {
                has_is = true;
                inline_text = item_text(x);
            } else {
                x.skip_element();
            }
        });
        // Must come before the test for <v>, because an inline string carries its text in <is> and
        // usually has no <v>.
        if (t == "inlineStr") {
            cell.kind = Cell::Kind::Text;
            cell.text = std::move(inline_text);
            return cell;
        }
        if (!has_v) return cell;  // no cached value: empty
        if (t == "s") {
            // An index into the shared strings: a whole number within the table, nothing else.
            auto idx = number_of(text);
            // The finite test is needed because std::from_chars also accepts "inf" and "nan". With
            // the range and whole-number tests passed, the cast to an index is exact; "3.5" or an
            // index equal to the table's size is refused.
            if (!idx || !std::isfinite(*idx) || *idx < 0 || *idx >= double(shared_.size()) || *idx != std::floor(*idx))
                throw WorkbookError("ссылка на несуществующую строку книги");
            cell.kind = Cell::Kind::Text;
            cell.text = shared_[static_cast<std::size_t>(*idx)];
        } else if (t == "str") {
            cell.kind = Cell::Kind::Text;
            cell.text = std::move(text);
        } else if (t == "b") {
            cell.kind = Cell::Kind::Boolean;
            cell.number = text == "1" ? 1 : 0;
        } else if (t == "e") {
            cell.kind = Cell::Kind::Error;
            cell.text = std::move(text);
        } else {
            // Reached for a missing type as well as for any type not named above. Content that is
            // not a number is kept as text instead of being reported as an error.
            auto n = number_of(text);
            if (!n) {
                cell.kind = Cell::Kind::Text;
                cell.text = std::move(text);
            } else {
                cell.kind = Cell::Kind::Number;
                cell.number = *n;
            }
        }
        return cell;
    }

    // Stays open as long as the workbook, since fill reads sheet parts from it on demand.
    Package pkg_;
    std::vector<std::string> sheet_parts_;
    std::vector<std::string> shared_;
    std::vector<std::optional<KeptRows>> kept_;  // by sheet, once it was read
    std::size_t kept_bytes_ = 0;                 // the text of all of them
};

}  // namespace

// Checks the size on disk before the archive is opened. The error_code overload keeps a missing or
// unreadable file from raising a filesystem exception, so callers get a WorkbookError for it too.
std::unique_ptr<Workbook> open_xlsx(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) throw WorkbookError("файл книги не читается");
    if (size > max_file_bytes) throw WorkbookError("файл книги слишком велик");
    return std::make_unique<XlsxWorkbook>(file);
}

}  // namespace tesk::workbook
