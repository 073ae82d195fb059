// The one-decimal values text of a sum: every figure rounded half away from zero to one decimal,
// the tool tip still the whole number.
#include <gtest/gtest.h>

#include "check/engine.h"
#include "check/rules.h"

namespace tesk::check {
namespace {

TEST(OneDecimalText, EveryFigureRoundedHalfAwayFromZero) {
    Rules rules({one_decimal(sum("1", "", "(1,1) = (2,1) + (3,1)"))}, 3, 1);
    struct Case {
        const char* total;
        const char* a;
        const char* b;
        const char* text;
        const char* tip;
    } cases[] = {
        {"10", "4", "5", "10.0=4.0+5.0=9.0", "Ожидается 9"},
        {"3", "1.4", "1.4", "3.0=1.4+1.4=2.8", "Ожидается 3"},
        {"1", "1.45", "0.04", "1.0=1.5+0.0=1.5", "Ожидается 1"},
        {"0", "0.05", "1.25", "0.0=0.1+1.3=1.3", "Ожидается 1"},
        {"-0.05", "0", "0", "-0.1=0.0+0.0=0.0", "Ожидается 0"},
        {"0", "9999999999999.99", "0", "0.0=10000000000000.0+0.0=10000000000000.0", "Ожидается 1.0000E+13"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        Grid g(3, 1);
        g.at(1, 1) = *Figure::parse(k.total);
        g.at(2, 1) = *Figure::parse(k.a);
        g.at(3, 1) = *Figure::parse(k.b);
        CheckResult res = rules.run(g, CellMask(3, 1));
        ASSERT_EQ(res.formulas.size(), 1u);
        EXPECT_FALSE(res.formulas[0].passed);
        EXPECT_EQ(res.formulas[0].values_text, k.text);
        EXPECT_EQ(res.tooltips.at({1, 1}), k.tip);
    }
}

}  // namespace
}  // namespace tesk::check
