#include "dev/totals.h"

#include <optional>
#include <set>

#include "db/older_tables.h"
#include "dev/allforms_rows.h"
#include "dev/table_values.h"
#include "util/files.h"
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

// The table file a program names: the path as given when something stands
// there, else the table of that name in the working folder, then in the
// totals folder. What stands there, a link or a pipe included, is then read
// or refused as it is, never passed over.
std::optional<fs::path> named_table(const Run& run, const std::string& name) {
    if (stands_at(name)) return fs::path(name);
    for (const fs::path& folder : {run.folders.work, run.folders.totals}) {
        const fs::path f = fs::path(name).extension() == ".csv" ? folder / name : table_file(folder, name);
        if (stands_at(f)) return f;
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
        if (!stands_at(f)) continue;
        if (!best || fs::last_write_time(f, ec) > fs::last_write_time(*best, ec)) best = f;
    }
    if (!best)
        return Result::failure("Рабочей таблицы " + std::string(work_table) + " нет ни в " + run.folders.work.string() +
                               ", ни в " + run.folders.totals.string() + ": сначала запустите программу суммирования.");
    file = *best;
    return {};
}

Result unread(const std::string& why) { return Result::failure("Таблица не прочитана: " + why + "."); }

// The table add_from stores, every key checked against the directories.
Result open_work_table(const Run& run, const KnownCodes& known, std::optional<AllformsTable>& table) {
    fs::path file;
    if (Result r = work_table_file(run, file); !r) return r;
    std::string why;
    table = AllformsTable::open(file, &known, why);
    return table ? Result() : unread(why);
}

// A document of allforms: year, region, district, form and place.
std::string document_key(const AllformsRow& r) {
    std::string k;
    for (const std::string* f : {&r.cur_year, &r.num_of_region, &r.num_of_subreg, &r.code_of_form, &r.place})
        (k += *f) += '\x1F';
    return k;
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

// The documents of the rows, each once, in the order met: it calls `first`
// for the first row of each.
class Documents {
public:
    template <class First>
    void meet(const AllformsRow& r, First&& first) {
        std::string key = document_key(r);
        if (key == last_) return;
        if (met_.insert(key).second) first(r);
        last_ = std::move(key);
    }

private:
    std::set<std::string> met_;
    std::string last_;
};

Result add_from_details(Run& run, std::string& details) {
    const KnownCodes known = known_codes(run.db);
    std::optional<AllformsTable> t;
    if (Result r = open_work_table(run, known, t); !r) return r;
    std::int64_t rows = 0;
    std::string documents;
    Documents docs;
    while (t->next()) {
        ++rows;
        docs.meet(t->row(), [&](const AllformsRow& d) {
            documents += "\nДокумент " + document_text(d);
            if (const auto n = stored_rows(run.db, d)) documents += ": прежние строки (" + std::to_string(n) + ") будут заменены";
            documents += ".";
        });
    }
    if (!t->why().empty()) return unread(t->why());
    details = "Рабочая таблица " + t->file().string() + ", строк: " + std::to_string(rows) + "." + documents;
    return {};
}

// Replaces each document of the work table in allforms by its rows: a
// document's stored rows go when its first row is met, then its rows are added.
Result add_from(Run& run) {
    const KnownCodes known = known_codes(run.db);
    std::optional<AllformsTable> t;
    if (Result r = open_work_table(run, known, t); !r) return r;
    Documents docs;
    while (t->next()) {
        const AllformsRow& r = t->row();
        ++run.report.read;
        docs.meet(r, [&](const AllformsRow& d) { run.report.replaced += remove_allforms_document(run.db, d); });
        if (!add_allforms_row(run.db, r))
            return Result::failure("В таблице " + t->file().string() + " дважды стоит строка " + r.num_of_row +
                                   " раздела " + r.razdel + " документа: " + document_text(r) + ".");
        ++run.report.written;
    }
    if (!t->why().empty()) return unread(t->why());
    if (run.report.read == 0) run.report.notes.push_back("Рабочая таблица пуста: в allforms ничего не внесено.");
    return {};
}

// The table replace_sum re-keys: its layout checked, its keys not (it stores nothing).
Result open_given_table(const Run& run, std::optional<AllformsTable>& table) {
    auto f = named_table(run, run.args.front());
    if (!f) return Result::failure("Таблицы " + run.args.front() + " нет.");
    std::string why;
    table = AllformsTable::open(*f, nullptr, why);
    return table ? Result() : unread(why);
}

Result replace_sum_details(Run& run, std::string& details) {
    std::optional<AllformsTable> t;
    if (Result r = open_given_table(run, t); !r) return r;
    std::int64_t rows = 0;
    while (t->next()) ++rows;
    if (!t->why().empty()) return unread(t->why());
    details = "Таблица " + t->file().string() + ", строк: " + std::to_string(rows) + ".";
    return {};
}

// Region "000", district "000001" and form "pt1sv " in every row of the table
// file given; every other field written back as it was read. Row by row: the
// table is written as it is read, its rows never held together.
Result replace_sum(Run& run) {
    std::optional<AllformsTable> t;
    if (Result r = open_given_table(run, t); !r) return r;
    const std::string form = form_code("pt1sv");
    std::int64_t rows = 0;
    const auto rekey = [&](const PutBytes& put) {
        std::string out = csv_header(t->columns());
        // Each line made is put before the next row is read.
        while (put(out) && t->next()) {
            out.clear();
            const auto& f = t->fields();
            for (std::size_t i = 0; i < f.size(); ++i) {
                if (i) out += ',';
                if (i == 1)
                    append_csv_text(out, federal);
                else if (i == 2)
                    append_csv_text(out, "000001");
                else if (i == 3)
                    append_csv_text(out, form);
                else if (f[i].quoted)
                    append_csv_text(out, f[i].text);
                else if (!f[i].text.empty())
                    t->row().col[i - 7].append_text2(out);
            }
            out += "\r\n";
            ++rows;
        }
        return t->why().empty() ? Result() : unread(t->why());
    };
    if (Result r = write_file_whole(t->file(), rekey, 0666, "таблицу"); !r) return r;
    run.report.read = run.report.replaced = rows;
    run.report.files.emplace_back(t->file(), rows);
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
                 replace_sum_details, false});
    return v;
}

}  // namespace tesk::dev
