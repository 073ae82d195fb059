// The engine's lower-limit kind: unnumbered formulas between numbered ones, its messages, its mistakes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "check/engine.h"

namespace tesk::check {
namespace {

Grid figures(std::initializer_list<std::tuple<int, int, int>> cells) {
    Grid g(2, 3);
    for (auto [r, c, v] : cells) g.at(r, c) = Figure::from_whole(v);
    return g;
}

// The numbers go on across an unnumbered block, which takes none and has no wording.
TEST(LowerLimitKind, NumbersGoOnAcrossIt) {
    Rules rules({cmp("1", "", "(1,1) >= (2,1)"), lower_limits("r=1..2; c=2..3", "(r,c)", {0, 5, 10}, "Таблица"),
                 cmp("2", "", "(1,2) >= (2,2)")},
                2, 3);
    EXPECT_EQ(rules.formula_count(), 2);
    auto words = rules.wordings("1");
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].first, 1);
    EXPECT_EQ(words[1].first, 2);

    Messages messages{{1, "первая"}, {2, "вторая"}};
    auto res = rules.run(figures({{1, 2, 4}, {2, 1, 1}, {2, 2, 5}, {2, 3, 9}}), CellMask(2, 3), &messages);
    std::vector<std::pair<int, bool>> outcomes;
    for (const auto& o : res.formulas) outcomes.emplace_back(o.number, o.passed);
    EXPECT_EQ(outcomes, (std::vector<std::pair<int, bool>>{
                            {1, false}, {0, false}, {0, true}, {0, true}, {0, false}, {2, false}}));
    ASSERT_EQ(res.protocol.size(), 4u);
    EXPECT_EQ(res.protocol[0].cmust, "первая");
    EXPECT_EQ(res.protocol[1].cmust, "Таблица строка 01 графа 04\n >= 5");
    EXPECT_EQ(res.protocol[1].cis, "4>=5");
    EXPECT_EQ(res.protocol[2].cmust, "Таблица строка 02 графа 05\n >= 10");
    EXPECT_EQ(res.protocol[2].cis, "9>=10");
    EXPECT_EQ(res.protocol[3].cmust, "вторая");
    // Only the failing cells of the limits turn red, and no tool tip is set.
    EXPECT_EQ(res.colour(1, 2, 3), colour_red);
    EXPECT_EQ(res.colour(2, 3, 3), colour_red);
    EXPECT_EQ(res.colour(1, 3, 3), colour_blue);
    EXPECT_TRUE(res.tooltips.empty());
}

// An on-screen run lists nothing; fractions compare exactly and show rounded.
TEST(LowerLimitKind, ExactComparison) {
    Rules rules({lower_limits("c=1..3", "(1,c)", {0, 5, 10}, "Т")}, 2, 3);
    Grid g(2, 3);
    g.at(1, 2) = *Figure::parse("4.99");
    g.at(1, 3) = *Figure::parse("10.00");
    auto screen = rules.run(g, CellMask(2, 3));
    EXPECT_FALSE(screen.correction_ok);
    EXPECT_TRUE(screen.protocol.empty());
    Messages none;
    auto printed = rules.run(g, CellMask(2, 3), &none);
    ASSERT_EQ(printed.protocol.size(), 1u);
    EXPECT_EQ(printed.protocol[0].cis, "5>=5");
}

TEST(LowerLimitKind, MistakesInATableAreCaught) {
    Block numbered = lower_limits("c=1..2", "(1,c)", {1, 2}, "Т");
    numbered.numbers = "1-2";
    EXPECT_THROW(Rules({numbered}, 2, 3), std::invalid_argument);
    EXPECT_THROW(Rules({lower_limits("c=1..3", "(1,c)", {1, 2}, "Т")}, 2, 3), std::invalid_argument);
    EXPECT_THROW(Rules({lower_limits("c=1..2", "(1,c) + (2,c)", {1, 2}, "Т")}, 2, 3), std::invalid_argument);
    EXPECT_THROW(Rules({lower_limits("c=1..2", "(1..2,c)", {1, 2}, "Т")}, 2, 3), std::invalid_argument);
    EXPECT_NO_THROW(Rules({lower_limits("c=1..2", "(1,c)", {1, 2}, "Т")}, 2, 3));
}

}  // namespace
}  // namespace tesk::check
