/*
 * Builds SQL from short tables of sections and columns and runs it on the run's database, adding
 * the outcome to the run's report. The copying programs all go through copy_section, which differs
 * only in form, section list and row limit; the other two work on a stored table in place.
 * migration_programs ties each to its name and to the text of the question asked before it runs.
 */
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
    // Both ends are included: 3, 5 copies col_03, col_04 and col_05.
    int first_col, last_col;
};

const std::vector<CopiedSection>& rik76_sections() {
    static const std::vector<CopiedSection> s{
        {"01", "rik_76_1", 3, 5}, {"02", "rik_76_2", 3, 5}, {"03", "rik_76_3", 3, 5}, {"04", "rik_76_4", 3, 5},
        {"05", "rik_76_5", 3, 12}, {"06", "rik_76_6", 3, 9}, {"07", "rik_76_7", 3, 3}, {"08", "rik_76_8", 3, 3},
    };
    return s;
}

// Differs from the other list in the tables and in section 05, which here runs to column 15
// instead of 12.
const std::vector<CopiedSection>& rik76i_sections() {
    static const std::vector<CopiedSection> s{
        {"01", "rik_76i1", 3, 5}, {"02", "rik_76i2", 3, 5}, {"03", "rik_76i3", 3, 5}, {"04", "rik_76i4", 3, 5},
        {"05", "rik_76i5", 3, 15}, {"06", "rik_76i6", 3, 9}, {"07", "rik_76i7", 3, 3}, {"08", "rik_76i8", 3, 3},
    };
    return s;
}

// Copies the records of one section, in stored order (all of them, or the first only),
// into allforms; the figures the section does not copy are 0. A row of an earlier copy
// is replaced.
void copy_section(Run& run, const std::string& form, const CopiedSection& s, bool first_only = false) {
    // The section's table has to be one that older_table knows, since the result is used at once.
    const OlderTable& t = *older_table(s.table);
    // The order of the selected values is fixed: the older table's first key stands between ?1 and
    // ?2 and its last key after ?5. The placeholders match, in order, the five values passed
    // below, from the year to the section code.
    std::string select = "SELECT ?1, " + t.keys.front() + ", ?2, ?3, ?4, ?5, " + t.keys.back();
    std::vector<std::string> figures;
    // The cast columns and the names in figures are built side by side and must stay in the same
    // order. In SQLite the cast cuts off a fraction, so 12.7 is copied as 12.
    for (int c = s.first_col; c <= s.last_col; ++c) {
        figures.push_back(numbered_field(c));
        select += ", CAST(" + numbered_field(c) + " AS INTEGER)";
    }
    // WHERE true filters nothing; in SQLite it lets an ON CONFLICT clause follow the SELECT
    // without being taken for a join condition.
    select += " FROM " + sql_name(s.table) + " WHERE true ORDER BY rowid";
    if (first_only) select += " LIMIT 1";
    const Copied c = copy_into_allforms(run.db, select, {copy_year, no_district, form, no_place, s.razdel}, figures);
    run.report.read += c.read;
    run.report.written += c.added;
    run.report.replaced += c.replaced;
}

Result copy_form(Run& run, const std::string& form, const std::vector<CopiedSection>& sections) {
    for (const CopiedSection& s : sections) copy_section(run, form, s);
    return {};
}

// Three rows of zeros, 0017 to 0019, for every region the table holds, region by region in
// ascending order; a row that is there already stays. One pass over the table finds which
// of the three each region has.
Result rik10302add(Run& run) {
    constexpr const char* added[] = {"0017", "0018", "0019"};
    // Each MAX over a comparison is 1 when some row of the region has that number. A region with
    // rows 0001 and 0018 gives 0, 1, 0, so 0017 and 0019 are added.
    Statement regions = run.db.prepare(
        "SELECT num_of_region, COUNT(*), MAX(num_of_row = '0017'), MAX(num_of_row = '0018'), MAX(num_of_row = '0019') "
        "FROM rik10302 GROUP BY num_of_region ORDER BY num_of_region");
    Statement& add = run.db.cached("INSERT INTO rik10302 (num_of_region, num_of_row) VALUES (?1, ?2)");
    struct Region {
        std::string code;
        bool has[3];
    };
    // The regions are gathered in full before the first insert, so that the query does not walk a
    // table that is being changed.
    std::vector<Region> list;
    while (regions.step()) {
        // Counts the region's rows, not the region.
        run.report.read += regions.integer(1);
        list.push_back({regions.text(0), {regions.integer(2) != 0, regions.integer(3) != 0, regions.integer(4) != 0}});
    }
    for (const Region& r : list)
        for (int k = 0; k < 3; ++k) {
            if (r.has[k]) {
                ++run.report.kept;
                continue;
            }
            // Names only the two key columns; the others get the defaults of the table.
            add.bind(1, r.code).bind(2, added[k]).run();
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
    // Makes 38 assignments in one statement, without a WHERE, so documents that were not copied
    // here change too. A second run turns the signs back: 12 becomes -12, then 12 again.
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
             // Takes columns 3 to 40 where the list for rik7601_to_all has 3 to 5. Running that
             // program afterwards replaces this row and sets col_06 … col_40 to 0 again.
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
