// The group report window's data and its Д-9 printout over the recording office.
#include <gtest/gtest.h>

#include <set>

#include "report/group.h"
#include "report/sections.h"
#include "report_fixture.h"

using namespace tesk;
using test::figure_of;

namespace {

// Checks which forms and zone kinds the group report knows, then prints the Д-9 report of a
// federal district and compares the recorded document with totals worked out here. store_districts
// gives three districts the same section with different shifts, otchet_d9 adds up those of the
// federal district asked for, and sum forms the same total for comparison. The sections have to be
// stored before print is called, since the report is made from what the database then holds.
struct D9Report : test::ReportFixture {
    Context ctx = test::context("001", "001001", "d9    ", "1", "01", "2010");

    D9Report() {
        // Districts 001001 and 001002 belong to federal district "01", 001003 to "02".
        db.exec("UPDATE subreg SET num_of_fd = '02' WHERE num_of_subreg = '001003'");
    }
    void store_districts(int section) {
        // The two districts of federal district "01" are shifted by 0 and 5. The third lies
        // outside it, and its 900 would stand out if it slipped into a total.
        for (auto [d, plus] : {std::pair{"001001", 0}, {"001002", 5}, {"001003", 900}}) {
            Context c = ctx;
            c.current_subreg = d;
            store(c, section, plus);
        }
    }
    // The figure NN of a record summed over the federal district.
    std::string sum(int section, int record, int nn) {
        // Figure numbers begin at 3 and columns at 1, so number 5 is column 3. The 5 at the end is
        // the shift store_districts gives 001002; the two have to be changed together.
        return exact_text(figure_of(section, record, nn - 2) + figure_of(section, record, nn - 2, 5));
    }
    Shown print() { return otchet_d9(place(), db, ctx, "Центральный федеральный округ", "01"); }
};

}  // namespace

TEST(GroupWindow, FederalDistrictsHandedOnCodesAndZoneKinds) {
    test::TempFolder tmp;
    Database db = open_tesk(tmp / "data");
    // Code 03 goes in before 02, so the order checked below cannot be the order of insertion. The
    // third entry of the list is in the new database already.
    db.exec("INSERT INTO district (num_of_fd, name_of_fd) VALUES ('03', 'Южный федеральный округ'), "
            "('02', 'Северо-Западный федеральный округ')");
    auto fds = federal_district_list(db);
    ASSERT_EQ(fds.size(), 3u);
    EXPECT_EQ(fds[1].name_of_fd, "Северо-Западный федеральный округ");
    EXPECT_EQ(fds[1].num_of_fd, "02");
    EXPECT_EQ(fds[2].num_of_fd, "03");
    // The codes are compared with their closing spaces: "76rik " is handed on, while "76rik" is
    // among the refused ones below.
    for (const char* form : {"76rik ", "76rikf", "pt20s ", "103rik", "osh2s ", "d3    ", "nd1   "})
        EXPECT_TRUE(handed_on_to_report(form)) << form;
    for (const char* form : {"d9    ", "kdn1  ", "road  ", "info1 ", "", "76rik"}) EXPECT_FALSE(handed_on_to_report(form)) << form;
    const ZoneKind* k = zone_kind("zone_selo_d4_minus");
    ASSERT_NE(k, nullptr);
    EXPECT_STREQ(k->addstring, "в сельской местности");
    EXPECT_EQ(k->prevyear, 0);
    EXPECT_TRUE(k->selo);
    EXPECT_FALSE(zone_kind("zone_sum_d4")->selo);
    EXPECT_EQ(zone_kind("zone_sum_d4")->prevyear, 1);
    EXPECT_EQ(zone_kind("district"), nullptr);
}

TEST(GroupWindow, TheD9MapWritesEveryCellOnce) {
    // Figures and crosses share one set, so a cross laid over a figure is caught as well as two
    // figures in one cell.
    std::set<std::tuple<int, int, int>> cells;
    for (const D9Line& l : d9_map()) {
        for (auto [nn, col] : l.figures) EXPECT_TRUE(cells.insert({l.table, l.row, col}).second) << l.record << " " << col;
        for (int col : l.crosses) EXPECT_TRUE(cells.insert({l.table, l.row, col}).second) << l.record << " X " << col;
        // Figure 11 of section 01 is never printed in table 9 nor, for record 44, in table 8.
        if (l.table == 9 || l.record == 44) {
            for (auto [nn, col] : l.figures) EXPECT_NE(nn, 11) << l.record;
        }
    }
    // These are the rows a section must have for the map to be printed; a section 01 of 60 rows is
    // refused in the last test.
    EXPECT_EQ(d9_records_needed(1), 73);
    EXPECT_EQ(d9_records_needed(2), 14);
}

