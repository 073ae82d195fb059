// 83-РИК первичная: the 686 check formulas of its one section, every family at its first and last
// number, the form's worked examples, the tool tips and the hidden cells of rows 41–48.
#include <gtest/gtest.h>

#include <string>

#include "check_cases.h"
#include "editor/primary_def.h"
#include "forms/primary_editors_list.h"

namespace tesk {
namespace {

using test::Case;
using test::Cell;
using test::Span;

const PrimaryEditor& rik83p() { return *find_primary_editor("83rikp"); }

// "0+0+…+0": n zero terms.
std::string zeros(int n) {
    std::string s;
    // The first term takes no plus sign: zeros(3) gives 0+0+0, and zeros(0) an empty string.
    for (int i = 0; i < n; ++i) s += i ? "+0" : "0";
    return s;
}

void expect_cases(const std::vector<Case>& cases) {
    test::expect_rule_cases("83-РИК первичная", *rik83p().rules(1), rik83p().mask(1), cases);
}

TEST(Rik83pChecks, TheTableTakes686NumbersOverTheShownCells) {
    const check::Rules* rules = rik83p().rules(1);
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->formula_count(), 686);
    EXPECT_EQ(rik83p().section_count(), 1);
    EXPECT_EQ(rik83p().rows(1), 48);
    EXPECT_EQ(rik83p().cols(1), 28);
    // Adding the flag counts the hidden cells: rows 41–48 without column 1 are 8 × 27 = 216. The
    // three single checks further down probe the edge of that block, where a bound off by one
    // would show.
    int hidden = 0;
    for (int r = 1; r <= 48; ++r)
        for (int c = 1; c <= 28; ++c) hidden += rik83p().hidden(1, r, c);
    EXPECT_EQ(hidden, 216);
    EXPECT_TRUE(rik83p().hidden(1, 41, 2));
    EXPECT_FALSE(rik83p().hidden(1, 41, 1));
    EXPECT_FALSE(rik83p().hidden(1, 40, 28));
}

// Every family at its first and last number: the one formula the figures make fail, and its text.
TEST(Rik83pChecks, EveryFamilyAtItsBounds) {
    // n is the formula to look up, figures the cells that break it, and text the values it should
    // print. An empty text stands for the long sums, which the loop fills in.
    struct One {
        int n;
        std::vector<Cell> figures;
        const char* text;
    };
    // Row 7 sums eight rows, 8 and 29–35, and row 8 sums twenty, 9–28. These strings are their
    // terms when the total is the only figure.
    const std::string z20 = zeros(20), z8 = zeros(8);
    // Only formula n is looked at, so the figures may break others too: (1,1) = 1 also fails 142,
    // 182, 222 and 262. A second figure, as in 3 against (6,28) = 1, shows that the sum's last
    // term is read.
    const std::vector<One> cases = {
        {1, {{1, 1, "1"}}, "1=0+0+0+0=0"},
        {28, {{1, 28, "1"}}, "1=0+0+0+0=0"},
        {29, {{2, 1, "1"}}, "1=0+0+0+0=0"},
        {56, {{2, 28, "3"}, {6, 28, "1"}}, "3=0+0+0+1=1"},
        {57, {{7, 1, "1"}}, ""},
        {84, {{7, 28, "1"}}, ""},
        {85, {{8, 1, "1"}}, ""},
        {112, {{8, 28, "1"}}, ""},
        {113, {{39, 1, "1"}}, "1<=0+0=0"},
        {140, {{39, 28, "5"}, {38, 28, "4"}}, "5<=0+4=4"},
        {141, {{41, 1, "1"}}, "1=0+0=0"},
        {142, {{1, 4, "2"}}, "0=2+0=2"},
        {181, {{40, 5, "2"}}, "0=0+2=2"},
        {182, {{1, 7, "1"}}, "0=1+0+0+0=1"},
        {221, {{40, 10, "1"}}, "0=0+0+0+1=1"},
        {222, {{1, 19, "1"}}, "0=1+0+0+0+0=1"},
        {261, {{40, 23, "1"}}, "0=0+0+0+0+1=1"},
        {262, {{1, 24, "1"}}, "0=1+0+0=1"},
        {301, {{40, 26, "1"}}, "0=0+0+1=1"},
        {302, {{1, 13, "1"}}, "0>=1+0+0+0=1"},
        {341, {{40, 18, "1"}}, "0>=0+0+0+1=1"},
        {342, {{36, 1, "1"}}, "0>=1"},
        {369, {{36, 28, "1"}}, "0>=1"},
        {370, {{37, 1, "1"}}, "0>=1"},
        {397, {{37, 28, "1"}}, "0>=1"},
        {398, {{42, 1, "1"}}, "0>=1"},
        {399, {{1, 3, "1"}}, "0>=1"},
        {438, {{40, 3, "1"}}, "0>=1"},
        {439, {{1, 6, "1"}}, "0>=1"},
        {478, {{40, 6, "1"}}, "0>=1"},
        {479, {{1, 12, "1"}}, "0>=1"},
        {518, {{40, 12, "1"}}, "0>=1"},
        {519, {{1, 14, "1"}}, "0>=1"},
        {558, {{40, 14, "1"}}, "0>=1"},
        {559, {{1, 16, "1"}}, "0>=1"},
        {598, {{40, 16, "1"}}, "0>=1"},
        {599, {{1, 27, "1"}}, "0>=1"},
        {638, {{40, 27, "1"}}, "0>=1"},
        {639, {{1, 28, "1"}}, "0>=1"},
        {678, {{40, 28, "1"}}, "0>=1"},
        {679, {{3, 13, "1"}}, "0=1+0=1"},
        {680, {{5, 17, "1"}}, "0=0+0+1+0=1"},
        {681, {{45, 1, "1"}}, "0>=1"},
        {682, {{1, 11, "2"}, {46, 1, "3"}}, "2>=3"},
        {683, {{47, 1, "1"}}, "0>=1"},
        {684, {{48, 1, "1"}}, "0>=1"},
        {685, {{47, 1, "10"}, {8, 24, "3"}, {8, 25, "4"}}, "10<=3+4=7"},
        {686, {{8, 24, "5"}}, "0>=5"},
    };
    const check::Rules& rules = *rik83p().rules(1);
    check::RunOptions all;
    all.texts = check::Texts::All;
    for (const One& k : cases) {
        SCOPED_TRACE("formula " + std::to_string(k.n));
        check::CheckResult res = rules.run(test::grid_for(48, 28, k.figures), rik83p().mask(1), all);
        // The size is asserted before the indexing below. Formula n sits at place n - 1, and
        // comparing its number confirms that the results are in formula order.
        ASSERT_EQ(res.formulas.size(), 686u);
        const check::Outcome& o = res.formulas[static_cast<std::size_t>(k.n - 1)];
        EXPECT_EQ(o.number, k.n);
        EXPECT_FALSE(o.passed);
        std::string text = k.text;
        // Families 3 and 4: the total's figure, its eight or twenty terms.
        if (k.n == 57 || k.n == 84) text = "1=" + z8 + "=0";
        if (k.n == 85 || k.n == 112) text = "1=" + z20 + "=0";
        EXPECT_EQ(o.values_text, text);
    }
}

TEST(Rik83pChecks, WorkedExamples) {
    // Rows 1–3 that add up in every direction: row 3 gives column 13 two and column 15 three.
    std::vector<Cell> rows_1_3;
    // Row 2 sums rows 3–6 and is itself a term of row 1, so three equal rows balance downwards.
    // Across, 2 + 3 = 5 meets column 1 exactly, which satisfies both the lower bound of family 11
    // and the equality of formula 679.
    for (int r = 1; r <= 3; ++r)
        for (auto [c, v] : {std::pair{1, "5"}, {4, "5"}, {7, "5"}, {13, "2"}, {15, "3"}, {19, "5"}, {24, "5"}})
            rows_1_3.push_back({r, c, v});
    std::vector<Cell> row_3_17 = rows_1_3;
    // One more figure breaks the bound, as 2 + 3 + 1 = 6 is above 5. Formula 679 leaves column 17
    // out and still holds, so (3,1) is red through formula 304 alone.
    row_3_17.push_back({3, 17, "1"});
    // Column 2 holds in families 1–5 with (39, 2) below its bound.
    std::vector<Cell> column_2 = {{1, 2, "9"}, {7, 2, "5"}, {8, 2, "5"}, {9, 2, "5"}, {38, 2, "4"}, {39, 2, "6"}};
    std::vector<Cell> above_bound = column_2;
    // This replaces the last cell of the list, so (39,2) has to stay last in column_2. 10 exceeds
    // 5 + 4 = 9, where the earlier 6 passed; the tip is 9 either way.
    above_bound.back() = {39, 2, "10"};

    // In the decimal case formula 142 prints 10=6+4=10 and still fails, because 10.4 is what gets
    // compared and only the text is rounded.
    expect_cases({
        {"only (1,1) holds 5", {{1, 1, "5"}}, {1, 142, 182, 222, 262},
         {"5=0+0+0+0=0", "5=0+0=0", "5=0+0+0+0=0", "5=0+0+0+0+0=0", "5=0+0+0=0"},
         {{1, 1}, {2, 1}, {7, 1}, {38, 1}, {40, 1}, {1, 1, 4, 5}, {1, 1, 7, 10}, {1, 1, 19, 26}},
         // The last sum on (1,1) is family 11's.
         {{{1, 1}, "Ожидается 0"}}},
        {"rows 1–3 that add up", rows_1_3, {}, {}, {},
         {{{1, 1}, "Ожидается 5"}, {{3, 1}, "Ожидается 5"}, {{1, 13}, "Ожидается 2"}, {{2, 15}, "Ожидается 3"}}},
        // (3,1) is at least 2 + 3 + 1 (formula 304) and equal to 2 + 3 (formula 679): the
        // tool tip ends with family 22's sum.
        {"row 3 column 17", row_3_17, {45, 304}, {"0=1+0+0+0=1", "5>=2+3+1+0=6"},
         {{2, 6, 17, 17}, {3, 3, 1, 1}, {3, 3, 13, 13}, {3, 3, 15, 15}, {3, 3, 17, 18}},
         {{{3, 1}, "Ожидается 5"}, {{2, 17}, "Ожидается 1"}}},
        {"family 5 is an upper bound", column_2, {}, {}, {},
         {{{39, 2}, "Ожидается 9"}, {{1, 2}, "Ожидается 9"}, {{8, 2}, "Ожидается 5"}}},
        {"above the bound", above_bound, {114}, {"10<=5+4=9"}, {{39, 2}, {7, 2}, {38, 2}},
         {{{39, 2}, "Ожидается 9"}}},
        {"formula 86 writes its twenty terms", {{8, 2, "1"}, {28, 2, "2"}}, {58, 86},
         {"0=1+" + zeros(7) + "=1", "1=" + zeros(19) + "+2=2"}, {{7, 35, 2, 2}, {28, 2}},
         {{{8, 2}, "Ожидается 2"}}},
        {"a decimal from the store is compared exactly, written whole", {{1, 1, "10.4"}, {1, 4, "6"}, {1, 5, "4"}},
         {1, 4, 5, 142, 182, 222, 262},
         {"10=0+0+0+0=0", "6=0+0+0+0=0", "4=0+0+0+0=0", "10=6+4=10", "10=0+0+0+0=0", "10=0+0+0+0+0=0",
          "10=0+0+0=0"},
         {{1, 2, 1, 1}, {7, 1}, {38, 1}, {40, 1}, {1, 2, 4, 5}, {7, 4}, {7, 5}, {38, 4}, {38, 5}, {40, 4}, {40, 5},
          {1, 1, 7, 10}, {1, 1, 19, 26}},
         {{{1, 4}, "Ожидается 0"}}},
    });
}

// (47,1) passes formulas 683, 685 and 686 together only between (8,24) and
// the lesser of (8,1) and (8,24) + (8,25).
TEST(Rik83pChecks, Row47StandsBetweenItsBounds) {
    // The figures below make both upper bounds 7, from (8,1) = 7 and 3 + 4, and the lower bound 3.
    // So 2 fails only 686, 8 fails 683 and 685 together, 3 and 7 pass at the limits, and 6.5
    // passes as a fraction between them.
    struct Case {
        const char* value;
        bool f683, f685, f686;
    } cases[] = {{"2", true, true, false}, {"3", true, true, true}, {"7", true, true, true},
                 {"8", false, false, true}, {"6.5", true, true, true}};
    check::RunOptions all;
    all.texts = check::Texts::All;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        Grid g = test::grid_for(48, 28, {{8, 1, "7"}, {8, 24, "3"}, {8, 25, "4"}, {47, 1, k.value}});
        check::CheckResult res = rik83p().rules(1)->run(g, rik83p().mask(1), all);
        // Places are one less than formula numbers. Other formulas are left unchecked, as these
        // figures do break some, such as row 7's sum, 0 against 7.
        EXPECT_EQ(res.formulas[682].passed, k.f683);
        EXPECT_EQ(res.formulas[684].passed, k.f685);
        EXPECT_EQ(res.formulas[685].passed, k.f686);
    }
}

