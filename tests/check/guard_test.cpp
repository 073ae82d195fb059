// Guarded formulas, which run only where the window has every cell they name, and formulas that
// share the number of the one before them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "check/engine.h"
#include "check/stack.h"

namespace tesk::check {
namespace {

Figure F(long long whole) { return Figure::from_whole(whole); }

// A section of 3 rows by 2 columns whose table was written for a larger page.
Table larger_page() {
    return {
        guarded(sum("1-2", "c=1..2", "(5,c) = (1..4,c)")),  // the total row 5 is not there
        guarded(sum("3", "", "(3,1) <= (1..9,2)")),        // the range stops at row 3
        guarded(cmp("4", "", "(1,1) >= (1,7)")),            // column 7 is not there
        guarded(cmp("5", "", "(1,1) >= (2,1)")),
    };
}

TEST(Guard, AFormulaNamingACellTheWindowLacksHoldsUnderItsNumber) {
    Rules rules(larger_page(), 3, 2);
    EXPECT_EQ(rules.formula_count(), 5);
    Grid g(3, 2);
    g.at(1, 1) = F(1);
    g.at(2, 1) = F(4);   // formula 5 fails
    g.at(3, 1) = F(10);  // formula 3: 10 <= 2 + 3 + 0 fails
    g.at(1, 2) = F(2);
    g.at(2, 2) = F(3);
    Messages all{{1, "m1"}, {2, "m2"}, {3, "m3"}, {4, "m4"}, {5, "m5"}};
    RunOptions printed;
    printed.messages = &all;
    printed.texts = Texts::All;
    CheckResult res = rules.run(g, CellMask(3, 2), printed);

    ASSERT_EQ(res.formulas.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(res.formulas[static_cast<std::size_t>(i)].number, i + 1);
    for (int i : {0, 1, 3}) {
        EXPECT_TRUE(res.formulas[static_cast<std::size_t>(i)].passed) << i + 1;
        EXPECT_EQ(res.formulas[static_cast<std::size_t>(i)].values_text, "") << i + 1;
    }
    EXPECT_FALSE(res.formulas[2].passed);
    EXPECT_EQ(res.formulas[2].values_text, "10<=2+3+0=5");
    EXPECT_FALSE(res.formulas[4].passed);
    EXPECT_FALSE(res.correction_ok);
    // Only the present formulas paint and take a tool tip.
    EXPECT_EQ(res.colour(3, 1, 2), colour_red);
    EXPECT_EQ(res.colour(1, 2, 2), colour_red);
    EXPECT_EQ(res.colour(1, 1, 2), colour_red);  // formula 5
    ASSERT_EQ(res.tooltips.size(), 1u);
    EXPECT_EQ(res.tooltips.at({3, 1}), "Ожидается 5");
    ASSERT_EQ(res.protocol.size(), 2u);
    EXPECT_EQ(res.protocol[0].cmust, "m3");
    EXPECT_EQ(res.protocol[1].cmust, "m5");
    // Their wordings name the cells as the table does.
    auto words = rules.wordings("1");
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(words[0].second, "Раздел 1: стр. 5 гр. 3 = стр. 1 гр. 3 + стр. 2 гр. 3 + стр. 3 гр. 3");
    EXPECT_EQ(words[3].second, "Раздел 1: стр. 1 гр. 3 >= стр. 1 гр. 9");
}

TEST(Guard, WithoutTheGuardACellOutsideIsAFaultOfTheTable) {
    EXPECT_THROW(Rules({cmp("1", "", "(1,1) >= (1,7)")}, 3, 2), std::invalid_argument);
    EXPECT_THROW(Rules({sum("1", "", "(3,1) <= (1..9,2)")}, 3, 2), std::invalid_argument);
    Stack stack({{1, {2, 1}}, {2, {2, 2}}});
    EXPECT_THROW(Rules({cmp("1", "", "s01:(1,1) >= s09:(1,1)")}, stack), std::invalid_argument);
}

// Across a document: a missing section, a column past a section's width; a
// range over a missing section is empty.
TEST(Guard, AcrossSectionsOnlyTheFormulasThatFindTheirCellsRun) {
    Stack stack({{1, {2, 1}}, {2, {2, 2}}});
    Rules rules({guarded(cmp("1", "", "s01:(1,1) = s02:(1,2)")),
                 guarded(cmp("2", "", "s01:(1,2) = s02:(1,1)")),
                 guarded(cmp("3", "", "s02:(2,2) >= s09:(1,1)")),
                 guarded(sum("4", "", "s01:(2,1) <= s02:(1..5,2) + s09:(1..3,1)"))},
                stack);
    Document doc{{1, Grid(2, 1)}, {2, Grid(2, 2)}};
    doc[1].at(1, 1) = F(3);
    doc[1].at(2, 1) = F(9);
    doc[2].at(1, 2) = F(4);
    doc[2].at(2, 2) = F(1);
    Messages all{{1, "m1"}, {2, "m2"}, {3, "m3"}, {4, "m4"}};
    RunOptions printed;
    printed.messages = &all;
    CheckResult res = rules.run(stack.grid(doc), CellMask(stack.rows(), stack.cols()), printed);
    ASSERT_EQ(res.formulas.size(), 4u);
    EXPECT_FALSE(res.formulas[0].passed);
    EXPECT_EQ(res.formulas[0].values_text, "3=4");
    EXPECT_TRUE(res.formulas[1].passed);
    EXPECT_TRUE(res.formulas[2].passed);
    EXPECT_FALSE(res.formulas[3].passed);
    EXPECT_EQ(res.formulas[3].values_text, "9<=4+1=5");
    ASSERT_EQ(res.protocol.size(), 2u);
    EXPECT_EQ(res.protocol[1].cmust, "m4");
    // Section 2, row 2, column 2 turns red by formula 4 alone, not by formula 3.
    EXPECT_EQ(res.colour(2 + 2, 2, stack.cols()), colour_red);
    EXPECT_EQ(res.colour(2 + 1, 1, stack.cols()), colour_blue);
}

// A section the window has no page for: every formula holds and nothing is read.
TEST(Guard, ATableOfASectionWithoutAPageRunsOverNoCells) {
    Rules rules({guarded(cmp("1-2", "r=3..4", "(r,1) >= (r+1,1)"))}, 0, 0);
    CheckResult res = rules.run(Grid(0, 0), CellMask(0, 0));
    ASSERT_EQ(res.formulas.size(), 2u);
    EXPECT_TRUE(res.correction_ok);
    EXPECT_TRUE(res.colours.empty());
    EXPECT_TRUE(res.tooltips.empty());
}

// 1 2 2 3: the third formula takes number 2 again; each number is worded once.
TEST(SharedNumbers, AFormulaTakesTheNumberBeforeItAgain) {
    Rules rules({cmp("1", "", "(1,1) >= (2,1)"), cmp("2", "", "(2,1) >= (3,1)"),
                 number_again(cmp("2", "r=3..4", "(r,1) >= 0")), cmp("3", "", "(1,1) >= 0")},
                4, 1);
    EXPECT_EQ(rules.formula_count(), 3);
    Grid g(4, 1);
    g.at(3, 1) = F(-1);
    g.at(4, 1) = F(-2);
    Messages all{{1, "m1"}, {2, "m2"}, {3, "m3"}};
    CheckResult res = rules.run(g, CellMask(4, 1), &all);
    std::vector<int> numbers;
    for (const Outcome& o : res.formulas) numbers.push_back(o.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 2, 2, 3}));
    // Row 2's formula 2 (0 >= -1) holds; rows 3 and 4 fail under the same number.
    ASSERT_EQ(res.protocol.size(), 2u);
    EXPECT_EQ(res.protocol[0].cmust, "m2");
    EXPECT_EQ(res.protocol[0].cis, "-1>=0");
    EXPECT_EQ(res.protocol[1].cmust, "m2");
    EXPECT_EQ(res.protocol[1].cis, "-2>=0");
    auto words = rules.wordings("1");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[1].second, "Раздел 1: стр. 2 гр. 3 >= стр. 3 гр. 3");
    // A block that claims another number than the one before it is refused.
    EXPECT_THROW(Rules({cmp("1", "", "(1,1) >= 0"), number_again(cmp("2", "", "(2,1) >= 0"))}, 4, 1),
                 std::invalid_argument);
}

}  // namespace
}  // namespace tesk::check
