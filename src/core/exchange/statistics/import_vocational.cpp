#include "exchange/statistics/import_vocational.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "exchange/registers.h"
#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

std::string get_okladr_via_okato(const Database& db, std::int64_t code) {
    std::optional<SubregRef> s = subreg_of_territory_code(db, code);
    return s ? s->num_of_subreg : "000000";
}

namespace {

constexpr std::size_t lead_fields = 4;  // priz, okato, typ_uch, knp
constexpr std::size_t max_fields = lead_fields + 20;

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

OfficeFileRead read_office_file(std::string_view bytes) {
    OfficeFileRead out;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (!bytes.empty() && bytes.back() == '\x1A') bytes.remove_suffix(1);  // the end-of-file mark of DOS programs
    std::vector<std::string_view> lines = split(bytes, '\n');
    for (auto& l : lines)
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    auto bad = [&](std::size_t line, const std::string& why) {
        out.result = Result::failure("строка " + std::to_string(line) + ": " + why);
        out.records.clear();
        return out;
    };
    std::size_t expected = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::size_t line = n + 1;
        if (lines[n].empty()) return bad(line, "пустая строка");
        std::vector<std::string_view> f = split(lines[n], '#');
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
            const std::size_t digits = i == 1 ? 11 : i == 3 ? 4 : 9;
            if (!whole_number(f[i], digits, *lead[i]))
                return bad(line, "поле " + std::to_string(i + 1) + " (" + describe(i) + ") «" + std::string(f[i]) +
                                     "» не целое число без знака из не более чем " + std::to_string(digits) + " цифр");
        }
        if (r.knp < 1) return bad(line, "номер строки knp должен быть не меньше 1");
        for (std::size_t i = lead_fields; i < f.size(); ++i) {
            if (f[i].empty() && i == max_fields - 1) continue;  // zn22 may be empty
            if (!figure_text(f[i], r.zn[i - lead_fields]))
                return bad(line, "поле " + std::to_string(i + 1) + " (" + describe(i) + ") «" + std::string(f[i]) +
                                     "» не число (цифры, не более двух знаков после точки)");
        }
        out.records.push_back(r);
    }
    return out;
}

const std::vector<OfficeFile>& office_files(std::string_view year) {
    static const std::vector<OfficeFile> y2006{{1, "pt1sv ", "01"}, {2, "pt1sv ", "02"}, {3, "pt1sv ", "03"},
                                               {4, "pt1sv ", "04"}, {5, "pt1sv ", "05"}, {6, "pt2sv ", "01"},
                                               {7, "pt3sv ", "01"}, {8, "pt5sv ", "01"}};
    static const std::vector<OfficeFile> y2007 = [] {
        std::vector<OfficeFile> v = y2006;
        v.push_back({9, "pt1sv ", "06"});
        v.push_back({10, "pt1sv ", "06"});
        return v;
    }();
    static const std::vector<OfficeFile> none;
    return year == "2006" ? y2006 : year == "2007" ? y2007 : none;
}

std::string office_file_name(int number) { return "643_11" + Get_razdel_str(number) + ".txt"; }

namespace {

// Why the import stops, named by file and line.
struct ImportStop {
    std::string message;
};

void stage(const Database& db, const std::vector<OfficeRecord>& records, bool whole_country) {
    db.exec("DELETE FROM danminpt");
    std::string sql = "INSERT INTO danminpt (priz, okato, typ_uch, knp";
    for (int k = 3; k <= 22; ++k) sql += ", zn" + std::to_string(k);
    sql += ", line_of_file) VALUES (?1, ?2, ?3, ?4";
    for (int k = 0; k <= 20; ++k) sql += ", ?" + std::to_string(5 + k);
    sql += ")";
    Statement& st = db.cached(sql);
    for (const OfficeRecord& r : records) {
        if (r.typ_uch != 0) continue;
        if (whole_country ? r.okato != 643 : r.okato <= 643) continue;
        st.bind(1, r.priz).bind(2, r.okato).bind(3, r.typ_uch).bind(4, r.knp);
        for (int k = 0; k < 20; ++k) st.bind(5 + k, r.zn[static_cast<std::size_t>(k)]);
        st.bind(25, r.line);
        st.run();
        st.reset();
    }
}

// Moves the staged records of each file into allforms: the first record of a
// district's section replaces that section, a row filled twice stops the import.
class Loader {
public:
    Loader(const Database& db, const std::string& year) : db_(db), year_(year) {
        insert_ = "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row";
        for (int k = 3; k <= 22; ++k) insert_ += ", col_" + Get_razdel_str(k);
        insert_ += ") SELECT ?1, '000', ?2, ?3, '1', ?4, ?5";
        for (int k = 3; k <= 21; ++k) insert_ += ", zn" + std::to_string(k);
        insert_ += ", COALESCE(zn22, 0) FROM danminpt WHERE rowid = ?6";
    }

    void load(const OfficeFile& file, const std::vector<OfficeRecord>& records, bool whole_country) {
        const std::string name = office_file_name(file.number);
        stage(db_, records, whole_country);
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
            auto [at, fresh] = filled_.try_emplace({subreg, file.form, file.razdel, row}, where);
            if (!fresh)
                throw ImportStop{where + "строка " + row + " раздела " + file.razdel + " формы " + trim(file.form) +
                                 " района " + subreg + " уже взята: " + at->second + "Ничего не загружено."};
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
    // Every file is read and checked before anything is written.
    std::vector<std::pair<const OfficeFile*, std::vector<OfficeRecord>>> read;
    for (const OfficeFile& f : files) {
        const std::filesystem::path p = folder / office_file_name(f.number);
        std::error_code ec;
        if (!std::filesystem::exists(p, ec) && !ec) {
            out.missing.push_back(office_file_name(f.number));
            continue;
        }
        std::string bytes;
        bool read_whole = !ec && std::filesystem::is_regular_file(p, ec);
        if (read_whole) {
            try {
                std::ifstream in(p, std::ios::binary);
                read_whole = static_cast<bool>(in);
                if (read_whole) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            } catch (const std::exception&) {  // a read error of the file system
                read_whole = false;
            }
        }
        if (!read_whole) {
            out.result = Result::failure("Не удалось прочитать файл " + p.string() + ".");
            return out;
        }
        OfficeFileRead r = read_office_file(bytes);
        if (!r.result) {
            out.result = Result::failure("Файл " + p.string() + ", " + r.result.message() + ". Ничего не загружено.");
            return out;
        }
        read.emplace_back(&f, std::move(r.records));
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
            for (const auto& [file, records] : read) loader.load(*file, records, year == "2006");
            stored = loader.stored;
        });
    } catch (const ImportStop& stop) {
        out.result = Result::failure(stop.message);
        return out;
    }
    if (!done) {
        out.result = Result::failure("Загрузка не выполнена, ничего не изменено: " + done.message());
        return out;
    }
    out.files = static_cast<int>(read.size());
    out.rows = stored;
    return out;
}

}  // namespace tesk