TEST(Rik83pChecks, ZerosPassWith176ToolTips) {
    check::CheckResult res = rik83p().rules(1)->run(Grid(48, 28), rik83p().mask(1));
    EXPECT_TRUE(res.correction_ok);
    std::vector<test::At> tipped;
    for (const auto& [cell, tip] : res.tooltips) {
        tipped.push_back(cell);
        EXPECT_EQ(tip, "Ожидается 0");
    }
    // Rows 1, 2, 7, 8 and 39 in every column, (41,1), and column 1 of rows 1–40.
    EXPECT_EQ(tipped, test::cells_of({{1, 2, 1, 28}, {7, 8, 1, 28}, {39, 39, 1, 28}, {41, 1}, {1, 40, 1, 1}}));
    // Five full rows give 140 cells and (41,1) one more; column 1 of rows 1–40 adds 40 - 5 = 35,
    // since five of its cells are already counted.
    EXPECT_EQ(tipped.size(), 176u);
    // A failed formula turns its cells red, so a run in which nothing fails must leave the whole
    // grid blue.
    for (int colour : res.colours) EXPECT_EQ(colour, check::colour_blue);
}

// The hidden cells of rows 41–48 are never read, never red, never tipped.
TEST(Rik83pChecks, HiddenCellsTakeNoPart) {
    Grid g(48, 28);
    for (int r = 41; r <= 48; ++r)
        for (int c = 2; c <= 28; ++c) g.at(r, c) = Figure::from_whole(9);
    // Column 1 stays at zero, so the nines are the only figures in the grid, and the mask is what
    // tells the run which cells are hidden.
    check::CheckResult res = rik83p().rules(1)->run(g, rik83p().mask(1));
    EXPECT_TRUE(res.correction_ok);
    for (int r = 41; r <= 48; ++r)
        for (int c = 2; c <= 28; ++c) {
            // The colours form one flat list, so the lookup takes the row width, 28, along with
            // the cell.
            EXPECT_EQ(res.colour(r, c, 28), check::colour_blue);
            EXPECT_EQ(res.tooltips.count({r, c}), 0u);
        }
}

}  // namespace
}  // namespace tesk
