// The form-level control of 1-ДО (сводная) and ОШ-2 (сводная): the cells each number reads, the
// values texts, the runs over rows and columns and the numbering that follows the directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/member_cases.h"
#include "forms/form_level_list.h"

namespace tesk {
namespace {

using test::Cell;
using test::Stored;

using SummaryFormLevel = test::MemberTest;

// A case reads as name, form code, stored cells by section as {row, field, value}, formula number,
// expected result and expected values text. Cells that a case leaves out count as zero, so "4: c05
// and c18" stores a single 1 and expects "0+1=1=0". The texts pin which cells are read and in what
// order, which the pass flag alone could not show.
TEST_F(SummaryFormLevel, Do1svFormulasReadTheirCells) {
    // These are the joining words in the texts of formulas 68 to 76 and 77 to 85, where no
    // relation sign is written. Formula 68 with 0 and 2 gives "0 учреждений / объединений 2" and
    // fails: without institutions the second figure must be zero, and with them it must not be
    // negative, so 1 with 0 passes and 1 with -1 fails.
    const std::string unions = " учреждений / объединений ", societies = " учреждений / научных обществ ";
    // The cases sit mostly at the ends of numbered runs, where a wrong step would show. Numbers 5
    // to 85 go in runs of nine, one number per row 1 to 9, so 23 is row 1 and 31 is row 9. From 86
    // a pair of rows takes 29 numbers, for c03 to c31: pair p in column c is 86 + 29(p-1) + (c-3),
    // so pair 3 in c03 is 144 and pair 5 in c31 is 230. Numbers 231 to 239 then step through c12
    // to c20 of section 18.
    check({
        {"1: s01 r1 c03 = s04 r1 c03", "1dosv ", {{1, {{1, 3, "3"}}}, {4, {{1, 3, "2"}}}}, 1, false, "3=2"},
        {"2: s01 r1 c05 = s04 r1 c04", "1dosv ", {{1, {{1, 5, "3"}}}, {4, {{1, 4, "3"}}}}, 2, true, "3=3"},
        {"3: the two terms, their sum, = and the right value", "1dosv ",
         {{3, {{1, 3, "2"}, {1, 17, "3"}}}, {4, {{1, 5, "6"}}}}, 3, false, "2+3=5=6"},
        {"4: c05 and c18 against s04 r1 c06", "1dosv ", {{3, {{1, 18, "1"}}}}, 4, false, "0+1=1=0"},
        {"5: s01 r1 c03 = s16 r1 c03", "1dosv ", {{1, {{1, 3, "1"}}}}, 5, false, "1=0"},
        {"13: s01 r9 c03 = s16 r1 c11", "1dosv ", {{16, {{1, 11, "2"}}}}, 13, false, "0=2"},
        {"14: s01 r1 c03 >= s05 r1 c03", "1dosv ", {{5, {{1, 3, "1"}}}}, 14, false, "0>=1"},
        {"22: s01 r9 c03 >= s05 r9 c03", "1dosv ", {{1, {{9, 3, "1"}}}, {5, {{9, 3, "1"}}}}, 22, true, "1>=1"},
        {"23: s03 r1 c03 + c17 >= s06 r1 c08", "1dosv ", {{3, {{1, 3, "1"}, {1, 17, "2"}}}, {6, {{1, 8, "4"}}}}, 23,
         false, "1+2=3>=4"},
        {"31: row 9 against s06 r9 c08", "1dosv ", {{6, {{9, 8, "4"}}}}, 31, false, "0+0=0>=4"},
        {"32: row 1 of s03 against s16 r23 c03", "1dosv ", {{16, {{23, 3, "1"}}}}, 32, false, "0+0=0>=1"},
        {"40: row 9 of s03 against s16 r23 c11", "1dosv ", {{3, {{9, 17, "1"}}}, {16, {{23, 11, "1"}}}}, 40, true,
         "0+1=1>=1"},
        {"41: the sum before its terms", "1dosv ", {{3, {{1, 3, "5"}, {1, 17, "3"}}}, {16, {{30, 3, "9"}}}}, 41,
         false, "8=5+3>=9"},
        {"49: row 9 against s16 r30 c11", "1dosv ", {{16, {{30, 11, "1"}}}}, 49, false, "0=0+0>=1"},
        {"50: s16 r33 c03", "1dosv ", {{16, {{33, 3, "1"}}}}, 50, false, "0=0+0>=1"},
        {"59: s16 r35 c03", "1dosv ", {{3, {{1, 3, "2"}}}, {16, {{35, 3, "1"}}}}, 59, true, "2=2+0>=1"},
        {"67: s16 r35 c11", "1dosv ", {{16, {{35, 11, "1"}}}}, 67, false, "0=0+0>=1"},
        {"68: unions without institutions", "1dosv ", {{2, {{1, 3, "2"}}}}, 68, false, "0" + unions + "2"},
        {"68: institutions without unions", "1dosv ", {{1, {{1, 3, "1"}}}}, 68, true, "1" + unions + "0"},
        {"68: both zero", "1dosv ", {}, 68, true, "0" + unions + "0"},
        {"68: unions below zero", "1dosv ", {{1, {{1, 3, "1"}}}, {2, {{1, 3, "-1"}}}}, 68, false,
         "1" + unions + "-1"},
        {"76: row 9", "1dosv ", {{2, {{9, 3, "1"}}}}, 76, false, "0" + unions + "1"},
        {"77: s02 r1 c16", "1dosv ", {{2, {{1, 16, "1"}}}}, 77, false, "0" + societies + "1"},
        {"85: row 9 with institutions", "1dosv ", {{1, {{9, 3, "2"}}}, {2, {{9, 16, "1"}}}}, 85, true,
         "2" + societies + "1"},
        {"86: s07 r1 c03 against row 1 of s08 … s15", "1dosv ",
         {{7, {{1, 3, "5"}}}, {8, {{1, 3, "1"}}}, {15, {{1, 3, "2"}}}}, 86, false, "5=1+0+0+0+0+0+0+2=3"},
        {"114: pair 1 in c31", "1dosv ", {{7, {{1, 31, "1"}}}}, 114, false, "1=0+0+0+0+0+0+0+0=0"},
        {"115: pair 2 in c03", "1dosv ", {{12, {{2, 3, "1"}}}}, 115, false, "0=0+0+0+0+1+0+0+0=1"},
        {"144: s07 r7 against row 3", "1dosv ", {{7, {{7, 3, "1"}}}, {9, {{3, 3, "1"}}}}, 144, true,
         "1=0+1+0+0+0+0+0+0=1"},
        {"173: s07 r15 against row 7", "1dosv ", {{14, {{7, 3, "1"}}}}, 173, false, "0=0+0+0+0+0+0+1+0=1"},
        {"202: s07 r16 against row 8 in c03", "1dosv ", {{7, {{16, 3, "1"}}}}, 202, false, "1=0+0+0+0+0+0+0+0=0"},
        {"230: s07 r16 against row 8 in c31", "1dosv ", {{8, {{8, 31, "1"}}}}, 230, false, "0=1+0+0+0+0+0+0+0=1"},
        {"231: section 18 against the difference of section 17", "1dosv ",
         {{18, {{1, 12, "2"}, {20, 12, "1"}}}, {17, {{3, 3, "5"}, {9, 3, "1"}}}}, 231, false, "2+1=3=5-1=4"},
        {"239: c20 against c11", "1dosv ", {{17, {{9, 11, "1"}}}}, 239, false, "0+0=0=0-1=-1"},
        {"240: s19 r1 c03 = s01 r1 c03", "1dosv ", {{19, {{1, 3, "1"}}}}, 240, false, "1=0"},
        {"257: s19 r9 c04 = s01 r9 c05", "1dosv ", {{1, {{9, 5, "2"}}}}, 257, false, "0=2"},
    });
}

// Each place's document is checked by itself and recorded under its place.
TEST_F(SummaryFormLevel, Do1svPlacesAreCheckedEachByItself) {
    Context one = document("1dosv ", "1"), two = document("1dosv ", "2"), three = document("1dosv ", "3");
    // A lone 1 in s01 r1 c03 breaks the three equalities that read this cell: 1 against section
    // 04, 5 against section 16 and 240 against section 19. The comparisons 14 and 68 read it too,
    // but 1>=0 and 1 with 0 both hold.
    store(two, {{1, {{1, 3, "1"}}}});
    // The same 1 now has its counterparts in sections 04, 16 and 05, so formulas 1, 5 and 14 hold.
    // Section 19 stays absent, which leaves 240 failing as 0=1.
    store(three, {{4, {{1, 3, "1"}}}, {1, {{1, 3, "1"}}}, {16, {{1, 3, "1"}}}, {5, {{1, 3, "1"}}}});
    // Place 1 has nothing stored and is run after the other two were filled. It passes only if
    // their figures stay out of its zeros.
    EXPECT_TRUE(run(one).correction_ok);
    EXPECT_EQ(failed(run(two)), (std::vector<int>{1, 5, 240}));
    EXPECT_EQ(failed(run(three)), (std::vector<int>{240}));
    // The journal is read after the three runs, so this also shows that the failures at places 2
    // and 3 left the row of place 1 as it was.
    EXPECT_EQ(test::journal_of(db, one), std::vector<std::string>{"00:ok"});
    EXPECT_EQ(test::journal_of(db, two), std::vector<std::string>{"00:failed"});
    EXPECT_EQ(test::journal_of(db, three), std::vector<std::string>{"00:failed"});
}

TEST_F(SummaryFormLevel, Osh2sFormulasReadTheirCells) {
    // Numbers 1 to 88 go row by row over the eight columns c03 to c10 of section 08: row r, column
    // c is 8(r-1) + (c-2), so r2 c03 is 9 and r11 c10 is 88. The addends come from sections 09 to
    // 19 in that order, which is why a 1 in section 13 appears as the fifth term of formula 8. In
    // 89 to 94 the second row of section 05 is subtracted, so a lone 2 there makes the left side
    // -2 in formula 92.
    check({
        {"1: s08 r1 c03 against the eleven sections", "osh2s ",
         {{8, {{1, 3, "3"}}}, {9, {{1, 3, "1"}}}, {19, {{1, 3, "2"}}}}, 1, true, "3=1+0+0+0+0+0+0+0+0+0+2=3"},
        {"8: s08 r1 c10", "osh2s ", {{13, {{1, 10, "1"}}}}, 8, false, "0=0+0+0+0+1+0+0+0+0+0+0=1"},
        {"9: s08 r2 c03", "osh2s ", {{8, {{2, 3, "1"}}}}, 9, false, "1=0+0+0+0+0+0+0+0+0+0+0=0"},
        {"88: s08 r11 c10", "osh2s ", {{19, {{11, 10, "1"}}}}, 88, false, "0=0+0+0+0+0+0+0+0+0+0+1=1"},
        {"89: a+b-c=s=d+e=t", "osh2s ",
         {{2, {{6, 3, "100"}}}, {5, {{1, 3, "10"}, {2, 3, "5"}}}, {3, {{1, 7, "60"}, {18, 7, "40"}}}}, 89, false,
         "100+10-5=105=60+40=100"},
        {"90: c04 against c08", "osh2s ", {{3, {{18, 8, "2"}}}}, 90, false, "0+0-0=0=0+2=2"},
        {"91: c05 against c06", "osh2s ", {{2, {{6, 5, "1"}}}, {3, {{1, 6, "1"}}}}, 91, true, "1+0-0=1=1+0=1"},
        {"92: c03 with c06 of section 05 against c07 of section 04", "osh2s ",
         {{5, {{2, 6, "2"}}}, {4, {{1, 7, "1"}}}}, 92, false, "0+0-2=-2=1+0=1"},
        {"93: c04, c07, c08", "osh2s ", {{2, {{50, 4, "3"}}}, {5, {{1, 7, "1"}}}, {4, {{18, 8, "4"}}}}, 93, true,
         "3+1-0=4=0+4=4"},
        {"94: c05, c08, c06", "osh2s ", {{5, {{1, 8, "1"}}}}, 94, false, "0+1-0=1=0+0=0"},
        {"95: a+b=s>=c+d=t", "osh2s ",
         {{3, {{2, 3, "5"}, {2, 6, "3"}}}, {8, {{1, 3, "6"}, {1, 5, "4"}}}}, 95, false, "5+3=8>=6+4=10"},
        {"96: c05 and c08 against c04 and c06", "osh2s ", {{8, {{1, 6, "1"}}}}, 96, false, "0+0=0>=0+1=1"},
        {"97: section 04 against section 20", "osh2s ", {{20, {{1, 5, "1"}}}}, 97, false, "0+0=0>=0+1=1"},
        {"98: c05 and c08 against c04 and c06", "osh2s ", {{4, {{2, 8, "1"}}}, {20, {{1, 4, "1"}}}}, 98, true,
         "0+1=1>=1+0=1"},
        {"99: s03 r02 c04 >= s05 r04 c03", "osh2s ", {{5, {{4, 3, "1"}}}}, 99, false, "0>=1"},
        {"101: s03 r02 c03 >= s05 r04 c05", "osh2s ", {{3, {{2, 3, "1"}}}, {5, {{4, 5, "2"}}}}, 101, false, "1>=2"},
        {"102: s04 r02 c04 >= s05 r04 c06", "osh2s ", {{5, {{4, 6, "1"}}}}, 102, false, "0>=1"},
        {"104: s04 r02 c03 >= s05 r04 c08", "osh2s ", {{4, {{2, 3, "3"}}}, {5, {{4, 8, "2"}}}}, 104, true, "3>=2"},
    });
}

TEST_F(SummaryFormLevel, Osh2sOnlySection08Stored) {
    Context ctx = document("osh2s ");
    // The two cells are formulas 8·2+3 = 19 and 8·10+8 = 88. Both lie outside row 1, the row of
    // section 08 that formulas 95 and 96 read, so no later formula fails with them.
    store(ctx, {{8, {{3, 5, "7"}, {11, 10, "1"}}}});
    FormLevelRun r = run(ctx);
    EXPECT_EQ(failed(r), (std::vector<int>{19, 88}));
    test::expect_outcome(r, 19, false, "7=0+0+0+0+0+0+0+0+0+0+0=0");
}

// With k figure columns of section 08 the first run takes 11k numbers, row by
// row, and every later number follows from 11k + 1.
TEST_F(SummaryFormLevel, Osh2sNumbersFollowTheColumnsOfSection08) {
    // Six columns give 11·6 = 66 numbers instead of 88, and the sixteen formulas behind them move
    // down by 22, so the last is 82 instead of 104.
    FormLevelMember six(osh2s_member(6));
    Context ctx = document("osh2s ");
    // The r01 c09 cell would be formula 7 with eight columns, while with six that number belongs
    // to r02 c03. The last entry carries further fields that set it apart from this document: were
    // its 2 read here, formula 1 would fail and the right side of formula 73 would not be 0+0.
    store(ctx, {{8, {{2, 3, "1"}, {1, 9, "5"}}}, {3, {{2, 3, "1"}}}, {8, {{1, 3, "2"}}, "", "2"}});
    // The member is passed in directly, since the one found by form code has eight columns.
    // Texts::All is needed because formulas 73 and 79 hold and their texts are compared below.
    FormLevelRun r = run_form_level(db, ctx, six, check::Texts::All);
    std::vector<int> numbers;
    for (const auto& f : r.formulas) numbers.push_back(f.number);
    std::vector<int> expected;
    for (int n = 1; n <= 82; ++n) expected.push_back(n);
    EXPECT_EQ(numbers, expected);
    // r02 c03 is formula 7; c09 lies beyond six columns; the first of the
    // checks of row 2 of sections 03 and 04 is 73, 101's cells are 79's.
    EXPECT_EQ(failed(r), std::vector<int>{7});
    // Number 73 is 66+7, as 95 is 88+7 with eight columns: s03 r02 c03 + c06 against s08 r01 c03 +
    // c05.
    test::expect_outcome(r, 73, true, "1+0=1>=0+0=0");
    test::expect_outcome(r, 79, true, "1>=0");
}

}  // namespace
}  // namespace tesk
