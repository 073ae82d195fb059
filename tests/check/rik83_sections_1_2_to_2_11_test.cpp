// 83-РИК sections 1.2–1.11 and 2.2–2.11 (editors 83rik02, 83rik03, 83rik05,
// 83rik07, 83rik09): the formulas against the form's worked examples and the
// tool tips a run leaves.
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

// Rows whose column 1 is the total of each of its column groups.
std::vector<Cell> totalled(std::initializer_list<int> rows, const char* total, std::vector<Cell> more = {}) {
    // Each group's whole total sits in its first column, so with a total of 5 column 1 reads 5 = 5
    // + 0 in the groups that start at columns 4, 7, 19 and 24. The rows passed should also balance
    // downwards, as 1 and 3 do, or column sums fail as well.
    return rows_of(rows, {{1, total}, {4, total}, {7, total}, {19, total}, {24, total}}, std::move(more));
}

// The same, with columns 13, 15, 17 and 18 adding up to 6.
std::vector<Cell> above_its_parts(std::initializer_list<int> rows, const char* total) {
    // The parts are 2 + 2 + 1 + 1 = 6, so a total of 5 fails the lower bound and 6 passes at
    // equality. Callers name rows 1 and 2 together because row 2 is a term of row 1: equal figures
    // keep the column sums true and leave only the tested formula to fail.
    return rows_of(rows, {{1, total}, {4, total}, {7, total}, {19, total}, {24, total}, {13, "2"}, {15, "2"},
                          {17, "1"}, {18, "1"}});
}

// Cases with this name put 9 in closed cells of the last rows and leave the open column 1 at zero.
const char* const the_hidden_nines = "the closed cells fail nothing";

// (8,5) is a term of two sums, downwards in formula 5 and across in formula 64, so one figure
// fails both. The tip on (8,1) is still 0, since a later formula on that cell sums columns that
// hold no figures.
TEST(Rik83Sections1_2, WorkedExamples) {
    // Figures are compared exactly but written rounded, so a failing text can look true: 1.5 + 1.4
    // = 2.9 is not 3, yet it prints as 3=2+1+0+0=3. Two eleven-digit figures that differ by one
    // likewise print alike. The case 0.1 + 0.2 = 0.3 must pass, which a comparison of binary
    // doubles would not give.
    expect_cases("83rik02", {
        {"a section of zeros passes", {}, {}, {}, {},
         {{{1, 5}, "Ожидается 0"}, {{8, 1}, "Ожидается 0"}, {{7, 28}, "Ожидается 0"}}},
        {"(8,5) alone", {{8, 5, "1"}}, {5, 64}, {"0=0+0+0+1=1", "0=0+1=1"},
         {{1, 3, 5, 5}, {6, 5}, {8, 5}, {8, 1}, {8, 4}}, {{{1, 5}, "Ожидается 1"}, {{8, 1}, "Ожидается 0"}}},
        {"row 7 above rows 3 + 6", {{7, 2, "1"}}, {30}, {"1<=0+0=0"}, {{7, 2}, {3, 2}, {6, 2}},
         {{{7, 2}, "Ожидается 0"}}},
        {"row 7 equal to rows 3 + 6 passes", {{1, 2, "1"}, {3, 2, "1"}, {7, 2, "1"}}, {}, {}, {}, {}},
        {"row 4: columns 4-5 hold, columns 7-10 do not",
         totalled({1, 3}, "5", rows_of({4}, {{1, "5"}, {4, "5"}, {7, "4"}, {19, "5"}, {24, "5"}})), {68},
         {"5=4+0+0+0=4"}, {{4, 4, 7, 10}, {4, 1}}, {}},
        {"1.50 and 1.40 are 2.90, not 3", {{1, 2, "3"}, {2, 2, "1.5"}, {3, 2, "1.4"}}, {2}, {"3=2+1+0+0=3"},
         {{1, 3, 2, 2}, {6, 2}, {8, 2}}, {{{1, 2}, "Ожидается 3"}}},
        {"0.10 and 0.20 are 0.30", {{1, 2, "0.3"}, {2, 2, "0.1"}, {3, 2, "0.2"}}, {}, {}, {}, {}},
        {"10.01 is not 10", {{1, 2, "10.01"}, {2, 2, "10"}}, {2}, {"10=10+0+0+0=10"}, {{1, 3, 2, 2}, {6, 2}, {8, 2}},
         {{{1, 2}, "Ожидается 10"}}},
        {"eleven digits are written in exponent form", {{1, 2, "12345678901"}, {2, 2, "12345678902"}}, {2},
         {"1.2346E+10=1.2346E+10+0+0+0=1.2346E+10"}, {{1, 3, 2, 2}, {6, 2}, {8, 2}},
         {{{1, 2}, "Ожидается 1.2346E+10"}}},
    });
}

