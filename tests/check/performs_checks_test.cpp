// The nine-page ОШ-5 prototype's check run over a whole document: its 63 formulas in groups 03 to 08
// and 00, the values texts (smaller side first but in section 08), the hidden (6,5) out of its column's
// total, two decimals rounded in the texts, and cross-section formula 2 in the printed run only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/document_cases.h"
#include "editor/primary_check.h"
#include "forms/primary_editors_list.h"

namespace tesk {
namespace {

using test::expect_group;
using test::Put;

// Runs one editor's whole-document check over a few figures given as section, row, column and
// value, with everything else at zero. The group cases go through expect_group; two tests call
// run_document_check directly, where a message map gives the printed run and a null pointer the
// screen run. The lookup's pointer is dereferenced at once, so the editor must be registered under
// this name.
const PrimaryEditor& performs() { return *find_primary_editor("stat.performs"); }

TEST(PerformsChecks, EveryGroupTakesItsNumbersAndAnEmptyDocumentPasses) {
    const PrimaryEditor& e = performs();
    // Indexed by section number less one; a section without formulas must give a null pointer, not
    // an empty table. The counts add up to 61, and the two cross-section formulas make 63.
    const int counts[] = {0, 0, 36, 3, 9, 2, 1, 10, 0};
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        if (counts[n - 1] == 0) {
            EXPECT_EQ(e.rules(n), nullptr);
        } else {
            ASSERT_NE(e.rules(n), nullptr);
            EXPECT_EQ(e.rules(n)->formula_count(), counts[n - 1]);
        }
    }
    EXPECT_EQ(e.cross().formula_count(), 2);

