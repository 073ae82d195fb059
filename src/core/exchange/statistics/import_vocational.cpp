/*
 * Loads the statistics office's text files into allforms, all of them or nothing.
 * import_vocational first reads every file present through read_file and read_office_file with a
 * consumer that does nothing, so a malformed line is found before the database is touched. Then,
 * in one transaction, a Loader takes each file again: stage() puts the wanted records into
 * danminpt and load() moves them on. Bad records found inside that transaction travel as
 * ImportStop, which undoes it on the way out. The Loader must live across all files, because it
 * remembers which sections it has replaced and which rows it has filled.
 */
#include "exchange/statistics/import_vocational.h"

#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "exchange/registers.h"
#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

// Gives "000000" for a code without a district, so the caller cannot see that none was found;
// Loader::load looks the code up itself because it must stop on an unknown territory.
std::string get_okladr_via_okato(const Database& db, std::int64_t code) {
    std::optional<SubregRef> s = subreg_of_territory_code(db, code);
    return s ? s->num_of_subreg : "000000";
}

namespace {

constexpr std::size_t lead_fields = 4;  // priz, okato, typ_uch, knp
constexpr std::size_t max_fields = lead_fields + 20;

// Empty fields are kept: "1##2" gives three, a closing "#" gives an empty last one, and an empty
// text gives one empty field. The views point into the text behind `s`, which has to outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = s.find(sep, from);
        out.push_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

bool whole_number(std::string_view f, std::size_t max_digits, std::int64_t& out) {
    // The length is checked before the conversion, so std::stoll cannot overflow with the limits
    // used here. A sign is refused, since it is no digit.
    if (f.empty() || f.size() > max_digits || !all_digits(f)) return false;
    out = std::stoll(std::string(f));
    return true;
}

bool figure_text(std::string_view f, Figure& out) {
    std::string_view body = f;
    if (!body.empty() && body[0] == '-') body.remove_prefix(1);
    std::size_t point = body.find('.');
    std::string_view whole = body.substr(0, point);
    std::string_view decimals = point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
    // "-12.5" and "0" pass; "+1", ".5", "12." and "1.234" do not. `out` is set only when
    // everything has passed.
    if (whole.empty() || whole.size() > 13 || !all_digits(whole)) return false;
    if (point != std::string_view::npos && (decimals.empty() || decimals.size() > 2 || !all_digits(decimals)))
        return false;
    std::optional<Figure> v = Figure::parse(f);
    if (!v) return false;
    out = *v;
    return true;
}

const char* field_name(std::size_t i) {
    static const char* lead[] = {"priz", "okato", "typ_uch", "knp"};
    return i < lead_fields ? lead[i] : nullptr;
}

std::string describe(std::size_t i) {
    if (const char* n = field_name(i)) return std::string(n);
    return "zn" + std::to_string(i - lead_fields + 3);
}

}  // namespace