// Formula 57 is the sum of rows 10 and 11 here, so the row blocks start one number later than in
// 83rik02: (8,5) alone fails 65 instead of 64.
TEST(Rik83Sections1_3, WorkedExamples) {
    // Red stays once set, while the tip is overwritten. In the formula 58 case (1,1) fails
    // 5=4+0=4, then holds in its later groups and in 5>=2; it ends red with the tip 2, the sum
    // that column 13 gives.
    expect_cases("83rik03", {
        {"a section of zeros passes", {}, {}, {}, {},
         {{{9, 1}, "Ожидается 0"}, {{8, 1}, "Ожидается 0"}, {{7, 28}, "Ожидается 0"}, {{1, 28}, "Ожидается 0"}}},
        {"(8,5) alone", {{8, 5, "1"}}, {5, 65}, {"0=0+0+0+1=1", "0=0+1=1"},
         {{1, 3, 5, 5}, {6, 5}, {8, 5}, {8, 1}, {8, 4}}, {{{1, 5}, "Ожидается 1"}, {{8, 1}, "Ожидается 0"}}},
        {"row 9 against rows 10 + 11", {{9, 1, "10"}, {10, 1, "4"}, {11, 1, "5"}}, {57}, {"10=4+5=9"},
         {{9, 11, 1, 1}}, {{{9, 1}, "Ожидается 9"}}},
        {"row 7 above rows 3 + 6", {{7, 2, "1"}}, {30}, {"1<=0+0=0"}, {{7, 2}, {3, 2}, {6, 2}}, {}},
        {"column 1 of row 4 below columns 13 + 15 + 17 + 18", {{4, 13, "1"}}, {93, 110}, {"0>=1+0+0+0=1", "0>=1"},
         {{4, 1}, {4, 13}, {4, 15}, {4, 17}, {4, 18}, {3, 13}}, {{{4, 1}, "Ожидается 1"}}},
        {"5, 7 and 3 in columns 26-28 of row 4", {{4, 26, "5"}, {4, 27, "7"}, {4, 28, "3"}},
         {85, 123, 124, 125, 197}, {"0=0+0+5=5", "0>=5", "0>=7", "0>=3", "5>=7"},
         {{4, 1}, {4, 4, 24, 28}, {3, 3, 26, 28}}, {}},
        {"a failure of formula 58 keeps (1,1) red",
         rows_of({1, 2}, {{1, "5"}, {4, "4"}, {7, "5"}, {19, "5"}, {24, "5"}, {13, "2"}}), {58, 59},
         {"5=4+0=4", "5=4+0=4"}, {{1, 2, 1, 1}, {1, 2, 4, 5}}, {{{1, 1}, "Ожидается 2"}, {{2, 1}, "Ожидается 2"}}},
        {"the closed (10,10) fails nothing", {{10, 10, "7"}}, {}, {}, {}, {}},
        {the_hidden_nines, rows_of({9, 10, 11}, {{2, "9"}, {15, "9"}, {28, "9"}}), {}, {}, {}, {}},
    });
}

