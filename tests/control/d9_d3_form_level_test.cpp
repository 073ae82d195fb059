// The form-level control of Д-9 and Д-3: the cells each number reads, the values texts, the place
// of Д-3's loops, and the rows the runs leave out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/member_cases.h"

namespace tesk {
namespace {

using test::Cell;
using test::FormulaCase;
using test::Stored;

using D9D3FormLevel = test::MemberTest;

// A case gives the stored cells, the formula number, the expected outcome and the expected values
// text. From 19 on, the number is 18 + r, where r is the row of section 03 whose sum is tested: 28
// sums row 10 and 39 sums row 21. The section 02 cell has no such rule, since 29 takes row 1 c04,
// so a change to that pairing has to be made number by number.
TEST_F(D9D3FormLevel, D9FormulasReadTheirCells) {
    // Row 1 of section 03 summing to 10 over c03 … c15.
    const std::vector<Cell> row1_of_03{{1, 3, "1"}, {1, 9, "4"}, {1, 15, "5"}};
    // The text shows which cells were read, so a wrong cell is noticed even when the outcome stays
    // the same. In 18 the terms run column by column, four rows to a column: row 20 c13 is the
    // fourth term and row 1 c15 the ninth (2·4 + 1), giving 1=…=3. In 19 the figures 1, 4 and 5
    // stand in the first, a middle and the last summed column, so losing either end changes the
    // 10.
    check({
        {"1: s04 r1 c19 = s06 r1 c03", "d9    ", {{4, {{1, 19, "3"}}}, {6, {{1, 3, "2"}}}}, 1, false, "3=2"},
        {"2: s04 r1 c04 = s06 r2 c03", "d9    ", {{4, {{1, 4, "3"}}}, {6, {{2, 3, "3"}}}}, 2, true, "3=3"},
        {"3: the two terms, their sum, >= and the right side", "d9    ",
         {{1, {{1, 5, "2"}, {11, 5, "3"}}}, {8, {{4, 5, "7"}}}}, 3, false, "2+3=5>=7"},
        {"4: c06 against s08 r4 c04", "d9    ", {{1, {{1, 6, "1"}, {11, 6, "1"}}}, {8, {{4, 4, "3"}}}}, 4, false,
         "1+1=2>=3"},
        {"5 fails", "d9    ", {{1, {{14, 5, "1"}}}, {8, {{4, 8, "4"}}}}, 5, false, "1>=4"},
        {"5 equal holds", "d9    ", {{1, {{14, 5, "4"}}}, {8, {{4, 8, "4"}}}}, 5, true, "4>=4"},
        {"6: s01 r14 c06 >= s08 r4 c07", "d9    ", {{8, {{4, 7, "1"}}}}, 6, false, "0>=1"},
        {"7: rows 15 and 18 against s08 r4 c11", "d9    ", {{1, {{15, 5, "1"}, {18, 5, "1"}}}, {8, {{4, 11, "3"}}}}, 7,
         false, "1+1=2>=3"},
        {"8: s08 r4 c10", "d9    ", {{8, {{4, 10, "1"}}}}, 8, false, "0+0=0>=1"},
        {"9: rows 19 and 20 against s08 r4 c14", "d9    ", {{1, {{20, 5, "2"}}}, {8, {{4, 14, "3"}}}}, 9, false,
         "0+2=2>=3"},
        {"10: c06 against s08 r4 c13", "d9    ", {{1, {{19, 6, "2"}}}, {8, {{4, 13, "3"}}}}, 10, false, "2+0=2>=3"},
        {"11: s04 r1 c03 >= s08 r4 c17", "d9    ", {{4, {{1, 3, "1"}}}, {8, {{4, 17, "2"}}}}, 11, false, "1>=2"},
        {"12: s04 r10 c03 >= s08 r4 c16", "d9    ", {{4, {{10, 3, "1"}}}, {8, {{4, 16, "2"}}}}, 12, false, "1>=2"},
        {"13: s05 r20 c07 against rows 1, 15, 17, 21 of s02 c03", "d9    ",
         {{5, {{20, 7, "12"}}}, {2, {{1, 3, "5"}, {15, 3, "3"}, {17, 3, "2"}, {21, 3, "1"}}}}, 13, false,
         "12=5+3+2+1=11"},
        {"14: s05 r20 c05 against c04", "d9    ", {{2, {{21, 4, "1"}}}}, 14, false, "0=0+0+0+1=1"},
        {"15 with section 03 absent", "d9    ", {{5, {{20, 9, "3"}}}}, 15, false, "3=0+0+0+0=0"},
        {"17: s05 r20 c11 against c12 of s03", "d9    ", {{3, {{16, 12, "2"}}}}, 17, false, "0=0+0+2+0=2"},
        {"18: the twelve terms in order", "d9    ", {{5, {{20, 12, "1"}}}, {3, {{1, 15, "2"}, {20, 13, "1"}}}}, 18,
         false, "1=0+0+0+1+0+0+0+0+2+0+0+0=3"},
        {"19: the cell and the row sum, without terms", "d9    ", {{2, {{1, 3, "12"}}}, {3, row1_of_03}}, 19, false,
         "12=10"},
        {"28: s02 r10 c03 against row 10", "d9    ", {{2, {{10, 3, "1"}}}, {3, {{10, 3, "1"}}}}, 28, true, "1=1"},
        {"29: s02 r1 c04 against row 11 of s03", "d9    ", {{2, {{1, 4, "5"}}}, {3, {{11, 8, "5"}}}}, 29, true,
         "5=5"},
        {"29 not against s02 r11", "d9    ", {{2, {{11, 3, "5"}}}, {3, {{11, 8, "5"}}}}, 29, false, "0=5"},
        {"30: s02 r13 c03 against row 12", "d9    ", {{3, {{12, 3, "4"}}}}, 30, false, "0=4"},
        {"33: s02 r15 c04 against row 15", "d9    ", {{2, {{15, 4, "4"}}}}, 33, false, "4=0"},
        {"36: s02 r19 c03 against row 18", "d9    ", {{2, {{19, 3, "4"}}}, {3, {{18, 14, "4"}}}}, 36, true, "4=4"},
        {"39: s02 r21 c04 against row 21", "d9    ", {{3, {{21, 3, "1"}, {21, 15, "2"}}}}, 39, false, "0=3"},
        {"the last column of section 03 is in no row sum", "d9    ", {{3, {{1, 16, "9"}}}}, 19, true, "0=0"},
    });
}

// Rows 11, 12, 16 and 18 of section 02, section 07 and the last column of
// section 03 take part in no formula; section 03 absent sets every listed
// cell of section 02 against zero.
TEST_F(D9D3FormLevel, D9WhatNoFormulaReads) {
    Context ctx = document("d9    ");
    std::vector<Cell> unread;
    for (int r : {11, 12, 16, 18}) unread.push_back({r, 3, "5"});
    // The figures stand on one side only, so an equality that read one would fail. If c16 were
    // counted, the 9 in row 5 would break formula 23 (18 + 5).
    store(ctx, {{2, unread}, {7, {{1, 3, "8"}}}, {3, {{5, 16, "9"}}}});
    FormLevelRun clean = run(ctx);
    EXPECT_TRUE(clean.correction_ok);
    // The run lists passed formulas too; the count shows that the clean result does not come from
    // an empty run.
    EXPECT_EQ(clean.formulas.size(), 39u);

    // The second half needs section 03 absent, so the first document has to go before the next is
    // stored.
    clear();
    // Four cells cause six failures, because a cell can serve both a sum and a row comparison. Row
    // 1 c03 breaks 13 (0 against 1) and 19, row 1 c04 breaks 14 and 29, row 13 c03 breaks 30, and
    // row 21 c04 breaks 14 and 39.
    store(ctx, {{2, {{1, 3, "1"}, {1, 4, "1"}, {13, 3, "1"}, {21, 4, "1"}}}});
    FormLevelRun r = run(ctx);
    // The sums of 13 and 14 and the cells of 19, 29, 30 and 39.
    EXPECT_EQ(failed(r), (std::vector<int>{13, 14, 19, 29, 30, 39}));
}

// Positions 1–25 of sections 01 and 02 pair row P(i) of section 01 with row
// Q(i) of section 02.
TEST_F(D9D3FormLevel, D3FormulasReadTheirCells) {
    // Formulas 2–76 take three numbers per pair: 2 + 3·(i − 1) + (c − 3) for c03 to c05. Rows 14
    // and 15 are pair 13, so their c03 is 2 + 36 = 38 and their c05 is 40.
    const std::string words = " учреждений / учащихся ";
    // A pair holds when both figures are zero or both are above zero; their sizes are not
    // compared, so 1 against 4 passes in 130. Formulas 2–76 add two institution columns, c and c +
    // 3, while 77–130 compare c06 to c08 one to one. From 131 the number is 131 + 6·(r − 1) + (c −
    // 3), which the last case spells out for row 5 c04: 156.
    check({
        {"1: s02 r23 c05 against four rows of s03", "d3    ",
         {{2, {{23, 5, "9"}}}, {3, {{2, 5, "1"}, {3, 5, "2"}, {11, 5, "3"}, {12, 5, "4"}}}}, 1, false,
         "9=1+2+3+4=10"},
        {"2: pupils without institutions", "d3    ", {{2, {{1, 3, "5"}}}}, 2, false, "0" + words + "5"},
        {"2: institutions and pupils", "d3    ", {{1, {{1, 3, "2"}}}, {2, {{1, 3, "5"}}}}, 2, true, "2" + words + "5"},
        {"2: both zero", "d3    ", {}, 2, true, "0" + words + "0"},
        {"2: institutions of c03 and c06 together", "d3    ", {{1, {{1, 3, "1"}, {1, 6, "2"}}}}, 2, false,
         "3" + words + "0"},
        {"4: c05 and c08 against c05", "d3    ", {{1, {{1, 8, "1"}}}}, 4, false, "1" + words + "0"},
        {"38: s01 r14 against s02 r15", "d3    ", {{1, {{14, 3, "1"}}}, {2, {{15, 3, "1"}}}}, 38, true,
         "1" + words + "1"},
        {"40: s01 r14 c05 + c08 against s02 r15 c05", "d3    ", {{2, {{15, 5, "2"}}}}, 40, false, "0" + words + "2"},
        {"47: s01 r18 against s02 r19", "d3    ", {{1, {{18, 3, "1"}}}}, 47, false, "1" + words + "0"},
        {"56: s01 r21 against s02 r24", "d3    ", {{2, {{24, 3, "1"}}}}, 56, false, "0" + words + "1"},
        {"76: s01 r27 c05 + c08 against s02 r30 c05", "d3    ", {{1, {{27, 5, "1"}, {27, 8, "1"}}}}, 76, false,
         "2" + words + "0"},
        {"77: s01 r1 c06 against s02 r1 c06", "d3    ", {{1, {{1, 6, "1"}}}}, 77, false, "1" + words + "0"},
        {"79: s01 r1 c08 against s02 r1 c08", "d3    ", {{2, {{1, 8, "3"}}}}, 79, false, "0" + words + "3"},
        {"130: s01 r20 c08 against s02 r22 c08", "d3    ", {{1, {{20, 8, "1"}}}, {2, {{22, 8, "4"}}}}, 130, true,
         "1" + words + "4"},
        {"131: s02 r1 c03 >= s03 r1 c03", "d3    ", {{2, {{1, 3, "1"}}}, {3, {{1, 3, "2"}}}}, 131, false, "1>=2"},
        {"136: s02 r1 c08 >= s03 r1 c08", "d3    ", {{3, {{1, 8, "2"}}}}, 136, false, "0>=2"},
        {"137: s02 r2 c03 >= s03 r2 c03", "d3    ", {{3, {{2, 3, "2"}}}}, 137, false, "0>=2"},
        {"232: s02 r17 c08 >= s03 r17 c08", "d3    ", {{2, {{17, 8, "3"}}}, {3, {{17, 8, "2"}}}}, 232, true, "3>=2"},
        {"233: s02 r1 c03 >= s04 r1 c03", "d3    ", {{4, {{1, 3, "2"}}}}, 233, false, "0>=2"},
        {"334: s02 r17 c08 >= s04 r17 c08", "d3    ", {{4, {{17, 8, "2"}}}}, 334, false, "0>=2"},
        {"a negative pupil figure below an absent section 03", "d3    ", {{2, {{5, 4, "-1"}}}}, 131 + 6 * 4 + 1, false,
         "-1>=0"},
    });
}

// Rows 13 and 17 of section 01 and rows 13, 14, 18, 20 and 23 of section 02
// take part in none of formulas 2–130.
TEST_F(D9D3FormLevel, D3LeavesOutTheTotalRows) {
    Context ctx = document("d3    ");
    std::vector<Cell> s01, s02;
    for (int r : {13, 17})
        for (int c = 3; c <= 8; ++c) s01.push_back({r, c, "4"});
    for (int r : {13, 14, 18, 20, 23})
        for (int c = 3; c <= 8; ++c) s02.push_back({r, c, "4"});
    // Sections 03 and 04 stay absent, so the comparisons from 131 on see 4>=0 or 0>=0 and hold.
    // Formula 1 gets 4 against a sum of 0.
    store(ctx, {{1, s01}, {2, s02}});
    FormLevelRun r = run(ctx);
    // 334 is 1 + 25·3 + 18·3 + 2·17·6: the sum, the two runs of pairs, and the comparisons with
    // sections 03 and 04.
    ASSERT_EQ(r.formulas.size(), 334u);
    // Only formula 1 (row 23 of section 02 against section 03) fails.
    EXPECT_EQ(failed(r), std::vector<int>{1});
}

// Under place "2" formula 1 checks the place-2 document while 2–334 check the
// place-1 document of the same district and year.
TEST_F(D9D3FormLevel, D3ReadsPlaceOneForItsLoops) {
    Context two = document("d3    ", "2");
    // The 7 pupils under place 2 are a decoy: if formula 2 read them, 1 against 7 would pass. It
    // fails only when both its figures come from place 1, where section 02 is absent.
    store(two, {{2, {{23, 5, "5"}, {1, 3, "7"}}},                  // formula 1 fails; the pupils are not read
                {1, {{1, 3, "1"}}, "", "1"}});                    // institutions of place 1 without pupils
    FormLevelRun r = run(two);
    EXPECT_EQ(failed(r), (std::vector<int>{1, 2}));
    test::expect_outcome(r, 1, false, "5=0+0+0+0=0");
    test::expect_outcome(r, 2, false, "1 учреждений / учащихся 0");
    EXPECT_EQ(test::journal_of(db, two), std::vector<std::string>{"00:failed"});
    Context one = document("d3    ", "1");
    // This has to come before the run under place 1 below, which is a control of that document
    // itself.
    EXPECT_TRUE(test::journal_of(db, one).empty());
    // Under place 1 formula 1 finds no section 02 and compares 0 with 0, so only the institutions
    // without pupils remain.
    EXPECT_EQ(failed(run(one)), std::vector<int>{2});
}

}  // namespace
}  // namespace tesk
