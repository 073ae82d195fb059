// 76-РИК sections 3–10: the formulas against the form's worked examples, the
// closed cells through a store, the registry and a whole document checked hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "check/section.h"
#include "editor/section_editor.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "check_cases.h"

namespace tesk {
namespace {

using test::At;
using test::Case;
using test::Cell;
using test::Span;
using test::cells_of;
using test::expect_cases;

// Sections 4 and 5 name their cells by field: c03 is screen column 1.
constexpr int col(int field) { return field - 2; }

// Puts the cells of more first and then one cell per place in spans, each holding value. more is
// taken by value, so the caller's list stays as it was. For row 21 of section 5 it joins one open
// cell and a span of ten closed ones into eleven. The two groups do not overlap in the calls here,
// so their order decides nothing.
std::vector<Cell> fill(const std::vector<Span>& spans, const char* value, std::vector<Cell> more = {}) {
    for (At a : cells_of(spans)) more.push_back({a.first, a.second, value});
    return more;
}

// "T=t1+…+tn=S" with every term 0 but those given by their place (from 1).
std::string total_text(const std::string& total, int n, const std::map<int, std::string>& terms,
                       const std::string& sum) {
    std::string s = total + "=";
    // Places run from 1 to n, so a key of terms outside that range is not looked up and its figure
    // would be missing from the text. With total 10, n 19, a 9 in place 1 and sum 9 the result is
    // 10=9+0+…+0=9 with nineteen terms, which is how a failed column sum of section 5 prints.
    for (int i = 1; i <= n; ++i) {
        auto it = terms.find(i);
        s += (i > 1 ? "+" : "") + (it == terms.end() ? std::string("0") : it->second);
    }
    return s + "=" + sum;
}

// The fixed tail of the text of check 79, which puts the count itself in front. The case table,
// the region total and the whole-document run all compare the full string, so a change to the
// rule's wording has to be repeated here.
const std::string subjects = " - предметов ЕГЭ / должно быть больше 0 и меньше или равно 16";

// A case gives its name, the keyed figures as row, column and value, the numbers of the failing
// checks, their texts in the same order, the spans of cells those checks involve, and some
// expected tips. A span is first row, last row, first column, last column. Cells not keyed count
// as 0, which is why the later cases also key (20,3): left at 0 it would add check 79 to their
// failures.
TEST(Rik76Section3, WorkedExamples) {
    // Column 3 must equal column 1 plus column 2, and up to row 19 that check is numbered row +
    // 15, so row 10 is check 25. Row 20 has no such check, so row 21 is check 35, not 36. Rounding
    // touches the text alone: 4.4 + 5.4 = 9.8 fails against 10, yet the text reads 10=4+5=10
    // because 9.8 prints as 10 too.
    expect_cases("76rik05", {
        {"an empty section fails only the subject count", {}, {79}, {"0" + subjects}, {{20, 20, 3, 3}},
         {{{1, 1}, "Ожидается 0"}, {{6, 1}, "Ожидается 0"}}},
        {"one subject passes", {{20, 3, "1"}}, {}, {}, {}, {}},
        {"sixteen subjects pass", {{20, 3, "16"}}, {}, {}, {}, {}},
        {"seventeen subjects fail", {{20, 3, "17"}}, {79}, {"17" + subjects}, {{20, 20, 3, 3}}, {}},
        {"the closed cells of row 20 are read by no formula", {{20, 1, "99"}, {20, 2, "99"}, {20, 3, "5"}},
         {}, {}, {}, {}},
        {"check 1 with 5, 4 and 3",
         {{1, 1, "5"}, {2, 1, "4"}, {3, 1, "3"}, {1, 3, "5"}, {2, 3, "4"}, {3, 3, "3"}, {20, 3, "5"}},
         {1, 3}, {"5>=4+3=7", "5>=4+3=7"}, {{1, 3, 1, 1}, {1, 3, 3, 3}},
         {{{1, 1}, "Ожидается 7"}, {{1, 3}, "Ожидается 5"}}},  // check 16 writes (1,3) after check 3
        {"row 8 is no term of checks 7-9",
         {{10, 1, "1"}, {8, 1, "9"}, {8, 3, "9"}, {6, 1, "9"}, {6, 3, "9"}, {20, 3, "5"}},
         {7, 25}, {"1<=0+0=0", "0=1+0=1"}, {{10, 10, 1, 3}, {7, 7, 1, 1}, {9, 9, 1, 1}},
         {{{10, 1}, "Ожидается 0"}, {{10, 3}, "Ожидается 1"}, {{6, 1}, "Ожидается 9"}}},
        {"row 6 equal to rows 7, 8 and 9 passes",
         {{6, 1, "6"}, {7, 1, "1"}, {8, 1, "2"}, {9, 1, "3"}, {6, 3, "6"}, {7, 3, "1"}, {8, 3, "2"}, {9, 3, "3"},
          {20, 3, "5"}},
         {}, {}, {}, {{{6, 1}, "Ожидается 6"}, {{10, 1}, "Ожидается 4"}}},
        {"row 13 is bound by rows 1, 4 and 6", {{13, 2, "1"}, {20, 3, "5"}}, {14, 28},
         {"1<=0+0+0=0", "0=0+1=1"}, {{13, 13, 1, 3}, {1, 1, 2, 2}, {4, 4, 2, 2}, {6, 6, 2, 2}}, {}},
        {"fractions compare exactly and show rounded", {{14, 1, "4.4"}, {14, 2, "5.4"}, {14, 3, "10"}, {20, 3, "5"}},
         {29}, {"10=4+5=10"}, {{14, 14, 1, 3}}, {{{14, 3}, "Ожидается 10"}}},
        {"row 17 is bound by row 16", {{17, 2, "1"}, {20, 3, "5"}}, {32, 68}, {"0=0+1=1", "0>=1"},
         {{17, 17, 1, 3}, {16, 16, 2, 2}}, {}},
        {"row 19 is check 34", {{19, 1, "1"}, {20, 3, "5"}}, {34, 70}, {"0=1+0=1", "0>=1"},
         {{19, 19, 1, 3}, {18, 18, 1, 1}}, {}},
        {"row 21 is check 35", {{21, 3, "1"}, {20, 3, "5"}}, {35, 75}, {"1=0+0=0", "1<=0+0=0"},
         {{21, 21, 1, 3}, {7, 7, 3, 3}, {9, 9, 3, 3}}, {{{21, 3}, "Ожидается 0"}}},
        {"row 22 is check 36", {{22, 3, "1"}, {20, 3, "5"}}, {36, 78}, {"1=0+0=0", "1<=0+0=0"},
         {{22, 22, 1, 3}, {7, 7, 3, 3}, {9, 9, 3, 3}}, {}},
    });
}

// Row 7 sums rows 1 to 6, row 13 sums rows 8 to 12, row 17 sums rows 14 to 16, and row 18 sums
// rows 7, 13 and 17. Across, c11 is c03 + c07, c12 is c04 + c08 and c13 is c05 + c09. One stray
// figure therefore fails in several directions: 1 in r12 c05 breaks its column sum, its row sum
// and the bound set by c04.
TEST(Rik76Section4, WorkedExamples) {
    // A cell on the left of several checks keeps one tip, that of the last check to write it. With
    // 4 in r18 c11, check 48 wants 3 and check 70 wants c03 + c07 = 0, and the tip says 0.
    // Reordering the rules can thus change tips while the failures stay the same.
    expect_cases("76rik06", {
        {"a section of zeros passes", {}, {}, {}, {},
         {{{7, col(3)}, "Ожидается 0"}, {{18, col(15)}, "Ожидается 0"}}},
        // With the row sums kept, r07 c11 disagrees with its column as r07 c03 does.
        {"r07 c03 of 10 over rows 1-6 of 9",
         {{1, col(3), "1"}, {2, col(3), "2"}, {3, col(3), "1"}, {4, col(3), "2"}, {5, col(3), "1"}, {6, col(3), "2"},
          {7, col(3), "10"}, {18, col(3), "10"}, {1, col(11), "1"}, {2, col(11), "2"}, {3, col(11), "1"},
          {4, col(11), "2"}, {5, col(11), "1"}, {6, col(11), "2"}, {7, col(11), "10"}, {18, col(11), "10"}},
         {1, 9}, {"10=1+2+1+2+1+2=9", "10=1+2+1+2+1+2=9"}, {{1, 7, col(3), col(3)}, {1, 7, col(11), col(11)}},
         {{{7, col(3)}, "Ожидается 9"}, {{7, col(11)}, "Ожидается 10"}}},
        {"r07 c04 agrees with its column but not with row 20",
         {{1, col(4), "5"}, {7, col(4), "5"}, {18, col(4), "5"}, {1, col(12), "5"}, {7, col(12), "5"},
          {18, col(12), "5"}, {20, col(3), "1"}, {20, col(4), "1"}, {20, col(5), "1"}},
         {125}, {"5=1+1+1=3"}, {{7, 7, col(4), col(4)}, {20, 20, col(3), col(5)}},
         {{{7, col(4)}, "Ожидается 3"}}},
        {"r20 c08 alone", {{20, col(8), "1"}}, {126}, {"0=0+0+1=1"},
         {{7, 7, col(8), col(8)}, {20, 20, col(6), col(8)}}, {{{7, col(8)}, "Ожидается 1"}}},
        {"r19 c03 above r18 c12", {{19, col(3), "4"}}, {127}, {"0>=4"},
         {{18, 18, col(12), col(12)}, {19, 19, col(3), col(3)}}, {}},
        {"row 20 is in no comparison",
         {{1, col(4), "2"}, {7, col(4), "2"}, {18, col(4), "2"}, {1, col(8), "3"}, {7, col(8), "3"},
          {18, col(8), "3"}, {1, col(12), "5"}, {7, col(12), "5"}, {18, col(12), "5"}, {20, col(5), "2"},
          {20, col(8), "3"}},
         {}, {}, {}, {}},
        {"r12 c05 above r12 c04", {{12, col(5), "1"}}, {16, 100, 139}, {"0=0+0+0+0+1=1", "0=1+0=1", "0>=1"},
         {{8, 13, col(5), col(5)}, {12, 12, col(13), col(13)}, {12, 12, col(9), col(9)}, {12, 12, col(4), col(4)}},
         {{{13, col(5)}, "Ожидается 1"}, {{12, col(13)}, "Ожидается 1"}}},
        {"r03 c15 above r03 c12", {{3, col(15), "1"}}, {13, 238}, {"0=0+0+1+0+0+0=1", "0>=1"},
         {{1, 7, col(15), col(15)}, {3, 3, col(12), col(12)}}, {{{7, col(15)}, "Ожидается 1"}}},
        {"r16 c15 ends two blocks", {{16, col(15), "5"}}, {39, 251}, {"0=0+0+5=5", "0>=5"},
         {{14, 17, col(15), col(15)}, {16, 16, col(12), col(12)}}, {}},
        {"r18 c11 against its column and its row", {{18, col(11), "4"}, {7, col(11), "3"}}, {9, 48, 59, 70},
         {"3=0+0+0+0+0+0=0", "4=3+0+0=3", "3=0+0=0", "4=0+0=0"},
         {{1, 7, col(11), col(11)}, {13, 13, col(11), col(11)}, {17, 18, col(11), col(11)},
          {7, 7, col(3), col(3)}, {7, 7, col(7), col(7)}, {18, 18, col(3), col(3)}, {18, 18, col(7), col(7)}},
         {{{18, col(11)}, "Ожидается 0"}, {{7, col(11)}, "Ожидается 0"}}},
        {"the closed cells fail nothing", fill({{19, 19, col(4), col(15)}, {20, 20, col(9), col(15)}}, "7"), {}, {},
         {}, {}},
    });
}

// Checks 1 to 11 are the sums of rows 1 to 19 into row 20, numbered by screen column, so c07 is
// check 5. Checks 12 to 31 hold c07 to c03 + c05 and are numbered row + 11, so row 5 is check 16
// and row 20 is check 31.
TEST(Rik76Section5, WorkedExamples) {
    // The zero rules change from row to row: c09 may be filled in row 4 but not in row 5, c10 in
    // row 5 but not in row 6, c11 to c13 in row 9 but not in row 8. These cases also key matching
    // totals, so that the zero rule is the only thing left to fail. Such a rule prints the bare
    // figure, 1, with no comparison sign.
    expect_cases("76rik07", {
        {"a section of zeros passes", {}, {}, {}, {}, {{{20, col(3)}, "Ожидается 0"}}},
        {"row 21 fails nothing", fill({{21, 21, col(4), col(13)}}, "9", {{21, col(3), "5"}}), {}, {}, {}, {}},
        {"r20 c03 of 10 over rows 1-19 of 9",
         {{1, col(3), "9"}, {20, col(3), "10"}, {1, col(7), "9"}, {20, col(7), "10"}}, {1, 5},
         {total_text("10", 19, {{1, "9"}}, "9"), total_text("10", 19, {{1, "9"}}, "9")},
         {{1, 20, col(3), col(3)}, {1, 20, col(7), col(7)}},
         {{{20, col(3)}, "Ожидается 9"}, {{20, col(7)}, "Ожидается 0"}}},
        {"c07 against c03 + c05 in rows 5 and 20",
         {{5, col(3), "3"}, {5, col(5), "5"}, {5, col(7), "7"}, {5, col(10), "2"}, {20, col(3), "3"},
          {20, col(5), "5"}, {20, col(7), "7"}, {20, col(10), "2"}},
         {16, 31}, {"7=3+5=8", "7=3+5=8"},
         {{5, 5, col(3), col(3)}, {5, 5, col(5), col(5)}, {5, 5, col(7), col(7)}, {20, 20, col(3), col(3)},
          {20, 20, col(5), col(5)}, {20, 20, col(7), col(7)}},
         {{{5, col(7)}, "Ожидается 2"}, {{20, col(7)}, "Ожидается 2"}}},  // c09 + … + c12, not c03 + c05
        {"r04 c09 is free",
         {{4, col(9), "1"}, {4, col(7), "1"}, {4, col(3), "1"}, {20, col(3), "1"}, {20, col(7), "1"},
          {20, col(9), "1"}},
         {}, {}, {}, {}},
        {"r05 c09 must be zero",
         {{5, col(9), "1"}, {5, col(7), "1"}, {5, col(3), "1"}, {20, col(3), "1"}, {20, col(7), "1"},
          {20, col(9), "1"}},
         {232}, {"1"}, {{5, 5, col(9), col(9)}}, {}},
        {"r05 c10 is free, r06 c10 must be zero",
         {{5, col(10), "1"}, {5, col(7), "1"}, {5, col(3), "1"}, {6, col(10), "1"}, {6, col(7), "1"},
          {6, col(3), "1"}, {20, col(3), "2"}, {20, col(7), "2"}, {20, col(10), "2"}},
         {247}, {"1"}, {{6, 6, col(10), col(10)}}, {}},
        {"row 8 of c11-c13 must be zero",
         {{8, col(11), "1"}, {8, col(12), "1"}, {8, col(13), "1"}, {8, col(7), "3"}, {8, col(3), "3"},
          {20, col(3), "3"}, {20, col(7), "3"}, {20, col(11), "1"}, {20, col(12), "1"}, {20, col(13), "1"}},
         {268, 276, 284}, {"1", "1", "1"}, {{8, 8, col(11), col(13)}}, {}},
        {"row 9 of c11-c13 is free",
         {{9, col(11), "1"}, {9, col(12), "1"}, {9, col(13), "1"}, {9, col(7), "3"}, {9, col(3), "3"},
          {20, col(3), "3"}, {20, col(7), "3"}, {20, col(11), "1"}, {20, col(12), "1"}, {20, col(13), "1"}},
         {}, {}, {}, {}},
        {"r10 c13 above r10 c12", {{10, col(13), "1"}}, {11, 201},
         {total_text("0", 19, {{10, "1"}}, "1"), "0>=1"}, {{1, 20, col(13), col(13)}, {10, 10, col(12), col(12)}},
         {{{20, col(13)}, "Ожидается 1"}}},
    });
}

// Row 1 must be at least row 2, and equality is enough: 4 and 4 pass, 5 and 7 fail as 5>=7. With
// 100 in row 3 and zeros elsewhere nothing fails, so row 3 is neither a term nor a bound.
TEST(Rik76Section8, WorkedExamples) {
    expect_cases("76rik10", {
        {"an empty section passes", {}, {}, {}, {}, {}},
        {"equal figures pass", {{1, 1, "4"}, {2, 1, "4"}}, {}, {}, {}, {}},
        {"r01 below r02", {{1, 1, "5"}, {2, 1, "7"}}, {1}, {"5>=7"}, {{1, 2, 1, 1}}, {}},
        {"row 3 takes part in nothing", {{3, 1, "100"}}, {}, {}, {}, {}},
    });
}

// The odd rows 1 to 11 add up to row 13 and the even rows 2 to 12 to row 14; columns 1 and 3 give
// column 5, columns 2 and 4 give column 6. Clubs are also held against pupils row pair by row
// pair, six checks a pair from 94 on: rows 5 and 6 in column 2 are 94 + 12 + 1 = 107. The totals
// are not paired, so 4 in (13,1) over 0 in (14,1) fails the sums alone.
TEST(Rik76Section10, WorkedExamples) {
    // The text between the two figures of a failed pair. A pair passes when both figures are zero
    // or both are positive, at any ratio. -1 and -1 must fail although their signs agree, so a
    // rule built on the product or quotient of the two would not do.
    const std::string clubs = " кружков / обучающихся ";
    expect_cases("76rik12", {
        {"a section of zeros passes", {}, {}, {}, {}, {{{13, 1}, "Ожидается 0"}, {{15, 6}, "Ожидается 0"}}},
        {"keying 2 into (1,1)", {{1, 1, "2"}}, {1, 13, 94}, {"0=2+0+0+0+0+0=2", "0=2+0=2", "2" + clubs + "0"},
         {{1, 1, 1, 1}, {3, 3, 1, 1}, {5, 5, 1, 1}, {7, 7, 1, 1}, {9, 9, 1, 1}, {11, 11, 1, 1}, {13, 13, 1, 1},
          {1, 1, 3, 3}, {1, 1, 5, 5}, {2, 2, 1, 1}},
         {{{13, 1}, "Ожидается 2"}, {{1, 5}, "Ожидается 2"}}},
        {"(13,1) and (13,5) at 4", {{13, 1, "4"}, {13, 5, "4"}}, {1, 5}, {"4=0+0+0+0+0+0=0", "4=0+0+0+0+0+0=0"},
         {{1, 1, 1, 1}, {3, 3, 1, 1}, {5, 5, 1, 1}, {7, 7, 1, 1}, {9, 9, 1, 1}, {11, 11, 1, 1}, {13, 13, 1, 1},
          {1, 1, 5, 5}, {3, 3, 5, 5}, {5, 5, 5, 5}, {7, 7, 5, 5}, {9, 9, 5, 5}, {11, 11, 5, 5}, {13, 13, 5, 5}},
         {{{13, 5}, "Ожидается 4"}, {{13, 1}, "Ожидается 0"}}},
        {"clubs without pupils", {{3, 1, "1"}, {3, 5, "1"}, {13, 1, "1"}, {13, 5, "1"}}, {100, 104},
         {"1" + clubs + "0", "1" + clubs + "0"}, {{3, 4, 1, 1}, {3, 4, 5, 5}}, {}},
        {"pupils without clubs", {{4, 1, "1"}, {4, 5, "1"}, {14, 1, "1"}, {14, 5, "1"}}, {100, 104},
         {"0" + clubs + "1", "0" + clubs + "1"}, {{3, 4, 1, 1}, {3, 4, 5, 5}}, {}},
        {"two positive figures pass whatever their ratio",
         {{3, 1, "1"}, {3, 5, "1"}, {13, 1, "1"}, {13, 5, "1"}, {4, 1, "50"}, {4, 5, "50"}, {14, 1, "50"},
          {14, 5, "50"}},
         {}, {}, {}, {}},
        {"two stored negative figures fail", {{5, 2, "-1"}, {6, 2, "-1"}}, {2, 8, 32, 33, 107},
         {"0=0+0+-1+0+0+0=-1", "0=0+0+-1+0+0+0=-1", "0=-1+0=-1", "0=-1+0=-1", "-1" + clubs + "-1"},
         {{1, 14, 2, 2}, {5, 6, 4, 4}, {5, 6, 6, 6}}, {}},
        {"row 15 above row 14, fractions compared exactly", {{15, 1, "4.4"}, {15, 3, "5.4"}, {15, 5, "10"}},
         {27, 43, 45, 47}, {"10=4+5=10", "0>=4", "0>=5", "0>=10"},
         {{14, 15, 1, 1}, {14, 15, 3, 3}, {14, 15, 5, 5}}, {{{15, 5}, "Ожидается 10"}}},
        {"column 6 above column 5", {{15, 6, "1"}}, {42, 48, 93}, {"1=0+0=0", "0>=1", "0>=1"},
         {{15, 15, 2, 2}, {15, 15, 4, 6}, {14, 14, 6, 6}}, {}},
    });
}

// The cells that a finished run leaves with a tool tip, and nothing else.
TEST(Rik76Sections3To10, ToolTipsOfAFullRun) {
    // An empty section 3 fails its count of subjects.
    test::expect_zero_run_tooltips(
        "76rik05", {{1, 1, 1, 3}, {6, 6, 1, 3}, {10, 10, 1, 3}, {12, 13, 1, 3}, {21, 22, 1, 3}, {1, 19, 3, 3}}, false);
    // c11 to c14 have tips in rows 1 to 18, while c15 has them just in the total rows 7, 13, 17
    // and 18. Elsewhere c15 is compared with another cell, as with c12 in rows 3 and 16, and a
    // comparison of one cell with one cell leaves no tip.
    test::expect_zero_run_tooltips("76rik06",
                                   {{1, 18, col(11), col(14)}, {7, 7, 1, 13}, {13, 13, 1, 13}, {17, 18, 1, 13}});
    // Row 20 is a sum in all eleven columns, and c07 and c08 have tips in rows 1 to 20. Row 21 has
    // none, since no formula reads it.
    test::expect_zero_run_tooltips("76rik07", {{20, 20, 1, 11}, {1, 20, col(7), col(8)}});
    // 76rik10 does have a rule, row 1 against row 2, but it compares single cells and so leaves no
    // tip. Its list is as empty as those of the three editors without formulas.
    for (const char* editor : {"76rik08", "76rik09", "76rik10", "76rik11"}) test::expect_zero_run_tooltips(editor, {});
    test::expect_zero_run_tooltips("76rik12", {{13, 14, 1, 6}, {1, 15, 5, 6}});
    // Rows 13 and 14 give 12 cells and columns 5 and 6 give 30, with 4 cells in both, so 12 + 30 -
    // 4 = 38. This holds cells_of to listing an overlap once; with doubles kept it would return
    // 42.
    EXPECT_EQ(cells_of({{13, 14, 1, 6}, {1, 15, 5, 6}}).size(), 38u);
}

// GoogleTest builds a new fixture for each test, so figures stored by one test do not reach the
// next.
class Rik76Document : public ::testing::Test {
protected:
    test::TempFolder dir;
    // Must stay below dir. Members are built from the top down and destroyed from the bottom up,
    // so the folder exists before the database opens in it and outlives the open database.
    Database db = open_tesk(dir.path());