TEST(Rik83Sections1_5, WorkedExamples) {
    // With 2 in rows 1, 3 and 4 the sum of row 1 holds; row 4 as a further term would make it 4.
    // The cases on columns 26–28 fill rows 1 and 2 alike, so the column sums stay true and one
    // comparison fails in each row.
    expect_cases("83rik05", {
        {"a section of zeros passes", {}, {}, {}, {},
         {{{1, 1}, "Ожидается 0"}, {{6, 1}, "Ожидается 0"}, {{1, 28}, "Ожидается 0"}}},
        {"row 4 above row 3", {{4, 2, "1"}}, {60}, {"0>=1"}, {{3, 2}, {4, 2}}, {}},
        {"row 4 is no term of row 1", {{1, 2, "2"}, {3, 2, "2"}, {4, 2, "2"}}, {}, {}, {}, {}},
        {"column 1 below columns 13 + 15 + 17 + 18", above_its_parts({1, 2}, "5"), {53, 54},
         {"5>=2+2+1+1=6", "5>=2+2+1+1=6"}, {{1, 2, 1, 1}, {1, 2, 13, 13}, {1, 2, 15, 15}, {1, 2, 17, 18}},
         {{{1, 1}, "Ожидается 6"}, {{2, 1}, "Ожидается 6"}}},
        {"column 1 equal to columns 13 + 15 + 17 + 18 passes", above_its_parts({1, 2}, "6"), {}, {}, {},
         {{{1, 1}, "Ожидается 6"}}},
        {"column 27 above column 26", rows_of({1, 2}, {{27, "1"}}), {117, 118}, {"0>=1", "0>=1"}, {{1, 2, 26, 27}},
         {}},
        {"column 28 above column 27", rows_of({1, 2}, {{28, "1"}}), {123, 124}, {"0>=1", "0>=1"}, {{1, 2, 27, 28}},
         {}},
    });
}

TEST(Rik83Sections1_7, WorkedExamples) {
    // Rows 1–7 give blocks of seven numbers, so row 3 turns up at 60, 67, 74 and 81, and rows 1
    // and 2 at 86 and 87 in the next block. Row 6 is bounded by rows 3 + 5 and is no term of row
    // 1: 5 = 3 + 2 holds with row 6 at 5.
    expect_cases("83rik07", {
        {"a section of zeros passes", {}, {}, {}, {},
         {{{8, 1}, "Ожидается 0"}, {{6, 28}, "Ожидается 0"}, {{7, 1}, "Ожидается 0"}}},
        {"row 4 above row 3", {{1, 2, "5"}, {3, 2, "5"}, {4, 2, "6"}}, {94}, {"5>=6"}, {{3, 2}, {4, 2}}, {}},
        {"row 6 above rows 3 + 5", {{6, 2, "1"}}, {30}, {"1<=0+0=0"}, {{6, 2}, {3, 2}, {5, 2}}, {}},
        {"row 6 equal to rows 3 + 5 passes", {{1, 2, "5"}, {3, 2, "3"}, {5, 2, "2"}, {6, 2, "5"}}, {}, {}, {},
         {{{6, 2}, "Ожидается 5"}}},
        {"column 1 below columns 13 + 15 + 17 + 18", above_its_parts({1, 2}, "5"), {86, 87},
         {"5>=2+2+1+1=6", "5>=2+2+1+1=6"}, {{1, 2, 1, 1}, {1, 2, 13, 13}, {1, 2, 15, 15}, {1, 2, 17, 18}},
         {{{2, 1}, "Ожидается 6"}}},
        {"column 27 above column 26", rows_of({1, 2}, {{27, "1"}}), {156, 157}, {"0>=1", "0>=1"}, {{1, 2, 26, 27}},
         {}},
        {"column 28 above column 27", rows_of({1, 2}, {{28, "1"}}), {163, 164}, {"0>=1", "0>=1"}, {{1, 2, 27, 28}},
         {}},
        {"row 8 against rows 9 + 10", {{8, 1, "6"}, {9, 1, "2"}, {10, 1, "3"}}, {57}, {"6=2+3=5"}, {{8, 10, 1, 1}},
         {{{8, 1}, "Ожидается 5"}}},
        {"(3,1) is read by formulas 1, 60, 67, 74 and 81", {{3, 1, "1"}}, {1, 60, 67, 74, 81},
         {"0=0+1+0+0=1", "1=0+0=0", "1=0+0+0+0=0", "1=0+0+0+0+0=0", "1=0+0+0=0"},
         {{1, 3, 1, 1}, {5, 1}, {7, 1}, {3, 3, 4, 5}, {3, 3, 7, 10}, {3, 3, 19, 26}}, {{{3, 1}, "Ожидается 0"}}},
        {the_hidden_nines, rows_of({8, 9, 10}, {{2, "9"}, {5, "9"}, {28, "9"}}), {}, {}, {}, {}},
    });
}

