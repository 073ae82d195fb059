// 103-РИК sections 1 and 2: the formulas against the form's worked examples,
// the numbering at the edges of the skipped rows, the closed cells of section 2.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "check/section.h"
#include "check_cases.h"

namespace tesk {
namespace {

using test::At;
using test::Case;
using test::Cell;
using test::Span;
using test::cells_of;
using test::expect_cases;

// "t1+t2+…+tn" with every term 0 but those given by their place (from 1).
std::string terms(int n, const std::map<int, std::string>& given) {
    // A place outside 1 to n in `given` is dropped without notice, and n of 0 gives an empty
    // string. The values go in as text, so they must already be written the way the check shows
    // them: terms(3, {{2, "5"}}) is "0+5+0".
    std::string s;
    for (int i = 1; i <= n; ++i) {
        auto it = given.find(i);
        s += (i > 1 ? "+" : "") + (it == given.end() ? std::string("0") : it->second);
    }
    return s;
}

// The balance of row 40 with the given rows' values: "1-2+3-…", the first
// sign left out. `signs` has one sign per row of the balance.
std::string balance(const std::string& signs, const std::map<int, std::string>& given) {
    // Builds the right side alone; the callers put "0=" before it and the result, such as "=-10",
    // after it. The result is typed by hand, so a changed value in `given` needs a changed result
    // too.
    std::string s;
    for (std::size_t i = 0; i < signs.size(); ++i) {
        // The keys are places in `signs`, not row numbers of the form. In the columns without rows
        // 6 and 39 the two part ways after place 5: row 7 is place 6 and row 16 is place 11, which
        // is why R16 of 10 is passed as {11, "10"}.
        auto it = given.find(static_cast<int>(i) + 1);
        // A leading "+" is dropped, but a leading "-" would be kept, since it changes the value of
        // the first term.
        if (i > 0 || signs[i] == '-') s += signs[i];
        s += it == given.end() ? std::string("0") : it->second;
    }
    return s;
}
// Rows 1–11, 16 and 39 in columns 4 and 12; the same without rows 6 and 39 in the other columns.
const std::string signs_4_12 = "+-+-+++-+-+--";
// Eleven signs for rows 1–5, 7–11 and 16. The string must be as long as the list of rows, because
// its length sets the number of terms that `balance` writes.
const std::string signs_other = "+-+-++-+-+-";

// Gives one value to whole spans of cells, after the cells passed in `more`. `more` is taken by
// value, so the caller's list stays as it is. The spans and `more` should not name the same cell:
// the twelve subtrahends are filled with 1, while R6 and R31 come in separately.
std::vector<Cell> fill(const std::vector<Span>& spans, const char* value, std::vector<Cell> more = {}) {
    for (At a : cells_of(spans)) more.push_back({a.first, a.second, value});
    return more;
}

// Section 1 formula 3 lists rows 7–11, 13, 20 and 26–31; formula 5 the same without 31.
const std::vector<Span> rows_of_3{{6, 11, 1, 1}, {13, 13, 1, 1}, {20, 20, 1, 1}, {26, 31, 1, 1}};

// A case lists its name, the figures as {row, column, value}, the numbers of the failing formulas,
// their values texts in the same order, the red cells as {first row, last row, first column, last
// column}, and tool tips. Numbers and texts must stay in step. Red spans are the union over the
// failing formulas: with twelve subtrahends of 1, {19, 22, 1, 1} joins R19 from formula 18 with
// R20 to R22 from formula 2.
TEST(Rik103Section1, WorkedExamples) {
    // Two cases need care. With R6 of 10, formula 1 expects 3+4=7 and formula 3 expects 0; the
    // later one stays, so the tool tip says 0. With fractions, R41 of 2.5 is below 1.4+1.2=2.6 and
    // formula 20 fails, although its text reads 3>=1+1=3: the comparison uses the exact figures,
    // and the terms and the sum are rounded separately for the text.
    expect_cases("103rik01", {
        {"a section of zeros passes", {}, {}, {}, {},
         {{{6, 1}, "Ожидается 0"}, {{12, 1}, "Ожидается 0"}, {{20, 1}, "Ожидается 0"}, {{31, 1}, "Ожидается 0"},
          {{46, 1}, "Ожидается 0"}, {{49, 1}, "Ожидается 0"}}},
        {"R6 of 10 over R1 + R2 of 7: formula 3 writes the tool tip of R6 last",
         {{1, 1, "3"}, {2, 1, "4"}, {6, 1, "10"}}, {1, 3, 5},
         {"10=3+4=7", "10=" + terms(13, {}) + "=0", "0=10-(" + terms(12, {}) + ")=10"},
         {{1, 2, 1, 1}, rows_of_3[0], rows_of_3[1], rows_of_3[2], rows_of_3[3]},
         {{{6, 1}, "Ожидается 0"}, {{31, 1}, "Ожидается 10"}}},
        {"R6 of 100, twelve subtrahends of 1 and R31 of 90",
         fill({{7, 11, 1, 1}, {13, 13, 1, 1}, {20, 20, 1, 1}, {26, 30, 1, 1}}, "1", {{6, 1, "100"}, {31, 1, "90"}}),
         {1, 2, 3, 5, 18, 22},
         {"100=0+0=0", "1=0+0=0", "100=" + std::string("1+1+1+1+1+1+1+1+1+1+1+1+90") + "=102",
          "90=100-(1+1+1+1+1+1+1+1+1+1+1+1)=88", "0>=1+0+0+0+0=1", "0>=90"},
         {{1, 2, 1, 1}, rows_of_3[0], rows_of_3[1], rows_of_3[2], rows_of_3[3], {12, 16, 1, 1}, {19, 22, 1, 1},
          {37, 37, 1, 1}},
         {{{6, 1}, "Ожидается 102"}, {{31, 1}, "Ожидается 88"}, {{20, 1}, "Ожидается 0"}, {{12, 1}, "Ожидается 1"}}},
        {"the balance of R36", {{33, 1, "1"}, {34, 1, "2"}, {35, 1, "4"}}, {4}, {"0=1+2-4=-1"}, {{33, 36, 1, 1}}, {}},
        {"equal sides pass",
         {{2, 1, "5"}, {3, 1, "5"}, {6, 1, "5"}, {12, 1, "3"}, {13, 1, "1"}, {14, 1, "2"}, {31, 1, "4"},
          {37, 1, "5"}},
         {}, {}, {}, {{{12, 1}, "Ожидается 3"}, {{31, 1}, "Ожидается 4"}}},
        {"formula 18 leaves rows 17 and 18 out", {{17, 1, "5"}}, {13, 15, 21}, {"0>=5", "0>=5", "0>=5+0=5"},
         {{16, 18, 1, 1}, {23, 23, 1, 1}}, {{{12, 1}, "Ожидается 0"}}},
        {"R16 of 4 over R17 + R18 of 5", {{16, 1, "4"}, {17, 1, "3"}, {18, 1, "2"}}, {12, 13, 14, 18, 21},
         {"0>=4", "0>=3", "0>=2", "0>=0+0+0+4+0=4", "4>=3+2=5"}, {{12, 19, 1, 1}, {22, 24, 1, 1}},
         {{{12, 1}, "Ожидается 4"}}},
        {"R46 of 5 over rows 7-11 of 3", {{46, 1, "5"}, {7, 1, "1"}, {9, 1, "2"}}, {3, 5, 25, 27},
         {"0=" + terms(13, {{1, "1"}, {3, "2"}}) + "=3", "0=0-(" + terms(12, {{1, "1"}, {3, "2"}}) + ")=-3",
          "0>=0+5=5", "5<=1+0+2+0+0=3"},
         {rows_of_3[0], rows_of_3[1], rows_of_3[2], rows_of_3[3], {44, 46, 1, 1}},
         {{{46, 1}, "Ожидается 3"}, {{49, 1}, "Ожидается 3"}, {{6, 1}, "Ожидается 3"}, {{31, 1}, "Ожидается -3"}}},
        {"R45 of 9 over R13 + R20 + R26 of 6", {{45, 1, "9"}, {13, 1, "2"}, {20, 1, "3"}, {26, 1, "1"}},
         {2, 3, 5, 18, 25, 26},
         {"3=0+0=0", "0=" + terms(13, {{6, "2"}, {7, "3"}, {8, "1"}}) + "=6",
          "0=0-(" + terms(12, {{6, "2"}, {7, "3"}, {8, "1"}}) + ")=-6", "0>=2+0+0+0+0=2", "0>=9+0=9", "9<=2+3+1=6"},
         {rows_of_3[0], rows_of_3[1], rows_of_3[2], rows_of_3[3], {12, 16, 1, 1}, {19, 22, 1, 1}, {44, 46, 1, 1}},
         {{{12, 1}, "Ожидается 2"}, {{20, 1}, "Ожидается 0"}}},
        {"R2 below R50 stays red through formulas 33-40", {{2, 1, "5"}, {50, 1, "7"}}, {1, 32}, {"0=0+5=5", "5>=7"},
         {{1, 2, 1, 1}, {6, 6, 1, 1}, {50, 50, 1, 1}}, {}},
        {"row 59 is bound by row 29", {{59, 1, "1"}}, {44}, {"0>=1"}, {{29, 29, 1, 1}, {59, 59, 1, 1}}, {}},
        {"fractions compare exactly and show rounded", {{41, 1, "2.5"}, {42, 1, "1.4"}, {43, 1, "1.2"}, {6, 1, "2.5"},
                                                        {2, 1, "2.5"}},
         {3, 5, 20}, {"3=" + terms(13, {}) + "=0", "0=3-(" + terms(12, {}) + ")=3", "3>=1+1=3"},
         {rows_of_3[0], rows_of_3[1], rows_of_3[2], rows_of_3[3], {41, 43, 1, 1}}, {}},
    });
}

// Guards the numbers that the worked examples rely on: a formula added in the middle would shift
// those after it, and the expected lists would no longer match.
TEST(Rik103Section1, NumbersOneToFortyFour) {
    const SectionEditorDef* e = find_section_editor("103rik01");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->rules().formula_count(), 44);
    // An unfilled grid is enough here, because the result lists the formulas that hold as well as
    // those that fail.
    auto res = e->rules().run(Grid(59, 1), e->mask());
    // Stops the test on a wrong size, so that the loop below can't index past the end of the list.
    ASSERT_EQ(res.formulas.size(), 44u);
    for (int n = 1; n <= 44; ++n) EXPECT_EQ(res.formulas[static_cast<std::size_t>(n - 1)].number, n);
}

// Rows whose twelve cells are not all shown.
const std::vector<Span> section2_closed{{6, 6, 1, 3}, {6, 6, 5, 11}, {39, 39, 1, 3}, {39, 39, 5, 11}, {43, 64, 2, 12}};

// The numbers come in blocks that skip rows 6 and 39. The row sums, C1 against C3 and C5 to C9,
// start at 25 for row 1: row 5 is 29, row 7 is 30, row 22 is 45 and row 42 is 64, so the next
// block starts at 65. The bound of C2 by C1 runs from 276 to 315 in the same way, with row 38 at
// 312 and row 40 at 313.
TEST(Rik103Section2, WorkedExamples) {
    // Shared start of the texts of formulas 716 to 720, which compare children in row 40 or row 43
    // with a count of families. Two zeros pass and two positive figures pass, but 3 with 0, 0 with
    // 2 and 0 with -1 fail. The two spaces between the parts belong to the text.
    const std::string families = "Детей в семьях = ";
    // One figure often trips several blocks, so the failing list has to be worked out through all
    // of them. A 1 in R2 of column 5 breaks the balance of row 40 (18), the row sum (26), the
    // equality of rows 2 and 3 (65), R1>=R2 (71) and C1>=C5 (397). The listed tool tips are a
    // selection: a passing run writes them too, as the test of the full run shows.
    expect_cases("103rik02", {
        {"a section of zeros passes", {}, {}, {}, {},
         {{{16, 1}, "Ожидается 0"}, {{16, 12}, "Ожидается 0"}, {{1, 1}, "Ожидается 0"}, {{42, 1}, "Ожидается 0"}}},
        // In column 1 the row sum of row 16 (formula 39) writes the tool tip of R16 after formula 1.
        {"R16 of 10 in column 2 over its eight rows of 8",
         {{16, 2, "10"}, {17, 2, "1"}, {18, 2, "2"}, {21, 2, "3"}, {37, 2, "1"}, {38, 2, "1"}},
         {2, 16, 290, 291, 292, 295, 311, 312},
         {"10=1+2+0+0+3+0+1+1=8", "0=" + balance(signs_other, {{11, "10"}}) + "=-10", "0>=10", "0>=1", "0>=2",
          "0>=3", "0>=1", "0>=1"},
         {{16, 22, 2, 2}, {37, 38, 2, 2}, {1, 5, 2, 2}, {7, 11, 2, 2}, {40, 40, 2, 2}, {16, 18, 1, 1},
          {21, 21, 1, 1}, {37, 38, 1, 1}},
         {{{16, 2}, "Ожидается 8"}, {{16, 1}, "Ожидается 0"}}},
        {"R1 below R2 in column 5", {{2, 5, "1"}}, {18, 26, 65, 71, 397},
         {"0=" + balance(signs_other, {{2, "1"}}) + "=-1", "0=0+1+0+0+0+0=1", "0+1+0+0+0+0+0=1=0+0+0+0+0+0+0=0", "0>=1",
          "0>=1"},
         {{1, 5, 5, 5}, {7, 11, 5, 5}, {16, 16, 5, 5}, {40, 40, 5, 5}, {2, 2, 1, 1}, {2, 2, 3, 3}, {2, 2, 5, 10},
          {3, 3, 3, 3}, {3, 3, 5, 10}},
         {{{2, 1}, "Ожидается 1"}}},
        {"only formula 313 fails: C1 below C2 in row 40",
         {{1, 1, "3"}, {16, 1, "2"}, {17, 1, "2"}, {1, 3, "3"}, {16, 3, "2"}, {17, 3, "2"}, {40, 1, "1"},
          {40, 3, "1"}, {1, 2, "2"}, {40, 2, "2"}},
         {313}, {"1>=2"}, {{40, 40, 1, 2}}, {{{40, 1}, "Ожидается 1"}, {{16, 1}, "Ожидается 2"}}},
        {"the cells of the skipped rows that are shown are read by the balances of columns 4 and 12 alone",
         {{6, 4, "5"}, {39, 4, "5"}, {6, 12, "7"}, {39, 12, "7"}}, {}, {}, {}, {}},
        {"a wrong balance of column 12 reads R6 and R39", {{6, 12, "7"}}, {14},
         {"0=" + balance(signs_4_12, {{6, "7"}}) + "=7"}, {{1, 11, 12, 12}, {16, 16, 12, 12}, {39, 40, 12, 12}}, {}},
        {"the rows next to the skipped rows take their numbers",
         {{5, 2, "1"}, {7, 2, "1"}, {38, 2, "1"}, {40, 2, "1"}, {42, 2, "1"}}, {2, 16, 200, 280, 281, 312, 313, 315},
         {"0=0+0+0+0+0+0+0+1=1", "1=" + balance(signs_other, {{5, "1"}, {6, "1"}}) + "=2", "0>=1", "0>=1", "0>=1",
          "0>=1", "0>=1", "0>=1"},
         {{1, 5, 2, 2}, {7, 11, 2, 2}, {16, 22, 2, 2}, {37, 38, 2, 2}, {40, 40, 2, 2}, {42, 42, 2, 2}, {5, 5, 1, 1},
          {7, 7, 1, 1}, {38, 38, 1, 1}, {40, 40, 1, 1}, {42, 42, 1, 1}},
         {{{16, 2}, "Ожидается 1"}}},
        {"R22 of column 3: formulas 3, 45, 165 and 336", {{22, 3, "1"}}, {3, 45, 165, 336},
         {"0=0+0+0+0+0+1+0+0=1", "0=1+0+0+0+0+0=1", "0>=1", "0>=1"},
         {{16, 22, 3, 3}, {37, 38, 3, 3}, {22, 22, 1, 1}, {22, 22, 5, 9}}, {{{16, 3}, "Ожидается 1"}}},
        {"C10 below C12 in row 42 is formula 675", {{42, 12, "1"}}, {675, 715}, {"0>=1", "0>=1"},
         {{42, 42, 10, 10}, {42, 42, 12, 12}, {40, 40, 12, 12}}, {}},
        {"R25 below R33 in column 12 is formula 703", {{33, 12, "1"}}, {667, 703}, {"0>=1", "0>=1"},
         {{33, 33, 10, 10}, {33, 33, 12, 12}, {25, 25, 12, 12}}, {}},
        {"R25 below R36 in column 12 is formula 857", {{36, 12, "1"}}, {670, 857}, {"0>=1", "0>=1"},
         {{36, 36, 10, 10}, {36, 36, 12, 12}, {25, 25, 12, 12}}, {}},
        {"R43 of 10 over its parts of 9", {{43, 1, "10"}, {44, 1, "4"}, {45, 1, "3"}, {46, 1, "2"}}, {271, 676, 717},
         {"0>=10", "10=4+3+2=9", families + "0  Приёмных семей = 10"}, {{40, 40, 7, 7}, {43, 46, 1, 1}}, {}},
        {"R48 below R47", {{48, 1, "5"}, {47, 1, "6"}}, {679}, {"5>=6"}, {{47, 48, 1, 1}}, {}},
        {"R47 alone", {{47, 1, "1"}}, {679, 721}, {"0>=1", "Детей = 0  Детских домов = 1"}, {{47, 48, 1, 1}}, {}},
        {"children in families without families", {{1, 1, "3"}, {1, 6, "3"}, {40, 1, "3"}, {40, 6, "3"}}, {716},
         {families + "3  Семей = 0"}, {{40, 40, 6, 6}, {53, 53, 1, 1}}, {}},
        {"families without children", {{53, 1, "2"}, {54, 1, "2"}}, {274, 716},
         {"0>=2", families + "0  Семей = 2"}, {{40, 40, 6, 6}, {53, 53, 1, 1}}, {}},
        {"both positive pass the pair and not the bound",
         {{1, 1, "2"}, {1, 6, "2"}, {40, 1, "2"}, {40, 6, "2"}, {53, 1, "5"}, {54, 1, "5"}}, {274}, {"2>=5"},
         {{40, 40, 6, 6}, {53, 53, 1, 1}}, {}},
        {"a stored negative figure fails the pair", {{53, 1, "-1"}, {54, 1, "-1"}}, {716}, {families + "0  Семей = -1"},
         {{40, 40, 6, 6}, {53, 53, 1, 1}}, {}},
        {"foster families", {{49, 1, "1"}, {50, 1, "1"}}, {273, 718}, {"0>=1", families + "0  Патронатных семей = 1"},
         {{40, 40, 8, 8}, {49, 49, 1, 1}}, {}},
        {"families of row 57", {{57, 1, "1"}, {58, 1, "1"}}, {275, 719}, {"0>=1", families + "0  Семей = 1"},
         {{40, 40, 9, 9}, {57, 57, 1, 1}}, {}},
        {"adoptive families", {{61, 1, "1"}, {62, 1, "1"}}, {272, 720}, {"0>=1", families + "0  Семей усыновителей = 1"},
         {{40, 40, 10, 10}, {61, 61, 1, 1}}, {}},
        {"the parts of R53 and R57", {{54, 1, "1"}, {60, 1, "2"}}, {746, 747}, {"0=1+0+0=1", "0=0+0+2=2"},
         {{53, 60, 1, 1}}, {}},
        {"R4C2 of 7 over R1C2 + R3C2 of 5", {{4, 2, "7"}, {1, 2, "3"}, {3, 2, "2"}}, {16, 276, 278, 279, 751},
         {"0=" + balance(signs_other, {{1, "3"}, {3, "2"}, {4, "7"}}) + "=-2", "0>=3", "0>=2", "0>=7", "7<=3+2=5"},
         {{1, 5, 2, 2}, {7, 11, 2, 2}, {16, 16, 2, 2}, {40, 40, 2, 2}, {1, 1, 1, 1}, {3, 4, 1, 1}}, {}},
        {"column 4 is no part of formula 748", {{4, 4, "1"}}, {13, 359, 753},
         {"0=" + balance(signs_4_12, {{4, "1"}}) + "=-1", "0>=1", "1<=0+0=0"},
         {{1, 11, 4, 4}, {16, 16, 4, 4}, {39, 40, 4, 4}, {4, 4, 1, 1}}, {}},
        {"rows 4 and 5 over columns 3 and 5-10", {{4, 3, "1"}}, {17, 28, 319, 748, 752},
         {"0=" + balance(signs_other, {{4, "1"}}) + "=-1", "0=1+0+0+0+0+0=1", "0>=1", "1+0+0+0+0+0+0=1=0+0+0+0+0+0+0=0",
          "1<=0+0=0"},
         {{1, 5, 3, 3}, {7, 11, 3, 3}, {16, 16, 3, 3}, {40, 40, 3, 3}, {4, 4, 1, 1}, {4, 4, 5, 10}, {5, 5, 3, 3},
          {5, 5, 5, 10}},
         {{{4, 1}, "Ожидается 1"}}},
        {"the closed cells fail nothing", fill(section2_closed, "9"), {}, {}, {}, {}},
    });
}

// The signs of the balances: "-" before a subtracted row, "+" before an added one.
// The four header pictures of section 2 and their rules, in drawing order:
// Image1 top = scroll top, Image2 top = scroll top - 30, Image3 left = scroll
// left, Image4 both; each other coordinate keeps its design value.
TEST(Rik103Section2, HeaderPicturesAndTheirScrollRules) {
    // Checks the stored definition alone; nothing is drawn or scrolled here. The order of the
    // table matters, because the pictures are compared by index.
    const SectionEditorDef* e = find_section_editor("103rik02");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->def().picture, "103rik02.bmp");
    struct Expect {
        const char* name;
        const char* file;
        // The value is the offset from the scroll position on that axis, and nullopt means that
        // the picture has no rule there. A 0 is therefore a real rule, different from nullopt.
        std::optional<int> top, left;
    } expect[] = {
        {"Image3", "103rik02_3.bmp", std::nullopt, 0},
        {"Image2", "103rik02_2.bmp", -30, std::nullopt},
        {"Image1", "103rik02_1.bmp", 0, std::nullopt},
        {"Image4", "103RIK02_4.bmp", 0, 0},
    };
    const auto& p = e->def().pinned_pictures;
    // Both the loop and `expect` are indexed by the same counter, so a different number of
    // pictures has to end the test here.
    ASSERT_EQ(p.size(), std::size(expect));
    for (std::size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(expect[i].name);
        EXPECT_EQ(p[i].name, expect[i].name);
        EXPECT_EQ(p[i].file, expect[i].file);
        EXPECT_EQ(p[i].top_rule, expect[i].top);
        EXPECT_EQ(p[i].left_rule, expect[i].left);
        // At the start the rules give the design place.
        if (p[i].top_rule) {
            // With the scroll position at 0 the rule's offset is the place itself, so Image2 must
            // be designed at top -30. A picture whose design place differed would jump at the
            // first scroll.
            EXPECT_EQ(p[i].top, *p[i].top_rule);
        }
        if (p[i].left_rule) {
            EXPECT_EQ(p[i].left, *p[i].left_rule);
        }
    }
    // The pinned headers belong to section 2; section 1 has none.
    EXPECT_TRUE(find_section_editor("103rik01")->def().pinned_pictures.empty());
}

