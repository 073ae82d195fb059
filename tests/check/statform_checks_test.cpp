// The seventeen-page ОШ-1 prototype's check run over a whole document: its 153 formulas in groups 04,
// 14, 15, 16, 17 and 00, their values texts ("7<5" for a >= b), the hidden cells left out of the column
// totals, the tool tips, and the protocol's widths.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "check/document_cases.h"
#include "check/numbering_cases.h"
#include "editor/primary_check.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"

namespace tesk {
namespace {

using test::Cell3;
using test::expect_group;
using test::GroupCase;
using test::Put;

// The lookup result is dereferenced unchecked, so an editor must be registered under exactly this
// name.
const PrimaryEditor& statform() { return *find_primary_editor("stat.statform"); }

// Writes the zero terms of a long sum: zeros_after(3) gives "+0+0+0". "0=1" + zeros_after(14) +
// "=1" is thus a total of 0 against fifteen terms that add up to 1.
std::string zeros_after(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "+0";
    return s;
}

// Formula n of a group reads as its table gives it.
std::map<int, std::string> formulas_of(const check::Rules& rules) {
    // Keyed by formula number for the callers' lookups: operator[] on a number without a formula
    // yields an empty string, so a test reports a difference instead of stopping.
    std::map<int, std::string> m;
    for (auto& [n, w] : rules.wordings("", [](int s) { return std::to_string(s); })) m[n] = test::cell_notation(w);
    return m;
}

TEST(StatformChecks, EveryGroupTakesItsNumbers) {
    const PrimaryEditor& e = statform();
    // 83 + 12 + 3 + 10 + 28 = 136 formulas within sections; the 17 across sections bring them to
    // the 153 outcomes expected of a whole run below.
    const std::map<int, int> counts = {{4, 83}, {14, 12}, {15, 3}, {16, 10}, {17, 28}};
    for (int n = 1; n <= 17; ++n) {
        auto it = counts.find(n);
        if (it == counts.end()) {
            // A section without formulas has no rules object at all, so code that walks the
            // sections must test the pointer first.
            EXPECT_EQ(e.rules(n), nullptr) << n;
            continue;
        }
        ASSERT_NE(e.rules(n), nullptr) << n;
        EXPECT_EQ(e.rules(n)->formula_count(), it->second) << n;
    }
    EXPECT_EQ(e.cross().formula_count(), 17);

    // The numbers picked lie at the ends of runs. Column 3 against column 2 is formula 6 + row,
    // from 7 for row 1 to 24 for row 18; column 4 then starts at 25, and column 5 ends at 42 + 18
    // = 60. Messages are looked up by these numbers, so a formula put in between would shift the
    // wording of those after it.
    auto s04 = formulas_of(*e.rules(4));
    EXPECT_EQ(s04[6], "(18,6) = (1,6) + (2,6) + (3,6) + (4,6) + (5,6) + (6,6) + (7,6) + (8,6) + (9,6) + (10,6) + "
                      "(11,6) + (12,6) + (13,6) + (14,6) + (15,6) + (16,6) + (17,6)");
    EXPECT_EQ(s04[7], "(1,3) <= (1,2)");
    EXPECT_EQ(s04[24], "(18,3) <= (18,2)");
    EXPECT_EQ(s04[25], "(1,4) <= (1,2)");
    EXPECT_EQ(s04[60], "(18,5) <= (18,2)");
    EXPECT_EQ(s04[78], "(18,6) <= (18,2)");
    EXPECT_EQ(s04[80], "(22,1) <= (21,1)");
    EXPECT_EQ(s04[83], "(25,1) <= (18,2)");
    auto s14 = formulas_of(*e.rules(14));
    EXPECT_EQ(s14[6], "(6,2) <= (6,1)");
    EXPECT_EQ(s14[7], "(1,4) <= (1,3)");
    auto s17 = formulas_of(*e.rules(17));
    EXPECT_EQ(s17[8], "(1,8) >= (2,8) + (3,8) + (4,8) + (5,8) + (6,8)");
    EXPECT_EQ(s17[18], "(10,4) = (10,1) + (10,2) + (10,3)");
    EXPECT_EQ(s17[19], "(1,8) = (1,5) + (1,6) + (1,7)");
    auto cross = formulas_of(e.cross());
    EXPECT_EQ(cross[9], "разд. 1 (1,6) = разд. 4 (10,2) + разд. 4 (11,2) + разд. 4 (12,2) + разд. 4 (13,2) + "
                        "разд. 4 (14,2)");
    EXPECT_EQ(cross[13], "разд. 4 (18,2) = разд. 5 (15,1)");
    EXPECT_EQ(cross[17], "разд. 4 (18,1) <= разд. 16 (4,2) + разд. 16 (4,4) + разд. 16 (4,6) + разд. 16 (4,8)");
}

// In the second case column 4 has 17 rows less the hidden rows 1 and 4, so fifteen terms, of which
// row 2 gives 1 against a stored total of 0. The hidden 3s still exceed the zeros of column 2,
// which fails formulas 24 + 1 = 25 and 24 + 4 = 28.
TEST(StatformChecks, Section04) {
    // A figure is section, row, column and value. Row 18 holds the column totals, so the first
    // case repeats its 5 and 7 there; otherwise the totals of columns 2 and 3 would fail too and
    // hide what the case is about.
    expect_group(statform(), "04",
                 {
                     {"row 3: 5 against 7 fails, smaller side first",
                      {{4, 3, 2, "5"}, {4, 3, 3, "7"}, {4, 18, 2, "5"}, {4, 18, 3, "7"}},
                      {9, 24},
                      {"7<5", "7<5"},
                      {{4, 3, 2}, {4, 3, 3}, {4, 18, 2}, {4, 18, 3}},
                      {{4, 3, 4}}},
                     {"the hidden (1,4) and (4,4): out of the total of column 4 and its text, still compared",
                      {{4, 1, 4, "3"}, {4, 4, 4, "3"}, {4, 2, 4, "1"}, {4, 2, 2, "1"}, {4, 18, 2, "1"}},
                      {4, 25, 28},
                      {"0=1" + zeros_after(14) + "=1", "3<0", "3<0"},
                      {{4, 18, 4}, {4, 1, 4}, {4, 4, 4}, {4, 17, 4}, {4, 1, 2}},
                      {{4, 3, 2}, {4, 18, 3}},
                      {{{4, 18, 4}, "Ожидается 1"}}},
                     {"a total that holds has its tool tip", {{4, 1, 4, "3"}}, {25}, {"3<0"}, {}, {},
                      {{{4, 18, 4}, "Ожидается 0"}, {{4, 18, 1}, "Ожидается 0"}}},
                     {"rows 21 and 22 under row 18",
                      {{4, 21, 1, "2"}, {4, 22, 1, "3"}},
                      {79, 80},
                      {"2<0", "3<2"},
                      {{4, 18, 2}, {4, 21, 1}, {4, 22, 1}}},
                     {"row 25", {{4, 25, 1, "1"}}, {83}, {"1<0"}, {{4, 25, 1}, {4, 18, 2}}},
                 });
}

TEST(StatformChecks, Sections14To17) {
    expect_group(statform(), "14",
                 {{"column 1 bounds column 2, column 3 column 4",
                   {{14, 2, 1, "4"}, {14, 2, 2, "5"}, {14, 6, 3, "1"}, {14, 6, 4, "2"}},
                   {2, 12},
                   {"5<4", "2<1"},
                   {{14, 2, 1}, {14, 2, 2}, {14, 6, 3}, {14, 6, 4}},
                   {{14, 6, 1}}}});
    // In the first case 4 + 6 = 10 holds only because row 7 stays out; its 4 would make 14. In the
    // second the hidden 7 and 2 of column 1 drop out of both sum and text, which leaves 13 - 2 =
    // 11 terms, all 0, against the stored 1.
    expect_group(statform(), "15",
                 {{"column 2 adds rows 2–6 and 8–15, not row 7",
                   {{15, 1, 2, "10"}, {15, 7, 2, "4"}, {15, 2, 2, "4"}, {15, 6, 2, "6"}},
                   {},
                   {},
                   {},
                   {{15, 1, 2}},
                   {{{15, 1, 2}, "Ожидается 10"}}},
                  {"hidden figures count for nothing, are listed nowhere, yet turn red",
                   {{15, 1, 1, "1"}, {15, 5, 1, "7"}, {15, 8, 1, "2"}, {15, 3, 3, "5"}},
                   {1},
                   {"1=0" + zeros_after(10) + "=0"},
                   {{15, 1, 1}, {15, 2, 1}, {15, 5, 1}, {15, 8, 1}, {15, 15, 1}},
                   {{15, 7, 1}, {15, 3, 3}, {15, 1, 3}},
                   {{{15, 1, 1}, "Ожидается 0"}, {{15, 1, 3}, "Ожидается 0"}}}});
    // Rows 1 and 4 of section 16 hold 1 … 8: row 4 is the total of rows 1–3.
    static const char* const v[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    // A base that passes: row 1 equals row 4 while rows 2 and 3 are 0, and (5,1) is 0. Each case
    // below copies it and adds one figure, so just one formula fails: 20 against 1+3+5+7 = 16, or
    // 5 against 5+0+1 = 6.
    std::vector<Put> s16;
    for (int c = 1; c <= 8; ++c) {
        s16.push_back({16, 1, c, v[c - 1]});
        s16.push_back({16, 4, c, v[c - 1]});
    }
    std::vector<Put> too_many = s16;
    too_many.push_back({16, 5, 1, "20"});
    std::vector<Put> unbalanced = s16;
    unbalanced.push_back({16, 3, 5, "1"});
    expect_group(statform(), "16",
                 {{"(5,1) above the odd columns of row 4",
                   too_many,
                   {1},
                   {"20<=1+3+5+7=16"},
                   {{16, 5, 1}, {16, 4, 1}, {16, 4, 3}, {16, 4, 5}, {16, 4, 7}},
                   {{16, 4, 2}, {16, 1, 1}},
                   {{{16, 4, 1}, "Ожидается 1"}}},
                  {"row 4 the total of rows 1–3",
                   unbalanced,
                   {7},
                   {"5=5+0+1=6"},
                   {{16, 4, 5}, {16, 1, 5}, {16, 3, 5}},
                   {{16, 5, 1}},
                   {{{16, 4, 5}, "Ожидается 6"}}}});
    // The figures of column 4 keep the row totals right while column 2 is overrun, 1 against 1 +
    // 1. In the second case rows 1 and 3 are equal, so row 1 still covers the rows below it and
    // only 4+3+1 = 8 against 9 fails, in formulas 18 + 1 and 18 + 3.
    expect_group(statform(), "17",
                 {{"row 1 below rows 2–6",
                   {{17, 1, 2, "1"}, {17, 2, 2, "1"}, {17, 3, 2, "1"}, {17, 1, 4, "1"}, {17, 2, 4, "1"},
                    {17, 3, 4, "1"}},
                   {2, 4},
                   {"1>=1+1+0+0+0=2", "1>=1+1+0+0+0=2"},
                   {{17, 1, 2}, {17, 6, 2}, {17, 1, 4}}},
                  {"column 8 the total of columns 5–7",
                   {{17, 1, 5, "4"}, {17, 1, 6, "3"}, {17, 1, 7, "1"}, {17, 1, 8, "9"}, {17, 3, 5, "4"},
                    {17, 3, 6, "3"}, {17, 3, 7, "1"}, {17, 3, 8, "9"}},
                   {19, 21},
                   {"9=4+3+1=8", "9=4+3+1=8"},
                   {{17, 1, 8}, {17, 1, 5}, {17, 3, 7}},
                   {{17, 2, 8}},
                   {{{17, 1, 8}, "Ожидается 8"}, {{17, 3, 8}, "Ожидается 8"}, {{17, 2, 4}, "Ожидается 0"}}}});
}

TEST(StatformChecks, AcrossSections) {
    // One planted figure can break several formulas, and each case lists them all in number order:
    // the 3 in (18,2) of section 04 is compared with section 01, giving "0=3", and with section
    // 05, giving "3=2". In the fourth case the odd columns of section 16 give 1+1 = 2 for formula
    // 16, while the even ones give 0 for formula 17.
    expect_group(statform(), "00",
                 {{"section 04 against 05 is written section 04 first",
                   {{4, 18, 2, "3"}, {5, 15, 1, "2"}},
                   {11, 13},
                   {"0=3", "3=2"},
                   {{1, 1, 8}, {4, 18, 2}, {5, 15, 1}}},
                  {"sums of section 04 against section 01",
                   {{1, 2, 2, "7"}, {4, 3, 2, "2"}, {4, 4, 2, "3"}, {1, 1, 6, "1"}, {1, 1, 7, "1"}},
                   {3, 9, 10},
                   {"7=2+3=5", "1=0+0+0+0+0=0", "1=0+0+0=0"},
                   {{1, 2, 2}, {4, 3, 2}, {4, 4, 2}, {1, 1, 6}, {4, 14, 2}, {4, 17, 2}},
                   {{4, 18, 3}, {1, 1, 5}},
                   {{{1, 1, 6}, "Ожидается 0"}}},
                  {"section 03 at most column 1 of rows 1–9 of section 04, with its tool tip",
                   {{3, 1, 1, "5"}, {4, 9, 1, "2"}},
                   {12},
                   {"5<=0+0+0+0+0+0+0+0+2=2"},
                   {{3, 1, 1}, {4, 1, 1}, {4, 9, 1}},
                   {{4, 1, 2}},
                   {{{3, 1, 1}, "Ожидается 2"}}},
                  {"row 18 of section 04 against row 4 of section 16",
                   {{4, 18, 1, "5"}, {16, 4, 1, "1"}, {16, 4, 3, "1"}},
                   {16, 17},
                   {"5<=1+1+0+0=2", "5<=0+0+0+0=0"},
                   {{4, 18, 1}, {16, 4, 1}, {16, 4, 8}}},
                  {"section 05 row 15 against section 04",
                   {{5, 15, 3, "1"}, {4, 18, 4, "2"}},
                   {14, 15},
                   {"2=0", "1=0+0+0=0"}}});
}

DocumentMessages every_message() {
    DocumentMessages m;
    // 83 is the count of the largest group; in the smaller ones the numbers past their last
    // formula match nothing.
    for (const char* razdel : {"04", "14", "15", "16", "17", "00"})
        for (int n = 1; n <= 83; ++n) m[razdel][n] = std::string("ф") + razdel + "." + std::to_string(n);
    return m;
}

TEST(StatformChecks, APassingDocumentAndTheProtocolsWidths) {
    DocumentCheck run;
    const DocumentMessages m = every_message();
    run_document_check(statform(), test::document(statform(), {}), &m, run);
    EXPECT_TRUE(run.correction_ok);
    EXPECT_EQ(run.formulas.size(), 153u);
    ASSERT_EQ(run.protocol.size(), 1u);
    EXPECT_EQ(run.protocol[0].cmust, "По всем формулам коррекции");
    EXPECT_EQ(run.protocol[0].cis, "Ошибок нет");
    for (int n = 1; n <= 17; ++n)
        for (int colour : run.sections[static_cast<std::size_t>(n - 1)].colours) EXPECT_EQ(colour, check::colour_blue);

    // The message is cut at 130 characters, the figures at 100.
    std::vector<Put> large;
    // The first total of section 15 now reads 0 against eleven terms of ten digits. "0=" with the
    // terms and their ten plus signs is already 2 + 110 + 10 = 122 characters, well past the limit
    // of 100.
    for (int r = 2; r <= 15; ++r) large.push_back({15, r, 1, "1234567890"});
    DocumentMessages long_message = m;
    long_message["15"][1] = std::string(300, 'x');
    // The same result object is used again: the run must drop the earlier closing row, or
    // protocol[0] would not be the failure of section 15.
    run_document_check(statform(), test::document(statform(), large), &long_message, run);
    ASSERT_FALSE(run.protocol.empty());
    EXPECT_EQ(run.protocol[0].cmust, std::string(130, 'x'));
    EXPECT_EQ(run.protocol[0].cis.size(), 100u);
    EXPECT_EQ(run.protocol[0].cis.substr(0, 13), "0=1234567890+");
}

}  // namespace
}  // namespace tesk