TEST(Rik83Sections1_9, WorkedExamples) {
    // In the first block the formula number equals the column, so figures in six columns of row 1
    // fail 1, 4, 7, 13, 19 and 24. (1,1) ends with the tip 1, not formula 1's 0: the later check
    // of 3 against columns 13, 15, 17 and 18 passes and still writes its sum.
    expect_cases("83rik09", {
        {"a section of zeros passes", {}, {}, {}, {},
         {{{7, 1}, "Ожидается 0"}, {{6, 1}, "Ожидается 0"}, {{1, 28}, "Ожидается 0"}}},
        {"row 1 against rows 2, 3, 5 and 6",
         rows_of({1}, {{1, "3"}, {4, "3"}, {7, "3"}, {19, "3"}, {24, "3"}, {13, "1"}}), {1, 4, 7, 13, 19, 24},
         {"3=0+0+0+0=0", "3=0+0+0+0=0", "3=0+0+0+0=0", "1=0+0+0+0=0", "3=0+0+0+0=0", "3=0+0+0+0=0"},
         {{1, 3, 1, 1}, {5, 6, 1, 1}, {1, 3, 4, 4}, {5, 6, 4, 4}, {1, 3, 7, 7}, {5, 6, 7, 7}, {1, 3, 13, 13},
          {5, 6, 13, 13}, {1, 3, 19, 19}, {5, 6, 19, 19}, {1, 3, 24, 24}, {5, 6, 24, 24}},
         {{{1, 1}, "Ожидается 1"}, {{1, 4}, "Ожидается 0"}}},
        {"row 4 above row 3", {{4, 2, "1"}}, {61}, {"0>=1"}, {{3, 2}, {4, 2}}, {}},
        {"row 7 against rows 8 + 9", {{7, 1, "6"}, {8, 1, "2"}, {9, 1, "3"}}, {29}, {"6=2+3=5"}, {{7, 9, 1, 1}},
         {{{7, 1}, "Ожидается 5"}}},
        {"column 1 equal to columns 13 + 15 + 17 + 18 passes", above_its_parts({1, 2}, "6"), {}, {}, {}, {}},
        {"column 28 of block 1 and row 6 of the last block", {{6, 28, "1"}}, {28, 129}, {"0=0+0+0+1=1", "0>=1"},
         {{1, 3, 28, 28}, {5, 6, 28, 28}, {6, 27}}, {}},
        {the_hidden_nines, rows_of({7, 8, 9}, {{2, "9"}, {10, "9"}, {28, "9"}}), {}, {}, {}, {}},
    });
}

// The cells that a finished run leaves with a tool tip, and nothing else.
TEST(Rik83Sections1_2To2_11, ToolTipsOfAFullRun) {
    struct Expect {
        const char* editor;
        std::vector<Span> cells;
        // Both numbers have the same type, so their order matters: tipped cells first, then
        // formulas. Spans overlap in column 1 and a shared cell counts once: for 83rik05, 28 + 6 -
        // 1 = 33.
        std::size_t count, formulas;
    } expects[] = {
        {"83rik02", {{1, 1, 1, 28}, {7, 7, 1, 28}, {1, 8, 1, 1}}, 62, 208},
        {"83rik03", {{1, 1, 1, 28}, {7, 7, 1, 28}, {1, 9, 1, 1}}, 63, 209},
        {"83rik05", {{1, 1, 1, 28}, {1, 6, 1, 1}}, 33, 128},
        {"83rik07", {{1, 1, 1, 28}, {6, 6, 1, 28}, {1, 8, 1, 1}}, 62, 169},
        {"83rik09", {{1, 1, 1, 28}, {1, 7, 1, 1}}, 34, 129},
    };
    for (const Expect& x : expects) {
        SCOPED_TRACE(x.editor);
        const SectionEditorDef* e = find_section_editor(x.editor);
        // A failed assertion leaves the whole test, so the editors further down the table are not
        // tried.
        ASSERT_NE(e, nullptr);
        auto res = e->rules().run(Grid(e->rows(), e->cols()), e->mask());
        EXPECT_EQ(res.formulas.size(), x.formulas);
        std::vector<At> tipped;
        for (const auto& [cell, tip] : res.tooltips) {
            tipped.push_back(cell);
            EXPECT_EQ(tip, "Ожидается 0");
        }
        // The vectors are compared element by element, so an extra, missing or misplaced cell
        // fails here.
        EXPECT_EQ(tipped, cells_of(x.cells));
        EXPECT_EQ(tipped.size(), x.count);
    }
}

}  // namespace
}  // namespace tesk
