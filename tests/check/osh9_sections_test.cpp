// ОШ-9: the check formulas of its three sections against the form's worked examples, every family at
// its bounds, the tool tips a run leaves, and section 2 as the column families of section 1.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "check_cases.h"
#include "editor/primary_def.h"
#include "forms/primary_editors_list.h"
#include "numbering_cases.h"

namespace tesk {
namespace {

using test::At;
using test::Case;
using test::Span;
using test::terms;

// The tests take rules, mask and grid sizes from this one editor, found by its key without a null
// check, so the key has to be registered.
const PrimaryEditor& osh9() { return *find_primary_editor("osh9"); }

// The head rows of the groups of section 1; section 2 has each one row higher.
const int heads_01[] = {3,  8,  14, 17, 32, 40, 42, 44, 47,  56,  58,  61,
                        64, 66, 84, 87, 92, 96, 98, 102, 106, 115, 136, 147};

// The head rows of a section in column c, `lower` rows up from those of section 1.
std::vector<Span> heads(int c, int lower = 0) {
    // Without the second argument the rows are those of section 1. With lower = 1 row 3 becomes 2
    // and row 147 becomes 146, the places of the same heads in section 2.
    std::vector<Span> v;
    for (int h : heads_01) v.emplace_back(h - lower, c);
    return v;
}
// The first list is a copy, so calls can be nested to join several lists without changing their
// sources.
std::vector<Span> with(std::vector<Span> a, const std::vector<Span>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void expect_section(int n, const std::vector<Case>& cases) {
    ASSERT_NE(osh9().rules(n), nullptr) << "section " << n;
    test::expect_rule_cases("ОШ-9 раздел " + std::to_string(n), *osh9().rules(n), osh9().mask(n), cases);
}

TEST(Osh9Section01, EveryFamilyAtItsBounds) {
    // Formulas 1 to 147 are the row sums. Group i of 23, counted from 0, takes 148+7i for column 1
    // and the next six numbers for columns 2 to 7, so head 40, the sixth, starts at 183. Formulas
    // 309 to 315 add the 24 heads into row 2, and 316 to 322 bound row 2 by row 1. Row 147 is a
    // head without members: it counts in the grand total but has no group formula. In the case of
    // rows 40 and 41 the fives in rows 1 and 2 keep the totals true.
    expect_section(1, {
        {"zeros pass", {}, {}, {}, {},
         {{{1, 1}, "Ожидается 0"}, {{147, 1}, "Ожидается 0"}, {{3, 7}, "Ожидается 0"}, {{2, 7}, "Ожидается 0"}}},
        {"formula 1, the total of row 1", {{1, 1, "5"}, {1, 2, "2"}}, {1}, {"5=2+0+0+0+0+0=2"}, {{1, 1, 1, 7}},
         {{{1, 1}, "Ожидается 2"}}},
        {"formula 147 and the last term of the grand total", {{147, 2, "3"}}, {147, 310},
         {"0=3+0+0+0+0+0=3", "0=" + terms(24, {{24, "3"}}) + "=3"}, with({{147, 147, 1, 7}, {2, 2}}, heads(2)),
         {{{147, 1}, "Ожидается 3"}, {{2, 2}, "Ожидается 3"}}},
        // The head's tool tip is that of its group, the later formula, not that of its row.
        {"formulas 148 and 154, the first group in its first and last column", {{7, 1, "1"}, {7, 7, "1"}},
         {148, 154}, {"0=0+0+0+1=1", "0=0+0+0+1=1"}, {{3, 7, 1, 1}, {3, 7, 7, 7}},
         {{{3, 1}, "Ожидается 1"}, {{3, 7}, "Ожидается 1"}, {{7, 1}, "Ожидается 1"}}},
        {"one wrong member breaks its row and its group", {{5, 2, "1"}}, {5, 149},
         {"0=1+0+0+0+0+0=1", "0=0+1+0+0=1"}, {{5, 5, 1, 7}, {3, 7, 2, 2}},
         {{{5, 1}, "Ожидается 1"}, {{3, 2}, "Ожидается 1"}}},
        {"a group of one member writes it twice", {{40, 1, "5"}, {40, 2, "5"}, {41, 1, "3"}, {41, 2, "3"},
                                                   {2, 1, "5"}, {2, 2, "5"}, {1, 1, "5"}, {1, 2, "5"}},
         {183, 184}, {"5=3=3", "5=3=3"}, {{40, 41, 1, 2}}, {{{40, 1}, "Ожидается 3"}, {{2, 1}, "Ожидается 5"}}},
        {"formulas 267 and 273, the last group of one member", {{97, 1, "1"}, {97, 7, "1"}}, {267, 273},
         {"0=1=1", "0=1=1"}, {{96, 97, 1, 1}, {96, 97, 7, 7}}, {}},
        {"formula 295, the group of twenty members", {{135, 1, "1"}, {135, 2, "1"}}, {295, 296},
         {"0=" + terms(20, {{20, "1"}}) + "=1", "0=" + terms(20, {{20, "1"}}) + "=1"}, {{115, 135, 1, 2}}, {}},
        {"formulas 302 and 308, the last group", {{146, 1, "2"}, {146, 7, "2"}}, {302, 308},
         {"0=" + terms(10, {{10, "2"}}) + "=2", "0=" + terms(10, {{10, "2"}}) + "=2"},
         {{136, 146, 1, 1}, {136, 146, 7, 7}}, {}},
        {"the grand total and row 1 at their first and last columns", {{2, 1, "1"}, {2, 7, "1"}},
         {309, 315, 316, 322}, {"1=" + terms(24) + "=0", "1=" + terms(24) + "=0", "0>=1", "0>=1"},
         with(with({{1, 2, 1, 1}, {1, 2, 7, 7}}, heads(1)), heads(7)), {{{2, 1}, "Ожидается 0"}}},
        {"row 1 below row 2 in columns 3 and 5 only",
         {{147, 3, "1"}, {147, 5, "1"}, {147, 1, "2"}, {2, 3, "1"}, {2, 5, "1"}, {2, 1, "2"}, {1, 1, "2"},
          {1, 2, "2"}},
         {318, 320}, {"0>=1", "0>=1"}, {{1, 2, 3, 3}, {1, 2, 5, 5}}, {}},
    });
}

TEST(Osh9Section02, EveryFormulaOfItsTable) {
    // The fractions show that the sum is not built from rounded terms: 1.4+1.4 is 2.8, which fails
    // against 3 though the text reads 3=1+1=3. A negative term keeps its own sign after the plus,
    // 3+-1=2. Row 1 holds 8=3+4+1, the sum of the three heads as entered, so formula 24 passes
    // while formulas 3, 8 and 11 fail.
    expect_section(2, {
        {"zeros pass", {}, {}, {}, {}, {{{1, 1}, "Ожидается 0"}, {{2, 1}, "Ожидается 0"}, {{135, 1}, "Ожидается 0"}}},
        {"formula 1", {{6, 1, "1"}}, {1}, {"0=0+0+0+1=1"}, {{2, 6, 1, 1}}, {{{2, 1}, "Ожидается 1"}}},
        {"only row 40 differs from row 39", {{39, 1, "5"}, {40, 1, "3"}, {1, 1, "5"}}, {6}, {"5=3=3"},
         {{39, 40, 1, 1}}, {{{39, 1}, "Ожидается 3"}, {{1, 1}, "Ожидается 5"}}},
        {"formula 23", {{145, 1, "2"}}, {23}, {"0=" + terms(10, {{10, "2"}}) + "=2"}, {{135, 145, 1, 1}}, {}},
        {"every group holds but row 1", {{146, 1, "4"}}, {24}, {"0=" + terms(24, {{24, "4"}}) + "=4"},
         with({{1, 1}}, heads(1, 1)), {{{1, 1}, "Ожидается 4"}}},
        {"fractions and figures below zero, each rounded by itself",
         {{13, 1, "3"}, {14, 1, "1.4"}, {15, 1, "1.4"}, {43, 1, "4"}, {44, 1, "-2"}, {45, 1, "7"}, {57, 1, "1"},
          {58, 1, "3"}, {59, 1, "-1"}, {1, 1, "8"}},
         {3, 8, 11}, {"3=1+1=3", "4=-2+7=5", "1=3+-1=2"}, {{13, 15, 1, 1}, {43, 45, 1, 1}, {57, 59, 1, 1}},
         {{{13, 1}, "Ожидается 3"}, {{43, 1}, "Ожидается 5"}}},
    });
}

TEST(Osh9Section03, EveryFormulaOfItsTable) {
    // Rounding touches the text alone and goes away from zero on both sides: 2.5 prints as 3, 1.5
    // as 2 and -2.5 as -3.
    expect_section(3, {
        {"zeros pass", {}, {}, {}, {}, {{{1, 1}, "Ожидается 0"}, {{2, 1}, "Ожидается 0"}}},
        {"row 2 is formula 2", {{2, 7, "1"}}, {2}, {"0=0+0+0+0+0+1=1"}, {{2, 2, 1, 7}}, {{{2, 1}, "Ожидается 1"}}},
        {"halves are rounded away from zero", {{1, 1, "2.5"}, {1, 2, "1.5"}, {2, 1, "-2.5"}}, {1, 2},
         {"3=2+0+0+0+0+0=2", "-3=0+0+0+0+0+0=0"}, {{1, 2, 1, 7}}, {{{1, 1}, "Ожидается 2"}}},
    });
}

// Over zeros every total of a sum formula gets a tool tip, and no other cell.
TEST(Osh9Sections, ToolTipsOfARunOverZeros) {
    std::set<At> s1, s2, s3;
    for (int r = 1; r <= 147; ++r) s1.emplace(r, 1);
    // Head 147 is left out because it has no members to add; its cell in column 1 is already in
    // the set as a row total. With 23 heads over six further columns and row 2 below, section 1
    // has 147+138+6=291 tipped cells.
    for (int h : heads_01)
        for (int c = 1; c <= 7 && h != 147; ++c) s1.emplace(h, c);
    for (int c = 1; c <= 7; ++c) s1.emplace(2, c);
    s2.emplace(1, 1);
    for (int h : heads_01)
        if (h != 147) s2.emplace(h - 1, 1);
    s3 = {{1, 1}, {2, 1}};
    const std::set<At>* expected[] = {&s1, &s2, &s3};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // The grid is left as constructed, without a single figure entered, and is sized from the
        // editor so that it fits the section's rules and mask.
        check::CheckResult res = osh9().rules(n)->run(Grid(osh9().rows(n), osh9().cols(n)), osh9().mask(n));
        EXPECT_TRUE(res.correction_ok);
        std::set<At> tipped;
        for (const auto& [cell, tip] : res.tooltips) {
            tipped.insert(cell);
            EXPECT_EQ(tip, "Ожидается 0");
        }
        EXPECT_EQ(tipped, *expected[n - 1]);
    }
    EXPECT_EQ(osh9().rules(1)->formula_count(), 322);
    EXPECT_EQ(osh9().rules(2)->formula_count(), 24);
    EXPECT_EQ(osh9().rules(3)->formula_count(), 2);
}

// Section 2's formulas are section 1's column families in column 1 with every
// row one lower, family for family; section 3's are section 1's row totals.
TEST(Osh9Sections, SectionTwoMirrorsTheColumnFamiliesOfSectionOne) {
    auto worded = [](int n) {
        std::map<int, std::string> by_number;
        for (auto& [k, w] : osh9().rules(n)->wordings("")) by_number[k] = test::cell_notation(w);
        return by_number;
    };
    const auto s1 = worded(1), s2 = worded(2), s3 = worded(3);
    // These assertions stop the test before the at() calls below, which would throw on a missing
    // number.
    ASSERT_EQ(s1.size(), 322u);
    ASSERT_EQ(s2.size(), 24u);
    static const std::regex cell("\\((\\d+),1\\)");
    // Families 2 to 25 are the 23 groups and the grand total. Family k starts at 147+7(k-2)+1, so
    // k = 2 gives 148 and k = 25 gives 309; the matching formula of section 2 is k-1.
    for (int k = 2; k <= 25; ++k) {
        // The wording must stay in a named string, since the regex iterator and `last` point into
        // it throughout the loop.
        const std::string first_column = s1.at(147 + 7 * (k - 2) + 1);
        std::string lowered;
        auto last = first_column.cbegin();
        for (std::sregex_iterator it(first_column.begin(), first_column.end(), cell), end; it != end; ++it) {
            // The text between two cells is copied as it stands and only the row number is
            // rewritten, so "(3,1) = (4,1)" becomes "(2,1) = (3,1)".
            lowered.append(last, (*it)[0].first);
            lowered += "(" + std::to_string(std::stoi((*it)[1]) - 1) + ",1)";
            last = (*it)[0].second;
        }
        // The loop copies up to the last cell it finds; whatever follows that cell is added here.
        lowered.append(last, first_column.cend());
        EXPECT_EQ(s2.at(k - 1), lowered) << "family " << k;
        for (int c = 2; c <= 7; ++c) {
            // Matching the comma and the closing bracket with the 1 limits the change to column
            // numbers; a row number that contains a 1 stays as it is.
            std::string in_c = std::regex_replace(first_column, std::regex(",1\\)"), "," + std::to_string(c) + ")");
            EXPECT_EQ(s1.at(147 + 7 * (k - 2) + c), in_c) << "family " << k << " column " << c;
        }
    }
    EXPECT_EQ(s3.at(1), s1.at(1));
    EXPECT_EQ(s3.at(2), s1.at(2));
    EXPECT_EQ(s1.at(316), "(1,1) >= (2,1)");
    EXPECT_EQ(s1.at(322), "(1,7) >= (2,7)");
    // The 26 characters reach just into the third head, enough to show that the sum runs over the
    // heads 3, 8 and on, not over neighbouring rows.
    EXPECT_EQ(s1.at(309).substr(0, 26), "(2,1) = (3,1) + (8,1) + (1");
}

}  // namespace
}  // namespace tesk
