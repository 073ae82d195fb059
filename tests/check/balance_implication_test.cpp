// The balance and the implication kinds of the check engine: their relation,
// red cells, tool tips, values texts, wordings and the shapes they refuse.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "check/engine.h"

namespace tesk::check {
namespace {

Grid column(std::vector<int> values) {
    Grid g(static_cast<int>(values.size()), 1);
    // Grid rows count from 1, so values[0] lands in (1,1).
    for (std::size_t i = 0; i < values.size(); ++i) g.at(static_cast<int>(i) + 1, 1) = Figure::from_whole(values[i]);
    return g;
}

// The last argument of colour is the number of columns, 1 for the grids that column makes.
std::vector<int> red_rows(const CheckResult& res, int rows) {
    std::vector<int> out;
    for (int r = 1; r <= rows; ++r)
        if (res.colour(r, 1, 1) == colour_red) out.push_back(r);
    return out;
}

TEST(BalanceKind, TotalAgainstACellLessOthers) {
    // Row 5 is row 1 less rows 2-3 and row 4; row 6 takes part in nothing.
    Rules r({balance("1", "", "(5,1) = (1,1) - (2..3,1) - (4,1)")}, 6, 1);
    // The text gathers all cells taken away in one bracket, though the formula has two minus
    // terms: 10 less 1, 2 and 3 reads 10-(1+2+3)=4. The result may fall below zero, as in
    // 1-(2+0+0)=-1, and a negative cell taken away raises it, as in 0-(-2+0+0)=2.
    struct Case {
        std::vector<int> figures;
        bool passed;
        const char* text;
        const char* tip;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, true, "0=0-(0+0+0)=0", "Ожидается 0"},
        {{10, 1, 2, 3, 4, 9}, true, "4=10-(1+2+3)=4", "Ожидается 4"},
        {{10, 1, 2, 3, 5, 0}, false, "5=10-(1+2+3)=4", "Ожидается 4"},
        {{1, 2, 0, 0, 0, 0}, false, "0=1-(2+0+0)=-1", "Ожидается -1"},
        {{0, -2, 0, 0, 2, 0}, true, "2=0-(-2+0+0)=2", "Ожидается 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto res = r.run(column(c.figures), CellMask(6, 1), RunOptions{.texts = Texts::All});
        ASSERT_EQ(res.formulas.size(), 1u);
        EXPECT_EQ(res.formulas[0].passed, c.passed);
        EXPECT_EQ(res.formulas[0].values_text, c.text);
        // The tip sits on the total alone and gives the computed value, whether or not the formula
        // holds.
        EXPECT_EQ(res.tooltips.at({5, 1}), c.tip);
        EXPECT_EQ(res.tooltips.size(), 1u);
        // A failure reddens each cell the formula reads, the total included; row 6 is outside it
        // and stays out of the list.
        EXPECT_EQ(red_rows(res, 6), c.passed ? std::vector<int>{} : std::vector<int>({1, 2, 3, 4, 5}));
    }
    // The wording spells out the range 2..3 cell by cell, and grid column 1 is printed as column
    // 3.
    EXPECT_EQ(r.wordings("1").front().second, "Раздел 1: стр. 5 гр. 3 = стр. 1 гр. 3 - стр. 2 гр. 3 - стр. 3 гр. 3 - "
                                              "стр. 4 гр. 3");
}

TEST(BalanceKind, HiddenCellsCountAndShow) {
    // A balance lists every cell it takes away, shown or not.
    CellMask mask(3, 1);
    // The hidden row still counts: 5 - 4 = 1, and 0 is below that. Were it skipped, the text would
    // lack the 4 and row 2 would not be red.
    mask.hide(2, 1);
    Rules r({balance("1", "", "(3,1) >= (1,1) - (2,1)")}, 3, 1);
    auto res = r.run(column({5, 4, 0}), mask);
    EXPECT_FALSE(res.formulas[0].passed);
    EXPECT_EQ(res.formulas[0].values_text, "0>=5-(4)=1");
    EXPECT_EQ(red_rows(res, 3), (std::vector<int>{1, 2, 3}));
}

TEST(BalanceKind, ShapesItRefuses) {
    const char* refused[] = {
        "(3,1) = (1,1) + (2,1)",          // nothing taken away
        "(3,1) = (1,1)",                  // nothing taken away
        "(3,1) = - (1,1) - (2,1)",        // the first cell taken away
        "(3,1) = (1,1) - (2,1) + (4,1)",  // a cell added after the first
        "(3,1) = (1..2,1) - (4,1)",       // more than one cell first
        "(3,1) + (4,1) = (1,1) - (2,1)",  // two totals
    };
    for (const char* formula : refused) {
        try {
            // The refusal must come from the constructor, before any run. Four rows are given so
            // that (4,1) exists and the shape alone is at fault.
            Rules r({balance("1", "", formula)}, 4, 1);
            ADD_FAILURE() << "accepted: " << formula;
        } catch (const std::invalid_argument& e) {
            // The message must name the kind, which tells this refusal from some other
            // invalid_argument.
            EXPECT_NE(std::string(e.what()).find("balance"), std::string::npos) << e.what();
        }
    }
}

TEST(ImplicationKind, TheFirstMayNotBeZeroWhileTheSecondIsAboveZero) {
    const std::string first = "Число учреждений = ", between = " / Число зданий = ";
    // c=1..2 makes one formula for each column, numbered 1 and 2. The cases fill column 2 only, so
    // formula 1 sees zeros and passes.
    Rules r({implies("1-2", "c=1..2", "(1,c) & (2,c)", first, between)}, 3, 2);
    // Only a first figure of exactly 0 with a second above 0 fails: (0, 1) does, while (0, -1) and
    // (-1, 1) pass.
    struct Case {
        int a, b;
        bool passed;
    } cases[] = {
        {0, 0, true}, {2, 0, true}, {2, 5, true}, {0, 1, false}, {0, -1, true}, {-1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        Grid g(3, 2);
        g.at(1, 2) = Figure::from_whole(c.a);
        g.at(2, 2) = Figure::from_whole(c.b);
        g.at(3, 2) = Figure::from_whole(7);  // no part of the formula
        Messages messages{{2, "нет зданий без учреждений"}};
        auto res = r.run(g, CellMask(3, 2), RunOptions{.messages = &messages, .texts = Texts::All});
        ASSERT_EQ(res.formulas.size(), 2u);
        EXPECT_TRUE(res.formulas[0].passed);
        EXPECT_EQ(res.formulas[1].number, 2);
        EXPECT_EQ(res.formulas[1].passed, c.passed);
        const std::string text = first + std::to_string(c.a) + between + std::to_string(c.b);
        EXPECT_EQ(res.formulas[1].values_text, text);
        // Unlike a balance, an implication leaves no tool tip, even when it fails.
        EXPECT_TRUE(res.tooltips.empty());
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(res.colour(row, 2, 2), !c.passed && row < 3 ? colour_red : colour_blue) << row;
        ASSERT_EQ(res.protocol.size(), 1u);
        // A pass leaves the single row that says there are no errors; a failure leaves one row
        // with the values text.
        EXPECT_EQ(res.protocol[0].cis, c.passed ? "Ошибок нет" : text);
    }
    EXPECT_EQ(r.wordings("1").back().second,
              "Раздел 1: если стр. 2 гр. 4 больше 0, то стр. 1 гр. 4 не равна 0");
}

}  // namespace
}  // namespace tesk
