// 83-РИК sections 1.1 and 2.1 (editor 83rik01): the 684 formulas against the
// form's worked examples and the tool tips a run leaves.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "check/section.h"
#include "check_cases.h"
#include "rik83_cells.h"

namespace tesk {
namespace {

using test::At;
using test::Cell;
using test::cells_of;
using test::expect_cases;
using test::rows_of;
using test::Span;

// Rows 1, 7, 8 and 9 alike (row 1 totals row 7, row 7 row 8, row 8 row 9),
// each row's column 1 the total of its groups and at least 2 + 2 + 1 + 1;
// (45,1) as large as row 8 allows. Every formula holds.
std::vector<Cell> filled(std::vector<Cell> more = {}) {
    // Row 1 sums rows 2, 7, 38 and 40, row 7 sums rows 8 and 29–35, and row 8 sums rows 9–28, so
    // equal figures in rows 1, 7, 8 and 9 balance downwards. Across, columns 4, 7, 19 and 24 each
    // carry their group's whole total. A case built on these figures then fails only through the
    // cells it adds.
    return rows_of({1, 7, 8, 9},
                   {{1, "6"}, {4, "6"}, {7, "6"}, {19, "6"}, {24, "6"}, {13, "2"}, {15, "2"}, {17, "1"}, {18, "1"}},
                   [&] {
                       // The extra cells go in last, and the order matters: a later figure for the
                       // same cell replaces the earlier one. Adding (1,7) as 5 overrides the 6 set
                       // above, which is why the block 8 case expects 6=5+0+0+0=5.
                       std::vector<Cell> m{{45, 1, "6"}};
                       m.insert(m.end(), more.begin(), more.end());
                       return m;
                   }());
}

// As filled, but row 8 splits columns 24–26 as 5, 4 and 3, so that (45,1)
// can be tried against (8,24) and (8,24) + (8,25).
std::vector<Cell> row_8_split(const char* r45_c1) {
    // Three bounds meet on (45,1): at most (8,1) = 12, at most (8,24) + (8,25) = 5 + 4 = 9, and at
    // least (8,24) = 5. So 12 breaks only formula 683, 4 breaks only 684, and 5 passes because the
    // lower bound is inclusive. The 3 in column 26 just completes the total of 12.
    return rows_of({1, 7, 8, 9}, {{1, "12"}, {4, "12"}, {7, "12"}, {19, "12"}, {24, "5"}, {25, "4"}, {26, "3"}},
                   {{45, 1, r45_c1}});
}

// In the blocks that run over rows, a formula's number is a base plus the row: row 3 fails 144,
// 184, 224 and 264 from bases 141, 181, 221 and 261, and row 40 of block 8 is 181 + 40 = 221. A
// formula inserted in the table would shift the later numbers in these lists.
TEST(Rik83Section1_1, WorkedExamples) {
    // Each case gives a name, the figures, the failing formulas, their texts in the same order,
    // the red cells and some of the tool tips. A tip holds the sum of the last formula that wrote
    // to the cell: with (3,17) = 1, formula 304 sums to 1 on (3,1), then formula 679 writes (3,13)
    // + (3,15) = 0.
    expect_cases("83rik01", {
        {"an empty section passes", {}, {}, {}, {},
         {{{1, 1}, "Ожидается 0"}, {{1, 2}, "Ожидается 0"}, {{39, 28}, "Ожидается 0"}, {{41, 1}, "Ожидается 0"},
          {{3, 1}, "Ожидается 0"}, {{5, 1}, "Ожидается 0"}}},
        {"a filled section passes", filled(), {}, {}, {},
         {{{1, 1}, "Ожидается 6"}, {{1, 4}, "Ожидается 6"}, {{8, 24}, "Ожидается 6"}, {{39, 4}, "Ожидается 6"},
          {{7, 2}, "Ожидается 0"}}},
        {"column 3: 10 over 4, 3, 2 and 0",
         {{1, 3, "10"}, {2, 3, "4"}, {7, 3, "3"}, {38, 3, "2"}, {40, 3, "0"}},
         {3, 31, 59, 399, 400, 405, 436},
         {"10=4+3+2+0=9", "4=0+0+0+0=0", "3=0+0+0+0+0+0+0+0=0", "0>=10", "0>=4", "0>=3", "0>=2"},
         {{1, 8, 3, 3}, {29, 35, 3, 3}, {38, 38, 3, 3}, {40, 40, 3, 3}, {1, 2, 1, 1}, {7, 7, 1, 1}, {38, 38, 1, 1}},
         {{{1, 3}, "Ожидается 9"}, {{2, 3}, "Ожидается 0"}, {{7, 3}, "Ожидается 0"}}},
        {"row 39 above rows 7 + 38",
         {{1, 2, "4"}, {7, 2, "3"}, {8, 2, "3"}, {9, 2, "3"}, {38, 2, "1"}, {39, 2, "5"}}, {114}, {"5<=3+1=4"},
         {{39, 2}, {7, 2}, {38, 2}}, {{{39, 2}, "Ожидается 4"}, {{1, 2}, "Ожидается 4"}, {{8, 2}, "Ожидается 3"}}},
        {"row 39 equal to rows 7 + 38 passes",
         {{1, 2, "4"}, {7, 2, "3"}, {8, 2, "3"}, {9, 2, "3"}, {38, 2, "1"}, {39, 2, "4"}}, {}, {}, {}, {}},
        {"row 41 against 43 + 44 and 42", {{41, 1, "5"}, {42, 1, "6"}, {43, 1, "2"}, {44, 1, "2"}}, {141, 398},
         {"5=2+2=4", "5>=6"}, {{41, 44, 1, 1}}, {{{41, 1}, "Ожидается 4"}}},
        {"block 7 holds and block 8 fails in row 1", filled({{1, 7, "5"}}), {7, 182}, {"5=0+6+0+0=6", "6=5+0+0+0=5"},
         {{1, 1, 7, 10}, {1, 1}, {2, 7}, {7, 7}, {38, 7}, {40, 7}}, {{{1, 7}, "Ожидается 6"}}},
        {"block 8 in row 40 is formula 221", {{40, 7, "1"}}, {7, 221}, {"0=0+0+0+1=1", "0=1+0+0+0=1"},
         {{1, 7}, {2, 7}, {7, 7}, {38, 7}, {40, 40, 7, 10}, {40, 1}}, {{{1, 7}, "Ожидается 1"}}},
        {"block 11: row 36 below 2 + 2 + 1 + 1",
         filled(rows_of({36},
                        {{1, "5"}, {4, "5"}, {7, "5"}, {19, "5"}, {24, "5"}, {13, "2"}, {15, "2"}, {17, "1"}, {18, "1"}})),
         {337}, {"5>=2+2+1+1=6"}, {{36, 1}, {36, 13}, {36, 15}, {36, 17}, {36, 18}}, {{{36, 1}, "Ожидается 6"}}},
        {"block 11: row 36 equal to 2 + 2 + 1 + 1 passes",
         filled(rows_of({36},
                        {{1, "6"}, {4, "6"}, {7, "6"}, {19, "6"}, {24, "6"}, {13, "2"}, {15, "2"}, {17, "1"}, {18, "1"}})),
         {}, {}, {}, {{{36, 1}, "Ожидается 6"}}},
        {"rows 36 and 37 above row 7",
         {{1, 2, "2"}, {7, 2, "2"}, {8, 2, "2"}, {9, 2, "2"}, {36, 2, "3"}, {37, 2, "4"}}, {343, 371},
         {"2>=3", "2>=4"}, {{7, 2}, {36, 2}, {37, 2}}, {}},
        {"a cell red from block 1 stays red where block 12 holds",
         {{7, 2, "2"}, {8, 2, "2"}, {9, 2, "2"}, {36, 2, "2"}}, {2}, {"0=0+2+0+0=2"},
         {{1, 2, 2, 2}, {7, 2}, {38, 2}, {40, 2}}, {}},
        {"row 3: 10 over columns 13 and 15 of 4 and 5", {{3, 1, "10"}, {3, 13, "4"}, {3, 15, "5"}},
         {29, 41, 43, 144, 184, 224, 264, 679},
         {"0=10+0+0+0=10", "0=4+0+0+0=4", "0=5+0+0+0=5", "10=0+0=0", "10=0+0+0+0=0", "10=0+0+0+0+0=0", "10=0+0+0=0",
          "10=4+5=9"},
         {{2, 6, 1, 1}, {2, 6, 13, 13}, {2, 6, 15, 15}, {3, 3, 4, 5}, {3, 3, 7, 10}, {3, 3, 19, 26}},
         {{{3, 1}, "Ожидается 9"}, {{2, 1}, "Ожидается 0"}, {{2, 13}, "Ожидается 4"}}},
        {"row 3: block 22 writes the tool tip after block 11", {{3, 17, "1"}}, {45, 304},
         {"0=1+0+0+0=1", "0>=0+0+1+0=1"}, {{2, 6, 17, 17}, {3, 1}, {3, 13}, {3, 15}, {3, 18}},
         {{{3, 1}, "Ожидается 0"}}},
        {"row 5 below columns 13 + 15 + 17 + 18", {{5, 13, "1"}}, {41, 306, 680},
         {"0=0+0+1+0=1", "0>=1+0+0+0=1", "0=1+0+0+0=1"}, {{2, 6, 13, 13}, {5, 1}, {5, 15}, {5, 17}, {5, 18}},
         {{{5, 1}, "Ожидается 1"}}},
        {"(45,1) above (8,24) + (8,25)", row_8_split("12"), {683}, {"12<=5+4=9"}, {{45, 1}, {8, 24}, {8, 25}}, {}},
        {"(45,1) below (8,24)", row_8_split("4"), {684}, {"4>=5"}, {{45, 1}, {8, 24}}, {}},
        {"(45,1) equal to (8,24) passes", row_8_split("5"), {}, {}, {}, {}},
        {"(45,1) above (8,1)", {{45, 1, "1"}}, {681, 683}, {"0>=1", "1<=0+0=0"}, {{8, 1}, {45, 1}, {8, 24}, {8, 25}},
         {}},
        {"(46,1) above (2,1)", {{46, 1, "1"}}, {682}, {"0>=1"}, {{2, 1}, {46, 1}}, {}},
        {"the closed cells of rows 41-46 fail nothing", rows_of({41, 42, 43, 44, 45, 46}, {{2, "9"}, {14, "9"}, {28, "9"}}),
         {}, {}, {}, {}},
    });
}

// The cells that a finished run leaves with a tool tip, and nothing else.
TEST(Rik83Section1_1, ToolTipsOfAFullRun) {
    const SectionEditorDef* e = find_section_editor("83rik01");
    ASSERT_NE(e, nullptr);
    auto res = e->rules().run(Grid(46, 28), e->mask());
    std::vector<At> tipped;
    for (const auto& [cell, tip] : res.tooltips) {
        tipped.push_back(cell);
        EXPECT_EQ(tip, "Ожидается 0");
    }
    // Plain comparisons leave no tip, and neither does formula 683 on (45,1), although it has a
    // sum. The spans overlap in column 1, at (1,1) for example, and such a cell must be listed
    // once.
    EXPECT_EQ(tipped, cells_of({{1, 2, 1, 28}, {7, 8, 1, 28}, {39, 39, 1, 28}, {1, 40, 1, 1}, {41, 41, 1, 1}}));
    // Outcomes are kept for passing formulas too, so the count is that of the whole table even
    // when nothing fails.
    EXPECT_EQ(res.formulas.size(), 684u);
}

// The grid and its closed cells: 46 × 28, rows 41–46 open in column 1 only.
TEST(Rik83Section1_1, GridAndClosedCells) {
    const SectionEditorDef* e = find_section_editor("83rik01");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->def().sections, (std::vector<std::string>{"01", "12"}));
    EXPECT_EQ(e->rows(), 46);
    EXPECT_EQ(e->cols(), 28);
    std::vector<At> closed;
    for (int r = 1; r <= 46; ++r)
        for (int c = 1; c <= 28; ++c)
            if (e->hidden(r, c)) closed.emplace_back(r, c);
    // The loops collect cells row by row and the vectors are compared in order, so cells_of has to
    // list them the same way. Six rows of 27 columns make 162.
    EXPECT_EQ(closed, cells_of({{41, 46, 2, 28}}));
    EXPECT_EQ(closed.size(), 162u);
    EXPECT_FALSE(e->def().result_page);
    EXPECT_EQ(e->def().picture, "83rik01.bmp");
    EXPECT_EQ(e->def().header_picture, "83rik01_1.bmp");
}

}  // namespace
}  // namespace tesk
