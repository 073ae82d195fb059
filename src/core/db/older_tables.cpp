/*
 * Describes the older tables as data and builds their SQL from that description. The list in
 * older_tables() gives each table its key and figure fields; two shorter lists name the tables
 * that get an index over their whole key and the views that add up the regions.
 * create_older_tables() goes through all three, so a field name is spelled by the same helpers in
 * tables, indexes and views. The lists are built on first use and don't change afterwards.
 */
#include "db/older_tables.h"

#include <algorithm>

namespace tesk {

// Pads to two digits: 3 gives "col_03" and 14 gives "col_14" with the default stem.
std::string numbered_field(int n, std::string_view stem) {
    return std::string(stem) + (n < 10 ? "0" : "") + std::to_string(n);
}

// Both ends are included, so 3 to 3 gives one field; a first above last gives an empty list.
std::vector<std::string> numbered_fields(int first, int last, std::string_view stem) {
    std::vector<std::string> v;
    for (int n = first; n <= last; ++n) v.push_back(numbered_field(n, stem));
    return v;
}

std::string sql_name(std::string_view name) { return "\"" + std::string(name) + "\""; }

namespace {

using Fields = std::vector<std::string>;

Fields cols(int first, int last) { return numbered_fields(first, last); }
Fields sums(int first, int last) { return numbered_fields(first, last, "sum_col_"); }
// Takes its first list by value and appends to that copy, keeping the order: 3 to 23 joined with
// 26 to 31 gives 27 fields.
Fields joined(Fields a, const Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The order of the names counts: it becomes the column order of the table and, for the tables in
// sought(), the column order of the index.
const Fields region_row{"num_of_region", "num_of_row"};
const Fields reg_row{"num_of_reg", "num_of_row"};
const Fields region_section_row{"num_of_region", "num_of_raz", "num_of_row"};

// The whole-form tables sought by region (+ place) + section + row.
struct Sought {
    // Must be a name listed in older_tables(), since create_older_tables() uses the lookup's
    // result without testing it for nullptr.
    const char* table;
    const char* index;
};
const std::vector<Sought>& sought() {
    static const std::vector<Sought> s{{"d13", "d13_regrazrow"},
                                       {"83rik", "rik83_regrazrow"},
                                       {"pt1sv", "pt1sv_regrazrow"},
                                       {"pt5sv", "pt5sv_regrazrow"}};
    return s;
}

// The all-regions views: the table, its figure count, and the place they keep ("" every place).
struct View {
    const char* name;
    const char* table;
    // Has to stay in step with the table's entry in older_tables(). SQLite does not check a view's
    // columns when it creates the view, so too high a count would show only when the view is read.
    int figures;
    const char* place;
};
const std::vector<View>& views() {
    // Spellings matter here: IF NOT EXISTS goes by name, so a changed one would add a second view
    // to a database that already has the first.
    static const std::vector<View> v{{"d13_veiw", "d13", 14, ""},
                                     {"pt1sv_view", "pt1sv", 18, ""},
                                     {"pt5sv_view", "pt5sv", 3, ""},
                                     {"rik83_view_1", "83rik", 24, "1"}};
    return v;
}

}  // namespace

// The first call copies the key lists above, so it must come after they are initialised, not from
// a static initialiser in another source file.
const std::vector<OlderTable>& older_tables() {
    static const std::vector<OlderTable> t{
        // 76-РИК, sections 01 … 08; the copy of one whole row reads col_03 … col_40 of section 01.
        {"rik_76_1", region_row, cols(3, 40)},
        {"rik_76_2", region_row, cols(3, 5)},
        {"rik_76_3", region_row, cols(3, 5)},
        {"rik_76_4", region_row, cols(3, 5)},
        {"rik_76_5", region_row, cols(3, 12)},
        {"rik_76_6", {"num_of_region", "name_of_row"}, cols(3, 9)},
        {"rik_76_7", region_row, cols(3, 3)},
        {"rik_76_8", region_row, cols(3, 3)},
        // 76-РИК (интернаты), sections 01 … 08.
        {"rik_76i1", region_row, cols(3, 5)},
        {"rik_76i2", region_row, cols(3, 5)},
        {"rik_76i3", region_row, cols(3, 5)},
        {"rik_76i4", region_row, cols(3, 5)},
        {"rik_76i5", region_row, cols(3, 15)},
        {"rik_76i6", region_row, cols(3, 9)},
        {"rik_76i7", region_row, cols(3, 3)},
        {"rik_76i8", region_row, cols(3, 3)},
        // 1-ДО (сводная), sections 01 … 07; section 01 skips col_24 and col_25.
        {"do1sv_01", region_row, joined(cols(3, 23), cols(26, 31))},
        {"do1sv_02", region_row, cols(3, 6)},
        {"do1sv_03", region_row, cols(3, 15)},
        {"do1sv_04", region_row, cols(3, 10)},
        {"do1sv_05", region_row, cols(3, 5)},
        {"do1sv_06", region_row, cols(3, 9)},
        {"do1sv_07", region_row, cols(3, 11)},
        {"d4_1", reg_row, cols(3, 14)},
        {"d4i01", reg_row, cols(3, 14)},
        {"d12_01", region_row, cols(3, 6)},
        {"sv_1_01", region_row, cols(3, 4)},
        {"pt2sv_01", region_row, cols(1, 5)},
        {"pt3sv_01", region_row, cols(1, 5)},
        {"pt20_01", region_row, cols(3, 14)},
        {"rik10301", region_row, cols(3, 3)},
        {"rik10302", region_row, cols(3, 7)},
        {"rik10303", region_row, cols(3, 3)},
        {"rik10304", region_row, cols(3, 3)},
        // Whole-form tables: the section between region and row (83-РИК the place before it).
        {"d9", {"num_of_reg", "num_of_raz", "num_of_row"}, cols(1, 8)},
        {"d13", region_section_row, cols(1, 14)},
        {"83rik", {"num_of_region", "place", "num_of_raz", "num_of_row"}, cols(1, 24)},
        {"pt1sv", region_section_row, cols(1, 18)},
        {"pt5sv", region_section_row, cols(1, 3)},
        // Row sums of 76-РИК and of 76-РИК (интернаты), one record per printed row, in row order.
        {"sumrik7601", {"num_of_row"}, sums(3, 5)},
        {"sumrik7602", {"num_of_row"}, sums(3, 5)},
        {"sumrik7603", {"num_of_row"}, sums(3, 5)},
        {"sumrik7604", {"num_of_row"}, sums(3, 5)},
        {"sumrik7605", {"num_of_row"}, sums(3, 12)},
        {"sumrik7606", {"num_of_row"}, sums(3, 9)},
        {"sumrik7607", {"num_of_row"}, sums(3, 3)},
        {"sumrik7608", {"num_of_row"}, sums(3, 3)},
        {"sumrik76i01", {"num_of_row"}, sums(3, 5)},
        {"sumrik76i02", {"num_of_row"}, sums(3, 5)},
        {"sumrik76i03", {"num_of_row"}, sums(3, 5)},
        {"sumrik76i04", {"num_of_row"}, sums(3, 5)},
        {"sumrik76i05", {"num_of_row"}, sums(3, 15)},
        {"sumrik76i06", {"num_of_row"}, sums(3, 9)},
        {"sumrik76i07", {"num_of_row"}, sums(3, 3)},
        {"sumrik76i08", {"num_of_row"}, sums(3, 3)},
    };
    return t;
}

// Compares names exactly, case included. The pointer leads into the static list, so it stays good
// until the program ends.
const OlderTable* older_table(std::string_view name) {
    const auto& t = older_tables();
    auto it = std::find_if(t.begin(), t.end(), [&](const OlderTable& o) { return o.name == name; });
    return it == t.end() ? nullptr : &*it;
}

// Tables come first because an index cannot be created on a missing table. Every statement has IF
// NOT EXISTS, so a repeated call changes nothing, but a table already there also keeps its old
// fields when the list gains one.
void create_older_tables(const Database& db) {
    for (const OlderTable& t : older_tables()) {
        std::string sql = "CREATE TABLE IF NOT EXISTS " + sql_name(t.name) + " (";
        // Each table has at least one key, which is why every figure below can start with a comma.
        // The SQL for sumrik7607 reads: num_of_row TEXT NOT NULL DEFAULT '', sum_col_03 INTEGER
        // NOT NULL DEFAULT 0.
        for (std::size_t i = 0; i < t.keys.size(); ++i) sql += (i ? ", " : "") + t.keys[i] + " TEXT NOT NULL DEFAULT ''";
        for (const std::string& f : t.figures) sql += ", " + f + " INTEGER NOT NULL DEFAULT 0";
        db.exec(sql + ");");
    }
    // None of the indexes is UNIQUE, so the database itself accepts two records with the same
    // region and row.
    db.exec("CREATE INDEX IF NOT EXISTS d4_1_num_of_reg ON d4_1 (num_of_reg);");
    // The section-1 window of 1-ДО (сводная) seeks a region's row by region and row code.
    db.exec("CREATE INDEX IF NOT EXISTS do1sv_01_regrow ON do1sv_01 (num_of_region, num_of_row);");
    for (const Sought& s : sought()) {
        const OlderTable& t = *older_table(s.table);
        std::string sql = std::string("CREATE INDEX IF NOT EXISTS ") + s.index + " ON " + sql_name(t.name) + " (";
        // All key fields in key order, so the index also serves a search by region alone or by its
        // other leading fields.
        for (std::size_t i = 0; i < t.keys.size(); ++i) sql += (i ? ", " : "") + t.keys[i];
        db.exec(sql + ");");
    }
    for (const View& v : views()) {
        std::string sql = std::string("CREATE VIEW IF NOT EXISTS ") + v.name + " AS SELECT num_of_raz, num_of_row";
        // Adds whole hundredths as integers, so the totals are exact hundredths too: col_01 of
        // every region goes into sum_col_01.
        for (int n = 1; n <= v.figures; ++n) sql += ", SUM(" + numbered_field(n) + ") AS " + numbered_field(n, "sum_col_");
        sql += " FROM " + sql_name(v.table);
        // The place is quoted because key fields are TEXT. An empty place leaves the condition
        // out, as it must for tables that have no such field.
        if (*v.place) sql += std::string(" WHERE place = '") + v.place + "'";
        // Region is not in the grouping, which is what adds the regions together. Sections and
        // rows sort as text, so "10" comes before "2".
        db.exec(sql + " GROUP BY num_of_raz, num_of_row ORDER BY num_of_raz, num_of_row;");
    }
}

}  // namespace tesk
