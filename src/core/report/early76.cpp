/*
 * Describes two twelve-document printouts as cell maps and fills them from their sum tables. The
 * small builders make the map lines, with the documents both printouts lay out alike built once
 * and given different template names. Planning derives from the map how many records each table
 * must hold, reads that many in stored order, and hands them to the common planner if no table
 * falls short. A change to a map's record ranges therefore also changes what the tables are
 * required to hold.
 */
#include "report/early76.h"

#include <algorithm>

#include "db/older_tables.h"

namespace tesk {

namespace {

// Records r1 … r2 of section n, fields sum_col_c1 … sum_col_c2, into the first
// table from (row, col) on, `step` rows apart.
MapLine R(int n, int r1, int r2, int row, int c1, int c2, int col, int step = 1, std::vector<int> skip = {}) {
    // The first record lands in the given row and the rest follow at the step: R(1, 14, 26, 4, 3,
    // 5, 3, 2) puts record 14 in row 4, 15 in row 6 and 26 in row 28.
    MapLine l = first_table(n, r1, r2, row, c1, c2, col).spaced(step);
    if (!skip.empty()) l.skipping({}, std::move(skip));
    return l;
}

// The documents both printouts make alike, each from its own templates: those of
// sections 2 to 4, and those of sections 6 to 8.
std::vector<MapDocument> sections_2_to_4(const char* t02, const char* t031, const char* t032, const char* t04) {
    // Section 3 runs over two documents: records 1–12 fill rows 3–14 of the first, and records
    // 13–16 start again at row 2 of the second.
    return {{t02, {R(2, 1, 1, 5, 3, 5, 3)}},
            {t031, {R(3, 1, 12, 3, 3, 5, 3)}},
            {t032, {R(3, 13, 16, 2, 3, 5, 3)}},
            {t04, {R(4, 1, 14, 3, 3, 5, 3)}}};
}
std::vector<MapDocument> sections_6_to_8(const char* t06, const char* t708) {
    // Record 16 of section 6 goes to row 21, passing over row 20, with one figure. Sections 7 and
    // 8 share one table: row 2 for the first, rows 6–8 for the second.
    return {{t06, {R(6, 1, 8, 5, 3, 8, 6), R(6, 9, 15, 13, 3, 9, 6), R(6, 16, 16, 21, 3, 3, 6)}},
            {t708, {R(7, 1, 1, 2, 3, 3, 3), R(8, 1, 3, 6, 3, 3, 3)}}};
}

// One group with section 0 has no key row, so its documents are made whatever the source holds.
ChooserPrintout make_map(const char* name, std::vector<MapDocument> docs) {
    return first_table_printout(name, CellText::Whole, {MapGroup{0, 0, std::move(docs)}});
}

ChooserPrintout rik76() {
    std::vector<MapDocument> d{
        {"ot76riktl.dot", {}},
        // Section 1: records 1–13 in the odd rows 3–27, records 14–26 in the even rows 4–28.
        {"ot76rik011.dot", {R(1, 1, 13, 3, 3, 5, 3, 2), R(1, 14, 26, 4, 3, 5, 3, 2)}},
        {"ot76rik012.dot", {R(1, 27, 40, 2, 3, 5, 3)}},
        {"ot76rik013.dot", {R(1, 41, 45, 2, 3, 5, 3), R(1, 46, 50, 8, 3, 3, 3)}},
    };
    for (auto& x : sections_2_to_4("ot76rik02.dot", "ot76rik031.dot", "ot76rik032.dot", "ot76rik04.dot"))
        d.push_back(std::move(x));
    // Section 5: records 1 and 4 leave columns 5, 8 and 11 unwritten.
    d.push_back({"ot76rik051.dot",
                 {R(5, 1, 1, 5, 3, 12, 3, 1, {5, 8, 11}), R(5, 2, 3, 6, 3, 12, 3), R(5, 4, 4, 8, 3, 12, 3, 1, {5, 8, 11}),
                  R(5, 5, 10, 9, 3, 12, 3)}});
    // Records 11–21 fill rows 2–12; record 22 gives a single figure in row 14, and record 23 six
    // figures in row 22. The rows between get nothing.
    d.push_back({"ot76rik052.dot", {R(5, 11, 21, 2, 3, 12, 3), R(5, 22, 22, 14, 3, 3, 3), R(5, 23, 23, 22, 3, 8, 3)}});
    for (auto& x : sections_6_to_8("ot76rik06.dot", "ot76rik708.dot")) d.push_back(std::move(x));
    return make_map("76rikmenu", std::move(d));
}

// Section 1 differs from the other printout: 42 records instead of 50, in consecutive rows rather
// than interleaved ones.
ChooserPrintout rik76i() {
    std::vector<MapDocument> d{
        {"ot76rikitl.dot", {}},
        {"ot76riki011.dot", {R(1, 1, 13, 3, 3, 5, 3)}},
        {"ot76riki012.dot", {R(1, 14, 32, 2, 3, 5, 3)}},
        {"ot76riki013.dot", {R(1, 33, 37, 2, 3, 5, 3), R(1, 38, 42, 8, 3, 3, 3)}},
    };
    for (auto& x : sections_2_to_4("ot76riki02.dot", "ot76riki031.dot", "ot76riki032.dot", "ot76riki04.dot"))
        d.push_back(std::move(x));
    // Section 5 has 13 figure columns; records 1 and 4 leave columns 6, 10 and 14 unwritten.
    d.push_back({"ot76riki051.dot",
                 {R(5, 1, 1, 5, 3, 15, 3, 1, {6, 10, 14}), R(5, 2, 3, 6, 3, 15, 3),
                  R(5, 4, 4, 8, 3, 15, 3, 1, {6, 10, 14}), R(5, 5, 10, 9, 3, 15, 3)}});
    d.push_back({"ot76riki052.dot", {R(5, 11, 21, 2, 3, 15, 3), R(5, 22, 22, 14, 3, 3, 3), R(5, 23, 23, 22, 3, 8, 3)}});
    for (auto& x : sections_6_to_8("ot76riki06.dot", "ot76riki708.dot")) d.push_back(std::move(x));
    return make_map("76rikimenu", std::move(d));
}

}  // namespace

const ChooserPrintout& early76_map(bool boarding_schools) {
    static const ChooserPrintout a = rik76(), b = rik76i();
    return boarding_schools ? b : a;
}

// The zero is part of the prefix, so the section must be a single digit: section 3 of the boarding
// schools gives "sumrik76i03".
std::string early76_table(bool boarding_schools, int section) {
    return std::string(boarding_schools ? "sumrik76i0" : "sumrik760") + std::to_string(section);
}

Early76Print plan_early76(const Database& db, bool boarding_schools) {
    const ChooserPrintout& map = early76_map(boarding_schools);
    // The records each section's table must hold: the last one the map reads.
    std::map<int, int> needed;
    // The highest record read, over all lines of a section: section 5 needs 23, and section 1
    // needs 50 or 42 depending on the printout.
    for (const MapLine& l : map.lines) needed[l.section] = std::max(needed[l.section], l.last);
    LoadedSections source;
    Early76Print out;
    for (int n = 1; n <= 8; ++n) {
        const std::string name = early76_table(boarding_schools, n);
        const OlderTable& t = *older_table(name);
        std::string sql = "SELECT ";
        for (std::size_t i = 0; i < t.figures.size(); ++i) sql += (i ? ", " : "") + t.figures[i];
        // A record's number is its place in this order, so without the ordering the figures could
        // land in other rows.
        Statement st = db.prepare(sql + " FROM " + sql_name(name) + " ORDER BY rowid");
        int record = 0;
        // Records beyond the last one needed are ignored: a section 5 table with 30 records counts
        // as 23.
        while (st.step() && record < needed[n]) {
            ++record;
            // The map's source columns start at 3, so the first selected figure is stored as
            // column 3; the order of the selected fields matters.
            for (std::size_t i = 0; i < t.figures.size(); ++i)
                source[n].put(record, 3 + static_cast<int>(i), st.figure(static_cast<int>(i)));
        }
        out.records += record;
        if (record < needed[n])
            out.short_tables.push_back(name + ": " + std::to_string(record) + " из " + std::to_string(needed[n]));
    }
    // With any table short the plan stays empty, and the caller must look at the short tables
    // first. Keys are not tested, since these documents have none.
    if (out.short_tables.empty()) out.plan = plan_printout(map, source, false);
    return out;
}

}  // namespace tesk