namespace {

// The next line of the file without its end (LF, or CR LF), false at the end
// of the file. `last` says that no line end followed it; `too_long` that it
// is longer than max_office_line_bytes (the rest of it is not read).
bool next_line(std::istream& in, std::string& line, bool& last, bool& too_long) {
    // One byte beyond the limit, so that an overlong line shows itself, and one for the closing
    // zero of getline.
    char buffer[max_office_line_bytes + 2];
    last = too_long = false;
    in.getline(buffer, sizeof buffer);
    const std::streamsize got = in.gcount();
    if (got == 0 && in.eof()) return false;
    // getline fails short of the end of the file when the buffer fills before a line end.
    if (in.fail() && !in.eof()) {
        too_long = true;
        return true;
    }
    last = in.eof();
    // gcount() includes the LF that getline took out of the stream; the last line has none, so
    // nothing is subtracted there.
    line.assign(buffer, static_cast<std::size_t>(got) - (last ? 0 : 1));
    if (line.size() > max_office_line_bytes) {
        too_long = true;
        return true;
    }
    // A last line holding only this mark becomes empty and so passes as an empty line that closes
    // the file.
    if (last && !line.empty() && line.back() == '\x1A') line.pop_back();  // the end-of-file mark of DOS programs
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace

Result read_office_file(std::istream& in, const std::function<void(const OfficeRecord&)>& each) {
    const auto bad = [](std::size_t line, const std::string& why) {
        return Result::failure("строка " + std::to_string(line) + ": " + why);
    };
    std::size_t expected = 0, line = 0, first_empty = 0;
    std::string text;
    bool last = false, too_long = false;
    while (next_line(in, text, last, too_long)) {
        ++line;
        if (too_long) return bad(line, "длиннее " + std::to_string(max_office_line_bytes) + " знаков");
        std::string_view l = text;
        if (line == 1 && l.substr(0, 3) == "\xEF\xBB\xBF") l.remove_prefix(3);
        // Empty lines may only close the file.
        if (l.empty()) {
            // Only remembered here: it becomes an error when a record follows, and the message
            // then names the first of the empty lines.
            if (first_empty == 0) first_empty = line;
            continue;
        }
        if (first_empty != 0) return bad(first_empty, "пустая строка");
        std::vector<std::string_view> f = split(l, '#');
        if (f.size() <= lead_fields || f.size() > max_fields)
            return bad(line, "полей " + std::to_string(f.size()) + ", а нужно от " + std::to_string(lead_fields + 1) +
                                 " до " + std::to_string(max_fields) + " через «#»");
        if (expected == 0) expected = f.size();
        if (f.size() != expected)
            return bad(line, "полей " + std::to_string(f.size()) + ", а в первой записи файла " + std::to_string(expected));
        OfficeRecord r;
        r.line = static_cast<int>(line);
        std::int64_t* lead[] = {&r.priz, &r.okato, &r.typ_uch, &r.knp};
        for (std::size_t i = 0; i < lead_fields; ++i) {
            // okato may have 11 digits: two for kobl, three for kawt and six more. knp has at most
            // 4, so load() can narrow it to int.
            const std::size_t digits = i == 1 ? 11 : i == 3 ? 4 : 9;
            if (!whole_number(f[i], digits, *lead[i]))
                return bad(line, "поле " + std::to_string(i + 1) + " (" + describe(i) + ") «" + excerpt(f[i]) +
                                     "» не целое число без знака из не более чем " + std::to_string(digits) + " цифр");
        }
        if (r.knp < 1) return bad(line, "номер строки knp должен быть не меньше 1");
        for (std::size_t i = lead_fields; i < f.size(); ++i) {
            // Reached only in a file of 24 fields; r.zn then keeps the value it was created with.
            if (f[i].empty() && i == max_fields - 1) continue;  // zn22 may be empty
            if (!figure_text(f[i], r.zn[i - lead_fields]))
                return bad(line, "поле " + std::to_string(i + 1) + " (" + describe(i) + ") «" + excerpt(f[i]) +
                                     "» не число (цифры, не более двух знаков после точки)");
        }
        // Handed on at once, before later lines are checked, so a consumer may already have seen
        // records of a file that then fails. A check of the whole file therefore needs a pass of
        // its own.
        each(r);
    }
    if (in.bad()) return Result::failure("файл не читается");
    return {};
}

const std::vector<OfficeFile>& office_files(std::string_view year) {
    static const std::vector<OfficeFile> y2006{{1, "pt1sv ", "01"}, {2, "pt1sv ", "02"}, {3, "pt1sv ", "03"},
                                               {4, "pt1sv ", "04"}, {5, "pt1sv ", "05"}, {6, "pt2sv ", "01"},
                                               {7, "pt3sv ", "01"}, {8, "pt5sv ", "01"}};
    static const std::vector<OfficeFile> y2007 = [] {
        std::vector<OfficeFile> v = y2006;
        // Files 9 and 10 both go to section 06, so the second adds to the rows of the first
        // instead of replacing them, and a row found in both stops the import.
        v.push_back({9, "pt1sv ", "06"});
        v.push_back({10, "pt1sv ", "06"});
        return v;
    }();
    static const std::vector<OfficeFile> none;
    // Any other year gives the empty list, which import_vocational turns into a refusal.
    return year == "2006" ? y2006 : year == "2007" ? y2007 : none;
}

std::string office_file_name(int number) { return "643_11" + Get_razdel_str(number) + ".txt"; }

namespace {

// Why the import stops, named by file and line.
struct ImportStop {
    std::string message;
};

// Reads a file of the folder, handing on every record; the failure names the
// file and its first bad line, "" when there is none.
std::string read_file(const std::filesystem::path& p, const std::function<void(const OfficeRecord&)>& each) {
    const std::string unread = "Не удалось прочитать файл " + p.string() + ".";
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(p, ec);
    const std::uintmax_t size = regular ? std::filesystem::file_size(p, ec) : 0;
    if (!regular || ec) return unread;
    if (size > max_office_file_bytes)
        return "Файл " + p.string() + " больше " + std::to_string(max_office_file_bytes >> 20) +
               " МБ. Ничего не загружено.";
    std::ifstream in(p, std::ios::binary);
    if (!in) return unread;
    const Result r = read_office_file(in, each);
    // Asked before the result is used, because a read error can also surface as a line that seems
    // too long.
    if (in.bad()) return unread;
    return r ? std::string() : "Файл " + p.string() + ", " + r.message() + ". Ничего не загружено.";
}

// Puts the file's records of institution type 0 (of the whole country, or of
// the territories) into danminpt, emptied first.
void stage(const Database& db, const std::filesystem::path& p, bool whole_country) {
    db.exec("DELETE FROM danminpt");
    std::string sql = "INSERT INTO danminpt (priz, okato, typ_uch, knp";
    for (int k = 3; k <= 22; ++k) sql += ", zn" + std::to_string(k);
    sql += ", line_of_file) VALUES (?1, ?2, ?3, ?4";
    for (int k = 0; k <= 20; ++k) sql += ", ?" + std::to_string(5 + k);
    sql += ")";
    Statement& st = db.cached(sql);
    // The file was checked before; one changed since stops the import.
    const std::string failure = read_file(p, [&](const OfficeRecord& r) {
        if (r.typ_uch != 0) return;
        // For the whole country only okato 643 is kept, for the territories only the codes above
        // it; records of the other kind are skipped without an error.
        if (whole_country ? r.okato != 643 : r.okato <= 643) return;
        st.bind(1, r.priz).bind(2, r.okato).bind(3, r.typ_uch).bind(4, r.knp);
        // zn3 to zn22 fill ?5 to ?24 and the line number ?25, as the SQL above numbers them.
        for (int k = 0; k < 20; ++k) st.bind(5 + k, r.zn[static_cast<std::size_t>(k)]);
        st.bind(25, r.line);
        st.run();
        st.reset();
    });
    if (!failure.empty()) throw ImportStop{failure};
}

// Moves the staged records of each file into allforms: the first record of a
// district's section replaces that section, a row filled twice stops the import.
class Loader {
public:
    // The figures are copied inside the database: zn3 goes to col_03 and so on up to col_22, for
    // the one danminpt row whose rowid is ?6. Region '000' and place '1' are fixed and must match
    // the DELETE in load().
    Loader(const Database& db, const std::string& year) : db_(db), year_(year) {
        insert_ = "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row";
        for (int k = 3; k <= 22; ++k) insert_ += ", col_" + Get_razdel_str(k);
        insert_ += ") SELECT ?1, '000', ?2, ?3, '1', ?4, ?5";
        for (int k = 3; k <= 21; ++k) insert_ += ", zn" + std::to_string(k);
        insert_ += ", COALESCE(zn22, 0) FROM danminpt WHERE rowid = ?6";
    }

    void load(const OfficeFile& file, const std::filesystem::path& path, bool whole_country) {
        const std::string name = office_file_name(file.number);
        stage(db_, path, whole_country);
        auto staged = db_.prepare("SELECT rowid, okato, knp, line_of_file FROM danminpt ORDER BY rowid");
        while (staged.step()) {
            const std::int64_t okato = staged.integer(1);
            const std::string row = Get_row_str(static_cast<int>(staged.integer(2)));
            const std::string where = "Файл " + name + ", строка " + std::to_string(staged.integer(3)) + ": ";
            // The whole country's records go to the district whose codes are both
            // 0, or to "000000"; a territory that names no district stops the import.
            const std::optional<SubregRef> district = subreg_of_territory_code(db_, okato);
            const std::string subreg = district ? district->num_of_subreg : "000000";
            if (!district && !whole_country)
                throw ImportStop{where + "коду территории " + std::to_string(okato) + " (kobl " +
                                 std::to_string(okato / 1'000'000'000) + ", kawt " +
                                 std::to_string(okato % 1'000'000'000 / 1'000'000) +
                                 ") не отвечает ни один район справочника. Ничего не загружено."};
            // try_emplace leaves an existing entry alone, so at->second still names the file and
            // line that took the row first.
            auto [at, fresh] = filled_.try_emplace({subreg, file.form, file.razdel, row}, where);
            if (!fresh)
                throw ImportStop{where + "строка " + row + " раздела " + file.razdel + " формы " + trim(file.form) +
                                 " района " + subreg + " уже взята: " + at->second + "Ничего не загружено."};
            // True only for the first record of a district's section in the whole import. Deleting
            // again would remove rows just inserted, such as those of file 9 when file 10 comes.
            // Sections without a record keep their old rows.
            if (replaced_.insert({subreg, file.form, file.razdel}).second) {
                Statement& del = db_.cached(
                    "DELETE FROM allforms WHERE cur_year = ?1 AND num_of_region = '000' AND num_of_subreg = ?2 "
                    "AND code_of_form = ?3 AND place = '1' AND razdel = ?4");
                del.bind(1, year_).bind(2, subreg).bind(3, file.form).bind(4, file.razdel);
                del.run();
                del.reset();
            }
            Statement& ins = db_.cached(insert_);
            ins.bind(1, year_).bind(2, subreg).bind(3, file.form).bind(4, file.razdel).bind(5, row);
            ins.bind(6, staged.integer(0));
            ins.run();
            ins.reset();
            ++stored;
        }
        db_.exec("DELETE FROM danminpt");
    }

    long long stored = 0;

private:
    const Database& db_;
    std::string year_, insert_;
    std::set<std::tuple<std::string, std::string, std::string>> replaced_;  // district, form, section
    std::map<std::tuple<std::string, std::string, std::string, std::string>, std::string> filled_;  // … row: where
};

}  // namespace

VocationalImport import_vocational(const Database& db, const std::string& year, const std::filesystem::path& folder) {
    VocationalImport out;
    const std::vector<OfficeFile>& files = office_files(year);
    if (files.empty()) {
        out.result = Result::failure("Файлы Росстата загружаются за 2006 или 2007 год, а не за " + year + ".");
        return out;
    }
    // Every file is read and checked before anything is written; no record is kept.
    std::vector<std::pair<const OfficeFile*, std::filesystem::path>> read;
    for (const OfficeFile& f : files) {
        const std::filesystem::path p = folder / office_file_name(f.number);
        std::error_code ec;
        // An absent file is only noted. When exists() itself fails, the file is not taken as
        // absent and read_file decides.
        if (!std::filesystem::exists(p, ec) && !ec) {
            out.missing.push_back(office_file_name(f.number));
            continue;
        }
        if (const std::string failure = read_file(p, [](const OfficeRecord&) {}); !failure.empty()) {
            out.result = Result::failure(failure);
            return out;
        }
        // The pointer stays valid, because office_files returns lists that live as long as the
        // program.
        read.emplace_back(&f, p);
    }
    if (read.empty()) {
        out.no_files = true;
        out.result = Result::failure("В каталоге " + folder.string() + " нет ни одного файла " + office_file_name(1) +
                                     " … " + office_file_name(files.back().number) + ".");
        return out;
    }
    long long stored = 0;
    Result done;
    try {
        // A stop thrown inside rolls the transaction back as it leaves it.
        done = in_transaction(db, [&] {
            Loader loader(db, year);
            for (const auto& [file, path] : read) loader.load(*file, path, year == "2006");
            stored = loader.stored;
        });
    } catch (const ImportStop& stop) {
        out.result = Result::failure(stop.message);
        return out;
    }
    // Failures that in_transaction returns arrive here, those of the records as ImportStop above;
    // the counts of files and rows are set only past both.
    if (!done) {
        out.result = Result::failure("Загрузка не выполнена, ничего не изменено: " + done.message());
        return out;
    }
    out.files = static_cast<int>(read.size());
    out.rows = stored;
    return out;
}

}  // namespace tesk
