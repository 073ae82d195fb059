// The .xlsx reader: a zip package of XML parts (workbook, relationships, shared strings, sheets).
#include <zip.h>

#include <charconv>
#include <optional>
#include <pugixml.hpp>

#include "exchange/workbook.h"

namespace tesk::workbook {

namespace {

// ---- the package

class Package {
public:
    explicit Package(const std::filesystem::path& file) {
        int err = 0;
        zip_ = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
        if (!zip_) throw WorkbookError("файл не является исправным zip-архивом книги");
        zip_int64_t n = zip_get_num_entries(zip_, 0);
        if (n < 0 || std::uint64_t(n) > max_package_entries) {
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
        zip_int64_t index = zip_name_locate(zip_, name.c_str(), ZIP_FL_NOCASE);
        if (index < 0) return std::nullopt;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip_, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            throw WorkbookError("часть книги " + name + " не читается");
        if (st.size > max_part_bytes || unpacked_ + st.size > max_unpacked_bytes)
            throw WorkbookError("часть книги " + name + " слишком велика");
        zip_file_t* f = zip_fopen_index(zip_, zip_uint64_t(index), 0);
        if (!f) throw WorkbookError("часть книги " + name + " не читается");
        std::string data(static_cast<std::size_t>(st.size), '\0');
        std::size_t got = 0;
        bool failed = false;
        while (got < data.size()) {
            zip_int64_t r = zip_fread(f, data.data() + got, data.size() - got);
            if (r < 0) { failed = true; break; }
            if (r == 0) break;
            got += static_cast<std::size_t>(r);
        }
        // The declared size must be the whole part: one byte more is a lie.
        char extra;
        if (!failed && got == data.size() && zip_fread(f, &extra, 1) != 0) failed = true;
        zip_fclose(f);
        if (failed || got != data.size()) throw WorkbookError("часть книги " + name + " повреждена");
        unpacked_ += st.size;
        return data;
    }

private:
    zip_t* zip_ = nullptr;
    std::uint64_t unpacked_ = 0;
};

// ---- XML by local names (writers differ in prefixes and namespace URIs)

const char* local_name(const char* name) {
    const char* colon = nullptr;
    for (const char* p = name; *p; ++p)
        if (*p == ':') colon = p;
    return colon ? colon + 1 : name;
}

bool is(const pugi::xml_node& n, const char* local) {
    return n.type() == pugi::node_element && std::string_view(local_name(n.name())) == local;
}

pugi::xml_node child(const pugi::xml_node& n, const char* local) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (is(c, local)) return c;
    return {};
}

// An attribute by its local name; `prefixed` asks for one that carries a prefix (r:id).
pugi::xml_attribute attr(const pugi::xml_node& n, const char* local, bool prefixed = false) {
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        const char* ln = local_name(a.name());
        if (std::string_view(ln) != local) continue;
        if (prefixed != (ln != a.name())) continue;
        return a;
    }
    return {};
}

void parse(pugi::xml_document& doc, const std::string& data, const std::string& part) {
    auto r = doc.load_buffer(data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                             pugi::encoding_auto);
    if (!r) throw WorkbookError("часть книги " + part + " не является исправным XML");
}

// ---- part names

// A relationship target resolved against the folder of its source part.
std::string resolve(const std::string& base_dir, const std::string& target) {
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : base_dir + target;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string seg = path.substr(start, slash - start);
        if (seg == "..") {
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

std::string folder_of(const std::string& part) {
    auto slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

std::string rels_of(const std::string& part) {
    return folder_of(part) + "_rels/" + part.substr(folder_of(part).size()) + ".rels";
}

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

struct Relationship {
    std::string id, type, target;
};

std::vector<Relationship> read_rels(Package& pkg, const std::string& rels_part, const std::string& base_dir) {
    std::vector<Relationship> out;
    auto data = pkg.read(rels_part);
    if (!data) return out;
    pugi::xml_document doc;
    parse(doc, *data, rels_part);
    pugi::xml_node root = child(doc, "Relationships");
    for (pugi::xml_node r = root.first_child(); r; r = r.next_sibling()) {
        if (!is(r, "Relationship")) continue;
        if (std::string_view(attr(r, "TargetMode").as_string()) == "External") continue;
        out.push_back({attr(r, "Id").as_string(), attr(r, "Type").as_string(),
                       resolve(base_dir, attr(r, "Target").as_string())});
    }
    return out;
}

// ---- cell references: "B3", "$B$3", whole columns "$A:$C", whole rows "$1:$3"

struct Ref {
    std::optional<std::uint32_t> row, col;  // 0-based
};

std::optional<Ref> parse_ref(std::string_view s) {
    std::size_t i = 0;
    Ref ref;
    if (i < s.size() && s[i] == '$') ++i;
    std::uint32_t col = 0;
    std::size_t letters = 0;
    while (i < s.size() && ((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z'))) {
        char c = s[i] >= 'a' ? static_cast<char>(s[i] - 'a' + 'A') : s[i];
        col = col * 26 + std::uint32_t(c - 'A' + 1);
        if (++letters > 3) return std::nullopt;
        ++i;
    }
    if (letters) {
        if (col > max_cols) return std::nullopt;
        ref.col = col - 1;
    }
    if (i < s.size() && s[i] == '$') {
        if (!letters) return std::nullopt;
        ++i;
    }
    std::uint32_t row = 0;
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        row = row * 10 + std::uint32_t(s[i] - '0');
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

std::optional<std::uint32_t> parse_cell_col(std::string_view s, std::uint32_t* row_out) {
    auto r = parse_ref(s);
    if (!r || !r->row || !r->col) return std::nullopt;
    if (row_out) *row_out = *r->row;
    return *r->col;
}

// Splits on commas that stand outside quoted sheet names.
std::vector<std::string> split_areas(std::string_view s) {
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

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '(')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == ')')) s.remove_suffix(1);
    return std::string(s);
}

// One area of a defined name's reference, or nothing when it is no area of this workbook.
std::optional<Area> parse_area(const std::string& text, const std::vector<std::string>& sheets, int scope) {
    std::string s = trimmed(text);
    if (s.find("#REF!") != std::string::npos || s.find('[') != std::string::npos) return std::nullopt;
    std::string sheet_name;
    std::string cells;
    if (!s.empty() && s[0] == '\'') {
        std::size_t i = 1;
        for (;; ++i) {
            if (i >= s.size()) return std::nullopt;
            if (s[i] == '\'') {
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
        if (scope < 0) return std::nullopt;
        cells = s;
    }
    Area a;
    if (!sheet_name.empty() || s.find('!') != std::string::npos) {
        if (sheet_name.find(':') != std::string::npos) return std::nullopt;  // several sheets
        int found = -1;
        for (std::size_t k = 0; k < sheets.size(); ++k)
            if (sheets[k] == sheet_name) found = static_cast<int>(k);
        if (found < 0)
            for (std::size_t k = 0; k < sheets.size(); ++k)
                if (same_name(sheets[k], sheet_name)) found = static_cast<int>(k);
        if (found < 0) return std::nullopt;
        a.sheet = found;
    } else {
        a.sheet = scope;
    }
    std::string first = cells, last = cells;
    if (auto colon = cells.find(':'); colon != std::string::npos) {
        first = cells.substr(0, colon);
        last = cells.substr(colon + 1);
    }
    auto f = parse_ref(first), l = parse_ref(last);
    if (!f || !l || f->row.has_value() != l->row.has_value() || f->col.has_value() != l->col.has_value())
        return std::nullopt;
    a.first_row = f->row.value_or(0);
    a.last_row = l->row.value_or(max_rows - 1);
    a.first_col = f->col.value_or(0);
    a.last_col = l->col.value_or(max_cols - 1);
    if (a.first_row > a.last_row) std::swap(a.first_row, a.last_row);
    if (a.first_col > a.last_col) std::swap(a.first_col, a.last_col);
    return a;
}

// The text of a shared or inline string item: its <t>, or the <t> of its runs; phonetic runs left out.
std::string item_text(const pugi::xml_node& si) {
    std::string out;
    for (pugi::xml_node c = si.first_child(); c; c = c.next_sibling()) {
        if (is(c, "t")) {
            out += c.text().get();
        } else if (is(c, "r")) {
            if (pugi::xml_node t = child(c, "t")) out += t.text().get();
        }
    }
    return out;
}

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
    explicit XlsxWorkbook(const std::filesystem::path& file) : pkg_(file) {
        std::string workbook_part;
        for (const auto& r : read_rels(pkg_, "_rels/.rels", ""))
            if (ends_with(r.type, "/officeDocument")) workbook_part = r.target;
        if (workbook_part.empty() || !pkg_.has(workbook_part))
            throw WorkbookError("в архиве нет книги электронной таблицы");
        auto data = pkg_.read(workbook_part);
        pugi::xml_document doc;
        parse(doc, *data, workbook_part);
        pugi::xml_node wb = child(doc, "workbook");
        if (!wb) throw WorkbookError("в архиве нет книги электронной таблицы");

        std::string base = folder_of(workbook_part);
        auto rels = read_rels(pkg_, rels_of(workbook_part), base);
        std::string shared_part;
        for (const auto& r : rels)
            if (ends_with(r.type, "/sharedStrings")) shared_part = r.target;

        for (pugi::xml_node s = child(wb, "sheets").first_child(); s; s = s.next_sibling()) {
            if (!is(s, "sheet")) continue;
            if (sheets_.size() >= max_sheets) throw WorkbookError("в книге слишком много листов");
            sheets_.push_back(attr(s, "name").as_string());
            std::string id = attr(s, "id", true).as_string();
            std::string target;
            for (const auto& r : rels)
                if (r.id == id) target = r.target;
            sheet_parts_.push_back(target);
        }
        sheet_docs_.resize(sheets_.size());

        for (pugi::xml_node d = child(wb, "definedNames").first_child(); d; d = d.next_sibling()) {
            if (!is(d, "definedName")) continue;
            if (names_.size() >= max_names) throw WorkbookError("в книге слишком много имён");
            DefinedName n;
            n.name = attr(d, "name").as_string();
            n.builtin = n.name.rfind("_xlnm.", 0) == 0;
            if (pugi::xml_attribute l = attr(d, "localSheetId")) {
                long long k = l.as_llong(-1);
                if (k < 0 || std::size_t(k) >= sheets_.size()) continue;  // a name of no sheet of this book
                n.scope = static_cast<int>(k);
            }
            std::vector<Area> areas;
            bool all = true;
            for (const auto& piece : split_areas(d.text().get())) {
                auto a = parse_area(piece, sheets_, n.scope);
                if (!a) { all = false; break; }
                areas.push_back(*a);
            }
            if (all) n.areas = std::move(areas);
            names_.push_back(std::move(n));
        }

        if (!shared_part.empty()) read_shared_strings(shared_part);
    }

    Kind kind() const override { return Kind::Xlsx; }

protected:
    void fill(const Area& area, RangeValues& out) override {
        const pugi::xml_document& doc = sheet(area.sheet);
        pugi::xml_node data = child(child(doc, "worksheet"), "sheetData");
        std::uint32_t next_row = 0;
        for (pugi::xml_node row = data.first_child(); row; row = row.next_sibling()) {
            if (!is(row, "row")) continue;
            std::uint32_t r = next_row;
            if (pugi::xml_attribute ra = attr(row, "r")) {
                unsigned long long v = ra.as_ullong(0);
                if (v < 1 || v > max_rows) throw WorkbookError("неверный номер строки на листе " + sheets_[std::size_t(area.sheet)]);
                r = static_cast<std::uint32_t>(v - 1);
            }
            if (r >= max_rows) throw WorkbookError("слишком много строк на листе " + sheets_[std::size_t(area.sheet)]);
            next_row = r + 1;
            if (r < area.first_row || r > area.last_row) continue;
            std::uint32_t next_col = 0;
            for (pugi::xml_node c = row.first_child(); c; c = c.next_sibling()) {
                if (!is(c, "c")) continue;
                std::uint32_t col = next_col;
                if (pugi::xml_attribute ref = attr(c, "r")) {
                    std::uint32_t ref_row = 0;
                    auto k = parse_cell_col(ref.as_string(), &ref_row);
                    if (!k) throw WorkbookError("неверная ссылка на ячейку на листе " + sheets_[std::size_t(area.sheet)]);
                    col = *k;
                }
                if (col >= max_cols) throw WorkbookError("слишком много граф на листе " + sheets_[std::size_t(area.sheet)]);
                next_col = col + 1;
                if (col < area.first_col || col > area.last_col) continue;
                out.at(static_cast<int>(r - area.first_row), static_cast<int>(col - area.first_col)) = value_of(c);
            }
        }
    }

private:
    void read_shared_strings(const std::string& part) {
        auto data = pkg_.read(part);
        if (!data) return;
        pugi::xml_document doc;
        parse(doc, *data, part);
        for (pugi::xml_node si = child(doc, "sst").first_child(); si; si = si.next_sibling())
            if (is(si, "si")) shared_.push_back(item_text(si));
    }

    const pugi::xml_document& sheet(int k) {
        auto& slot = sheet_docs_[std::size_t(k)];
        if (!slot) {
            const std::string& part = sheet_parts_[std::size_t(k)];
            auto data = part.empty() ? std::nullopt : pkg_.read(part);
            if (!data) throw WorkbookError("в архиве нет листа " + sheets_[std::size_t(k)]);
            auto doc = std::make_unique<pugi::xml_document>();
            parse(*doc, *data, part);
            slot = std::move(doc);
        }
        return *slot;
    }

    Cell value_of(const pugi::xml_node& c) const {
        Cell cell;
        std::string_view t = attr(c, "t").as_string();
        pugi::xml_node v = child(c, "v");
        if (t == "inlineStr") {
            cell.kind = Cell::Kind::Text;
            cell.text = item_text(child(c, "is"));
            return cell;
        }
        if (!v) return cell;  // no cached value: empty
        std::string_view text = v.text().get();
        if (t == "s") {
            auto idx = number_of(text);
            if (!idx || *idx < 0 || *idx >= double(shared_.size()) || *idx != static_cast<double>(static_cast<std::size_t>(*idx)))
                throw WorkbookError("ссылка на несуществующую строку книги");
            cell.kind = Cell::Kind::Text;
            cell.text = shared_[static_cast<std::size_t>(*idx)];
        } else if (t == "str") {
            cell.kind = Cell::Kind::Text;
            cell.text = std::string(text);
        } else if (t == "b") {
            cell.kind = Cell::Kind::Boolean;
            cell.number = text == "1" ? 1 : 0;
        } else if (t == "e") {
            cell.kind = Cell::Kind::Error;
            cell.text = std::string(text);
        } else {
            auto n = number_of(text);
            if (!n) {
                cell.kind = Cell::Kind::Text;
                cell.text = std::string(text);
            } else {
                cell.kind = Cell::Kind::Number;
                cell.number = *n;
            }
        }
        return cell;
    }

    Package pkg_;
    std::vector<std::string> sheet_parts_;
    std::vector<std::unique_ptr<pugi::xml_document>> sheet_docs_;
    std::vector<std::string> shared_;
};

}  // namespace

std::unique_ptr<Workbook> open_xlsx(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) throw WorkbookError("файл книги не читается");
    if (size > max_file_bytes) throw WorkbookError("файл книги слишком велик");
    return std::make_unique<XlsxWorkbook>(file);
}

}  // namespace tesk::workbook
