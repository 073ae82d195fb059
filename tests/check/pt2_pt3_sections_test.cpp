// Vocational forms 2 and 3: the formulas against the forms' worked examples,
// single formulas by number, tool tips of a full run, and the numbers that
// are counted without a formula.
#include <gtest/gtest.h>

#include <set>

#include "check/section.h"
#include "check_cases.h"
#include "vocational_cases.h"

namespace tesk {
namespace {

using test::Case;
using test::Cell;
using test::Span;
using test::expect_cases;
using test::expect_spots;
using test::expect_tooltip_cells;

// Checks the rules of the vocational section editors in three ways: worked examples with their
// failing numbers, values texts, red cells and tool tips; single formulas picked by number; and
// direct runs that show which numbers are counted but not evaluated. Figures are row, column and
// value, and cells not given are zero. A span is first row, last row, first column, last column.
// Some formulas depend on the place, which the helpers take as a last, optional argument.
const std::string plots = " участков - их площадь кв. м. ";

// Row 1 the column sums, column 2 the row sums, plots with their area in every row.
const std::vector<Cell> pt2_section_01_consistent{{1, 1, "3"},  {2, 1, "1"},  {3, 1, "2"},   {1, 2, "150"},
                                                  {1, 3, "100"}, {1, 4, "50"}, {2, 2, "50"},  {2, 3, "50"},
                                                  {3, 2, "100"}, {3, 3, "50"}, {3, 4, "50"}};

// Checks 19 and 20 hold only for the first place: there row 1 must have plots and their area.
TEST(Pt2Section01, WorkedExamplesInEveryPlace) {
    const std::string no_plots = "0 - Не указано кол-во земельных участков";
    const std::string no_area = "0 - Не указана площадь земельных участков";
    // Row 1 is left at zero on purpose: formula 1 then gives 0=4, and formula 15 finds 4 plots
    // with no area in row 3.
    const std::vector<Cell> plots_only{{3, 1, "4"}};
    // The 250 is repeated in column 3 and in row 1, so every sum holds and only the missing plots
    // fail: formula 13 for row 1 and formula 15 for row 3.
    const std::vector<Cell> area_only{{3, 2, "250"}, {3, 3, "250"}, {1, 2, "250"}, {1, 3, "250"}};
    for (const std::string place : {"2", "3"}) {
        SCOPED_TRACE("place " + place);
        expect_cases("pt2sv01", {
            {"a section of zeros passes", {}, {}, {}, {}, {{{1, 1}, "Ожидается 0"}, {{6, 2}, "Ожидается 0"}}},
            {"a consistent section passes", pt2_section_01_consistent, {}, {}, {}, {{{1, 2}, "Ожидается 150"}}},
            {"plots without their area", plots_only, {1, 15}, {"0=0+4+0+0+0=4", "4" + plots + "0"},
             {{1, 6, 1, 1}, {3, 3, 2, 2}}, {}},
            {"an area without plots", area_only, {13, 15}, {"0" + plots + "250", "0" + plots + "250"},
             {{1, 1, 1, 2}, {3, 3, 1, 2}}, {{{3, 2}, "Ожидается 250"}}},
        }, place);
    }
    // Formulas 19 and 20 read the stored row 1, not the expected totals, so the 4 plots in row 3
    // do not satisfy 19. With the area figures 20 passes, because (1,2) holds 250, and 19 still
    // fails.
    expect_cases("pt2sv01", {
        {"a section of zeros lacks plots and area", {}, {19, 20}, {no_plots, no_area}, {{1, 1, 1, 2}},
         {{{1, 1}, "Ожидается 0"}}},
        {"a consistent section passes", pt2_section_01_consistent, {}, {}, {}, {}},
        {"plots without their area", plots_only, {1, 15, 19, 20}, {"0=0+4+0+0+0=4", "4" + plots + "0", no_plots, no_area},
         {{1, 6, 1, 1}, {3, 3, 2, 2}, {1, 1, 2, 2}}, {}},
        {"an area without plots", area_only, {13, 15, 19}, {"0" + plots + "250", "0" + plots + "250", no_plots},
         {{1, 1, 1, 2}, {3, 3, 1, 2}}, {}},
    }, "1");
}

TEST(Pt2Section02, WorkedExamples) {
    // Closed cells still take part here. The 5 in (3,11) enters the sum of formula 21 but is not
    // printed as a term, so the text reads 0+0+0+0=5; in formula 26 no term is printed and only
    // the sum 2 is left. Formula 1 adds rows 2, 4 and 5 and skips row 3, so in the last case
    // 3=0+0+3 holds and only the pairs 42 and 46 fail.
    expect_cases("pt2sv02", {
        {"a section of zeros passes", {}, {}, {}, {}, {}},
        {"plots of row 1 without their area", {{1, 1, "3"}}, {1, 42}, {"3=0+0+0=0", "3" + plots + "0"},
         {{1, 2, 1, 1}, {4, 5, 1, 1}, {1, 1, 2, 2}}, {}},
        // Row 3 has no plots pair: its number 44 stays unused.
        {"a figure under the closed r3c1", {{3, 1, "5"}}, {29}, {"0>=5"}, {{2, 3, 1, 1}}, {}},
        {"the closed r3c11 counts in the sum, not in the text", {{3, 11, "5"}}, {21, 39}, {"0=0+0+0+0=5", "0>=5"},
         {{3, 3, 2, 2}, {3, 3, 7, 11}, {2, 2, 11, 11}}, {{{3, 2}, "Ожидается 5"}}},
        {"row 3 with no visible term", {{3, 12, "2"}}, {26, 40}, {"0>=2", "0>=2"}, {{3, 3, 11, 13}, {2, 2, 12, 12}},
         {{{3, 11}, "Ожидается 2"}}},
        {"plots of rows 1 and 5 without their area", {{5, 1, "3"}, {1, 1, "3"}}, {42, 46},
         {"3" + plots + "0", "3" + plots + "0"}, {{1, 1, 1, 2}, {5, 5, 1, 2}}, {}},
    });
}

TEST(Pt2Section03, WorkedExamples) {
    // The paired counts pass when both are zero and fail when both are negative, as formula 53
    // shows with -1 and -1, so testing that the two signs agree would not be enough. Formula 5 has
    // the later row on its larger side: (32,1) must be at least (31,1), and 1>=2 fails.
    expect_cases("pt2sv03", {
        {"a section of zeros passes", {}, {}, {}, {}, {}},
        {"equal figures pass", {{1, 1, "7"}, {2, 1, "7"}, {3, 1, "7"}}, {}, {}, {}, {}},
        {"(2,1) below (3,1)", {{1, 1, "1"}, {2, 1, "10"}, {3, 1, "12"}}, {1}, {"10>=12"}, {{2, 3, 1, 1}}, {}},
        {"places without dormitories", {{2, 1, "40"}, {2, 2, "40"}}, {45, 46},
         {"0 общежитий  в них мест 40", "0 общежитий  в них мест 40"}, {{1, 2, 1, 2}}, {}},
        {"r32 against r31", {{31, 1, "2"}, {32, 1, "1"}}, {5}, {"1>=2"}, {{31, 32, 1, 1}}, {}},
        {"row 13 like every other row", {{13, 2, "1"}}, {21}, {"0>=1"}, {{13, 13, 1, 2}}, {}},
        {"two stored negative figures fail their pair", {{33, 1, "-1"}, {34, 1, "-1"}}, {41, 42, 53},
         {"-1>=0", "-1>=0", "-1 учреждений в аварийном состянии  в них зданий -1"}, {{33, 34, 1, 2}}, {}},
    });
}

TEST(Pt2Section04, WorkedExamples) {
    const std::string lan = " ЭВМ в составе LAN / Число учр-ний имеющих ЭВМ в составе LAN ";
    // The ones in (10,1) and (11,1) supply the institutions that formulas 50 and 49 pair with the
    // computers in (3,1) and (6,1); without them the first failing case would break more than
    // formula 5. The next case leaves out (11,1), so 49 alone fails.
    expect_cases("pt2sv04", {
        {"a section of zeros passes", {}, {}, {}, {}, {}},
        {"r3c2 below r6c2", {{3, 1, "5"}, {6, 1, "5"}, {3, 2, "4"}, {6, 2, "5"}, {11, 1, "1"}, {10, 1, "1"}}, {5},
         {"4>=5"}, {{3, 3, 2, 2}, {6, 6, 2, 2}}, {}},
        {"computers in a network without institutions", {{3, 1, "12"}, {6, 1, "12"}, {10, 1, "1"}}, {49},
         {"12" + lan + "0"}, {{6, 6, 1, 1}, {11, 11, 1, 1}}, {}},
        {"(13,1) below (16,1)", {{13, 1, "3"}, {16, 1, "4"}}, {18}, {"3>=4"}, {{13, 13, 1, 1}, {16, 16, 1, 1}}, {}},
        {"a figure under the closed r9c2", {{9, 1, "5"}, {9, 2, "7"}}, {25}, {"5>=7"}, {{9, 9, 1, 2}}, {}},
    });
}

TEST(Pt2Section05, WorkedExamples) {
    // Rows 3 and 7 repeat the subtotals of rows 2 and 6, so formulas 2 and 3 hold and the error
    // stays in the one formula meant. Row 11 is a comparison with row 6 and does not enter the
    // expected 3.
    expect_cases("pt2sv05", {
        {"a section of zeros passes", {}, {}, {}, {}, {{{1, 1}, "Ожидается 0"}}},
        {"row 1 of 10 over 4 and 5", {{1, 1, "10"}, {2, 1, "4"}, {3, 1, "4"}, {6, 1, "5"}, {7, 1, "5"}}, {1},
         {"10=4+5=9"}, {{1, 2, 1, 1}, {6, 6, 1, 1}}, {{{1, 1}, "Ожидается 9"}}},
        {"row 11 above row 6", {{1, 1, "3"}, {6, 1, "3"}, {7, 1, "3"}, {11, 1, "4"}}, {4}, {"3>=4"},
         {{6, 6, 1, 1}, {11, 11, 1, 1}}, {{{6, 1}, "Ожидается 3"}}},
    });
}

TEST(Pt2Section06, WorkedExamples) {
    const std::vector<Cell> rows{{1, 1, "10"}, {2, 1, "3"},  {3, 1, "3"}, {6, 1, "3"},
                                 {7, 1, "3"},  {13, 1, "2"}, {14, 1, "2"}, {17, 1, "1"}};
    std::vector<Cell> nine = rows;
    // Relies on (1,1) being the first element of the list above; inserting a cell before it would
    // change another figure and leave the total at 10.
    nine[0].value = "9";
    // Row 1 adds rows 2, 6, 13 and 17, here 3+3+2+1=9. Formula 11 compares row 26 with row 2 in
    // column 1 only, so the 9 in (26,2) passes although (2,2) is zero.
    expect_cases("pt2sv06", {
        {"a section of zeros passes", {}, {}, {}, {}, {}},
        {"row 1 of 10 over 9", rows, {1}, {"10=3+3+2+1=9"}, {{1, 2, 1, 1}, {6, 6, 1, 1}, {13, 13, 1, 1}, {17, 17, 1, 1}},
         {{{1, 1}, "Ожидается 9"}}},
        {"row 1 of 9 passes", nine, {}, {}, {}, {{{1, 1}, "Ожидается 9"}}},
        {"r18c2 over empty rows", {{18, 2, "5"}}, {10}, {"5=0+0+0+0=0"}, {{18, 22, 2, 2}}, {}},
        {"r26c1 above r2c1", {{26, 1, "1"}}, {11}, {"0>=1"}, {{2, 2, 1, 1}, {26, 26, 1, 1}}, {}},
        {"rows 23-25 fail nothing", {{23, 1, "4"}, {24, 1, "4"}, {25, 1, "4"}, {23, 2, "4"}, {26, 2, "9"}}, {}, {}, {},
         {}},
    });
}

TEST(Pt3Section01, WorkedExamples) {
    // One figure can fail several formulas: the 1 in (8,7) is missing from the total in (1,7), has
    // no parts below it in formula 69, and exceeds (8,2) in formula 154. A comparison can give a
    // tip too: the 6 expected in (4,2) is the right side of formula 213. The last two cases repeat
    // the 1 in the totals above, so those sums hold while column 2 stays zero.
    expect_cases("pt3sv01", {
        {"a section of zeros passes", {}, {}, {}, {}, {{{22, 1}, "Ожидается 0"}, {{21, 2}, "Ожидается 0"}}},
        {"only (4,12)", {{4, 12, "6"}}, {43, 213}, {"0=0+6+0+0+0=6", "0>=6+0+0+0=6"},
         {{2, 7, 12, 12}, {4, 4, 2, 2}, {4, 4, 14, 14}, {4, 4, 16, 17}},
         {{{2, 12}, "Ожидается 6"}, {{4, 2}, "Ожидается 6"}}},
        {"only (25,1)", {{25, 1, "3"}}, {125}, {"0=0+3=3"}, {{22, 22, 1, 1}, {24, 25, 1, 1}}, {}},
        {"only (30,1)", {{30, 1, "2"}}, {405}, {"0>=2"}, {{1, 1, 2, 2}, {30, 30, 1, 1}}, {}},
        {"figures under closed cells fail nothing", {{21, 7, "5"}, {21, 8, "5"}, {30, 5, "7"}, {35, 31, "7"}}, {}, {},
         {}, {}},
        {"(8,7) above (8,2)", {{8, 7, "1"}}, {7, 69, 154}, {"0=0+1+0=1", "1=0+0+0+0+0+0+0=0", "0>=1+0=1"},
         {{1, 2, 7, 7}, {8, 9, 7, 7}, {14, 20, 7, 7}, {8, 8, 2, 2}, {8, 8, 8, 8}}, {}},
        // Rows 1-7, 20 and 21 have no check of columns 7 and 8 against column 2.
        {"(3,7) counts only in row 2", {{3, 7, "1"}, {2, 7, "1"}, {1, 7, "1"}}, {}, {}, {}, {}},
        {"(20,7) counts only in row 1", {{20, 7, "1"}, {1, 7, "1"}}, {}, {}, {}, {}},
    });
}

TEST(VocationalSections, FormulasByNumber) {
    // Each entry names the formula, whether it passes and its values text, which is empty on a
    // pass. A cell may have two totals: for (1,2) in pt2sv02 formula 14 adds columns 3 to 6 and
    // gets 0, yet the tip says 1, from the sum over columns 7 to 11. Likewise (3,2) in pt3sv01
    // keeps the tip 5 of formula 231 while formula 212 compares it with 6. A negative area fails
    // formula 20 just as zero does.
    expect_spots({
        {"pt2sv01", {{2, 2, "100"}, {2, 3, "60"}, {2, 4, "30"}}, 8, false, "100=60+30+0+0=90",
         {{{2, 2}, "Ожидается 90"}}},
        {"pt2sv01", {{1, 1, "10"}, {2, 1, "2"}, {3, 1, "2"}, {4, 1, "2"}, {5, 1, "2"}, {6, 1, "1"}}, 1, false,
         "10=2+2+2+2+1=9"},
        {"pt2sv01", {{6, 1, "1"}, {6, 2, "1"}}, 18, true, ""},
        {"pt2sv01", {{1, 1, "2"}}, 19, true, "", {}, "1"},
        {"pt2sv01", {{1, 2, "-2"}}, 20, false, "-2 - Не указана площадь земельных участков", {}, "1"},
        {"pt2sv01", {{1, 2, "-2"}}, 20, true, "", {}, "3"},
        {"pt2sv01", {}, 19, false, "0 - Не указано кол-во земельных участков"},  // a run that names no place
        {"pt2sv02", {{5, 2, "3"}, {5, 7, "3"}}, 18, false, "3=0+0+0+0=0"},
        {"pt2sv02", {{5, 2, "3"}, {5, 3, "3"}}, 23, false, "3=0+0+0+0+0=0"},
        {"pt2sv02", {{4, 11, "1"}, {4, 12, "1"}, {4, 13, "1"}}, 27, false, "1>=1+1=2"},
        {"pt2sv02", {{3, 13, "1"}}, 41, false, "0>=1"},
        {"pt2sv02", {{4, 1, "3"}}, 45, false, "3" + plots + "0"},
        {"pt2sv02", {{1, 2, "1"}, {1, 7, "1"}}, 14, false, "1=0+0+0+0=0", {{{1, 2}, "Ожидается 1"}}},
        {"pt2sv03", {{34, 2, "1"}, {33, 2, "2"}}, 8, false, "1>=2"},
        {"pt2sv03", {{36, 2, "1"}}, 44, false, "0>=1"},
        {"pt2sv03", {{11, 2, "1"}}, 50, false, "0 библиотек  в них книг 1"},
        {"pt2sv03", {{31, 2, "1"}}, 52, false, "1 учреждений требующих кап. рем.  в них зданий 0"},
        {"pt2sv04", {{3, 3, "1"}, {17, 3, "2"}}, 15, false, "1>=2"},
        {"pt2sv04", {{10, 1, "1"}, {12, 1, "2"}}, 17, false, "1>=2"},
        {"pt2sv04", {{17, 2, "2"}, {17, 3, "3"}}, 48, false, "2>=3"},
        {"pt2sv04", {{3, 1, "7"}, {10, 1, "2"}}, 50, true, ""},
        {"pt2sv04", {{10, 1, "2"}}, 50, false, "0 Число персональных ЭВМ / Число учр-ний имеющих персональные ЭВМ 2"},
        {"pt2sv04",
         {{8, 1, "1"}},
         51,
         false,
         "1 Число персональных ЭВМ подключённых к Internet / Число учр-ний имеющих персональные ЭВМ подключённые к "
         "Internet 0"},
        {"pt2sv05", {{2, 1, "1"}, {5, 1, "2"}}, 2, false, "1=0+0+2=2"},
        {"pt2sv05", {{6, 1, "1"}, {10, 1, "2"}}, 3, false, "1=0+0+0+2=2"},
        {"pt2sv06", {{6, 2, "1"}, {12, 2, "2"}}, 6, false, "1=0+0+0+0+0+2=2"},
        {"pt2sv06", {{13, 2, "1"}}, 8, false, "1=0+0+0=0"},
        {"pt3sv01", {{9, 5, "4"}, {10, 5, "2"}, {11, 5, "1"}, {12, 5, "1"}, {13, 5, "1"}}, 98, false, "4>=2+1+1+1=5"},
        {"pt3sv01", {{8, 31, "1"}}, 93, false, "1=0+0+0+0+0+0+0=0"},
        {"pt3sv01", {{19, 2, "1"}, {19, 8, "2"}}, 165, false, "1>=0+2=2"},
        {"pt3sv01", {{3, 2, "5"}, {3, 12, "3"}, {3, 14, "2"}}, 212, true, ""},
        {"pt3sv01", {{3, 2, "5"}, {3, 12, "3"}, {3, 14, "2"}}, 231, true, "", {{{3, 2}, "Ожидается 5"}}},
        {"pt3sv01", {{3, 2, "5"}, {3, 12, "3"}, {3, 14, "2"}, {3, 16, "1"}}, 212, false, "5>=3+2+1+0=6"},
        {"pt3sv01", {{3, 2, "5"}, {3, 12, "3"}, {3, 14, "2"}, {3, 16, "1"}}, 231, true, "",
         {{{3, 2}, "Ожидается 5"}}},
        {"pt3sv01", {{6, 2, "4"}, {6, 17, "4"}}, 232, true, "", {{{6, 2}, "Ожидается 4"}}},
        {"pt3sv01", {{6, 2, "4"}, {6, 17, "4"}}, 215, true, ""},
        {"pt3sv01", {{14, 2, "1"}, {26, 1, "2"}}, 233, false, "1>=2"},
        {"pt3sv01", {{22, 1, "1"}, {23, 1, "2"}}, 234, false, "1>=2"},
        {"pt3sv01", {{28, 1, "1"}, {29, 1, "2"}}, 236, false, "1>=2"},
        {"pt3sv01", {{21, 30, "1"}, {21, 31, "2"}}, 404, false, "1>=2"},
        {"pt3sv01", {{1, 10, "1"}, {33, 1, "2"}}, 408, false, "1>=2"},
        {"pt3sv01", {{33, 1, "1"}, {35, 1, "2"}}, 410, false, "1>=2"},
        {"pt3sv01", {{21, 2, "1"}, {21, 24, "1"}}, 209, true, ""},
    });
}

TEST(VocationalSections, ToolTipsOfAFullRun) {
    expect_tooltip_cells("pt2sv01", {{1, 1, 1, 6}, {1, 6, 2, 2}});
    // The tips of column 11 come from comparisons, not totals: formula 26 for row 3 is written
    // with >= and still gives an expected value.
    expect_tooltip_cells("pt2sv02", {{1, 1, 1, 13}, {1, 5, 2, 2}, {1, 5, 11, 11}});
    // An empty list means that the section gives no tips at all.
    expect_tooltip_cells("pt2sv03", {});
    expect_tooltip_cells("pt2sv04", {});
    expect_tooltip_cells("pt2sv05", {{1, 2, 1, 1}, {6, 6, 1, 1}});
    expect_tooltip_cells("pt2sv06", {{1, 2, 1, 2}, {6, 6, 1, 2}, {13, 13, 1, 2}, {18, 18, 1, 2}});
    expect_tooltip_cells("pt3sv01", {{1, 2, 1, 31}, {8, 9, 1, 31}, {22, 22, 1, 1}, {1, 21, 2, 2}});
}

// Numbers that are counted without a formula take no outcome, no protocol row
// and no message, however the figures fall.
TEST(VocationalSections, CountedNumbersEvaluateNothing) {
    // Each set of figures satisfies every evaluated formula but would break a left-out one. In
    // pt3sv01 the ones in columns 7 and 8 add up while column 2 is zero; in pt2sv02 row 3 has an
    // area of 2 and no plots. So the run passes only if those numbers are really skipped. The
    // evaluated counts are 410-9=401 and 46-1=45.
    struct Expect {
        const char* editor;
        std::set<int> counted_only;
        int last, evaluated;
        std::vector<Cell> figures;  // what the left-out rows would fail
    } expects[] = {
        {"pt3sv01", {147, 148, 149, 150, 151, 152, 153, 166, 167}, 410, 401,
         {{1, 7, "1"}, {2, 7, "1"}, {5, 7, "1"}, {20, 8, "1"}, {1, 8, "1"}}},
        {"pt2sv02", {44}, 46, 45,
         {{3, 2, "2"}, {3, 3, "2"}, {3, 7, "2"}, {2, 2, "2"}, {2, 3, "2"}, {2, 7, "2"}, {2, 1, "1"}, {1, 1, "1"},
          {1, 2, "2"}, {1, 3, "2"}, {1, 7, "2"}}},
    };
    for (const Expect& x : expects) {
        SCOPED_TRACE(x.editor);
        const SectionEditorDef* e = find_section_editor(x.editor);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->rules().formula_count(), x.last);
        check::Messages all;
        // The left-out numbers get a message as well, so their absence from the results cannot be
        // put down to a missing text.
        for (int n = 1; n <= x.last; ++n) all[n] = "формула " + std::to_string(n);
        check::CheckResult res = e->rules().run(test::grid_for(*e, x.figures), e->mask(), &all);
        EXPECT_EQ(static_cast<int>(res.formulas.size()), x.evaluated);
        for (const auto& f : res.formulas) EXPECT_EQ(x.counted_only.count(f.number), 0u) << f.number;
        EXPECT_TRUE(res.correction_ok);
        ASSERT_EQ(res.protocol.size(), 1u);
        EXPECT_EQ(res.protocol[0].cis, "Ошибок нет");
        // The list of wordings must skip the same numbers as the run, or it would name formulas
        // that have no outcome.
        auto words = e->rules().wordings("1");
        EXPECT_EQ(static_cast<int>(words.size()), x.evaluated);
        for (const auto& [n, text] : words) EXPECT_EQ(x.counted_only.count(n), 0u) << n;
    }
}

}  // namespace
}  // namespace tesk