    DocumentCheck run;
    DocumentMessages m;
    // Nothing fails, so this text does not show; passing a message map is what makes cross-section
    // formula 2 count, giving 63 formulas and not 62.
    m["03"][1] = "строка 1";
    run_document_check(e, test::document(e, {}), &m, run);
    EXPECT_TRUE(run.correction_ok);
    EXPECT_EQ(run.formulas.size(), 63u);
    ASSERT_EQ(run.protocol.size(), 1u);
    EXPECT_EQ(run.protocol[0].cis, "Ошибок нет");
    const auto& s03 = run.sections[2].tooltips;
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(s03.at({r, 6}), "Ожидается 0") << r;
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(s03.at({7, c}), "Ожидается 0") << c;
    // Seven tips in column 6 and eight in row 7 share the cell (7,6), hence 7+8-1=14.
    EXPECT_EQ(s03.size(), 14u);
    EXPECT_EQ(run.sections[4].tooltips.size(), 3u);
    EXPECT_EQ(run.sections[5].tooltips.at({3, 1}), "Ожидается 0");
    EXPECT_EQ(run.sections[7].tooltips.size(), 2u);
}

TEST(PerformsChecks, Section03) {
    // In the first case formula 12 adds only rows 1 to 5 of column 5, so the 9 in (6,5) leaves the
    // expected total at 1, not 10. In the third case (7,7) and (7,8) repeat the 3 and the 4 above
    // them, so the column totals hold and only comparisons fail; formula 30 has its sum on the
    // right and is written with >=.
    expect_group(performs(), "03",
                 {{"the hidden (6,5) counts in no total and is not listed, yet turns red",
                   {{3, 1, 5, "1"}, {3, 6, 5, "9"}},
                   {1, 12},
                   {"0=0+0+1=1", "0=1+0+0+0+0=1"},
                   {{3, 1, 6}, {3, 7, 5}, {3, 6, 5}, {3, 5, 5}},
                   {{3, 6, 6}},
                   {{{3, 7, 5}, "Ожидается 1"}}},
                  {"row 7's total is formula 6, row 6's formula 7",
                   {{3, 7, 6, "1"}, {3, 6, 6, "2"}},
                   {6, 7, 13},
                   {"1=0+0+0=0", "2=0+0=0", "1=0+0+0+0+0+2=2"},
                   {{3, 7, 2}, {3, 6, 4}},
                   {{3, 6, 5}}},
                  {"comparisons written smaller side first",
                   {{3, 2, 7, "3"}, {3, 7, 7, "3"}, {3, 3, 8, "4"}, {3, 7, 8, "4"}, {3, 8, 1, "1"}, {3, 10, 1, "1"},
                    {3, 9, 1, "2"}, {3, 13, 1, "5"}, {3, 15, 1, "6"}},
                   {17, 22, 25, 29, 30, 31, 34, 36},
                   {"3<=0", "3<=0", "4<=0", "4<=0", "0>=1+1=2", "2<=1", "5<=0", "6<=0"},
                   {{3, 4, 6}, {3, 8, 1}, {3, 10, 1}, {3, 7, 4}, {3, 15, 1}}}});
}

TEST(PerformsChecks, Sections04To08) {
    expect_group(performs(), "04",
                 {{"rows 6 and 7 at most rows 4 and 5, (1,5) at most rows 2 and 3",
                   {{4, 6, 1, "3"}, {4, 7, 1, "2"}, {4, 4, 1, "1"}, {4, 5, 1, "1"}, {4, 1, 5, "1"}},
                   {1, 3},
                   {"3<=1+1=2", "1<=0+0=0"},
                   {{4, 6, 1}, {4, 4, 1}, {4, 5, 1}, {4, 1, 5}, {4, 2, 1}},
                   {{4, 7, 1}}}});
    // Formula 9 uses the 5 stored in (1,1), not the 4 its total expects. A failing total also
    // colours its zero terms, which is why (1,5) is red.
    expect_group(performs(), "05",
                 {{"column 1 the total of columns 2–5, row 1 above rows 2 and 4",
                   {{5, 1, 1, "5"}, {5, 1, 2, "2"}, {5, 1, 3, "2"}, {5, 2, 3, "3"}, {5, 2, 1, "3"}, {5, 4, 1, "6"}},
                   {1, 6, 9},
                   {"5=2+2+0+0=4", "3<=2", "6<=5"},
                   {{5, 1, 5}, {5, 2, 3}, {5, 4, 1}},
                   {{5, 3, 1}},
                   {{{5, 1, 1}, "Ожидается 4"}, {{5, 2, 1}, "Ожидается 3"}}}});
    // Formula 2 meets the stored 0 in (3,1); against the expected 2 it would hold, as 1<=2.
    expect_group(performs(), "06",
                 {{"row 3 the total of rows 1 and 2, and above row 4",
                   {{6, 1, 1, "2"}, {6, 4, 1, "1"}},
                   {1, 2},
                   {"0=2+0=2", "1<=0"},
                   {{6, 3, 1}, {6, 1, 1}, {6, 4, 1}},
                   {},
                   {{{6, 3, 1}, "Ожидается 2"}}}});
    // The comparison uses the stored decimals: 10.45<=10.40 is false although both sides print as
    // 10.
    expect_group(performs(), "07",
                 {{"two decimals, rounded in the text", {{7, 1, 1, "10.40"}, {7, 2, 1, "10.45"}}, {1}, {"10<=10"}},
                  {"equal figures hold", {{7, 1, 1, "10.45"}, {7, 2, 1, "10.45"}}, {}, {}}});
    expect_group(performs(), "08",
                 {{"the larger side first",
                   {{8, 2, 2, "1"}, {8, 1, 2, "1"}, {8, 1, 1, "1"}, {8, 3, 1, "4"}},
                   {1, 4},
                   {"1=0+4+0+0+0+0+0=4", "0>=1"},
                   {{8, 1, 1}, {8, 8, 1}, {8, 2, 1}, {8, 2, 2}},
                   {{8, 1, 2}},
                   {{{8, 1, 2}, "Ожидается 1"}}}});
}

// Cross-section formula 2 runs in the printed check only: on screen a mismatch
// leaves both cells blue and the run passed.
TEST(PerformsChecks, AcrossSectionsFormula2InThePrintedRunOnly) {
    // The 5 is repeated in the totals of row 1, column 2 and row 7, so section 03's own formulas
    // hold and only the comparison with the zero in section 05 fails.
    const std::vector<Put> only_formula_2 = {{3, 1, 2, "5"}, {3, 1, 6, "5"}, {3, 7, 2, "5"}, {3, 7, 6, "5"}};
    expect_group(performs(), "00",
                 {{"section 05 against section 04",
                   {{4, 4, 1, "1"}, {4, 5, 1, "2"}},
                   {1},
                   {"0=1+2=3"},
                   {{5, 3, 1}, {4, 4, 1}, {4, 5, 1}}},
                  {"section 03 against section 05: not on screen", only_formula_2, {}, {}, {}, {{3, 7, 6}, {5, 1, 1}}}});
    DocumentCheck on_screen, printed;
    run_document_check(performs(), test::document(performs(), only_formula_2), nullptr, on_screen);
    DocumentMessages m;
    m["00"][2] = "Всего учащихся равно числу учащихся на начало года";
    run_document_check(performs(), test::document(performs(), only_formula_2), &m, printed);
    EXPECT_TRUE(on_screen.correction_ok);
    EXPECT_EQ(on_screen.sections[2].colour(7, 6, 8), check::colour_blue);
    EXPECT_EQ(on_screen.sections[4].colour(1, 1, 5), check::colour_blue);
    EXPECT_EQ(on_screen.formulas.size(), 62u);
    EXPECT_EQ(on_screen.formulas.back().razdel, "00");
    EXPECT_EQ(on_screen.formulas.back().outcome.number, 1);
    EXPECT_FALSE(printed.correction_ok);
    EXPECT_EQ(printed.sections[2].colour(7, 6, 8), check::colour_red);
    EXPECT_EQ(printed.sections[4].colour(1, 1, 5), check::colour_red);
    EXPECT_EQ(printed.sections[2].colour(1, 6, 8), check::colour_blue);
    EXPECT_EQ(printed.formulas.size(), 63u);
    ASSERT_EQ(printed.protocol.size(), 1u);
    EXPECT_EQ(printed.protocol[0].cmust, "Всего учащихся равно числу учащихся на начало года");
    EXPECT_EQ(printed.protocol[0].cis, "5=0");

    // Both texts of the protocol are cut at 100 characters.
    m["00"][2] = std::string(150, 'x');
    // The result object is used again: row 0 must hold the new text, so a run has to replace the
    // earlier protocol and not append to it.
    run_document_check(performs(), test::document(performs(), only_formula_2), &m, printed);
    EXPECT_EQ(printed.protocol.at(0).cmust, std::string(100, 'x'));
}

}  // namespace
}  // namespace tesk
