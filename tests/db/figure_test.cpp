/*
 * Checks that Figure adds decimals exactly in hundredths, accepts only text it can hold without
 * loss, rounds halves away from zero and writes two decimals that parse back to the same value.
 */
#include <gtest/gtest.h>

#include "db/figure.h"

using tesk::Figure;

namespace {

// Dereferences the parse result unchecked, so `s` must be text that `parse` accepts.
Figure F(const char* s) { return *Figure::parse(s); }

TEST(Figure, SumsAreExact) {
    EXPECT_EQ(F("0.10") + F("0.20"), F("0.30"));
    Figure total;
    // A thousand additions of 0.01 would show the drift of binary fractions.
    for (int i = 0; i < 1000; ++i) total += F("0.01");
    EXPECT_EQ(total, F("10"));
    EXPECT_LT(F("-0.01"), Figure());
}

TEST(Figure, ParsesAndRejects) {
    // `nullopt` marks text to be refused. Blank text counts as 0, and "1.230" passes because its
    // third decimal is zero, while "1.234" would lose a digit.
    struct Case { const char* text; std::optional<long long> hundredths; } cases[] = {
        {"", 0},          {"  ", 0},        {"123", 12300},   {"-4.5", -450},   {"+7,25", 725},
        {" 0.10 ", 10},   {".5", 50},       {"5.", 500},      {"1.230", 123},   {"9999999999999.99", 999999999999999},
        {"-9999999999999.99", -999999999999999},
        {"10000000000000", std::nullopt},   {"1.234", std::nullopt}, {"abc", std::nullopt},
        {"1 2", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"1e5", std::nullopt},
    };
    for (const auto& c : cases) {
        auto f = Figure::parse(c.text);
        ASSERT_EQ(f.has_value(), c.hundredths.has_value()) << c.text;
        if (f) {
            EXPECT_EQ(f->hundredths(), *c.hundredths) << c.text;
        }
    }
}

TEST(Figure, WholeTextRoundsHalfAwayFromZero) {
    // The largest figure rounds up to 10000000000000, a number `parse` itself refuses.
    struct Case { const char* text; const char* whole; } cases[] = {
        {"2.49", "2"}, {"2.50", "3"}, {"-2.50", "-3"}, {"-2.49", "-2"}, {"0.5", "1"},
        {"-0.5", "-1"}, {"0", "0"}, {"9999999999999.99", "10000000000000"}, {"45", "45"},
    };
    for (const auto& c : cases) EXPECT_EQ(F(c.text).whole_text(), c.whole) << c.text;
}

TEST(Figure, TwoDecimalTextRoundTrips) {
    for (const char* s : {"9999999999999.99", "-0.05", "1234.50", "0.00"}) EXPECT_EQ(F(s).text2(), s);
    EXPECT_EQ(*Figure::parse(F("-9999999999999.99").text2()), F("-9999999999999.99"));
}

}  // namespace
