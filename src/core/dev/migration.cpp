#include "dev/migration.h"

#include "db/older_tables.h"
#include "dev/allforms_rows.h"
#include "util/text.h"

namespace tesk::dev {

namespace {

// The document the copies make: year 1999, no district and no place.
constexpr const char* copy_year = "1999";
const std::string no_district = pad_right("", 6);
const std::string no_place = " ";

// One section of a copy: the section code, its older table and the figures copied.
struct CopiedSection {
    const char* razdel;
    const char* table;
    int first_col, last_col;
};

const std::vector<CopiedSection>& rik76_sections() {
    static const std::vector<CopiedSection> s{
        {"01", "rik_76_1", 3, 5}, {"02", "rik_76_2", 3, 5}, {"03", "rik_76_3", 3, 5}, {"04", "rik_76_4", 3, 5},
        {"05", "rik_76_5", 3, 12}, {"06", "rik_76_6", 3, 9}, {"07", "rik_76_7", 3, 3}, {"08", "rik_76_8", 3, 3},
    };
    return s;
}

const std::vector<CopiedSection>& rik76i_sections() {
    static const std::vector<CopiedSection> s{
        {"01", "rik_76i1", 3, 5}, {"02", "rik_76i2", 3, 5}, {"03", "rik_76i3", 3, 5}, {"04", "rik_76i4", 3, 5},
        {"05", "rik_76i5", 3, 15}, {"06", "rik_76i6", 3, 9}, {"07", "rik_76i7", 3, 3}, {"08", "rik_76i8", 3, 3},
    };
    return s;
}

// Copies the records of one section, in stored order (all of them, or the first only),
// into allforms; the figures the section does not copy are 0.
void copy_section(Run& run, const std::string& form, const CopiedSection& s, bool first_only = false) {
    const OlderTable& t = *older_table(s.table);
    std::string sql = "SELECT " + t.keys.front() + ", " + t.keys.back();
    for (int c = s.first_col; c <= s.last_col; ++c) sql += ", " + numbered_field(c);
    sql += " FROM " + sql_name(s.table) + " ORDER BY rowid";
    if (first_only) sql += " LIMIT 1";
    Statement st = run.db.prepare(sql);
    while (st.step()) {
        ++run.report.read;
        AllformsRow row{copy_year, st.text(0), no_district, form, no_place, s.razdel, st.text(1), {}};
        for (int c = s.first_col; c <= s.last_col; ++c) row.col[static_cast<std::size_t>(c - 3)] = st.figure(c - s.first_col + 2);
        if (put_allforms_row(run.db, row))
            ++run.report.replaced;
        else
            ++run.report.written;
    }
}

Result copy_form(Run& run, const std::string& form, const std::vector<CopiedSection>& sections) {
    for (const CopiedSection& s : sections) copy_section(run, form, s);
    return {};
}

// Three rows of zeros, 0017 to 0019, for every region the table holds; a row that is there already stays.
Result rik10302add(Run& run) {
    Statement regions = run.db.prepare("SELECT DISTINCT num_of_region FROM rik10302 ORDER BY num_of_region");
    std::vector<std::string> list;
    while (regions.step()) list.push_back(regions.text(0));
    Statement count = run.db.prepare("SELECT COUNT(*) FROM rik10302");
    count.step();
    run.report.read += count.integer(0);
    for (const std::string& region : list)
        for (const char* row : {"0017", "0018", "0019"}) {
            Statement& there = run.db.cached("SELECT 1 FROM rik10302 WHERE num_of_region = ?1 AND num_of_row = ?2");
            there.bind(1, region).bind(2, row);
            const bool found = there.step();
            there.reset();
            if (found) {
                ++run.report.kept;
                continue;
            }
            Statement& add = run.db.cached("INSERT INTO rik10302 (num_of_region, num_of_row) VALUES (?1, ?2)");
            add.bind(1, region).bind(2, row).run();
            ++run.report.written;
        }
    return {};
}

Result update_all_details(Run& run, std::string& details) {
    Statement st = run.db.prepare("SELECT COUNT(*) FROM allforms");
    st.step();
    details = "Строк в таблице allforms: " + std::to_string(st.integer(0)) + ".";
    return {};
}

Result update_all(Run& run) {
    std::string sql = "UPDATE allforms SET ";
    for (int j = 3; j <= 40; ++j) sql += (j > 3 ? ", " : "") + numbered_field(j) + " = -" + numbered_field(j);
    run.db.exec(sql);
    run.report.read = run.report.replaced = run.db.changes();
    return {};
}

}  // namespace

std::vector<Program> migration_programs() {
    const std::string into = "таблицу allforms: ";
    return {
        {"rik7601_to_all", Family::Migration,
         "документы 76-РИК 1999 года из таблиц rik_76_1 … rik_76_8 (форма \"76rik \", без района и места)",
         into + "строки документов 76-РИК 1999 года (прежние строки с тем же ключом будут заменены)", "", 0, 0,
         [](Run& run) { return copy_form(run, "76rik ", rik76_sections()); }},
        {"rik76i_to_all", Family::Migration,
         "документы 76-РИК (интернаты) 1999 года из таблиц rik_76i1 … rik_76i8 (форма \"76riki\")",
         into + "строки документов 76-РИК (интернаты) 1999 года (прежние строки с тем же ключом будут заменены)", "", 0,
         0, [](Run& run) { return copy_form(run, "76riki", rik76i_sections()); }},
        {"rik7601_all", Family::Migration, "первая запись таблицы rik_76_1 со всеми графами col_03 … col_40 в allforms",
         into + "одна строка раздела 01 документа 76-РИК 1999 года", "", 0, 0,
         [](Run& run) {
             copy_section(run, "76rik ", {"01", "rik_76_1", 3, 40}, true);
             return Result{};
         }},
        {"rik10302add", Family::Migration, "строки 0017, 0018, 0019 с нулями в таблице rik10302 для каждого ее региона",
         "таблицу rik10302: новые строки 0017–0019 (имеющиеся строки останутся как есть)", "", 0, 0, rik10302add},
        {"update_all", Family::Migration, "смена знака каждого числа таблицы allforms",
         into + "знак каждого числа col_03 … col_40 всех документов станет противоположным", "", 0, 0, update_all,
         update_all_details},
    };
}

}  // namespace tesk::dev
