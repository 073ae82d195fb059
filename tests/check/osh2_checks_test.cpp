// ОШ-2: the check formulas of sections 02 to 06 against the form's worked examples, the fixed texts
// of its zero pairs, and the three cross-section formulas over a whole document.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "check_cases.h"
#include "editor/primary_check.h"
#include "editor/primary_def.h"
#include "forms/primary_editors_list.h"

namespace tesk {
namespace {

using test::Case;
using test::Cell;

// The lookup result is dereferenced at once, so the list must already hold an editor under this
// key when a test runs.
const PrimaryEditor& osh2() { return *find_primary_editor("osh2"); }

// Each case gives the figures entered, the numbers of the formulas that must fail, their texts in
// the same order, the red cells and the tool tips. In a span of four numbers the order is first
// row, last row, first column, last column; a pair is a single cell.
void expect_section(int n, const std::vector<Case>& cases) {
    // On a null pointer this returns from the helper only, which is why the helper is void; the
    // calling test then carries on with its next statement.
    ASSERT_NE(osh2().rules(n), nullptr) << n;
    test::expect_rule_cases("ОШ-2 раздел " + std::to_string(n), *osh2().rules(n), osh2().mask(n), cases);
}

// The spaces at both ends are part of the expected text, because the tests put the two figures
// directly against it, as in "0" + assignment + "150".
const std::string assignment = " Средства на гос. задание / Расходы на оплату труда из средств на гос. задание ";
// The fund is printed to the left of this text and the headcount to the right, so 1000 with nobody
// on the staff begins with 1000 and ends with 0.
const std::string staff = " Фонд з/п списочного состава - Средняя численность списочного состава ";
const std::string part_time = " Фонд з/п внешних совместителей - Средняя численность внешних совместителей ";

TEST(Osh2Checks, SectionsAndNumbers) {
    EXPECT_EQ(osh2().rules(1), nullptr);
    struct Count {
        int section, formulas;
    } counts[] = {{2, 4}, {3, 12}, {4, 1}, {5, 4}, {6, 54}};
    // The section counts add up to 4+12+1+4+54=75, and the three cross-section formulas bring the
    // form to 78.
    int all = 0;
    for (const Count& k : counts) {
        EXPECT_EQ(osh2().rules(k.section)->formula_count(), k.formulas) << k.section;
        all += k.formulas;
    }
    EXPECT_EQ(osh2().cross().formula_count(), 3);
    EXPECT_EQ(all + 3, 78);
}

TEST(Osh2Checks, Section02) {
    // Formula 1 adds rows 2 and 6, formula 2 adds rows 3 to 5, formula 3 adds rows 7 to 10 and
    // formula 4 bounds row 11 by row 6. In the decimal case 2.4+2.4 is 4.8, so 5 fails although
    // the rounded text reads 5=2+2=5.
    expect_section(2, {
        {"zeros pass", {}, {}, {}, {},
         {{{1, 1}, "Ожидается 0"}, {{2, 1}, "Ожидается 0"}, {{6, 1}, "Ожидается 0"}}},
        // Formula 1 still takes the 5 that stands in row 2.
        {"row 2 above its rows", {{2, 1, "5"}, {3, 1, "1"}, {4, 1, "1"}, {5, 1, "2"}}, {1, 2},
         {"0=5+0=5", "5=1+1+2=4"}, {{1, 6, 1, 1}}, {{{2, 1}, "Ожидается 4"}, {{1, 1}, "Ожидается 5"}}},
        {"a decimal is compared exactly, written whole", {{1, 1, "5"}, {2, 1, "2.4"}, {6, 1, "2.4"}}, {1, 2, 3},
         {"5=2+2=5", "2=0+0+0=0", "2=0+0+0+0=0"}, {{1, 10, 1, 1}}, {{{1, 1}, "Ожидается 5"}}},
        {"formula 4", {{11, 1, "3"}}, {4}, {"0>=3"}, {{6, 1}, {11, 1}}, {}},
    });
}

TEST(Osh2Checks, Section03) {
    // Rows 3, 7 and 14 are filled so that the subtotals in rows 2, 6 and 13 hold while 1+2+3+4=10
    // is tested. The lone 150 in row 26 breaks a bound and a zero pair together; with 80 in row 2
    // and 100 in row 25 both hold.
    expect_section(3, {
        {"zeros pass", {}, {}, {}, {},
         {{{1, 1}, "Ожидается 0"}, {{1, 2}, "Ожидается 0"}, {{18, 2}, "Ожидается 0"}, {{13, 1}, "Ожидается 0"}}},
        {"formula 2 over four rows", {{1, 2, "10"}, {2, 2, "1"}, {6, 2, "2"}, {13, 2, "3"}, {17, 2, "4"},
                                      {3, 2, "1"}, {7, 2, "2"}, {14, 2, "3"}},
         {}, {}, {}, {{{1, 2}, "Ожидается 10"}}},
        {"formula 10", {{18, 2, "1"}}, {10}, {"1=0+0+0+0=0"}, {{18, 22, 2, 2}}, {}},
        {"wages without the assignment's funds", {{26, 1, "150"}}, {11, 12}, {"0>=150", "0" + assignment + "150"},
         {{2, 2, 1, 1}, {25, 26, 1, 1}}, {}},
        {"both zero or both above zero", {{25, 1, "100"}, {26, 1, "80"}, {2, 1, "80"}, {3, 1, "80"}, {1, 1, "80"}},
         {}, {}, {}, {}},
        {"the hidden column 2 of rows 23 to 26 is in no formula", {{23, 2, "5"}, {26, 2, "5"}}, {}, {}, {}, {}},
    });
}

TEST(Osh2Checks, Sections04And05) {
    expect_section(4, {
        {"a bound holds at its sum", {{1, 1, "10"}, {2, 1, "3"}, {3, 1, "3"}, {4, 1, "3"}, {5, 1, "1"}}, {}, {}, {},
         {{{1, 1}, "Ожидается 10"}}},
        {"below its sum", {{1, 1, "10"}, {2, 1, "3"}, {3, 1, "3"}, {4, 1, "3"}, {5, 1, "2"}}, {1},
         {"10>=3+3+3+2=11"}, {{1, 5, 1, 1}}, {{{1, 1}, "Ожидается 11"}}},
    });
    // Formula 3 prints 0>=2 while row 2 holds 1, which shows that row 4 is measured against row 1
    // and not against row 2.
    expect_section(5, {
        {"formulas 1 and 3", {{2, 1, "1"}, {4, 1, "2"}}, {1, 3}, {"0>=1", "0>=2"}, {{1, 2, 1, 1}, {4, 1}}, {}},
        {"formula 4", {{6, 1, "1"}}, {4}, {"0>=1"}, {{5, 6, 1, 1}}, {}},
    });
}

TEST(Osh2Checks, Section06) {
    // Column 1 funds and column 3 headcounts that agree everywhere.
    std::vector<Cell> agreeing = {{1, 1, "10"}, {4, 1, "10"}, {5, 1, "3"}, {6, 1, "3"}, {7, 1, "3"}, {8, 1, "1"},
                                  {1, 3, "4"},  {4, 3, "4"},  {5, 3, "1"}, {6, 3, "1"}, {7, 3, "1"}, {8, 3, "1"}};
    std::vector<Cell> over = agreeing;
    // Index 5 is the row 8 fund. Raising it from 1 to 2 makes the parts 3+3+3+2=11 against 10 and
    // leaves each fund paired with a headcount, so formula 29 fails alone.
    over[5] = {8, 1, "2"};
    // The staff pair of row r is formula 32+r and the part-time pair is 43+r: row 3 gives 35, row
    // 11 gives 43 and 54. The 1 in r1c4 breaks the total of column 4 but also pairs with the 5 in
    // r1c2, so formula 44 holds.
    expect_section(6, {
        {"zeros pass", {}, {}, {}, {},
         {{{1, 1}, "Ожидается 0"}, {{1, 4}, "Ожидается 0"}, {{4, 1}, "Ожидается 0"}, {{4, 4}, "Ожидается 0"}}},
        {"row 4 at its bound", agreeing, {}, {}, {}, {{{4, 1}, "Ожидается 10"}, {{4, 3}, "Ожидается 4"}}},
        {"row 4 below rows 5 to 8", over, {29}, {"10>=3+3+3+2=11"}, {{4, 8, 1, 1}}, {{{4, 1}, "Ожидается 11"}}},
        // Row 3: a fund of 1000 without a headcount; rows 1 and 2 carry it up.
        {"formula 35", {{1, 1, "1000"}, {2, 1, "1000"}, {3, 1, "1000"}, {1, 3, "7"}, {2, 3, "7"}}, {35},
         {"1000" + staff + "0"}, {{3, 1}, {3, 3}}, {}},
        {"1000 and 7 hold", {{1, 1, "1000"}, {2, 1, "1000"}, {3, 1, "1000"}, {1, 3, "7"}, {2, 3, "7"}, {3, 3, "7"}},
         {}, {}, {}, {}},
        {"formulas 3, 4, 43 and 54", {{11, 3, "2"}, {1, 2, "5"}, {11, 2, "5"}, {1, 4, "1"}}, {3, 4, 43, 54},
         {"0=0+0+0+2=2", "1=0+0+0+0=0", "0" + staff + "2", "5" + part_time + "0"},
         {{1, 3}, {2, 3}, {4, 3}, {9, 3}, {11, 3}, {1, 4}, {2, 4}, {4, 4}, {9, 4}, {11, 4}, {11, 1}, {11, 2}},
         {{{1, 3}, "Ожидается 2"}, {{1, 2}, "Ожидается 5"}}},
        {"formulas 5, 28, 35 and 53", {{3, 1, "1"}, {10, 4, "1"}}, {5, 28, 35, 53},
         {"0>=1", "0>=1", "1" + staff + "0", "0" + part_time + "1"},
         {{2, 3, 1, 1}, {9, 10, 4, 4}, {3, 3}, {10, 2}}, {}},
    });
}

// The cross-section formulas over a document: the values texts of Part's examples and their red cells.
TEST(Osh2Checks, CrossSections) {
    // Inside this test the local type hides test::Case, because a figure here also needs its
    // section number.
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, int, const char*>> figures;  // section, row, column, figure
        std::vector<std::pair<int, std::string>> failed;               // cross-section formulas
        std::vector<std::tuple<int, int, int>> red;
    };
    const std::vector<Case> cases = {
        {"formula 1 with 6 + 2 - 1 against 4 + 5",
         {{2, 6, 1, "6"}, {3, 23, 1, "2"}, {3, 24, 1, "1"}, {3, 1, 2, "4"}, {3, 18, 2, "5"}},
         {{1, "6+2-1=7=4+5=9"}},
         {{2, 6, 1}, {3, 23, 1}, {3, 24, 1}, {3, 1, 2}, {3, 18, 2}}},
        {"a negative left side", {{3, 24, 1, "5"}}, {{1, "0+0-5=-5=0+0=0"}, {3, "0+0=0>=5"}},
         {{2, 6, 1}, {3, 23, 1}, {3, 24, 1}, {3, 1, 2}, {3, 18, 2}}},
        {"formula 2", {{6, 1, 1, "3"}, {6, 1, 2, "4"}, {3, 2, 1, "2"}, {3, 2, 2, "1"}}, {{2, "2+1=3>=3+4=7"}},
         {{3, 2, 1}, {3, 2, 2}, {6, 1, 1}, {6, 1, 2}}},
    };
    const PrimaryEditor& e = osh2();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<Grid> doc;
        // Sections count from 1 and the vector from 0, so the grid of section n stands at n - 1,
        // sized for that section.
        for (int n = 1; n <= e.section_count(); ++n) doc.emplace_back(e.rows(n), e.cols(n));
        for (auto [n, r, c, v] : k.figures) doc[static_cast<std::size_t>(n - 1)].at(r, c) = *Figure::parse(v);
        DocumentCheck run;
        run_document_check(e, doc, nullptr, run, check::Texts::Failed);
        // The figures also break formulas inside the sections, such as row 6 of section 2 with no
        // rows below it, so only outcomes marked "00" are compared.
        std::vector<std::pair<int, std::string>> failed;
        for (const DocumentOutcome& o : run.formulas)
            if (o.razdel == "00" && !o.outcome.passed) failed.emplace_back(o.outcome.number, o.outcome.values_text);
        EXPECT_EQ(failed, k.failed);
        // The listed cells must be red; a red cell outside the list would not fail the test.
        for (auto [n, r, c] : k.red)
            EXPECT_EQ(run.sections[static_cast<std::size_t>(n - 1)].colour(r, c, e.cols(n)), check::colour_red)
                << n << ":" << r << "," << c;
    }
}

}  // namespace
}  // namespace tesk
