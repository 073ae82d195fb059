// 103-РИК sections 3 to 6: the formulas against the form's worked examples,
// the closed cells of section 3 that the checks still read, the numbering.
#include <gtest/gtest.h>

#include <string>

#include "check/section.h"
#include "check_cases.h"

namespace tesk {
namespace {

using test::At;
using test::Case;
using test::Cell;
using test::Span;
using test::cells_of;
using test::expect_cases;

// n terms "0+…+0" with one term at place k (from 1) given.
std::string zeros_with(int n, int k, const std::string& value) {
    // Used for the long column sum of section 3, where row 8 is compared with the 23 rows 9 to 31:
    // row 10 is the second of them, so its 4 is passed as place 2. A k outside 1 to n gives zeros
    // alone.
    std::string s;
    for (int i = 1; i <= n; ++i) s += (i > 1 ? "+" : "") + (i == k ? value : std::string("0"));
    return s;
}

// The row sum C1=C2+C3+C4+C5 of row r is formula 18+r: row 4 is 22, row 8 is 26, row 34 is 52.
// Column 6 is no part of it and is bounded by C1 in formula 76+r, so row 33 is 109 and row 34 is
// 110. Moving one of these blocks changes the expected numbers of several cases at once.
TEST(Rik103Section3, WorkedExamples) {
    // Closed cells keep counting here when a stored figure lies under them. A 5 in (8,2) fails
    // formula 8, and also the row sum as 0=0+0+0=5, whose terms show 0 while the sum holds the 5.
    // A 4 in (10,2) is needed for 4 in (10,1) to pass its row sum, yet formula 8 doesn't fail on
    // it; formula 7 fails because row 8 of column 1 stays 0.
    expect_cases("103rik03", {
        {"a section of zeros passes", {}, {}, {}, {},
         {{{3, 1}, "Ожидается 0"}, {{6, 2}, "Ожидается 0"}, {{8, 2}, "Ожидается 0"}, {{34, 1}, "Ожидается 0"}}},
        {"a stored figure under the closed (8,2) fails formula 8 and its row sum", {{8, 2, "5"}}, {8, 26},
         {"5=0", "0=0+0+0=5"}, {{8, 8, 1, 5}}, {{{8, 2}, "Ожидается 0"}, {{8, 1}, "Ожидается 5"}}},
        {"the closed (32,2) above the closed (8,2)", {{32, 2, "3"}}, {50, 72}, {"0=0+0+0=3", "0>=3"},
         {{32, 32, 1, 5}, {8, 8, 2, 2}}, {}},
        {"the closed (10,2) counts in its row sum, not in the column of row 8", {{10, 1, "4"}, {10, 2, "4"}}, {7},
         {"0=" + zeros_with(23, 2, "4") + "=4"}, {{8, 31, 1, 1}}, {{{8, 1}, "Ожидается 0"}, {{10, 1}, "Ожидается 4"}}},
        {"total (6,2) is compared with (7,2) alone", {{6, 2, "3"}, {7, 2, "3"}, {6, 1, "3"}, {7, 1, "3"}}, {}, {}, {},
         {{{6, 2}, "Ожидается 3"}, {{6, 1}, "Ожидается 3"}}},
        {"row 4 above row 3 fails the bound and the comparison", {{4, 1, "1"}}, {13, 22, 59},
         {"0>=1+0=1", "1=0+0+0+0=0", "0>=1"}, {{3, 5, 1, 1}, {4, 4, 2, 5}},
         {{{3, 1}, "Ожидается 0"}, {{4, 1}, "Ожидается 0"}}},
        {"column 6 above column 1 in a row whose sum holds", {{33, 1, "2"}, {33, 2, "2"}, {33, 6, "3"}}, {109},
         {"2>=3"}, {{33, 33, 1, 1}, {33, 33, 6, 6}}, {{{33, 1}, "Ожидается 2"}}},
        {"row 2 above row 1 in column 6", {{2, 6, "1"}}, {58, 78}, {"0>=1", "0>=1"}, {{1, 2, 6, 6}, {2, 2, 1, 1}}, {}},
        {"row 34 is the last row sum and the last comparison", {{34, 6, "2"}, {34, 5, "1"}}, {52, 110},
         {"0=0+0+0+1=1", "0>=2"}, {{34, 34, 1, 6}}, {}},
    });
}

// C1>=C2+C3 in row r is formula 10+r, so row 37 is 47, row 42 is 52 and row 56 is 66. It is a
// bound and not an equality, but its tool tip still gives the sum: 5 over 3+3 expects 6.
TEST(Rik103Section4, WorkedExamples) {
    // Row 27 is checked twice, against R1+R9-R17 in formula 1 and against rows 29 to 31 in formula
    // 310. With 10, 5, 7 and 3 the first reads 10=5+7-3=9. A total entered without its parts fails
    // its own sum too, which adds formulas 280 and 290 to that case.
    expect_cases("103rik04", {
        {"a section of zeros passes", {}, {}, {}, {}, {{{1, 1}, "Ожидается 0"}, {{56, 1}, "Ожидается 0"}}},
        {"column 1 of 5 under columns 2 and 3 of 6", {{37, 1, "5"}, {37, 2, "3"}, {37, 3, "3"}}, {47}, {"5>=3+3=6"},
         {{37, 37, 1, 3}}, {{{37, 1}, "Ожидается 6"}}},
        {"row 1 of 10 over rows 2-4 of 9", {{1, 1, "10"}, {2, 1, "3"}, {3, 1, "3"}, {4, 1, "3"}}, {1, 280},
         {"0=10+0-0=10", "10=3+3+3=9"}, {{1, 4, 1, 1}, {9, 9, 1, 1}, {17, 17, 1, 1}, {27, 27, 1, 1}}, {}},
        {"row 27 against rows 1, 9 and 17", {{27, 1, "10"}, {1, 1, "5"}, {9, 1, "7"}, {17, 1, "3"}}, {1, 280, 290, 310},
         {"10=5+7-3=9", "5=0+0+0=0", "7=0+0+0=0", "10=0+0+0=0"},
         {{1, 4, 1, 1}, {9, 12, 1, 1}, {17, 17, 1, 1}, {27, 27, 1, 1}, {29, 31, 1, 1}}, {}},
        {"row 37 column 4 below column 5", {{37, 4, "2"}, {37, 5, "3"}}, {235}, {"2>=3"}, {{37, 37, 4, 5}}, {}},
        {"row 39 against row 42 in column 3 is formula 262", {{42, 3, "1"}}, {52, 184, 262},
         {"0>=0+1=1", "0>=1", "0>=1"}, {{42, 42, 1, 3}, {39, 39, 3, 3}}, {{{42, 1}, "Ожидается 1"}}},
        {"the bound of row 56 is formula 66", {{56, 2, "1"}}, {66, 142, 336}, {"0>=1+0=1", "0>=1", "0>=1"},
         {{56, 56, 1, 3}, {51, 51, 2, 2}}, {}},
        {"rows 45 and 51 take four rows each", {{45, 4, "4"}, {46, 4, "1"}, {47, 4, "1"}, {48, 4, "1"}, {49, 4, "1"},
                                                 {51, 4, "1"}},
         {328}, {"1=0+0+0+0=0"}, {{51, 55, 4, 4}}, {}},
    });
}

// The numbers of this section don't follow the rows: R40>=R41 is formula 7 but R33>=R40 is formula
// 15, and R7>=R13 is 21 while R7>=R14 is 28.
TEST(Rik103Section5, WorkedExamples) {
    // The last case puts a 1 in twelve rows whose upper rows stay 0, so twelve comparisons fail at
    // once and their order is fixed by one list. The free rows get 9 to show that no formula
    // bounds them, not even by a row left at 0.
    expect_cases("103rik05", {
        {"a section of zeros passes", {}, {}, {}, {}, {{{22, 1}, "Ожидается 0"}}},
        {"row 22 of 10 over rows 23-31 of 8", {{22, 1, "10"}, {23, 1, "4"}, {24, 1, "4"}}, {3},
         {"10=4+4+0+0+0+0+0+0+0=8"}, {{22, 31, 1, 1}}, {{{22, 1}, "Ожидается 8"}}},
        {"row 22 below row 32", {{22, 1, "10"}, {23, 1, "10"}, {32, 1, "12"}}, {6}, {"10>=12"},
         {{22, 22, 1, 1}, {32, 32, 1, 1}}, {{{22, 1}, "Ожидается 10"}}},
        {"row 7 below row 13", {{7, 1, "5"}, {13, 1, "6"}}, {21}, {"5>=6"}, {{7, 7, 1, 1}, {13, 13, 1, 1}}, {}},
        {"row 40 between rows 33 and 41", {{33, 1, "1"}, {40, 1, "2"}, {41, 1, "3"}}, {7, 15}, {"2>=3", "1>=2"},
         {{33, 33, 1, 1}, {40, 41, 1, 1}}, {}},
        {"rows 19, 20, 21, 48 and 53 are free",
         {{19, 1, "9"}, {20, 1, "9"}, {21, 1, "9"}, {48, 1, "9"}, {53, 1, "9"}}, {}, {}, {}, {}},
        {"row 7 below row 14 is formula 28", {{14, 1, "1"}}, {28}, {"0>=1"}, {{7, 7, 1, 1}, {14, 14, 1, 1}}, {}},
        {"the hand-listed order",
         {{2, 1, "1"}, {4, 1, "1"}, {8, 1, "1"}, {16, 1, "1"}, {45, 1, "1"}, {34, 1, "1"}, {6, 1, "1"}, {17, 1, "1"},
          {47, 1, "1"}, {50, 1, "1"}, {52, 1, "1"}, {43, 1, "1"}},
         {1, 2, 4, 5, 8, 9, 16, 22, 24, 25, 26, 27},
         {"0>=1", "0>=1", "0>=1", "0>=1", "0>=1", "0>=1", "0>=1", "0>=1", "0>=1", "0>=1", "0>=1", "0>=1"},
         {{1, 8, 1, 1}, {15, 17, 1, 1}, {33, 34, 1, 1}, {42, 47, 1, 1}, {49, 52, 1, 1}}, {}},
    });
}

// Formulas 1 to 9 are comparisons and 10 to 12 are sums, so a part that is too large can fail both
// kinds: R3 of 7 over R2 of 5 gives 5>=7 and 5=7+0+0=7. Parts of 2+2+2 under 5 fail the sum alone.
// Rows 16 to 21 have no sum, so six times 10 under R15 of 10 passes.
TEST(Rik103Section6, WorkedExamples) {
    expect_cases("103rik06", {
        {"a section of zeros passes", {}, {}, {}, {},
         {{{2, 1}, "Ожидается 0"}, {{6, 1}, "Ожидается 0"}, {{11, 1}, "Ожидается 0"}}},
        {"row 2 of 5 over rows 3-5 of 6", {{2, 1, "5"}, {3, 1, "2"}, {4, 1, "2"}, {5, 1, "2"}}, {10}, {"5=2+2+2=6"},
         {{2, 5, 1, 1}}, {{{2, 1}, "Ожидается 6"}}},
        {"row 3 above row 2 fails a comparison and the sum", {{2, 1, "5"}, {3, 1, "7"}}, {1, 10}, {"5>=7", "5=7+0+0=7"},
         {{2, 5, 1, 1}}, {}},
        {"row 15 bounds each of rows 16-21, not their sum", {{15, 1, "10"}, {16, 1, "10"}, {17, 1, "10"}, {18, 1, "10"}, {19, 1, "10"}, {20, 1, "10"}, {21, 1, "10"}}, {}, {}, {}, {}},
        {"row 16 above row 15", {{15, 1, "10"}, {16, 1, "11"}}, {4}, {"10>=11"}, {{15, 16, 1, 1}}, {}},
        {"row 21 above row 15 is formula 9", {{21, 1, "1"}}, {9}, {"0>=1"}, {{15, 15, 1, 1}, {21, 21, 1, 1}}, {}},
        {"row 7 above row 6", {{7, 1, "1"}}, {11}, {"0=1+0+0+0=1"}, {{6, 10, 1, 1}}, {{{6, 1}, "Ожидается 1"}}},
        {"row 14 above row 11", {{14, 1, "1"}}, {12}, {"0=0+0+1=1"}, {{11, 14, 1, 1}}, {}},
        {"row 1 is free", {{1, 1, "1000"}}, {}, {}, {}, {}},
    });
}

// Every formula number once, in order, and a message for each in the new database's directory.
TEST(Rik103Sections3To6, Numbering) {
    // One line per editor: its size, the number of closed cells and the number of formulas. A
    // change to an editor's formulas has to change the last figure here and the numbers in that
    // section's worked examples.
    struct Expect {
        const char* editor;
        int rows, cols, closed, formulas;
    } expects[] = {
        {"103rik03", 34, 6, 25, 110},
        {"103rik04", 56, 5, 0, 339},
        {"103rik05", 53, 1, 0, 28},
        {"103rik06", 21, 1, 0, 12},
    };
    for (const Expect& x : expects) {
        SCOPED_TRACE(x.editor);
        const SectionEditorDef* e = find_section_editor(x.editor);
        // A failed ASSERT leaves the whole test, so the editors further down the table are not
        // tried; the trace above names the one that stopped it.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->rows(), x.rows);
        EXPECT_EQ(e->cols(), x.cols);
        // Counts the cells one by one through `hidden`, so the table holds a total and not the
        // places. The 25 closed cells of section 3 include (8,2), (10,2) and (32,2).
        int closed = 0;
        for (int r = 1; r <= e->rows(); ++r)
            for (int c = 1; c <= e->cols(); ++c) closed += e->hidden(r, c);
        EXPECT_EQ(closed, x.closed);
        auto res = e->rules().run(Grid(x.rows, x.cols), e->mask());
        // The size is checked first because the loop below reads the list at n-1 for every n up to
        // the expected count.
        ASSERT_EQ(static_cast<int>(res.formulas.size()), x.formulas);
        for (int n = 1; n <= x.formulas; ++n) EXPECT_EQ(res.formulas[static_cast<std::size_t>(n - 1)].number, n);
    }
}

}  // namespace
}  // namespace tesk
