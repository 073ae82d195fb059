/*
 * Builds the tables and indexes of a database, and answers whether its format is new enough and
 * whether a name is one of its tables or fields. The registers and the directories are kept as
 * lists, and the same lists drive both the CREATE statements and the name checks, so an entry
 * added there reaches both. The other tables are written out as SQL. Everything is created with IF
 * NOT EXISTS: a second run of create_schema leaves existing tables alone, and so a table already
 * there keeps its old columns when a definition here changes.
 */
#include "db/schema.h"

#include <algorithm>

#include "db/older_tables.h"
#include "db/statistics_tables.h"
#include "util/text.h"

namespace tesk {

std::string product_version() { return TESK_VERSION; }

std::string database_format_version() {
    std::string v = product_version();
    return v.substr(0, 2) + "." + v.substr(3, 2);
}

namespace {

// Defines n figure columns, the first of them numbered 3: 38 gives col_03 to col_40, and 50 gives
// col_03 to col_52. Each definition starts with a comma, so the result must follow at least one
// other column.
std::string figure_columns(int n) {
    std::string s;
    for (int j = 3; j < 3 + n; ++j) {
        std::string c = std::to_string(j);
        // Numbers below ten get a leading zero, so 3 becomes col_03.
        if (c.size() < 2) c.insert(0, "0");
        s += ", col_" + c + " INTEGER NOT NULL DEFAULT 0";
    }
    return s;
}

// Every name field of the directories holds the text as the user sees it.
constexpr const char* tables_sql = R"SQL(
CREATE TABLE IF NOT EXISTS nameform (
    code_of_form TEXT NOT NULL, name_of_form TEXT NOT NULL DEFAULT '', name_of_bar TEXT NOT NULL DEFAULT '',
    count_raz INTEGER NOT NULL DEFAULT 0, per TEXT NOT NULL DEFAULT '0', num_of_bar INTEGER NOT NULL DEFAULT 0,
    pr_department TEXT NOT NULL DEFAULT '0');
CREATE UNIQUE INDEX IF NOT EXISTS code_of_fr ON nameform (code_of_form);
CREATE INDEX IF NOT EXISTS num_of_bar ON nameform (num_of_bar);

CREATE TABLE IF NOT EXISTS razdel (
    code_of_form TEXT NOT NULL, razdel TEXT NOT NULL, count_of_row INTEGER NOT NULL DEFAULT 0,
    count_of_col INTEGER NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX IF NOT EXISTS num_of_raz ON razdel (code_of_form, razdel);

CREATE TABLE IF NOT EXISTS correct (
    code_of_form TEXT NOT NULL, razdel TEXT NOT NULL, num_of_formula INTEGER NOT NULL, comment TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS cdraznum ON correct (code_of_form, razdel, num_of_formula);

CREATE TABLE IF NOT EXISTS "row" (
    code_of_form TEXT NOT NULL, razdel TEXT NOT NULL, num_of_row TEXT NOT NULL, name_of_row TEXT NOT NULL DEFAULT '');
CREATE UNIQUE INDEX IF NOT EXISTS row_frr ON "row" (code_of_form, razdel, num_of_row);

CREATE TABLE IF NOT EXISTS jornform (
    cur_year TEXT NOT NULL, num_of_region TEXT NOT NULL, num_of_subreg TEXT NOT NULL, code_of_form TEXT NOT NULL,
    place TEXT NOT NULL, num_of_raz TEXT NOT NULL, date_in TEXT NOT NULL, priz INTEGER NOT NULL DEFAULT 1);
CREATE UNIQUE INDEX IF NOT EXISTS regformraz ON jornform (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz);

CREATE TABLE IF NOT EXISTS jorncorr (
    cur_year TEXT NOT NULL, num_of_region TEXT NOT NULL, num_of_subreg TEXT NOT NULL, code_of_form TEXT NOT NULL,
    place TEXT NOT NULL, num_of_raz TEXT NOT NULL, data_edit TEXT NOT NULL, correction_ok INTEGER NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX IF NOT EXISTS rsfrpr ON jorncorr (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz);

CREATE TABLE IF NOT EXISTS region (
    num_of_region TEXT NOT NULL, name_of_region TEXT NOT NULL DEFAULT '', num_of_area TEXT NOT NULL DEFAULT '');
CREATE UNIQUE INDEX IF NOT EXISTS num_of_reg ON region (num_of_region);
CREATE INDEX IF NOT EXISTS num_of_are ON region (num_of_area);

CREATE TABLE IF NOT EXISTS econarea (
    num_of_area TEXT NOT NULL, name_of_area TEXT NOT NULL DEFAULT '', dwh_id_ea INTEGER NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX IF NOT EXISTS numarea ON econarea (num_of_area);

CREATE TABLE IF NOT EXISTS subreg (
    num_of_region TEXT NOT NULL, num_of_subreg TEXT NOT NULL, name_of_subreg TEXT NOT NULL DEFAULT '',
    num_of_area TEXT NOT NULL DEFAULT '', num_of_fd TEXT NOT NULL DEFAULT '', kobl INTEGER NOT NULL DEFAULT 0,
    kawt INTEGER NOT NULL DEFAULT 0, dwh_id_region INTEGER NOT NULL DEFAULT 0, deleted INTEGER NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX IF NOT EXISTS num_of_sub ON subreg (num_of_subreg);
CREATE INDEX IF NOT EXISTS subreg_num_of_reg ON subreg (num_of_region);

CREATE TABLE IF NOT EXISTS district (
    num_of_fd TEXT NOT NULL, name_of_fd TEXT NOT NULL DEFAULT '', dwh_id_fd INTEGER NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX IF NOT EXISTS num_of_fd ON district (num_of_fd);

CREATE TABLE IF NOT EXISTS setup (
    cur_year TEXT NOT NULL, num_of_sf TEXT NOT NULL DEFAULT '', name_of_sf TEXT NOT NULL DEFAULT '',
    level INTEGER NOT NULL DEFAULT 1, type_2011 INTEGER NOT NULL DEFAULT 69, visible INTEGER NOT NULL DEFAULT 1);

CREATE TABLE IF NOT EXISTS period (cur_year TEXT NOT NULL, visible INTEGER NOT NULL DEFAULT 1);
CREATE UNIQUE INDEX IF NOT EXISTS cur_year ON period (cur_year);

CREATE TABLE IF NOT EXISTS about (
    ver TEXT NOT NULL, url TEXT NOT NULL DEFAULT '', history TEXT NOT NULL DEFAULT '',
    gratitude TEXT NOT NULL DEFAULT '', essentiale TEXT NOT NULL DEFAULT '', readme TEXT NOT NULL DEFAULT '', logo BLOB);

CREATE TABLE IF NOT EXISTS in_rep (num_of_region TEXT NOT NULL, code_of_form TEXT NOT NULL, num_of_raz TEXT NOT NULL);
CREATE UNIQUE INDEX IF NOT EXISTS in_rep_rfr ON in_rep (num_of_region, code_of_form, num_of_raz);
)SQL";

// The leading fields of every institution register.
constexpr const char* register_head =
    "num_of_region TEXT NOT NULL, num_of_subreg TEXT NOT NULL, num_of_unit TEXT NOT NULL, "
    "okpo TEXT NOT NULL DEFAULT '', type_of_unit TEXT NOT NULL DEFAULT '00', name_of_unit TEXT NOT NULL DEFAULT '', "
    "long_name TEXT NOT NULL DEFAULT '', pr_place TEXT NOT NULL DEFAULT '00'";

// One institution register as data. create_schema turns it into a table of the shared leading
// fields, these classifier codes and a deleted mark.
struct Register {
    const char* table;
    std::vector<const char*> fields;  // classifier codes after the leading eight, in order
    // These only choose further indexes, on num_of_subreg and on type_of_unit; both columns are in
    // register_head whatever the flags say.
    bool num_of_sub, type_of_un;
};

// The order of the entries is the order register_tables hands out, so moving one is not a matter
// of layout alone. The list is built on the first call and lives until the program ends, so
// references to it stay valid.
const std::vector<Register>& registers() {
    static const std::vector<Register> r{
        {"teachuni", {}, true, false},
        {"unit_do", {"pr_od", "pr_cat", "pr_lic", "pr_owner"}, true, false},
        {"unit_od", {"pr_type_dd", "pr_dd", "pr_owner"}, false, true},
        {"unit_osh1",
         {"pr_lang", "pr_lang_2", "pr_school", "pr_high", "pr_elem", "pr_host", "pr_san", "pr_kor", "pr_forest",
          "pr_branch", "pr_orphan", "pr_lang_3", "pr_lang_4", "pr_lang_5", "pr_lang_6", "pr_lang_7", "pr_lang_8",
          "pr_owner"},
         false, true},
        {"unit_osh5", {"pr_lang", "pr_lang_2", "pr_sv", "pr_educ", "pr_dn", "pr_session", "pr_owner"}, false, true},
        {"unit_osh9", {}, false, false},
    };
    return r;
}

}  // namespace

// The names are copied out of registers() once, so the two lists cannot drift apart.
const std::vector<std::string>& register_tables() {
    static const std::vector<std::string> t = [] {
        std::vector<std::string> v;
        for (const auto& r : registers()) v.emplace_back(r.table);
        return v;
    }();
    return t;
}

// The code field of each entry becomes the unique key of its table. Four directories share
// type_of_unit as their code field, so that name alone does not tell their indexes apart.
const std::vector<ClassifierTable>& classifier_tables() {
    static const std::vector<ClassifierTable> t{
        {"list_place", "pr_place", "name_of_pr_place", {}},
        {"list_osh1", "type_of_unit", "name_of_type", {}},
        {"list_osh5", "type_of_unit", "name_of_type", {}},
        {"list_do", "type_of_unit", "name_of_type", {"pr_num"}},
        {"list_od", "type_of_unit", "name_of_type", {}},
        {"list_lang", "pr_lang", "name_of_pr_lang", {"pr_d7"}},
        {"list_cat", "pr_cat", "name_of_pr_cat", {}},
        {"list_lic", "pr_lic", "name_of_pr_lic", {}},
        {"list_pr_dd", "pr_dd", "name_of_pr_dd", {}},
        {"list_pr_type_dd", "pr_type_dd", "name_of_pr_type_dd", {}},
        {"list_pr_branch", "pr_branch", "name_of_pr_branch", {}},
        {"list_pr_orphan", "pr_orphan", "name_of_pr_orphan", {}},
        {"list_pr_owner", "pr_owner", "name_of_pr_owner", {}},
        {"list_school", "pr_school", "name_of_pr_school", {}},
        {"list_high", "pr_high", "name_of_pr_high", {}},
        {"list_elem", "pr_elem", "name_of_pr_elem", {}},
        {"list_host", "pr_host", "name_of_pr_host", {}},
        {"list_san", "pr_san", "name_of_pr_san", {}},
        {"list_kor", "pr_kor", "name_of_pr_kor", {}},
        {"list_forest", "pr_forest", "name_of_pr_forest", {}},
        {"list_sv", "pr_sv", "name_of_pr_sv", {}},
        {"list_educ", "pr_educ", "name_of_pr_educ", {}},
        {"list_dn", "pr_dn", "name_of_pr_dn", {}},
        {"list_session", "pr_session", "name_of_pr_session", {}},
        {"list_pr_od", "pr_od", "name_of_pr_od", {}},
        {"list_spec", "num_of_code", "name_of_spec", {}},
    };
    return t;
}

// Each exec takes several statements at once. If one fails, what ran before it is undone only by
// the transaction of the caller.
void create_schema(const Database& db) {
    // The unique index allows one row for each year, region, district, form, place, section and
    // row. The upsert in copy_into_allforms names the same seven columns as its conflict target,
    // and SQLite refuses a target that no unique index matches, so the two have to change
    // together.
    db.exec("CREATE TABLE IF NOT EXISTS allforms (cur_year TEXT NOT NULL, num_of_region TEXT NOT NULL, "
            "num_of_subreg TEXT NOT NULL, code_of_form TEXT NOT NULL, place TEXT NOT NULL, razdel TEXT NOT NULL, "
            "num_of_row TEXT NOT NULL" + figure_columns(38) + ");"
            "CREATE UNIQUE INDEX IF NOT EXISTS yregfprrow ON allforms (cur_year, num_of_region, num_of_subreg, "
            "code_of_form, place, razdel, num_of_row);"
            "CREATE INDEX IF NOT EXISTS allforms_code_of_fr ON allforms (code_of_form);"
            "CREATE INDEX IF NOT EXISTS allforms_num_of_sub ON allforms (num_of_subreg);");
    // The key has num_of_unit as well, so each institution keeps rows of its own, and there are 50
    // figure columns against the 38 of allforms.
    db.exec("CREATE TABLE IF NOT EXISTS performs (cur_year TEXT NOT NULL, num_of_region TEXT NOT NULL, "
            "num_of_subreg TEXT NOT NULL, num_of_unit TEXT NOT NULL, code_of_form TEXT NOT NULL, place TEXT NOT NULL, "
            "razdel TEXT NOT NULL, num_of_row TEXT NOT NULL" + figure_columns(50) + ");"
            "CREATE UNIQUE INDEX IF NOT EXISTS ysrunfrprr ON performs (cur_year, num_of_region, num_of_subreg, "
            "num_of_unit, code_of_form, place, razdel, num_of_row);"
            "CREATE INDEX IF NOT EXISTS performs_region ON performs (cur_year, num_of_region, code_of_form, place, razdel);");
    db.exec(tables_sql);

    for (const auto& r : registers()) {
        // For unit_od, for example, this makes the eight shared fields, then pr_type_dd, pr_dd and
        // pr_owner, then deleted: twelve columns.
        std::string sql = std::string("CREATE TABLE IF NOT EXISTS ") + r.table + " (" + register_head;
        for (const char* f : r.fields) sql += std::string(", ") + f + " TEXT NOT NULL DEFAULT '00'";
        sql += ", deleted INTEGER NOT NULL DEFAULT 0);";
        // Index names are shared by the whole SQLite database, and IF NOT EXISTS skips an index
        // whose name is taken, even by one on another table. The table name in front keeps the
        // index of each register from being skipped that way. A unit number is unique within one
        // register; no index compares it between registers.
        sql += std::string("CREATE UNIQUE INDEX IF NOT EXISTS ") + r.table + "_num_of_uni ON " + r.table + " (num_of_unit);";
        if (r.num_of_sub)
            sql += std::string("CREATE INDEX IF NOT EXISTS ") + r.table + "_num_of_sub ON " + r.table + " (num_of_subreg);";
        if (r.type_of_un)
            sql += std::string("CREATE INDEX IF NOT EXISTS ") + r.table + "_type_of_un ON " + r.table + " (type_of_unit);";
        db.exec(sql);
    }
    // These directories get no index, so the same num_of_row can be stored more than once.
    for (const std::string& t : row_name_directories())
        db.exec("CREATE TABLE IF NOT EXISTS " + t +
                " (name_of_row TEXT NOT NULL DEFAULT '', num_of_row TEXT NOT NULL, deleted INTEGER NOT NULL DEFAULT 0);");
    for (const auto& c : classifier_tables()) {
        std::string sql = "CREATE TABLE IF NOT EXISTS " + c.table + " (" + c.code_field + " TEXT NOT NULL, " +
                          c.name_field + " TEXT NOT NULL DEFAULT ''";
        for (const auto& f : c.extra_fields) sql += ", " + f + " TEXT NOT NULL DEFAULT ''";
        // The index name again carries the table name, as in list_osh1_type_of_unit and
        // list_osh5_type_of_unit, so directories with the same code field each get their own.
        sql += ");CREATE UNIQUE INDEX IF NOT EXISTS " + c.table + "_" + c.code_field + " ON " + c.table + " (" +
               c.code_field + ");";
        db.exec(sql);
    }
    create_statistics_tables(db);
    create_older_tables(db);
}

namespace {

// The number a text begins with, leading blanks skipped; 0 when there is none.
int leading_number(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    // The callers pass at most two characters, so the number stays within 99 and cannot overflow;
    // a long run of digits could.
    int n = 0;
    // The first character that is no digit ends the number: "1." gives 1, and ".1" gives 0.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = n * 10 + (s[i] - '0');
    return n;
}

// Works as substr does, except that a start beyond the end gives an empty view where substr would
// throw, so a version cut short counts as 0. The result points into the text behind s, which must
// outlive it.
std::string_view part(std::string_view s, std::size_t from, std::size_t n) {
    if (from >= s.size()) return {};
    return s.substr(from, n);
}

}  // namespace

bool format_accepted(std::string_view about_ver, std::string_view product) {
    std::string v = trim(about_ver);
    std::string p = trim(product);
    int c = leading_number(part(v, 0, 2));
    // The last two characters are taken wherever they stand, so whatever lies between the two
    // pairs is ignored; "12.1" ends in ".1", which reads as 0. A text of fewer than two characters
    // is used whole, because size() - 2 would wrap round to a huge offset.
    int a = leading_number(v.size() >= 2 ? std::string_view(v).substr(v.size() - 2) : std::string_view(v));
    int d = leading_number(part(p, 0, 2));
    int b = leading_number(part(p, 3, 2));
    return c * 100 + a >= d * 100 + b;
}

std::string read_about_ver(const Database& db) {
    // SQLite cannot prepare a SELECT on a table that does not exist, so the table is looked for
    // first and a database without it gives "", which format_accepted counts as version 0.
    if (!db.has_table("about")) return {};
    auto st = db.prepare("SELECT ver FROM about LIMIT 1");
    // There is no ORDER BY, so the table is expected to hold one row; with several, SQLite decides
    // which is read.
    return st.step() ? st.text(0) : std::string();
}

// These names go into SQL text unquoted, so each must be a plain identifier.
const std::vector<std::string>& row_name_directories() {
    static const std::vector<std::string> t{"sl_d8_2", "sl_d8_3", "sl_d8_4", "sl_d8_5"};
    return t;
}

// The comparison is exact, case included, although SQLite itself ignores case in table names:
// "Allforms" is not known here. Tables made by create_statistics_tables, such as danmin, are in
// none of the lists and give false.
bool is_known_table(std::string_view table) {
    // Repeats the names of allforms, performs and the tables of tables_sql; a table added to that
    // SQL is unknown until it is added here too.
    static const std::vector<std::string> fixed{
        "allforms", "performs", "row",    "jornform", "jorncorr", "nameform", "razdel", "correct", "region",
        "econarea", "subreg",   "district", "setup",  "period",   "about",    "in_rep"};
    auto eq = [&](const std::string& t) { return t == table; };
    return std::any_of(fixed.begin(), fixed.end(), eq) ||
           std::any_of(register_tables().begin(), register_tables().end(), eq) ||
           std::any_of(row_name_directories().begin(), row_name_directories().end(), eq) ||
           std::any_of(classifier_tables().begin(), classifier_tables().end(),
                       [&](const ClassifierTable& c) { return c.table == table; });
}

// The fields are looked up in the database at hand, not in the definitions above, so a field that
// an existing table lacks is unknown even where create_schema would give it to a new one.
bool is_known_field(const Database& db, std::string_view table, std::string_view field) {
    if (!is_known_table(table)) return false;
    Statement& st = db.cached("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
    st.bind(1, table).bind(2, field);
    const bool found = st.step();
    // The statement is kept for later calls and may have stopped on a row; the reset ends its read
    // and readies it for the next use. The answer is taken before that.
    st.reset();
    return found;
}

}  // namespace tesk
