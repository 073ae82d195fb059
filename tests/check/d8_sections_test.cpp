// Д-8: the formulas of section 06 and of sections 02 to 05 against the form's worked examples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/section.h"
#include "check_cases.h"

namespace tesk {
namespace {

using test::Cell;
using test::expect_cases;

// Formulas 1 and 2 set row 1 against row 2 plus rows 7 to 16 in columns 2 and 3, and formulas 3
// and 4 set row 2 against rows 3 to 6. A figure in row 4 alone therefore breaks formula 3
// (0=0+1+0+0=1), while raising (2,2) with it restores formula 3 and moves the failure up to
// formula 1.
TEST(D8Section06, WorkedExamples) {
    // Zero terms are written out in the texts, so all ten are needed. The column 3 case spells its
    // terms out because row 16 holds 2 there.
    const std::string zeros10 = "+0+0+0+0+0+0+0+0+0+0";  // rows 7 to 16
    expect_cases("d806", {
        {"an empty section passes", {}, {}, {}, {},
         {{{1, 2}, "Ожидается 0"}, {{1, 3}, "Ожидается 0"}, {{2, 2}, "Ожидается 0"}, {{2, 3}, "Ожидается 0"}}},
        {"row 2 above rows 3 to 6", {{1, 2, "5"}, {2, 2, "5"}, {3, 2, "1"}, {4, 2, "1"}, {5, 2, "1"}, {6, 2, "1"}},
         {3}, {"5=1+1+1+1=4"}, {{2, 6, 2, 2}}, {{{2, 2}, "Ожидается 4"}, {{1, 2}, "Ожидается 5"}}},
        {"raising (4,2) alone", {{4, 2, "1"}}, {3}, {"0=0+1+0+0=1"}, {{2, 6, 2, 2}}, {}},
        {"raising (4,2) and (2,2) together", {{4, 2, "1"}, {2, 2, "1"}}, {1}, {"0=1" + zeros10 + "=1"},
         {{1, 2, 2, 2}, {7, 16, 2, 2}}, {{{1, 2}, "Ожидается 1"}}},
        {"column 1 and row 17 are in no formula", {{1, 1, "3"}, {5, 1, "9"}, {17, 1, "9"}, {17, 2, "9"}, {17, 3, "9"}},
         {}, {}, {}, {}},
        {"formulas 1 and 3 together",
         {{1, 2, "3"}, {2, 2, "4"}, {3, 2, "4"}, {4, 2, "1"}}, {1, 3}, {"3=4" + zeros10 + "=4", "4=4+1+0+0=5"},
         {{1, 16, 2, 2}}, {}},
        {"column 3 by itself", {{2, 3, "1"}, {16, 3, "2"}}, {2, 4},
         {"0=1+0+0+0+0+0+0+0+0+0+2=3", "1=0+0+0+0=0"}, {{1, 16, 3, 3}}, {{{1, 3}, "Ожидается 3"}}},
    });
}

// Grid column j is field col_(j + 2): col_04 is column 2, col_07 column 5, col_11 column 9.
constexpr int col(int field) { return field - 2; }

// Puts v at each pairing of a row with a form field, after the cells already in more. Nested calls
// are evaluated from the inside out, so the innermost rows come first in the result.
std::vector<Cell> at(std::initializer_list<int> rows, std::initializer_list<int> fields, const char* v,
                     std::vector<Cell> more = {}) {
    for (int r : rows)
        for (int f : fields) more.push_back({r, col(f), v});
    return more;
}

// Row 5 counts towards row 2 and row 2 towards row 1, so rows 1 and 2 are raised alike to keep the
// column formulas true. The total in col_07 then fails once per raised row, at number 17 + row:
// rows 1, 2 and 5 give 18, 19 and 22. In the last case 1 is compared with the unrounded 1.4,
// although the text shows 1 on both sides.
TEST(D8Sections02To05, WorkedExamples) {
    expect_cases("d802", {
        {"all 39 pass", {}, {}, {}, {}, {}},
        {"row 1 against rows 2 and 8 to 11 leaves col_03 alone", {{1, col(3), "5"}}, {}, {}, {}, {}},
        {"row 2 below rows 3 to 7 in col_03", {{3, col(3), "2"}}, {9}, {"0 >= 2+0+0+0+0 = 2"},
         {{2, 7, col(3), col(3)}}, {}},
        // col_07 repeats col_04 in every row, so that the row totals hold.
        {"row 1 above its parts",
         at({1}, {4, 7}, "10", at({2}, {4, 7}, "3", at({8}, {4, 7}, "2", at({9, 10, 11}, {4, 7}, "1")))), {1, 4},
         {"10 = 3+2+1+1+1 = 8", "10 = 3+2+1+1+1 = 8"},
         {{1, 2, col(4), col(4)}, {8, 11, col(4), col(4)}, {1, 2, col(7), col(7)}, {8, 11, col(7), col(7)}}, {}},
        {"classes of row 5 above their total, rows 1 and 2 alike",
         at({1, 2, 5}, {4}, "5", at({1, 2, 5}, {5}, "4", at({1, 2, 5}, {6}, "2", at({1, 2, 5}, {7}, "12")))),
         {18, 19, 22}, {"12=5+4+2=11", "12=5+4+2=11", "12=5+4+2=11"},
         {{1, 2, col(4), col(7)}, {5, 5, col(4), col(7)}}, {}},
        {"pupils of row 4 above their total",
         at({1, 2, 4}, {8, 9, 10}, "2", at({1, 2, 4}, {11}, "7")), {29, 30, 32},
         {"7=2+2+2=6", "7=2+2+2=6", "7=2+2+2=6"},
         {{1, 2, col(8), col(11)}, {4, 4, col(8), col(11)}}, {}},
        {"a fraction fails where its rounded figure would not", at({1, 2, 3}, {4}, "1.4", at({1, 2, 3}, {7}, "1")),
         {18, 19, 20}, {"1=1+0+0=1", "1=1+0+0=1", "1=1+0+0=1"}, {{1, 3, col(4), col(7)}}, {}},
    });
}

}  // namespace
}  // namespace tesk
