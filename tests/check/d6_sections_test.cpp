// Д-6 sections 01–04: the formulas against the form's worked examples, the
// numbering, the closed cells through a store and a whole document checked hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "check/section.h"
#include "control/correction_all.h"
#include "forms/d6/class_limits.h"
#include "editor/section_editor.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "check_cases.h"
#include "numbering_cases.h"

namespace tesk {
namespace {

using test::At;
using test::Cell;
using test::Span;
using test::cells_of;
using test::expect_cases;
using test::expect_numbering;

// A row of section 01 whose totals all hold: `v` in columns 1, 4, 9 and 12.
std::vector<Cell> balanced_01(int r, const char* v) { return {{r, 1, v}, {r, 4, v}, {r, 9, v}, {r, 12, v}}; }

// Appends b after a and leaves the caller's vectors unchanged, as a is a copy. The order matters
// when a cell occurs in both: join(base_03, {{3, 5, "4"}}) holds (3,5) first as 3 and then as 4,
// and the expected text 4=2+1=3 shows that the later figure counts.
std::vector<Cell> join(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(D6Section01, WorkedExamples) {
    // Rows 1 and 6 both balanced at 40: row 6 equals the sum of rows 1 to 5, and the grand total
    // (6,12) is 40. This gives formulas 55 to 57 a bound to be tested against, with 40 passing and
    // 41 failing.
    const auto forty = join(balanced_01(1, "40"), balanced_01(6, "40"));
    // One figure is read by several families. A 1 in (2,5) is missed by the column total (6,5),
    // formula 5, by the sum of columns 5 to 7 in (2,8), formula 20, and by (2,9) = (2,1) + (2,5),
    // formula 32. Tool tips show the sum written last, so a cell can be marked by one formula and
    // display the figure of another that passed.
    expect_cases("d601", {
        {"raising (2,5) alone fails 5, 20 and 32", {{2, 5, "1"}}, {5, 20, 32},
         {"0=0+1+0+0+0=1", "0=1+0+0=1", "0=0+1=1"}, {{1, 6, 5, 5}, {2, 2, 5, 8}, {2, 2, 9, 9}, {2, 2, 1, 1}},
         {{{6, 5}, "Ожидается 1"}, {{2, 8}, "Ожидается 1"}, {{2, 9}, "Ожидается 1"}}},
        // (2,12) is red through 26 but shows the sum that 50, which passes, expected.
        {"raising (2,9) alone fails 9, 26 and 32", {{2, 9, "1"}}, {9, 26, 32},
         {"0=0+1+0+0+0=1", "0=1+0+0=1", "1=0+0=0"},
         {{1, 6, 9, 9}, {2, 2, 9, 12}, {2, 2, 1, 1}, {2, 2, 5, 5}},
         {{{2, 12}, "Ожидается 0"}, {{2, 9}, "Ожидается 0"}, {{6, 9}, "Ожидается 0"}}},
        {"(6,1) of 20 over rows 1-5 of 15",
         {{1, 1, "3"}, {2, 1, "4"}, {3, 1, "5"}, {4, 1, "2"}, {5, 1, "1"}, {1, 4, "3"}, {2, 4, "4"}, {3, 4, "5"},
          {4, 4, "2"}, {5, 4, "1"}, {1, 9, "3"}, {2, 9, "4"}, {3, 9, "5"}, {4, 9, "2"}, {5, 9, "1"}, {1, 12, "3"},
          {2, 12, "4"}, {3, 12, "5"}, {4, 12, "2"}, {5, 12, "1"}, {6, 1, "20"}, {6, 4, "15"}, {6, 9, "15"},
          {6, 12, "15"}},
         {1, 18, 36}, {"20=3+4+5+2+1=15", "15=20+0+0=20", "15=20+0=20"},
         {{1, 6, 1, 1}, {6, 6, 2, 4}, {6, 6, 5, 5}, {6, 6, 9, 9}},
         {{{6, 1}, "Ожидается 15"}, {{6, 4}, "Ожидается 20"}, {{6, 9}, "Ожидается 20"}}},
        {"rows 7-9 equal to the grand total pass", join(forty, {{7, 1, "40"}, {8, 1, "40"}, {9, 1, "40"}}), {}, {},
         {}, {{{6, 12}, "Ожидается 40"}}},
        {"(8,1) above the grand total", join(forty, {{8, 1, "41"}}), {56}, {"40>=41"}, {{6, 12}, {8, 1}},
         {{{6, 12}, "Ожидается 40"}}},
        {"(7,1) and (9,1) above the grand total", join(forty, {{7, 1, "41"}, {9, 1, "50"}}), {55, 57},
         {"40>=41", "40>=50"}, {{6, 12}, {7, 1}, {9, 1}}, {}},
        {"the closed cells of rows 7-9 are read by no formula",
         {{7, 2, "9"}, {8, 7, "9"}, {9, 12, "9"}, {7, 12, "9"}}, {}, {}, {}, {}},
    });
}

TEST(D6Section02, WorkedExamples) {
    // Formulas 1 to 6 add rows 1 to 12 into row 13, 7 to 19 check column 3 and 20 to 32 check
    // column 6. So a 2 in (5,1) fails formula 1 for its column and 7 + 4 = 11 for its row. In the
    // last case (12,6) agrees with its row, and the 2 in (13,6) disagrees with both its column and
    // its row.
    expect_cases("d602", {
        {"rows 14 and 15 are read by no formula", {{14, 1, "8"}, {15, 1, "9"}, {14, 4, "5"}, {15, 6, "5"}}, {}, {},
         {}, {}},
        {"one wrong figure in (5,1) fails 1 and 11", {{5, 1, "2"}}, {1, 11},
         {"0=0+0+0+0+2+0+0+0+0+0+0+0=2", "0=2+0=2"}, {{1, 13, 1, 1}, {5, 5, 2, 3}},
         {{{13, 1}, "Ожидается 2"}, {{5, 3}, "Ожидается 2"}}},
        // (1,3) and (13,3) end with the sums of 7 and 19, not the 7 that 3 expected.
        {"only (1,3) = 7", {{1, 3, "7"}}, {3, 7}, {"0=7+0+0+0+0+0+0+0+0+0+0+0=7", "7=0+0=0"},
         {{1, 13, 3, 3}, {1, 1, 1, 2}}, {{{1, 3}, "Ожидается 0"}, {{13, 3}, "Ожидается 0"}}},
        {"row 2 of 9 over 5 + 3", {{2, 1, "5"}, {2, 2, "3"}, {2, 3, "9"}, {13, 1, "5"}, {13, 2, "3"}, {13, 3, "9"}},
         {8, 19}, {"9=5+3=8", "9=5+3=8"}, {{2, 2, 1, 3}, {13, 13, 1, 3}},
         {{{2, 3}, "Ожидается 8"}, {{13, 3}, "Ожидается 8"}}},
        {"column 6 of row 12", {{12, 4, "1"}, {12, 6, "1"}, {13, 4, "1"}, {13, 6, "2"}}, {6, 32},
         {"2=0+0+0+0+0+0+0+0+0+0+0+1=1", "2=1+0=1"}, {{1, 13, 6, 6}, {13, 13, 4, 5}},
         {{{13, 6}, "Ожидается 1"}}},
    });
}

// Row 3 = rows 1 + 2 in columns 1 and 5; the group total of each row holds.
const std::vector<Cell> base_03{{1, 1, "2"}, {1, 5, "2"}, {2, 1, "1"}, {2, 5, "1"}, {3, 1, "3"}, {3, 5, "3"}};

TEST(D6Section03, WorkedExamples) {
    // Most cases change one cell of the balanced base, so the failures belong to that cell. With
    // (3,5) = 4 the column gives 2+1=3, formula 5, and the group total (3,1) = 3 no longer matches
    // its classes, formula 34. Formula 41 is an upper bound: (4,1) = 3 passes against 3+0+0 and 4
    // fails.
    expect_cases("d603", {
        {"the balanced base passes", base_03, {}, {}, {}, {{{3, 1}, "Ожидается 3"}, {{4, 1}, "Ожидается 3"}}},
        {"(3,5) changed to 4 fails 5 and 34", join(base_03, {{3, 5, "4"}}), {5, 34},
         {"4=2+1=3", "3=0+0+0+4+0+0+0+0+0+0+0=4"}, {{1, 2, 5, 5}, {3, 3, 1, 12}},
         {{{3, 5}, "Ожидается 3"}, {{3, 1}, "Ожидается 4"}}},
        {"(4,1) equal to its bound passes", join(base_03, {{4, 1, "3"}}), {}, {}, {}, {}},
        {"(4,1) one above its bound", join(base_03, {{4, 1, "4"}}), {41}, {"4<=3+0+0=3"},
         {{4, 1}, {3, 1}, {3, 13}, {3, 21}}, {{{4, 1}, "Ожидается 3"}}},
        {"(7,1) above (4,1)", join(base_03, {{4, 1, "2"}, {5, 1, "1"}, {6, 1, "2"}, {7, 1, "3"}}), {42}, {"2>=3"},
         {{4, 1}, {7, 1}}, {{{7, 1}, "Ожидается 3"}}},
        {"(7,1) not (5,1) + (6,1)", join(base_03, {{4, 1, "3"}, {5, 1, "1"}, {6, 1, "1"}, {7, 1, "1"}}), {43},
         {"1=1+1=2"}, {{5, 7, 1, 1}}, {{{7, 1}, "Ожидается 2"}}},
        {"groups 2 and 3 of rows 2 and 3", {{2, 13, "1"}, {3, 13, "1"}, {2, 31, "4"}, {3, 31, "4"}}, {36, 37, 39, 40},
         {"1=0+0+0+0+0+0+0=0", "1=0+0+0+0+0+0+0=0", "0=0+0+0+0+0+0+0+0+0+4=4", "0=0+0+0+0+0+0+0+0+0+4=4"},
         {{2, 3, 13, 20}, {2, 3, 21, 31}}, {}},
        {"the closed cells of rows 4-7 are read by no formula", {{4, 2, "9"}, {7, 31, "9"}, {5, 13, "9"}}, {}, {},
         {}, {}},
    });
}

TEST(D6Section04, WorkedExamples) {
    // Besides the numbered formulas, this section checks nonzero classes against lower limits. The
    // figures here stay above them, for example 24 and 30 in column 5, whose limit is 21, and 1700
    // in column 31, whose limit is 1601. Smaller figures would add unnumbered failures to the
    // expected lists.
    expect_cases("d604", {
        // Row 3 is written as row 2 + row 1.
        {"(3,5) of 50 over 24 + 30",
         {{1, 5, "30"}, {2, 5, "24"}, {3, 5, "50"}, {1, 1, "30"}, {2, 1, "24"}, {3, 1, "54"}}, {5, 34},
         {"50=24+30=54", "54=0+0+0+50+0+0+0+0+0+0+0=50"}, {{1, 3, 5, 5}, {3, 3, 1, 12}},
         {{{3, 5}, "Ожидается 54"}, {{3, 1}, "Ожидается 50"}}},
        {"a balanced group 3 passes", {{1, 31, "1700"}, {3, 31, "1700"}, {1, 21, "1700"}, {3, 21, "1700"}}, {}, {},
         {}, {{{1, 21}, "Ожидается 1700"}, {{3, 21}, "Ожидается 1700"}}},
        {"group 3 of row 1 without its total", {{1, 31, "1700"}, {3, 31, "1700"}, {3, 21, "1700"}}, {21, 38},
         {"1700=0+0=0", "0=0+0+0+0+0+0+0+0+0+1700=1700"}, {{1, 3, 21, 21}, {1, 1, 22, 31}},
         {{{1, 21}, "Ожидается 1700"}, {{3, 21}, "Ожидается 1700"}}},
    });
}

// A size class of row r of section 04 filled with v, its group total and row 3 balanced.
std::vector<Cell> one_class(int r, int c, const char* v) {
    // The column of the group total for class c: 1 for classes 2 to 12, 13 for 14 to 20, 21 for 22
    // to 31. Pass a class column and row 1 or 2. For example, one_class(2, 28, "881") fills
    // (2,28), (3,28), (2,21) and (3,21), so row 3 and both group totals hold and the lower limit
    // is the one check left to fail.
    int total = c <= 12 ? 1 : c <= 20 ? 13 : 21;
    return {{r, c, v}, {3, c, v}, {r, total, v}, {3, total, v}};
}

// The message of a failed lower limit: the cell as the form prints it and what it must reach.
std::string limit_message(const char* row, const char* field, const char* limit) {
    // Row and column arrive as the two-digit text of the form, the column being the grid column
    // plus 2: column 3 of row 1 is row "01", field "05". The line break belongs to the message and
    // is compared with it.
    return std::string("Форма № Д-6 Раздел 04 строка ") + row + " графа " + field + "\n >= " + limit;
}

// The size classes against the lower limits of their classes: unnumbered
// checks after the 40 formulas, listed with messages of their own.
TEST(D6Section04, LowerLimits) {
    // A failed limit carries the number 0. It usually appears twice because one_class puts the
    // figure in row 3 too: 10 in column 3 gives 10>=11 for rows 1 and 3. The case (1,4) = 7 leaves
    // row 3 at zero, and a zero is not held against its limit, so 7>=15 appears once there. Upper
    // ends are not enforced: 500 in column 3 passes.
    expect_cases("d604", {
        {"a figure at the limit passes", one_class(1, 3, "11"), {}, {}, {}, {}},
        {"one below the limit fails in rows 1 and 3", one_class(1, 3, "10"), {0, 0}, {"10>=11", "10>=11"},
         {{1, 3}, {3, 3}}, {}, {limit_message("01", "05", "11"), limit_message("03", "05", "11")}},
        {"881 in column 28 passes", one_class(2, 28, "881"), {}, {}, {}, {}},
        {"880 in column 28 fails", one_class(2, 28, "880"), {0, 0}, {"880>=881", "880>=881"}, {{2, 3, 28, 28}}, {},
         {limit_message("02", "30", "881"), limit_message("03", "30", "881")}},
        {"880 in column 27 passes", one_class(1, 27, "880"), {}, {}, {}, {}},
        {"a figure above the top of its class passes", one_class(1, 3, "500"), {}, {}, {}, {}},
        {"the first classes and the group totals are not checked",
         join(join(one_class(1, 2, "5"), one_class(2, 14, "7")), one_class(1, 22, "9")), {}, {}, {}, {}},
        {"the last class of each group has no top", join(join(one_class(1, 12, "281"), one_class(1, 20, "5000")),
                                                          one_class(2, 31, "1601")),
         {}, {}, {}, {}},
        {"the last class of group 2 below its limit", one_class(1, 20, "640"), {0, 0}, {"640>=641", "640>=641"},
         {{1, 20}, {3, 20}}, {}, {limit_message("01", "22", "641"), limit_message("03", "22", "641")}},
        // The numbered formulas come first in the protocol, the lower limit after them.
        {"one wrong figure in (1,4)", {{1, 4, "7"}}, {4, 32, 0}, {"0=0+7=7", "0=0+0+7+0+0+0+0+0+0+0+0=7", "7>=15"},
         {{1, 3, 4, 4}, {1, 1, 1, 12}}, {{{3, 4}, "Ожидается 7"}, {{1, 1}, "Ожидается 7"}},
         {limit_message("01", "06", "15")}},
        {"a stored negative figure is below every limit", one_class(2, 5, "-1"), {0, 0}, {"-1>=21", "-1>=21"},
         {{2, 3, 5, 5}}, {}, {limit_message("02", "07", "21"), limit_message("03", "07", "21")}},
    });
}

// The lower-limit checks need no row of correct: they are listed whatever
// correct holds, while numbered failures without a message are not.
TEST(D6Section04, LowerLimitsAreListedWithoutMessages) {
    const SectionEditorDef* e = find_section_editor("d604");
    ASSERT_NE(e, nullptr);
    // An empty set of messages takes the place of what the database would supply, so the protocol
    // can hold only failures that bring their own text.
    check::Messages none;
    // (2,7) = 1 is absent from both (3,7) and (2,1), which fails formulas 7 and 33. It also lies
    // below 41, the limit of column 7, so the same figure has one listed fault and two unlisted
    // ones.
    auto res = e->rules().run(test::grid_for(*e, join(one_class(1, 3, "10"), {{2, 7, "1"}})), e->mask(), &none);
    EXPECT_FALSE(res.correction_ok);  // formulas 7 and 33 fail too, unlisted
    // Asserted before indexing: the three entries are the limits broken at (1,3), (2,7) and (3,3).
    ASSERT_EQ(res.protocol.size(), 3u);
    EXPECT_EQ(res.protocol[0].cmust, limit_message("01", "05", "11"));
    EXPECT_EQ(res.protocol[0].cis, "10>=11");
    // The limits are listed row by row, so column 7 of row 2 comes between the two entries for
    // column 3.
    EXPECT_EQ(res.protocol[1].cmust, limit_message("02", "09", "41"));
    EXPECT_EQ(res.protocol[1].cis, "1>=41");
    EXPECT_EQ(res.protocol[2].cmust, limit_message("03", "05", "11"));
    // 40 numbered formulas and 75 lower limits, three rows of 25 columns.
    ASSERT_EQ(res.formulas.size(), 115u);
    // The vector counts from 0, so index 39 is the last numbered formula. The 25 columns of limits
    // are the 31 columns without the three group totals and the three first classes.
    EXPECT_EQ(res.formulas[39].number, 40);
    for (std::size_t i = 40; i < res.formulas.size(); ++i) EXPECT_EQ(res.formulas[i].number, 0);
    // The count of formulas leaves the limits out, although the results above contain them.
    EXPECT_EQ(e->rules().formula_count(), 40);
}

// The class-limit table: within a group the classes follow each other
// without gap or overlap from 0, and the last class has no top.
TEST(D6Sections, ClassLimitsFollowEachOther) {
    // The table is indexed by grid column minus 1: limits[2] belongs to column 3.
    const auto& limits = apredel();
    for (int first : {1, 13, 21}) {
        // The groups span columns 1 to 12, 13 to 20 and 21 to 31, each beginning with its total.
        int last = first == 1 ? 12 : first == 13 ? 20 : 31;
        SCOPED_TRACE(first);
        // The total column has 0 for both ends; it is not a class, and the sequence of classes
        // starts one column later.
        EXPECT_EQ(limits[first - 1].lower, 0);
        EXPECT_EQ(limits[first - 1].upper, 0);
        EXPECT_EQ(limits[first].lower, 0);
        // Starts at the second class, as the first begins at 0. Each lower end is the previous
        // upper end plus 1: column 28 starts at 881 because column 27 ends at 880. The upper end
        // is optional and is dereferenced here, so a class before the last one must have it.
        for (int c = first + 2; c <= last; ++c) EXPECT_EQ(limits[c - 1].lower, *limits[c - 2].upper + 1) << c;
        // An unset upper end, not a large number, stands for a class without a top.
        EXPECT_FALSE(limits[last - 1].upper.has_value());
    }
    // Fixed values for columns 3, 28 and 31. The loop above compares neighbours with each other
    // and would still pass if two adjoining ends moved together.
    EXPECT_EQ(limits[2].lower, 11);
    EXPECT_EQ(limits[27].lower, 881);
    EXPECT_EQ(limits[30].lower, 1601);
}

// A section of zeros passes, and the cells that a finished run leaves with a
// tool tip are the total cells, and nothing else.
TEST(D6Sections, ToolTipsOfAFullRun) {
    // The spans may overlap: (6,4) lies both in row 6 and in column 4. Together they are the cells
    // on the left of the equations, row 6 for the columns and columns 4 and 8 to 12 for the rows.
    test::expect_zero_run_tooltips("d601", {{6, 6, 1, 12}, {1, 6, 4, 4}, {1, 6, 8, 12}});
    test::expect_zero_run_tooltips("d602", {{13, 13, 1, 6}, {1, 13, 3, 3}, {1, 13, 6, 6}});
    // Beside row 3 and the group totals in columns 1, 13 and 21, this section has (4,1), bounded
    // by formula 41, and (7,1), the sum in formula 43.
    test::expect_zero_run_tooltips("d603",
                                   {{3, 3, 1, 31}, {1, 3, 1, 1}, {1, 3, 13, 13}, {1, 3, 21, 21}, {4, 1}, {7, 1}});
    test::expect_zero_run_tooltips("d604", {{3, 3, 1, 31}, {1, 3, 1, 1}, {1, 3, 13, 13}, {1, 3, 21, 21}});
}

TEST(D6Sections, Numbering) {
    // The 57 numbers are 12 column totals, then seven families of six rows, then three bounds: 12
    // + 42 + 3. The families start at 13, 19, 25, 31, 37, 43 and 49, so row 2 of the fourth is 32.
    // Column 12 is checked twice, across 9 to 11 by formula 26 and as columns 4 + 8 by formula 50,
    // both for row 2.
    expect_numbering("d601", 57, {
        {1, "(6,1) = (1,1) + (2,1) + (3,1) + (4,1) + (5,1)"},
        {12, "(6,12) = (1,12) + (2,12) + (3,12) + (4,12) + (5,12)"},
        {13, "(1,4) = (1,1) + (1,2) + (1,3)"},
        {24, "(6,8) = (6,5) + (6,6) + (6,7)"},
        {26, "(2,12) = (2,9) + (2,10) + (2,11)"},
        {32, "(2,9) = (2,1) + (2,5)"},
        {42, "(6,10) = (6,2) + (6,6)"},
        {43, "(1,11) = (1,3) + (1,7)"},
        {50, "(2,12) = (2,4) + (2,8)"},
        {55, "(6,12) >= (7,1)"},
        {57, "(6,12) >= (9,1)"},
    });
    // 6 column totals, then 13 rows for column 3 and 13 rows for column 6, the total row 13
    // included: 6 + 13 + 13 = 32.
    expect_numbering("d602", 32, {
        {6, "(13,6) = (1,6) + (2,6) + (3,6) + (4,6) + (5,6) + (6,6) + (7,6) + (8,6) + (9,6) + (10,6) + (11,6) + "
            "(12,6)"},
        {7, "(1,3) = (1,1) + (1,2)"},
        {19, "(13,3) = (13,1) + (13,2)"},
        {20, "(1,6) = (1,4) + (1,5)"},
        {32, "(13,6) = (13,4) + (13,5)"},
    });
    // 31 columns, then three rows for each of three groups, then three formulas for rows 4 to 7:
    // 31 + 9 + 3 = 43. Within a group the rows run 1 to 3, so 37 is row 3 of the second group.
    expect_numbering("d603", 43, {
        {31, "(3,31) = (1,31) + (2,31)"},
        {32, "(1,1) = (1,2) + (1,3) + (1,4) + (1,5) + (1,6) + (1,7) + (1,8) + (1,9) + (1,10) + (1,11) + (1,12)"},
        {37, "(3,13) = (3,14) + (3,15) + (3,16) + (3,17) + (3,18) + (3,19) + (3,20)"},
        {38, "(1,21) = (1,22) + (1,23) + (1,24) + (1,25) + (1,26) + (1,27) + (1,28) + (1,29) + (1,30) + (1,31)"},
        {41, "(4,1) <= (3,1) + (3,13) + (3,21)"},
        {42, "(4,1) >= (7,1)"},
        {43, "(7,1) = (5,1) + (6,1)"},
    });
    // Laid out like section 03 up to number 40 but without the last three formulas. The summands
    // stand with row 2 first, and the order matters because it appears in the failure text, as in
    // 50=24+30=54.
    expect_numbering("d604", 40, {
        {1, "(3,1) = (2,1) + (1,1)"},
        {31, "(3,31) = (2,31) + (1,31)"},
        {34, "(3,1) = (3,2) + (3,3) + (3,4) + (3,5) + (3,6) + (3,7) + (3,8) + (3,9) + (3,10) + (3,11) + (3,12)"},
        {35, "(1,13) = (1,14) + (1,15) + (1,16) + (1,17) + (1,18) + (1,19) + (1,20)"},
        {40, "(3,21) = (3,22) + (3,23) + (3,24) + (3,25) + (3,26) + (3,27) + (3,28) + (3,29) + (3,30) + (3,31)"},
    });
}

// Gives each test a new database in its own folder and a context for any of the four sections. The
// database object is initialised from the folder and is destroyed before it.
class D6Document : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    Context context(const std::string& raz) {
        // Both names end with a space on purpose of the caption check: the expected caption has
        // neither space, so the editor has to trim them.
        Context c = test::context("001", "001001", "d6    ", "1", raz);
        c.current_name_of_form = "Форма № Д-6 ";
        c.current_name_of_subreg = "Первый район ";
        return c;
    }
    // Runs a query with the section as its one parameter and returns the first column of the first
    // row. It serves for single values as well as for counts; the journal check below reads a flag
    // through it.
    long long count(const std::string& sql, const std::string& raz) {
        auto st = db.prepare(sql);
        st.bind(1, raz);
        st.step();
        return st.integer(0);
    }
};

// Every section opens its registered editor, of the directory's grid, and
// every numbered formula has its message in the new database.
TEST_F(D6Document, EditorsGridsAndMessages) {
    // The closed counts follow from the layout: rows 7 to 9 in columns 2 to 12 give 33, rows 14
    // and 15 in columns 2 to 6 give 10, rows 4 to 7 in columns 2 to 31 give 120, and section 04
    // has none.
    struct Expect {
        const char* raz;
        const char* editor;
        int rows, cols, closed, formulas;
        const char* picture;
    } expects[] = {
        {"01", "d601", 9, 12, 33, 57, "d601.BMP"},
        {"02", "d602", 15, 6, 10, 32, "d602.bmp"},
        {"03", "d603", 7, 31, 120, 43, "d603.bmp"},
        {"04", "d604", 3, 31, 0, 40, "d604.bmp"},
    };
    EXPECT_EQ(Get_count_of_razdel(db, "d6    "), 4);
    for (const Expect& x : expects) {
        SCOPED_TRACE(x.raz);
        const SectionEditorDef* e = editor_for(db, "d6    ", x.raz);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e, find_section_editor(x.editor));
        EXPECT_EQ(editor_name("d6    ", x.raz), x.editor);
        EXPECT_EQ(e->rows(), x.rows);
        EXPECT_EQ(e->cols(), x.cols);
        // The directory in the database and the editor definition both state the size of the grid.
        // Comparing each with the same expected figure keeps the two in step.
        EXPECT_EQ(Get_count_of_str_on_razdel(db, "d6    ", x.raz), x.rows);
        EXPECT_EQ(Get_count_of_col_on_razdel(db, "d6    ", x.raz), x.cols);
        EXPECT_EQ(e->def().picture, x.picture);
        int closed = 0;
        for (int r = 1; r <= e->rows(); ++r)
            for (int c = 1; c <= e->cols(); ++c) closed += e->hidden(r, c);
        EXPECT_EQ(closed, x.closed);
        EXPECT_EQ(e->rules().formula_count(), x.formulas);
        // Counts distinct numbers with a nonempty comment, so a doubled or blank message cannot
        // make up for one that is not there. The limits of section 04 are not counted, as they
        // bring their own text.
        EXPECT_EQ(count("SELECT COUNT(DISTINCT num_of_formula) FROM correct WHERE code_of_form = 'd6    ' AND "
                        "razdel = ?1 AND num_of_formula BETWEEN 1 AND 9999 AND comment <> ''",
                        x.raz),
                  x.formulas);
        SectionEditor editor(db, context(x.raz), *e, EditMode::New);
        EXPECT_EQ(editor.caption(), "Форма № Д-6. Раздел " + std::string(x.raz) + " - Первый район");
        EXPECT_EQ(editor.page_caption(), "Раздел " + std::string(x.raz));
    }
}

// Closed cells keep what was stored under them through a store from the
// editor, and no formula reads them.
TEST_F(D6Document, ClosedCellsSurviveAStore) {
    // For each section: the closed span, one open cell to key and the result after saving. In
    // section 01 the grand total is 0, so 3 in (7,1) breaks formula 55. In 02, (15,1) is read by
    // no formula, and in 03 a zero in (6,1) changes nothing.
    struct Closed {
        const char* raz;
        Span closed;
        Cell keyed;
        bool ok_after;
    } cases[] = {
        {"01", {7, 9, 2, 12}, {7, 1, "3"}, false},  // (7,1) above the grand total
        {"02", {14, 15, 2, 6}, {15, 1, "4"}, true},
        {"03", {4, 7, 2, 31}, {6, 1, "0"}, true},
    };
    for (const Closed& k : cases) {
        SCOPED_TRACE(k.raz);
        Context ctx = context(k.raz);
        const SectionEditorDef& def = *editor_for(db, "d6    ", k.raz);
        std::vector<Cell> hidden;
        for (At a : cells_of({k.closed})) {
            EXPECT_TRUE(def.hidden(a.first, a.second));
            // A 7 in closed cells would upset sums and bounds if a formula read them, so a passing
            // result shows that they are left out.
            hidden.push_back({a.first, a.second, "7"});
        }
        Grid stored = test::grid_for(def, hidden);
        // Stored directly, because the editor refuses figures in these cells, as the attempt below
        // confirms.
        ASSERT_TRUE(Store_Allforms_section(db, ctx, stored).ok());

        SectionEditor e(db, ctx, def, EditMode::Edit, {"edit", true});
        ASSERT_TRUE(e.open().ok());
        // A refused entry returns false and leaves the 7 in place, which the final comparison of
        // the grid would otherwise reveal.
        EXPECT_FALSE(e.set_figure(k.closed.r1, k.closed.c1, Figure::from_whole(1)));
        ASSERT_TRUE(e.set_figure(k.keyed.r, k.keyed.c, *Figure::parse(k.keyed.value)));
        ASSERT_TRUE(e.save_clicked().ok());
        EXPECT_EQ(e.correction_ok(), k.ok_after);

        // A second editor reads the section anew, so the comparison concerns what was stored and
        // not what the first editor still holds.
        SectionEditor again(db, ctx, def, EditMode::Edit);
        ASSERT_TRUE(again.open().ok());
        // The expected grid is the stored one with the single keyed cell changed. Closed cells are
        // part of the comparison, so a save that zeroed them would fail here.
        Grid expected = stored;
        expected.at(k.keyed.r, k.keyed.c) = *Figure::parse(k.keyed.value);
        EXPECT_EQ(again.figures(), expected);
    }
}

// The whole-document control over a stored Д-6 document: every section
// checked hidden; the sections' protocol holds the planted faults and the
// no-error rows of the clean sections, and nothing else.
TEST_F(D6Document, AHiddenRunOverEverySectionGivesItsFaults) {
    // Section 01 has one faulty figure that breaks three formulas and one closed cell, 02 a figure
    // that no formula reads, 03 a group and column mismatch. In 04 the sums all hold and only the
    // lower limit of column 3 is broken.
    const std::map<std::string, std::vector<Cell>> planted{
        {"01", {{2, 5, "1"}, {8, 4, "6"}}},  // closed (8,4) fails nothing
        {"02", {{14, 1, "5"}}},
        {"03", join(base_03, {{3, 5, "4"}})},
        {"04", one_class(1, 3, "10")},
    };
    for (const auto& [raz, cells] : planted)
        ASSERT_TRUE(Store_Allforms_section(db, context(raz), test::grid_for(*editor_for(db, "d6    ", raz), cells)).ok());

    // The run starts from the context of section 01 and goes through all four; afterwards the
    // context must still name section 01.
    Context ctx = context("01");
    ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_EQ(run.sections, (std::vector<std::string>{"01", "02", "03", "04"}));
    EXPECT_EQ(ctx.current_raz, "01");

    // Takes the expected message from the database, so the test does not depend on its wording,
    // only on the right number and section being used.
    auto message = [&](const std::string& raz, int n) { return load_messages(db, "d6    ", raz).at(n); };
    // The comparison covers the order too: sections in sequence, and rising formula numbers within
    // a section. Section 02 contributes a single row saying that there are no errors, and the
    // limit failures of 04 appear for rows 1 and 3.
    const std::vector<ControlRow> expected{
        {message("01", 5), "0=0+1+0+0+0=1", "01"},
        {message("01", 20), "0=1+0+0=1", "01"},
        {message("01", 32), "0=0+1=1", "01"},
        {"По всем формулам коррекции", "Ошибок нет", "02"},
        {message("03", 5), "4=2+1=3", "03"},
        {message("03", 34), "3=0+0+0+4+0+0+0+0+0+0+0=4", "03"},
        {limit_message("01", "05", "11"), "10>=11", "04"},
        {limit_message("03", "05", "11"), "10>=11", "04"},
    };
    EXPECT_EQ(run.cRep_of_cor_all, expected);
    // Reads the recorded result of a section, 1 for passed and 0 for failed.
    auto journal = [&](const std::string& raz) {
        return count("SELECT correction_ok FROM jorncorr WHERE code_of_form = 'd6    ' AND num_of_raz = ?1", raz);
    };
    EXPECT_EQ(journal("01"), 0);
    EXPECT_EQ(journal("02"), 1);
    EXPECT_EQ(journal("03"), 0);
    // The broken limits alone make the section count as failed, although its 40 numbered formulas
    // hold.
    EXPECT_EQ(journal("04"), 0);
}

}  // namespace
}  // namespace tesk