TEST_F(D9Report, FiguresAndCrossesAtTheMapsCellsSummedOverTheFederalDistrict) {
    store_districts(1);
    store_districts(2);
    Shown shown = print();
    ASSERT_TRUE(shown.result) << shown.result.message();
    auto doc = report();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->text);
    EXPECT_EQ(doc->from, templates / "d9.dot");
    EXPECT_EQ(doc->at(6, 1, 1), "Центральный федеральный округ");
    struct Cell {
        int table, row, col;
        std::string text;
    };
    // A figure's number need not be its table column: number 4 of record 68 stands in column 5 of
    // table 7. One table row can draw on two records, as row 18 of table 9 does with 66 and 67. An
    // empty text stands for a cell the printout leaves unwritten.
    const std::vector<Cell> cells{
        {7, 5, 5, sum(1, 1, 5)},     {7, 5, 3, ""},             {7, 6, 9, sum(1, 2, 9)},  {7, 30, 3, "X"},
        {7, 30, 4, sum(1, 26, 4)},   {7, 37, 5, sum(1, 68, 4)}, {7, 37, 8, sum(1, 68, 7)}, {7, 37, 10, "X"},
        {7, 39, 8, "X"},             {7, 39, 9, sum(1, 34, 9)}, {7, 49, 7, sum(1, 70, 7)}, {8, 5, 22, sum(1, 43, 29)},
        {8, 6, 4, "X"},              {8, 6, 5, sum(1, 44, 12)}, {8, 14, 20, "X"},          {8, 15, 4, ""},
        {9, 5, 4, ""},               {9, 5, 17, sum(1, 56, 24)}, {9, 9, 4, sum(1, 71, 10)}, {9, 9, 5, "X"},
        {9, 9, 20, sum(1, 71, 26)},  {9, 18, 3, sum(1, 66, 10)}, {9, 18, 8, sum(1, 67, 10)}, {9, 17, 18, sum(1, 73, 25)},
        {10, 3, 3, sum(2, 1, 3)},    {10, 16, 4, sum(2, 14, 4)}, {10, 17, 3, ""},
    };
    for (const Cell& c : cells) EXPECT_EQ(doc->at(c.table, c.row, c.col), c.text) << c.table << " (" << c.row << ", " << c.col << ")";
    EXPECT_EQ(ctx.current_form, "d9    ");
    // The context came in at section "01": the printout moves the caller's own context and leaves
    // it at the last section.
    EXPECT_EQ(ctx.current_raz, "02");
}

TEST_F(D9Report, AbsentOrShortSections) {
    // Section 02 only: the crosses of section 01 stay as the template has them.
    store_districts(2);
    ASSERT_TRUE(print().result);
    auto doc = report();
    for (int t = 7; t <= 9; ++t) EXPECT_TRUE(doc->written(t).empty()) << t;
    EXPECT_EQ(doc->at(10, 3, 3), sum(2, 1, 3));

    // A federal district without data: the title alone.
    Shown none = otchet_d9(place(), db, ctx, "Южный федеральный округ", "07");
    ASSERT_TRUE(none.result);
    doc = report();
    EXPECT_EQ(doc->at(6, 1, 1), "Южный федеральный округ");
    // One cell in the whole document: no zeros are written for the absent sums, and no crosses.
    EXPECT_EQ(doc->cells.size(), 1u);

    // Section 01 shorter than the map: nothing is made.
    db.exec("UPDATE razdel SET count_of_row = 60 WHERE code_of_form = 'd9    ' AND razdel = '01'");
    // The old data goes so that section 01 is stored anew after its size was cut to 60 rows, and
    // nothing of section 02 is left to print.
    db.exec("DELETE FROM allforms WHERE code_of_form = 'd9    '");
    store_districts(1);
    // The office still holds the documents of the two printouts above, so the check is that their
    // number does not grow.
    const std::size_t made = office.documents.size();
    Shown short_one = print();
    EXPECT_FALSE(short_one.result);
    EXPECT_NE(short_one.result.message().find("73"), std::string::npos) << short_one.result.message();
    EXPECT_EQ(office.documents.size(), made);
}