TEST(Rik103Section2, BalanceSigns) {
    const SectionEditorDef* e = find_section_editor("103rik02");
    ASSERT_NE(e, nullptr);
    Grid g(64, 12);
    // Each row holds its own number, so the values text shows which row stands at which place and
    // with which sign. Row 40 is left unfilled, which gives the 0 on the left side.
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 39}) {
        g.at(r, 4) = Figure::from_whole(r);
        // Column 5 gets rows 6 and 39 as well, although they are closed there. Their 6 and 39 must
        // not turn up in the text of formula 18.
        g.at(r, 5) = Figure::from_whole(r);
    }
    auto res = e->rules().run(g, e->mask());
    // Formula n sits at index n-1. Formula 13 is the balance of column 4 and formula 18 that of
    // column 5; they differ by +6-39, which takes -4 to -37.
    EXPECT_EQ(res.formulas[12].number, 13);
    EXPECT_EQ(res.formulas[12].values_text, "0=1-2+3-4+5+6+7-8+9-10+11-16-39=-37");
    EXPECT_EQ(res.formulas[17].number, 18);
    EXPECT_EQ(res.formulas[17].values_text, "0=1-2+3-4+5+7-8+9-10+11-16=-4");
}

// Only the totals R16 of every column and C1 of the forty full rows get a tool tip.
TEST(Rik103Section2, ToolTipsOfAFullRun) {
    const SectionEditorDef* e = find_section_editor("103rik02");
    ASSERT_NE(e, nullptr);
    // No figure is entered, so the tips found here don't depend on a failure: formulas that hold
    // write them too.
    auto res = e->rules().run(Grid(64, 12), e->mask());
    std::vector<At> tipped;
    for (const auto& [cell, tip] : res.tooltips) tipped.push_back(cell);
    // Vectors are compared, so the order of the cells counts as well as their set. (16,1) lies in
    // two of the spans but has a single tip, which makes 40+11=51 cells.
    EXPECT_EQ(tipped, cells_of({{1, 5, 1, 1}, {7, 38, 1, 1}, {40, 42, 1, 1}, {16, 16, 1, 12}}));
    EXPECT_EQ(e->rules().formula_count(), 857);
    int closed = 0;
    // `hidden` adds 1 for a closed cell and 0 for an open one.
    for (int r = 1; r <= 64; ++r)
        for (int c = 1; c <= 12; ++c) closed += e->hidden(r, c);
    EXPECT_EQ(closed, 262);
    // Ties the list used by the closed-cell case to the editor's own count: rows 6 and 39 give 10
    // cells each and rows 43 to 64 give 22*11=242, together 262. If a cell is opened or closed in
    // the editor, both have to follow.
    EXPECT_EQ(cells_of(section2_closed).size(), 262u);
}

}  // namespace
}  // namespace tesk