    Context context(const std::string& form, const std::string& raz) {
        return test::context("001", "001001", form, "1", raz);
    }
    // An empty a or b means that the parameter is not bound, so this helper cannot ask about an
    // empty string. The answer is the first column of the first row, which serves a COUNT and a
    // single stored flag alike.
    long long count(const std::string& sql, const std::string& a = "", const std::string& b = "") {
        auto st = db.prepare(sql);
        if (!a.empty()) st.bind(1, a);
        if (!b.empty()) st.bind(2, b);
        st.step();
        return st.integer(0);
    }
};

// Every section of both forms opens a registered editor of the directory's
// grid, and every numbered formula has its message in the new database.
TEST_F(Rik76Document, EditorsGridsAndMessages) {
    // closed is the number of hidden cells: section 06 hides r19 c04 to c15 and r20 c09 to c15, 12
    // + 7 = 19. Codes 15 and 16 name the same editor, so its section list must hold both.
    struct Expect {
        const char* raz;
        const char* editor;
        int rows, cols, closed, formulas;
        const char* picture;
    } expects[] = {
        {"05", "76rik05", 22, 3, 2, 79, "76RIK05.BMP"},   {"06", "76rik06", 20, 13, 19, 253, "76RIK06.BMP"},
        {"07", "76rik07", 21, 11, 10, 284, "76rik07.bmp"}, {"08", "76rik08", 1, 1, 0, 0, "76RIK08.BMP"},
        {"09", "76rik09", 6, 1, 0, 0, "76RIK09.BMP"},      {"10", "76rik10", 3, 1, 0, 1, "76RIK10.BMP"},
        {"11", "76rik11", 3, 1, 0, 0, "76RIK11.BMP"},      {"12", "76rik12", 15, 6, 0, 129, "76RIK12.BMP"},
        {"13", "76rik13", 7, 3, 0, 0, ""},                 {"14", "76rik14", 16, 2, 0, 0, ""},
        {"15", "76rik15", 17, 6, 0, 0, ""},                {"16", "76rik15", 17, 6, 0, 0, ""},
        {"17", "76rik17", 8, 3, 0, 0, ""},
    };
    // The trailing space belongs to the form code. Both codes go through one table, so each editor
    // must list both forms and the database must hold the messages twice, once under each code.
    for (const std::string form : {"76rik ", "76rii "}) {
        EXPECT_EQ(Get_count_of_razdel(db, form), 17) << form;
        for (const Expect& x : expects) {
            SCOPED_TRACE(form + x.raz);
            const SectionEditorDef* e = editor_for(db, form, x.raz);
            // A failed lookup has to end the test here, because e is dereferenced below.
            ASSERT_NE(e, nullptr);
            // Compares pointers: the lookup by form and section must give the very object
            // registered under the name, not a second one like it.
            EXPECT_EQ(e, find_section_editor(x.editor));
            const auto& forms = e->def().forms;
            const auto& sections = e->def().sections;
            EXPECT_NE(std::find(forms.begin(), forms.end(), form), forms.end());
            EXPECT_NE(std::find(sections.begin(), sections.end(), x.raz), sections.end());
            EXPECT_EQ(e->rows(), x.rows);
            EXPECT_EQ(e->cols(), x.cols);
            EXPECT_EQ(Get_count_of_str_on_razdel(db, form, x.raz), x.rows);
            EXPECT_EQ(Get_count_of_col_on_razdel(db, form, x.raz), x.cols);
            EXPECT_EQ(e->def().picture, x.picture);
            int closed = 0;
            for (int r = 1; r <= e->rows(); ++r)
                for (int c = 1; c <= e->cols(); ++c) closed += e->hidden(r, c);
            EXPECT_EQ(closed, x.closed);
            EXPECT_EQ(e->rules().formula_count(), x.formulas);
            // This count and the next must both equal the number of formulas. A doubled row
            // standing in for a missing number would get past this one, and a stray row without
            // text would get past the distinct one. Together they leave exactly one message with
            // text for each formula.
            EXPECT_EQ(count("SELECT COUNT(*) FROM correct WHERE code_of_form = ?1 AND razdel = ?2", form, x.raz),
                      x.formulas);
            EXPECT_EQ(count("SELECT COUNT(DISTINCT num_of_formula) FROM correct WHERE code_of_form = ?1 AND "
                            "razdel = ?2 AND num_of_formula BETWEEN 1 AND 9999 AND comment <> ''",
                            form, x.raz),
                      x.formulas);
        }
    }
}

// Closed cells keep what was stored under them through a store from the
// editor, and the checks read them nowhere.
TEST_F(Rik76Document, ClosedCellsSurviveAStore) {
    // Two of the cases must stay without failures: 16 in (20,3) is still within the limit, and r21
    // c03 is in no formula. In section 06, 2 in r19 c03 exceeds the 0 in r18 c12 and fails check
    // 127.
    struct Closed {
        const char* raz;
        std::vector<Span> closed;
        std::vector<Cell> shown;  // stored besides the closed cells
        Cell keyed;               // a shown cell changed in the editor
        std::vector<int> failed_after;
    } cases[] = {
        {"05", {{20, 20, 1, 2}}, {{20, 3, "5"}}, {20, 3, "16"}, {}},
        {"06", {{19, 19, col(4), col(15)}, {20, 20, col(9), col(15)}}, {}, {19, col(3), "2"}, {127}},
        {"07", {{21, 21, col(4), col(13)}}, {}, {21, col(3), "4"}, {}},
    };
    for (const Closed& k : cases) {
        SCOPED_TRACE(k.raz);
        Context ctx = context("76rik ", k.raz);
        const SectionEditorDef& def = *editor_for(db, "76rik ", k.raz);
        for (At a : cells_of(k.closed)) EXPECT_TRUE(def.hidden(a.first, a.second));
        // The sevens go straight to the store, because the closed cells are not open to entry in
        // the editor.
        Grid stored = grid_for(def, fill(k.closed, "7", k.shown));
        ASSERT_TRUE(Store_Allforms_section(db, ctx, stored).ok());

        SectionEditor e(db, ctx, def, EditMode::Edit, {"edit", true});
        ASSERT_TRUE(e.open().ok());
        // Nothing has been keyed yet, so a failure here could come only from a check that reads a
        // closed 7 or from the shown cells.
        EXPECT_TRUE(e.correction_ok());
        ASSERT_TRUE(e.set_figure(k.keyed.r, k.keyed.c, *Figure::parse(k.keyed.value)));
        // A failed check does not stop a save: section 06 must return ok here although check 127
        // fails.
        ASSERT_TRUE(e.save_clicked().ok());
        std::vector<int> failed;
        for (const auto& f : e.last_run().formulas)
            if (!f.passed) failed.push_back(f.number);
        EXPECT_EQ(failed, k.failed_after);
        // The comparison turns the bool into 1 or 0 to match the stored flag. The section code is
        // enough to find the row, since this test stores under one form.
        EXPECT_EQ(count("SELECT correction_ok FROM jorncorr WHERE num_of_raz = ?1", k.raz), k.failed_after.empty());

        SectionEditor again(db, ctx, def, EditMode::Edit);
        ASSERT_TRUE(again.open().ok());
        // The reopened grid is compared cell by cell with the stored one plus the keyed figure, so
        // a single closed 7 that the save dropped or zeroed fails the test.
        Grid expected = stored;
        expected.at(k.keyed.r, k.keyed.c) = *Figure::parse(k.keyed.value);
        EXPECT_EQ(again.figures(), expected);
        EXPECT_EQ(again.correction_ok(), k.failed_after.empty());
    }
}

// Ten subjects in each of two subregions keep to the limit of 16, but the summary adds them to 20,
// and check 79 is applied to the sum as it is to a single return.
TEST_F(Rik76Document, TheRegionTotalOfSubjectsIsBoundToo) {
    for (const char* subreg : {"001001", "001002"}) {
        Context ctx = context("76rik ", "05");
        // Replaces the 001001 set by the fixture's helper, so that the loop stores two returns for
        // the summary to add.
        ctx.current_subreg = subreg;
        Grid g(22, 3);
        g.at(20, 3) = Figure::from_whole(10);
        ASSERT_TRUE(Store_Allforms_section(db, ctx, g).ok());
    }
    Context region = context("76rik ", "05");
    region.current_subreg = "001";
    SectionEditor e(db, region, *editor_for(db, "76rik ", "05"), EditMode::Summary, {"summary", true});
    ASSERT_TRUE(e.open().ok());
    EXPECT_EQ(e.figure(20, 3), Figure::from_whole(20));
    EXPECT_FALSE(e.correction_ok());
    ASSERT_EQ(e.last_run().formulas.size(), 79u);
    // The run lists its formulas by number from 1, so check 79 is at index 78. The size is
    // asserted first because a shorter list would be read past its end.
    EXPECT_FALSE(e.last_run().formulas[78].passed);
    EXPECT_EQ(e.last_run().formulas[78].values_text, "20" + subjects);
}

// The whole-document control over a stored document: every section checked
// hidden, the protocol holds the planted faults and the no-error rows of the
// clean sections, and nothing else.
TEST_F(Rik76Document, AHiddenRunOverEverySectionGivesItsFaults) {
    // Not const, because the storing loop reads it with operator[], which adds an empty list for a
    // section with nothing planted, such as 01 or 14, and that section is stored as zeros. The
    // figures planted in 08, 09, 11, 13, 15, 16 and 17 break no rule, so those sections must come
    // out without faults although they are not empty.
    std::map<std::string, std::vector<Cell>> planted{
        {"04", {{2, 1, "1"}}},
        {"05", {{20, 3, "17"}, {20, 1, "3"}}},                       // closed (20,1) fails nothing
        {"06", {{19, col(3), "4"}, {20, col(9), "8"}}},              // closed r20 c09 fails nothing
        {"07", {{5, col(9), "1"}, {5, col(7), "1"}, {5, col(3), "1"}, {20, col(3), "1"}, {20, col(7), "1"},
                {20, col(9), "1"}, {21, col(3), "5"}, {21, col(5), "6"}}},
        {"08", {{1, 1, "4"}}},
        {"09", {{1, 1, "2"}, {6, 1, "2"}}},
        {"10", {{1, 1, "5"}, {2, 1, "7"}}},
        {"11", {{3, 1, "9"}}},
        {"12", {{1, 1, "2"}}},
        {"13", {{7, 3, "3"}}},
        {"15", {{17, 6, "3"}}},
        {"16", {{1, 1, "3"}}},
        {"17", {{8, 3, "3"}}},
    };
    struct Fault {
        const char* raz;
        int number;
        std::string text;
    };
    // Keep these in order of section and then of check number, as the protocol is compared as a
    // sequence. The single 2 in (1,1) of section 12 gives three faults: the total in row 13, the
    // sum in column 5, and clubs without pupils.
    const std::vector<Fault> faults{
        {"04", 1, "0=0+1+0=1"}, {"04", 5, "0=1+0=1"}, {"05", 79, "17" + subjects}, {"06", 127, "0>=4"},
        {"07", 232, "1"},       {"10", 1, "5>=7"},    {"12", 1, "0=2+0+0+0+0+0=2"}, {"12", 13, "0=2+0=2"},
        {"12", 94, "2 кружков / обучающихся 0"},
    };
    for (const std::string form : {"76rik ", "76rii "}) {
        SCOPED_TRACE(form);
        int sections = Get_count_of_razdel(db, form);
        ASSERT_EQ(sections, 17);
        // All sections are stored before the first one is checked, so every run below finds the
        // complete document.
        for (int n = 1; n <= sections; ++n) {
            std::string raz = Get_razdel_str(n);
            const SectionEditorDef& def = *editor_for(db, form, raz);
            ASSERT_TRUE(Store_Allforms_section(db, context(form, raz), grid_for(def, planted[raz])).ok());
        }

        using Row = std::tuple<std::string, std::string, std::string>;
        std::vector<Row> protocol, expected;
        for (int n = 1; n <= sections; ++n) {
            std::string raz = Get_razdel_str(n);
            Result journal;
            HiddenRun run = run_hidden(db, context(form, raz), *editor_for(db, form, raz), &journal);
            EXPECT_TRUE(journal.ok()) << raz;
            for (const auto& row : run.protocol) protocol.emplace_back(raz, row.cmust, row.cis);

            check::Messages messages = load_messages(db, form, raz);
            bool clean = true;
            for (const Fault& f : faults)
                if (f.raz == raz) {
                    expected.emplace_back(raz, messages.at(f.number), f.text);
                    clean = false;
                }
            // A section without faults still leaves one row, with this pair of texts; an empty
            // protocol for it would fail the comparison.
            if (clean) expected.emplace_back(raz, "По всем формулам коррекции", "Ошибок нет");
            EXPECT_EQ(run.correction_ok, clean) << raz;
            // The form code is needed in this query: on the second pass the journal still holds
            // the sections of the first form.
            EXPECT_EQ(
                count("SELECT correction_ok FROM jorncorr WHERE code_of_form = ?1 AND num_of_raz = ?2", form, raz),
                clean)
                << raz;
        }
        // Order and length count here, so a missing, extra or doubled row fails as surely as a
        // wrong text.
        EXPECT_EQ(protocol, expected);
    }
}

}  // namespace
}  // namespace tesk
