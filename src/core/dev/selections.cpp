/*
 * Picks single cells of the stored forms and of the older tables, pairs or stacks them by district
 * or region, and saves or shows the outcome. A program describes its cells and columns,
 * select_cells() or select_older() returns a result set, and pair_sets(), rows_differing(),
 * stack_distinct() or FullList combine the sets. Column and order texts are SQL fragments with
 * fixed aliases: a for a stored form row, s for its district, t for an older table row, r for its
 * region. Steps are saved in the work folder under fixed names, some shared between programs, and
 * two programs start from the c1 that vibor25102001_3 saves.
 */
#include "dev/selections.h"

#include <map>
#include <optional>

#include "db/older_tables.h"
#include "dev/cell_select.h"
#include "dev/full_list.h"
#include "dev/set_ops.h"
#include "dev/table_values.h"
#include "util/input_file.h"

namespace tesk::dev {

namespace {

// The territory of a district: economic area, code and name.
const std::vector<Column> territory{{"s.num_of_area", "num_of_area"},
                                    {"a.num_of_subreg", "num_of_subreg"},
                                    {"s.name_of_subreg", "name_of_subreg"}};
// The territory of a region in the selections of the older tables.
const std::vector<Column> region_territory{{"r.num_of_area", "num_of_area"},
                                           {"r.num_of_region", "num_of_region"},
                                           {"r.name_of_region", "name_of_region"}};

// The first list is taken by value, so shared lists such as territory and document_columns are
// extended in a copy and stay as they are.
std::vector<Column> with(std::vector<Column> a, const std::vector<Column>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Side 1 is the first set given to pair_sets() and side 2 the second. Most pairings here take all
// of side 1 and add one value of side 2.
std::vector<Pick> all_of(const ResultSet& set, int side = 1) {
    std::vector<Pick> p;
    for (const std::string& c : set.columns) p.push_back({side, c});
    return p;
}

// A Pick names the side and the column, and may carry a third part, the name the column gets in
// the result, as proba uses for zs141.
std::vector<Pick> plus(std::vector<Pick> p, Pick more) {
    p.push_back(std::move(more));
    return p;
}

// The district code comes last, so that districts of one area with the same name still have a
// fixed order.
const char* const by_area_and_name = "s.num_of_area, s.name_of_subreg, a.num_of_subreg";

// ---- zone and proba: the country's regions from the older tables.

// The rows of rik_76_1 that zone lists, in the order it lists them within a region.
const std::vector<const char*> zone_rows{"0001", "0027", "0002", "0028", "0003", "0029", "0004",
                                         "0030", "0006", "0032", "0007", "0033", "0008", "0034"};

// Builds an SQL CASE that turns a row code into its place in the list, since the wanted order is
// not that of the codes: 0001 gives 0, 0027 gives 1, 0002 gives 2. The codes are pasted into the
// SQL between quotes, so they must be constants of this file. A code not in the list would give
// NULL, but zone selects the listed rows only.
std::string listed_order(const std::vector<const char*>& rows) {
    std::string s = "CASE t.num_of_row";
    for (std::size_t i = 0; i < rows.size(); ++i) s += std::string(" WHEN '") + rows[i] + "' THEN " + std::to_string(i);
    return s + " END";
}

Result zone(Run& run) {
    // The null section means that rik_76_1 is not divided into sections. The last argument holds
    // an extra condition, the values bound to it and the order, here only the order; the region
    // code before the CASE keeps the rows of two regions with the same name apart.
    run.save(select_older(run, "cCol", {"rik_76_1", nullptr, zone_rows},
                          with(region_territory, {{"t.num_of_row", "num_of_row"}, {"t.col_05", "col_05"}}),
                          {"", {}, "r.num_of_area, r.name_of_region, r.num_of_region, " + listed_order(zone_rows)}),
             run.folders.work);
    return {};
}

// The 22 cells of cZ21, in its column order: the older table, its section where it has
// several, the row and the field. The last one is the sum of two rows (cZ201).
struct ProbaCell {
    // The name the value gets in the chain. The names differ from one another, because the chain
    // ends up holding them all side by side and columns are found by name.
    const char* column;
    const char* table;
    const char* razdel;
    // Null for a table without sections, as for rik_76_1; d9 has them and needs 01 here.
    const char* row;
    const char* field;
};
const std::vector<ProbaCell>& proba_cells() {
    static const std::vector<ProbaCell> c{
        {"z01", "rik_76_1", nullptr, "0001", "col_04"}, {"z14", "rik_76_1", nullptr, "0027", "col_04"},
        {"z02", "rik_76_1", nullptr, "0002", "col_04"}, {"z15", "rik_76_1", nullptr, "0028", "col_04"},
        {"z03", "rik_76_1", nullptr, "0003", "col_04"}, {"z16", "rik_76_1", nullptr, "0029", "col_04"},
        {"z04", "rik_76_1", nullptr, "0004", "col_04"}, {"z17", "rik_76_1", nullptr, "0030", "col_04"},
        {"z06", "rik_76_1", nullptr, "0006", "col_04"}, {"z19", "rik_76_1", nullptr, "0032", "col_04"},
        {"z07", "rik_76_1", nullptr, "0007", "col_04"}, {"z20", "rik_76_1", nullptr, "0033", "col_04"},
        {"z08", "rik_76_1", nullptr, "0008", "col_04"}, {"z21", "rik_76_1", nullptr, "0034", "col_04"},
        {"zi01", "rik_76i1", nullptr, "0001", "col_04"}, {"zi14", "rik_76i1", nullptr, "0014", "col_04"},
        {"zd11", "d9", "01", "0024", "col_01"},         {"zd34", "d9", "01", "0055", "col_08"},
        {"zd26", "d4_1", nullptr, "0026", "col_07"},    {"zd28", "d4_1", nullptr, "0028", "col_07"},
        {"zs14", "sv_1_01", nullptr, "0015", "col_03"},
    };
    return c;
}

// Each cell in turn paired on the region with what the cells before it gave, only
// pairs kept: cZ01 the first cell, cZ02 … cZ20 the next ones, cZ065 the 21st, then
// cZ201 (the sum of col_04 of rows 0015 and 0017 of sv_1_01) paired into cZ21.
Result proba(Run& run) {
    const auto& cells = proba_cells();
    // The value column is appended to whatever territory the caller asks for. The first cell
    // brings area, code and name; the later ones need just the region code to pair on, as the
    // chain already carries the rest.
    auto cell = [&](const ProbaCell& c, const std::string& name, std::vector<Column> columns) {
        columns.push_back({std::string("t.") + c.field, c.column});
        return select_older(run, name, {c.table, c.razdel, {c.row}}, columns);
    };
    ResultSet chain = cell(cells[0], "cZ01", region_territory);
    run.save(chain, run.folders.work);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // The second cell (i = 1) gives cZ02, the tenth (i = 9) cZ10, the twentieth (i = 19) cZ20,
        // and the twenty-first cZ065. One more entry in proba_cells() would get cZ065 as well, so
        // the naming must change together with that table.
        const std::string name = i + 1 <= 20 ? std::string(i + 1 < 10 ? "cZ0" : "cZ") + std::to_string(i + 1) : "cZ065";
        ResultSet next = cell(cells[i], cells[i].column, {{"r.num_of_region", "num_of_region"}});
        // A region missing from one table leaves the chain here and cannot come back in a later
        // step. As each step is saved, the files show at which cell a region dropped out.
        chain = pair_sets(name, chain, "num_of_region", next, "num_of_region", Keep::Pairs,
                          plus(all_of(chain), {2, cells[i].column}));
        run.save(chain, run.folders.work);
    }
    // A region with just one of the two rows gets that row's value as its sum; a region with
    // neither is not in the result and so not in cZ21 either.
    Statement st = run.db.prepare(
        "SELECT r.num_of_area, r.num_of_region, r.name_of_region, SUM(t.col_04) FROM region r "
        "JOIN sv_1_01 t ON t.num_of_region = r.num_of_region WHERE t.num_of_row IN ('0015', '0017') "
        "GROUP BY r.num_of_region ORDER BY r.num_of_region");
    ResultSet sums = run.read("cZ201", {"num_of_area", "num_of_region", "name_of_region", "sum_col_04"}, st);
    run.save(sums, run.folders.work);
    // The right side also has area and name, but the chain already holds them, so only the sum is
    // taken, renamed to zs141.
    ResultSet total = pair_sets("cZ21", chain, "num_of_region", sums, "num_of_region", Keep::Pairs,
                                plus(all_of(chain), {2, "sum_col_04", "zs141"}));
    order_rows(total, {"num_of_area", "num_of_region"});
    run.save(total, run.folders.work);
    return {};
}

// ---- lists of cells per district.

Result sv_10105(Run& run) {
    // Shared by both selections below; each adds its own value column in a copy.
    const std::vector<Column> key{{"a.num_of_subreg", "num_of_subreg"},
                                  {"s.name_of_subreg", "name_of_subreg"},
                                  {"a.razdel", "razdel"},
                                  {"a.num_of_row", "num_of_row"}};
    // No extra condition and nothing to bind, just an order by district code.
    const Extra by_code{"", {}, "a.num_of_subreg"};
    run.save(select_cells(run, "tsv_11804", {"sv_1", Match::Prefix, {{"01", {"0018"}}}}, with(key, {{"a.col_04", "col_04"}}),
                          Territory::Paired, by_code),
             run.folders.work);
    run.save(select_cells(run, "tsv_50103", {"sv_1", Match::Prefix, {{"05", {"0001"}}}}, with(key, {{"a.col_03", "col_03"}}),
                          Territory::Paired, by_code),
             run.folders.work);
    return {};
}

// Identifies a cell: district, form, section and row. The callers append the value columns, so
// these stay first in each result.
const std::vector<Column> document_columns{{"a.num_of_subreg", "num_of_subreg"}, {"s.name_of_subreg", "name_of_subreg"},
                                           {"a.code_of_form", "code_of_form"},   {"a.razdel", "razdel"},
                                           {"a.num_of_row", "num_of_row"}};

Result rik76i_2705(Run& run) {
    run.save(select_cells(run, "76riki2705", {"76riki", Match::Exact, {{"01", {"0027"}}}},
                          with(document_columns, {{"a.col_05", "col_05"}}), Territory::Paired,
                          {"", {}, "s.name_of_subreg, a.num_of_subreg"}),
             run.folders.work);
    return {};
}

// District name, section, row: two districts of one name are interleaved row by row; the
// district code only settles the order of equal lines.
const Extra by_name_section_row{"", {}, "s.name_of_subreg, a.razdel, a.num_of_row, a.num_of_subreg"};

Result rik76i_30_44(Run& run) {
    run.show(select_cells(run, "76riki30-44",
                          {"76riki", Match::Exact, {{"01", {"0030", "0041", "0043", "0044"}}, {"06", {"0016"}}, {"09", {"0001"}}}},
                          {{"a.num_of_subreg", "num_of_subreg"},
                           {"s.name_of_subreg", "name_of_subreg"},
                           {"a.razdel", "razdel"},
                           {"a.num_of_row", "num_of_row"},
                           {"a.col_03", "col_03"},
                           {"a.col_07", "col_07"}},
                          Territory::Paired, by_name_section_row));
    return {};
}

Result d11_many(Run& run) {
    // Unlike the selection above, the list includes the form code, which comes with
    // document_columns. The result is shown and not saved.
    run.show(select_cells(
        run, "d11_many",
        {"d11", Match::Exact, {{"01", {"0015"}}, {"02", {"0012", "0013", "0014", "0017", "0018", "0025", "0026"}}}},
        with(document_columns, {{"a.col_03", "col_03"}, {"a.col_05", "col_05"}}), Territory::Paired, by_name_section_row));
    return {};
}

// ---- cross-checks.

// Row 0003 of 83-РИК section 02, place 1, whose total col_03 is not the sum of col_04 … col_22.
Result rik83_temp(Run& run) {
    std::vector<Column> columns{{"a.num_of_subreg", "num_of_subreg"}, {"a.code_of_form", "code_of_form"},
                                {"a.place", "place"},                 {"a.razdel", "razdel"},
                                {"a.num_of_row", "num_of_row"}};
    std::string parts;
    // Column 3 is listed but is not a term of the sum, as it is the total being checked. From 4 on
    // the terms are joined, giving a.col_04 + a.col_05 and so on up to a.col_22; the plus sign
    // goes in front from 5 on.
    for (int j = 3; j <= 22; ++j) {
        columns.push_back({"a." + numbered_field(j), numbered_field(j)});
        if (j > 3) parts += (j > 4 ? " + a." : "a.") + numbered_field(j);
    }
    run.save(select_cells(run, "ee", {"83rik", Match::Prefix, {{"02", {"0003"}}}}, columns, Territory::None,
                          {"a.place = ? AND a.col_03 <> " + parts, {"1"}, "a.num_of_subreg, a.cur_year"}),
             run.folders.work);
    return {};
}

// Д-13 of the federal level's districts against the older table d13 of their regions.
Result d13200_2001(Run& run) {
    // The value is named z01 already here, and the older one z28 below, so that the two can stand
    // side by side after the pairing.
    ResultSet z01 = select_cells(run, "cZ01", {"d13", Match::Prefix, {{"02", {"0002"}}}},
                                 with(territory, {{"a.col_03", "z01"}}), Territory::Paired, {"", {}, by_area_and_name});
    run.save(z01, run.folders.work);
    ResultSet z28 = select_older(run, "cZdd01", {"d13", "01", {"0006"}},
                                 {{"r.num_of_area", "num_of_area"},
                                  {"'000' || r.num_of_region", "num_of_subreg"},
                                  {"r.name_of_region", "name_of_subreg"},
                                  {"t.col_04", "z28"}},
                                 {"", {}, "r.num_of_area, r.name_of_region, r.num_of_region"});
    run.save(z28, run.folders.work);
    // The unfiltered pairs are not saved; the file cZ29 receives only the rows whose two values
    // differ.
    ResultSet pairs = pair_sets("cZ29", z01, "num_of_subreg", z28, "num_of_subreg", Keep::Pairs,
                                plus(all_of(z01), {2, "z28"}));
    ResultSet differ = rows_differing("cZ29", pairs, "z01", "z28");
    order_rows(differ, {"num_of_area", "name_of_subreg"});
    run.save(differ, run.folders.work);
    return {};
}

// 76-РИК section 01 row 0034 against the same cell of 76-РИК (интернаты).
Result rik76_rik76i_34(Run& run) {
    auto cell = [&](const char* name, const char* form, const char* as) {
        // The exact match matters here: 76rik is also the beginning of 76riki, and matching by
        // prefix would mix the two forms that are to be compared.
        return select_cells(run, name, {form, Match::Exact, {{"01", {"0034"}}}}, with(document_columns, {{"a.col_05", as}}),
                            Territory::Paired, {"", {}, "a.num_of_subreg"});
    };
    // The same cell is read from both forms under different value names, rik76 and rik76i, which
    // rows_differing() needs to tell them apart after the pairing.
    ResultSet rik76 = cell("cIt1", "76rik", "rik76"), rik76i = cell("cIt2", "76riki", "rik76i");
    run.save(rik76, run.folders.work);
    run.save(rik76i, run.folders.work);
    ResultSet pairs = pair_sets("itog1", rik76, "num_of_subreg", rik76i, "num_of_subreg", Keep::Pairs,
                                plus(all_of(rik76), {2, "rik76i"}));
    // Two other programs here, vibor25102001_4 and vibor02112001_1, save their first list in the
    // same folder under the name itog1 too.
    run.save(rows_differing("itog1", pairs, "rik76", "rik76i"), run.folders.work);
    return {};
}

// ---- cross-tabs.

Result allquery(Run& run) {
    auto cell = [&](const char* name, const char* razdel, const char* row, const char* field) {
        // The field serves both as the column read and as its name in the result, so c03 ends with
        // col_05 and c05 with col_10. Again an exact match, to keep 76riki out.
        return select_cells(run, name, {"76rik", Match::Exact, {{razdel, {row}}}},
                            {{"s.num_of_area", "num_of_area"},
                             {"s.name_of_subreg", "name_of_subreg"},
                             {"a.num_of_subreg", "num_of_subreg"},
                             {"a.code_of_form", "code_of_form"},
                             {"a.razdel", "razdel"},
                             {"a.num_of_row", "num_of_row"},
                             {std::string("a.") + field, field}},
                            Territory::Paired, {"", {}, by_area_and_name});
    };
    ResultSet c03 = cell("c03", "03", "0006", "col_05"), c05 = cell("c05", "05", "0017", "col_10");
    run.save(c03, run.folders.work);
    run.save(c05, run.folders.work);
    // The district code pairs the two sets but is not picked, so csum shows area, name and the two
    // values. That is why the order below goes by area and name.
    ResultSet both = pair_sets("csum", c03, "num_of_subreg", c05, "num_of_subreg", Keep::Pairs,
                               {{1, "num_of_area"}, {1, "name_of_subreg"}, {1, "col_05"}, {2, "col_10"}});
    order_rows(both, {"num_of_area", "name_of_subreg"});
    run.save(both, run.folders.work);
    return {};
}

Result test_count_of_string(Run& run) {
    std::vector<Column> columns;
    for (const char* f : {"cur_year", "num_of_region", "num_of_subreg", "code_of_form", "place", "razdel", "num_of_row"})
        columns.push_back({std::string("a.") + f, f});
    // Both the listed names and the numbered ones are read from the form row itself, without any
    // district columns, as Territory::None brings no s to take them from.
    for (int j = 3; j <= 40; ++j) columns.push_back({"a." + numbered_field(j), numbered_field(j)});
    // The empty row list takes all rows of section 09. The four values are bound to the question
    // marks in the order written, year, region, district, place, so the two lists must be changed
    // together.
    ResultSet rows = select_cells(run, "test_count_of_string", {"d13", Match::Exact, {{"09", {}}}}, columns,
                                  Territory::None,
                                  {"a.cur_year = ? AND a.num_of_region = ? AND a.num_of_subreg = ? AND a.place = ?",
                                   {"2001", "050", "050001", "1"},
                                   "a.num_of_row"});
    run.show(rows);
    // The note gives the number of rows found, which is 0 if the document has none in this
    // section.
    run.report.notes.push_back("Строк раздела 09: " + std::to_string(rows.rows.size()) + ".");
    return {};
}

// The indicators that the cross-tabs of 25.10.2001 set side by side.
struct Indicator {
    const char* column;
    Cells cells;
    const char* field;
};
// Other functions reach these entries by position: pr1223 takes the first, vibor25102001_3 pairs
// the fifth with the fourth, vibor25102001_4 starts from the second, and the position also gives
// the file names c1 to c5. Adding or moving an entry changes all of that.
const std::vector<Indicator>& indicators() {
    static const std::vector<Indicator> i{
        {"val1", {"d9", Match::Prefix, {{"01", {"0054"}}}}, "col_28"},
        {"val2", {"d13", Match::Prefix, {{"03", {"0001"}}}}, "col_09"},
        {"val3", {"d13", Match::Prefix, {{"03", {"0002"}}}}, "col_09"},
        {"val4", {"d13", Match::Prefix, {{"03", {"0003"}}}}, "col_09"},
        {"val5", {"103rik", Match::Exact, {{"02", {"0016"}}}}, "col_03"},
    };
    return i;
}

// One indicator with the territory of its district, the value under `as`.
ResultSet indicator(Run& run, const Indicator& i, const std::string& name, const char* as,
                    Territory t = Territory::Paired) {
    // Each indicator has the same three territory columns in front, so the sets differ only in the
    // values and in the name given to the value column.
    return select_cells(run, name, i.cells, with(territory, {{std::string("a.") + i.field, as}}), t);
}

// The five indicators one under another.
Result vibor25102001_2(Run& run) {
    std::vector<ResultSet> sets;
    // The five values get one common name, col_28, though they come from different fields; sets to
    // be stacked need the same columns. A line of the list therefore does not tell which indicator
    // it came from.
    for (const Indicator& i : indicators()) sets.push_back(indicator(run, i, i.column, "col_28"));
    ResultSet list = stack_distinct("vibor25102001_2", sets);
    order_rows(list, {"num_of_subreg"});
    run.show(list);
    return {};
}

// Д-9's indicator; a stored row whose district subreg lacks stays, its territory empty.
Result pr1223(Run& run) {
    const Indicator& i = indicators().front();
    // The district code shown is the one from subreg, so it is empty as well for a district
    // missing there. The order uses the code of the stored row, which is present in either case.
    run.show(select_cells(run, "pr1223", i.cells,
                          {{"s.num_of_area", "num_of_area"},
                           {"s.num_of_subreg", "num_of_subreg"},
                           {"s.name_of_subreg", "name_of_subreg"},
                           {"a.col_28", "col_28"}},
                          Territory::Kept, {"", {}, "a.num_of_subreg"}));
    return {};
}

Result vibor25102001_3(Run& run) {
    std::vector<ResultSet> c;
    for (std::size_t k = 0; k < indicators().size(); ++k) {
        const Indicator& i = indicators()[k];
        // Files are numbered from 1 while k starts at 0, so val1 goes to c1 and val5 to c5. The c1
        // saved here is the one the two FullList programs below need.
        c.push_back(indicator(run, i, "c" + std::to_string(k + 1), i.column));
        run.save(c.back(), run.folders.work);
    }
    // c[4] is val5 and c[3] is val4. The other pairings of this file use Keep::Pairs, this one
    // Keep::Both. The territory and district code are picked from the val5 side alone.
    run.save(pair_sets("itog", c[4], "num_of_subreg", c[3], "num_of_subreg", Keep::Both,
                       plus(all_of(c[4]), {2, "val4"})),
             run.folders.work);
    return {};
}

// A cell of allforms alone: the district code and the value.
ResultSet bare_cell(Run& run, const std::string& name, const Cells& cells, const char* field, const char* as) {
    // Two columns are enough for FullList, which is given sets to add to a list of districts: the
    // code to find the district by and the value under its final name.
    return select_cells(run, name, cells, {{"a.num_of_subreg", "num_of_subreg"}, {std::string("a.") + field, as}},
                        Territory::None);
}

Result vibor25102001_4(Run& run) {
    std::optional<FullList> list;
    // Opening comes first, so when it fails the program ends with that reason before any file is
    // written.
    if (Result r = FullList::open(run, list); !r) return r;
    list->save(run, "itog1", 0, false);
    // Starts at 1 because val1 is already in the list from c1. For k = 1 the cell is saved as c2
    // and the list as itog2; for k = 4 as c5 and itog5, the one save marked as the last. The
    // number passed on equals the count of sets added so far.
    for (std::size_t k = 1; k < indicators().size(); ++k) {
        const Indicator& i = indicators()[k];
        ResultSet c = bare_cell(run, "c" + std::to_string(k + 1), i.cells, i.field, i.column);
        // Saved before it is handed over, as the set is moved into the list in the next step.
        // These files have two columns, whereas vibor25102001_3 writes c2 to c5 with the territory
        // as well.
        run.save(c, run.folders.work);
        list->add(std::move(c));
        list->save(run, "itog" + std::to_string(k + 1), k, k + 1 == indicators().size());
    }
    return {};
}

Result vibor02112001_1(Run& run) {
    std::optional<FullList> list;
    if (Result r = FullList::open(run, list); !r) return r;
    list->save(run, "itog1", 0, false);
    // The names c2, c3, val2 and val3 are used here for other cells than those of indicators(), so
    // the files c2 and c3 depend on which program ran last.
    ResultSet c2 = bare_cell(run, "c2", {"sv_1", Match::Prefix, {{"01", {"0018"}}}}, "col_04", "val2");
    ResultSet c3 = bare_cell(run, "c3", {"pt1sv", Match::Exact, {{"01", {"0001"}}}}, "col_17", "val3");
    run.save(c2, run.folders.work);
    run.save(c3, run.folders.work);
    list->add(std::move(c2));
    list->save(run, "itog2", 1, false);
    list->add(std::move(c3));
    // The sum of val1 … val3, empty where one of them is.
    const FullList::More sum{{"sum_itog"}, [](std::vector<Value>& row) {
                                 Figure total;
                                 bool whole = true;
                                 // Positions 3 to 5 are val1 to val3, behind the three leading
                                 // columns of the list. They hold only once both sets have been
                                 // added. Changing the leading columns or adding another set means
                                 // changing these bounds.
                                 for (std::size_t v = 3; v <= 5; ++v) {
                                     const auto* f = std::get_if<Figure>(&row[v]);
                                     if (f)
                                         total += *f;
                                     else
                                         whole = false;
                                 }
                                 // With 10.00, empty and 5.00 the running total is 15.00, but
                                 // whole is false and the sum is left empty, so a partial sum is
                                 // never shown as a full one.
                                 row.push_back(whole ? Value(total) : Value());
                             }};
    // The list goes from itog2 straight to itog5: this program writes no itog3 or itog4, so files
    // of those names in the folder belong to vibor25102001_4.
    list->save(run, "itog5", 2, true, sum);
    return {};
}

}  // namespace

std::vector<Program> selection_programs() {
    // These programs take no arguments, hence the empty usage texts and the zeros; each needs only
    // a name, a summary and a plain function.
    auto p = [](const char* name, const char* summary, Result (*run)(Run&)) {
        return Program{name, Family::Selections, summary, "", "", 0, 0, run};
    };
    // The name given here is what find_program() compares, and it may differ from the function's,
    // since 76riki2705 could not be a C++ identifier. The order is the one in which the list shows
    // them.
    return {
        p("zone", "rik_76_1, графа col_05 строк 0001, 0027 … 0034 по регионам в порядке экономических районов → cCol", zone),
        p("proba",
          "22 клетки старых таблиц 76-РИК, 76-РИК (интернаты), Д-9, Д-4, СВ-1 по регионам рядом → cZ21 (шаги cZ01 … "
          "cZ201)",
          proba),
        p("sv_10105", "СВ-1: раздел 01 строка 0018 col_04 и раздел 05 строка 0001 col_03 по районам → tsv_11804, tsv_50103",
          sv_10105),
        p("76riki2705", "\"76riki\": раздел 01 строка 0027 col_05 по районам → 76riki2705", rik76i_2705),
        p("76riki30-44", "\"76riki\": 01/0030, 0041, 0043, 0044, 06/0016, 09/0001, col_03 и col_07, на экран",
          rik76i_30_44),
        p("d11_many", "Д-11: раздел 01 строка 0015 и семь строк раздела 02, col_03 и col_05, на экран", d11_many),
        p("83temp", "83-РИК, место 1, раздел 02 строка 0003: col_03 не равна сумме col_04 … col_22 → ee", rik83_temp),
        p("d13200_2001", "Д-13 раздел 02 строка 0002 col_03 против старой таблицы d13 01/0006 col_04 → cZ29", d13200_2001),
        p("allquery", "76-РИК: 03/0006 col_05 и 05/0017 col_10 по районам → c03, c05, csum", allquery),
        p("test_count_of_string", "\"d13   \" раздел 09 документа 2001 года района 050001, место 1, все строки на экран",
          test_count_of_string),
        p("vibor25102001_2", "показатели val1 … val5 одним списком по районам, на экран", vibor25102001_2),
        p("pr1223", "Д-9 раздел 01 строка 0054 col_28 по районам, и строки районов, которых нет в subreg, на экран",
          pr1223),
        p("vibor25102001_3", "показатели val1 … val5 по районам → c1 … c5, itog (c5 рядом с c4)", vibor25102001_3),
        p("vibor25102001_4", "все районы региона 000 с val1 из c1 и val2 … val5 → itog5 (нужен c1 от vibor25102001_3)",
          vibor25102001_4),
        p("vibor02112001_1", "все районы региона 000 с val1 из c1, СВ-1 и ПТ-1, их сумма → itog5 (нужен c1)",
          vibor02112001_1),
        p("rik76_rik76i_34", "76-РИК и \"76riki\": раздел 01 строка 0034 col_05 различаются → itog1", rik76_rik76i_34),
    };
}

}  // namespace tesk::dev
