#include "dev/totals.h"

#include <algorithm>
#include <optional>

#include "db/older_tables.h"
#include "dev/allforms_rows.h"
#include "util/text.h"

namespace tesk::dev {

namespace fs = std::filesystem;

namespace {

// The district of a total: the region code "000" in the district field, blanks after it.
constexpr const char* federal = "000";
const std::string total_district = pad_right(federal, 6);

enum class Folder { Work, Totals };

// A summing program: the form code as it writes it, the year and the place,
// and where its work table goes under which name (its third column named so).
struct Total {
    const char* program;
    const char* form;
    const char* year;
    const char* place;
    Folder folder;
    const char* work_table = "cSumAllforms1";
    const char* district_column = "num_of";
};

const std::vector<Total>& totals() {
    static const std::vector<Total> t{
        {"sum_sv_1", "sv_1  ", "2000", "1", Folder::Work, "cSumAllforms123", "num_of_"},
        {"sum_76riki", "76riki", "2001", "1", Folder::Totals},
        {"sum_d11", "d11", "2000", "1", Folder::Work},
        {"sum_d9", "d9", "2000", "1", Folder::Work},
        {"sum_83rik2", "83rik", "2000", "2", Folder::Work},
        {"sum_83rik3", "83rik", "2000", "3", Folder::Work},
        {"sum_83rik1", "83rik", "2001", "1", Folder::Totals},
        {"sum_d6", "d6", "2000", "1", Folder::Work},
        {"sum_d8", "d8", "2000", "1", Folder::Work},
        {"sum2000", "76rik", "2000", "1", Folder::Work},
        {"sum_pt1sv", "pt1sv", "2000", "1", Folder::Work},
        {"sum_76rik", "76rik ", "2001", "1", Folder::Totals},
        {"sum_d4", "d4    ", "2001", "1", Folder::Totals},
    };
    return t;
}

constexpr const char* work_table = "cSumAllforms1";
constexpr int allforms_fields = 7 + allforms_figure_columns;

// The sum of the form over the districts of region "000" (the total's own
// document left out, so that a rerun replaces it instead of adding it in),
// one row per section and row.
Result run_total(Run& run, const Total& t) {
    const std::string where =
        " FROM allforms WHERE cur_year = ?1 AND num_of_region = ?2 AND rtrim(code_of_form) = ?3 AND place = ?4 "
        "AND num_of_subreg <> ?5";
    auto bind = [&](Statement& st) {
        st.bind(1, t.year).bind(2, federal).bind(3, rtrim(t.form)).bind(4, t.place).bind(5, total_district);
    };
    {
        Statement count = run.db.prepare("SELECT COUNT(*)" + where);
        bind(count);
        count.step();
        run.report.read += count.integer(0);
    }
    std::string sql = "SELECT cur_year, num_of_region, num_of_region, MIN(code_of_form), place, razdel, num_of_row";
    std::vector<std::string> names{"cur_year", "num_of_region", t.district_column, "code_of_form", "place", "razdel",
                                   "num_of_row"};
    for (int j = 3; j <= 40; ++j) {
        sql += ", SUM(" + numbered_field(j) + ")";
        names.push_back(numbered_field(j));
    }
    Statement st = run.db.prepare(sql + where + " GROUP BY razdel, num_of_row ORDER BY razdel, num_of_row");
    bind(st);
    run.save(read_set(t.work_table, names, st), t.folder == Folder::Work ? run.folders.work : run.folders.totals);
    run.report.notes.push_back("Итог вносится в allforms программой add_from.");
    return {};
}

// The table file a program names: the path as given when it is a file, else
// the table of that name in the working folder, then in the totals folder.
std::optional<fs::path> named_table(const Run& run, const std::string& name) {
    std::error_code ec;
    if (fs::is_regular_file(name, ec)) return fs::path(name);
    for (const fs::path& folder : {run.folders.work, run.folders.totals}) {
        const fs::path f = fs::path(name).extension() == ".csv" ? folder / name : table_file(folder, name);
        if (fs::is_regular_file(f, ec)) return f;
    }
    return std::nullopt;
}

// The work table add_from takes: the one named, else the newer cSumAllforms1
// of the working and the totals folder.
Result work_table_file(const Run& run, fs::path& file) {
    std::error_code ec;
    if (!run.args.empty()) {
        auto f = named_table(run, run.args.front());
        if (!f) return Result::failure("Таблицы " + run.args.front() + " нет.");
        file = *f;
        return {};
    }
    std::optional<fs::path> best;
    for (const fs::path& folder : {run.folders.work, run.folders.totals}) {
        const fs::path f = table_file(folder, work_table);
        if (!fs::is_regular_file(f, ec)) continue;
        if (!best || fs::last_write_time(f, ec) > fs::last_write_time(*best, ec)) best = f;
    }
    if (!best)
        return Result::failure("Рабочей таблицы " + std::string(work_table) + " нет ни в " + run.folders.work.string() +
                               ", ни в " + run.folders.totals.string() + ": сначала запустите программу суммирования.");
    file = *best;
    return {};
}

// The rows of a table file laid out as allforms: seven texts, then 38 figures.
Result allforms_rows_of(const ResultSet& set, const fs::path& file, std::vector<AllformsRow>& rows) {
    if (static_cast<int>(set.columns.size()) != allforms_fields)
        return Result::failure("В таблице " + file.string() + " не " + std::to_string(allforms_fields) + " полей allforms.");
    for (std::size_t i = 0; i < set.rows.size(); ++i) {
        const auto& r = set.rows[i];
        AllformsRow row;
        std::string* keys[] = {&row.cur_year,   &row.num_of_region, &row.num_of_subreg, &row.code_of_form,
                               &row.place,      &row.razdel,        &row.num_of_row};
        for (int k = 0; k < 7; ++k) {
            const auto* s = std::get_if<std::string>(&r[static_cast<std::size_t>(k)]);
            if (!s)
                return Result::failure("В строке " + std::to_string(i + 2) + " таблицы " + file.string() + " поле " +
                                       set.columns[static_cast<std::size_t>(k)] + " не текст.");
            *keys[k] = *s;
        }
        if (row.cur_year.empty() || row.num_of_region.empty() || row.razdel.empty() || row.num_of_row.empty())
            return Result::failure("В строке " + std::to_string(i + 2) + " таблицы " + file.string() +
                                   " нет года, региона, раздела или строки.");
        row.num_of_subreg = pad_right(row.num_of_subreg, 6);
        for (int j = 0; j < allforms_figure_columns; ++j) {
            const Value& v = r[static_cast<std::size_t>(7 + j)];
            if (const auto* f = std::get_if<Figure>(&v)) row.col[static_cast<std::size_t>(j)] = *f;
        }
        rows.push_back(std::move(row));
    }
    return {};
}

struct Loaded {
    fs::path file;
    ResultSet set;
    std::vector<AllformsRow> rows;
};

Result load_allforms_table(const Run& run, Loaded& out, bool default_work_table) {
    if (default_work_table) {
        if (Result r = work_table_file(run, out.file); !r) return r;
    } else {
        auto f = named_table(run, run.args.front());
        if (!f) return Result::failure("Таблицы " + run.args.front() + " нет.");
        out.file = *f;
    }
    std::string why;
    auto set = read_table_file(out.file, why);
    if (!set) return Result::failure("Таблица не прочитана: " + why + ".");
    out.set = std::move(*set);
    return allforms_rows_of(out.set, out.file, out.rows);
}

// The documents the rows belong to, each once, in the order met.
std::vector<AllformsRow> documents_of(const std::vector<AllformsRow>& rows) {
    std::vector<AllformsRow> docs;
    for (const AllformsRow& r : rows) {
        auto same = [&](const AllformsRow& d) {
            return d.cur_year == r.cur_year && d.num_of_region == r.num_of_region && d.num_of_subreg == r.num_of_subreg &&
                   d.code_of_form == r.code_of_form && d.place == r.place;
        };
        if (std::none_of(docs.begin(), docs.end(), same)) docs.push_back(r);
    }
    return docs;
}

std::string document_text(const AllformsRow& d) {
    return "год " + d.cur_year + ", регион " + d.num_of_region + ", район \"" + d.num_of_subreg + "\", форма \"" +
           d.code_of_form + "\", место " + d.place;
}

std::int64_t stored_rows(const Database& db, const AllformsRow& d) {
    Statement st = db.prepare(
        "SELECT COUNT(*) FROM allforms WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 "
        "AND code_of_form = ?4 AND place = ?5");
    st.bind(1, d.cur_year).bind(2, d.num_of_region).bind(3, d.num_of_subreg).bind(4, d.code_of_form).bind(5, d.place);
    st.step();
    return st.integer(0);
}

Result add_from_details(Run& run, std::string& details) {
    Loaded t;
    if (Result r = load_allforms_table(run, t, true); !r) return r;
    details = "Рабочая таблица " + t.file.string() + ", строк: " + std::to_string(t.rows.size()) + ".";
    for (const AllformsRow& d : documents_of(t.rows)) {
        details += "\nДокумент " + document_text(d);
        if (const auto n = stored_rows(run.db, d)) details += ": прежние строки (" + std::to_string(n) + ") будут заменены";
        details += ".";
    }
    return {};
}

// Replaces each document of the work table in allforms by its rows.
Result add_from(Run& run) {
    Loaded t;
    if (Result r = load_allforms_table(run, t, true); !r) return r;
    run.report.read += static_cast<std::int64_t>(t.rows.size());
    for (const AllformsRow& d : documents_of(t.rows)) run.report.replaced += remove_allforms_document(run.db, d);
    for (const AllformsRow& r : t.rows) {
        if (put_allforms_row(run.db, r))
            return Result::failure("В таблице " + t.file.string() + " дважды стоит строка " + r.num_of_row +
                                   " раздела " + r.razdel + " документа: " + document_text(r) + ".");
        ++run.report.written;
    }
    if (t.rows.empty()) run.report.notes.push_back("Рабочая таблица пуста: в allforms ничего не внесено.");
    return {};
}

// Region "000", district "000001" and form "pt1sv " in every row of the table file given.
void rekey(ResultSet& set) {
    for (auto& row : set.rows) {
        row[1] = std::string(federal);
        row[2] = std::string("000001");
        row[3] = form_code("pt1sv");
    }
}

Result replace_sum_details(Run& run, std::string& details) {
    Loaded t;
    if (Result r = load_allforms_table(run, t, false); !r) return r;
    details = "Таблица " + t.file.string() + ", строк: " + std::to_string(t.rows.size()) + ".";
    return {};
}

Result replace_sum(Run& run) {
    Loaded t;
    if (Result r = load_allforms_table(run, t, false); !r) return r;
    rekey(t.set);
    if (Result r = write_table_file(t.set, t.file); !r) return r;
    run.report.read = run.report.replaced = static_cast<std::int64_t>(t.set.rows.size());
    run.report.files.emplace_back(t.file, static_cast<std::int64_t>(t.set.rows.size()));
    return {};
}

}  // namespace

std::vector<Program> totals_programs() {
    std::vector<Program> v;
    for (const Total& t : totals()) {
        std::string summary = std::string("итог формы \"") + t.form + "\" за " + t.year + " год, место " + t.place +
                              ", по районам региона 000 → " + t.work_table +
                              (t.folder == Folder::Totals ? " (каталог итогов)" : "");
        v.push_back({t.program, Family::Totals, summary, "", "", 0, 0, [&t](Run& run) { return run_total(run, t); }});
    }
    v.push_back({"add_from", Family::Totals, "рабочая таблица cSumAllforms1 в allforms как документ итога (заменяя прежний)",
                 "таблицу allforms: строки рабочей таблицы станут документами, прежние строки этих документов будут заменены",
                 "[ТАБЛИЦА]", 0, 1, add_from, add_from_details});
    v.push_back({"replace_sum", Family::Totals,
                 "в каждой строке данной таблицы: регион 000, район 000001, форма \"pt1sv \" (allforms не затрагивается)",
                 "данную таблицу: регион, район и код формы каждой ее строки", "ТАБЛИЦА", 1, 1, replace_sum,
                 replace_sum_details});
    return v;
}

}  // namespace tesk::dev
