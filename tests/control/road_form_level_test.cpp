// The form-level control of ДК: two-decimal values texts, the previous year's document read from the
// same table, and the cell-by-cell comparison with the external figures of "Корректировка ДК".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "control/correction_all.h"
#include "control/member_cases.h"

namespace tesk {
namespace {

using test::Cell;
using test::Stored;

using RoadFormLevel = test::MemberTest;

const std::string road = "road  ", maps = "maps  ";

// A protocol as (message, values text) pairs.
std::vector<std::pair<std::string, std::string>> rows_of(const FormLevelRun& r) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& row : r.cRep_of_cor) out.emplace_back(row.cmust, row.cis);
    return out;
}

// The current year is 2013: "2012" is the previous year's document.
Stored last_year(int section, std::vector<Cell> cells) { return {section, std::move(cells), "", "", "2012"}; }

TEST_F(RoadFormLevel, NumberedFormulasReadTheirCells) {
    check({
        {"1: tested on hundredths, written with two decimals", "road  ", {{5, {{1, 5, "12.5"}}}, {6, {{58, 7, "12"}}}},
         1, false, "12.50=12.00"},
        {"2: s05 r01 c06 = s06 r59 c07", "road  ", {{5, {{1, 6, "3"}}}, {6, {{59, 7, "3"}}}}, 2, true, "3.00=3.00"},
        {"4: s05 r01 c08 = s06 r59 c08", "road  ", {{6, {{59, 8, "0.05"}}}}, 4, false, "0.00=0.05"},
        {"5: s02 r07 c04 = s01 r29 c03", "road  ", {{2, {{7, 4, "1"}}}}, 5, false, "1.00=0.00"},
        {"6: s02 r07 c05 = s01 r29 c04", "road  ", {{1, {{29, 4, "2"}}}}, 6, false, "0.00=2.00"},
        {"7: s02 r01 c04 = s01 r09 c03", "road  ", {{1, {{9, 3, "1"}}}}, 7, false, "0.00=1.00"},
        {"12: s02 r06 c04 = s01 r33 c03", "road  ", {{2, {{6, 4, "1"}}}, {1, {{33, 3, "1"}}}}, 12, true, "1.00=1.00"},
        {"13: s02 r01 c05 = s01 r09 c04", "road  ", {{1, {{9, 4, "1"}}}}, 13, false, "0.00=1.00"},
        {"18: s02 r06 c05 = s01 r33 c04", "road  ", {{2, {{6, 5, "1"}}}}, 18, false, "1.00=0.00"},
        {"19: s03 r01 c04 = s01 r07 c03", "road  ", {{1, {{7, 3, "1"}}}}, 19, false, "0.00=1.00"},
        {"28: s03 r05 c05 = s01 r24 c04", "road  ", {{3, {{5, 5, "1"}}}}, 28, false, "1.00=0.00"},
        {"29: s06 r02 c07 = s01 r03 c03", "road  ", {{6, {{2, 7, "1"}}}}, 29, false, "1.00=0.00"},
        {"34: s06 r19 c07 = s01 r24 c03", "road  ", {{1, {{24, 3, "1"}}}}, 34, false, "0.00=1.00"},
        {"35: s06 r02 c08 = s01 r03 c04", "road  ", {{1, {{3, 4, "1"}}}}, 35, false, "0.00=1.00"},
        {"40: s06 r19 c08 = s01 r24 c04", "road  ", {{6, {{19, 8, "1"}}}}, 40, false, "1.00=0.00"},
        {"41: s06 r26 c07 = s01 r14 c03", "road  ", {{1, {{14, 3, "1"}}}}, 41, false, "0.00=1.00"},
        {"46: s06 r49 c07 = s01 r30 c03", "road  ", {{6, {{49, 7, "1"}}}}, 46, false, "1.00=0.00"},
        {"52: s06 r49 c08 = s01 r30 c04", "road  ", {{1, {{30, 4, "1"}}}}, 52, false, "0.00=1.00"},
        {"53 without a document of the previous year", "road  ", {{2, {{1, 3, "4"}}}}, 53, false, "4.00=0.00"},
        {"53 against the previous year", "road  ", {{2, {{1, 3, "4"}}}, last_year(2, {{1, 5, "4"}})}, 53, true,
         "4.00=4.00"},
        {"53: a year before the previous does not count", "road  ",
         {{2, {{1, 3, "4"}}}, {2, {{1, 5, "4"}}, "", "", "2011"}}, 53, false, "4.00=0.00"},
        {"53: the previous year of another place does not count", "road  ",
         {{2, {{1, 3, "4"}}}, {2, {{1, 5, "4"}}, "", "2", "2012"}}, 53, false, "4.00=0.00"},
        {"59: s02 r07 c03 = prev s02 r07 c05", "road  ", {last_year(2, {{7, 5, "1"}})}, 59, false, "0.00=1.00"},
        {"60: s03 r01 c03 = prev s03 r01 c05", "road  ", {{3, {{1, 3, "1"}}}}, 60, false, "1.00=0.00"},
        {"64: s03 r05", "road  ", {last_year(3, {{5, 5, "1"}})}, 64, false, "0.00=1.00"},
        {"65: s04 r01 c03 = prev s04 r01 c05", "road  ", {last_year(4, {{1, 5, "2.5"}})}, 65, false, "0.00=2.50"},
        {"74: s04 r10", "road  ", {{4, {{10, 3, "1"}}}}, 74, false, "1.00=0.00"},
        {"75: s05 r01 c03 = prev s05 r01 c07", "road  ", {{5, {{1, 3, "1"}}}, last_year(5, {{1, 7, "1"}})}, 75, true,
         "1.00=1.00"},
        {"76: s05 r01 c04 = prev s05 r01 c08", "road  ", {last_year(5, {{1, 8, "1"}})}, 76, false, "0.00=1.00"},
        {"77: s06 r58 c04 = prev s06 r58 c04", "road  ", {{6, {{58, 4, "1"}}}}, 77, false, "1.00=0.00"},
        {"79: s06 r58 c06", "road  ", {last_year(6, {{58, 6, "1"}})}, 79, false, "0.00=1.00"},
        {"80: s06 r59 c04", "road  ", {{6, {{59, 4, "1"}}}}, 80, false, "1.00=0.00"},
        {"82: s06 r59 c06", "road  ", {last_year(6, {{59, 6, "1"}})}, 82, false, "0.00=1.00"},
        {"place 2 reads its own previous year", "road  ", {{2, {{1, 3, "4"}}}, {2, {{1, 5, "4"}}, "", "2", "2012"}},
         53, true, "4.00=4.00", "2"},
    });
}

// The comparison with the external figures, cell by cell: its own messages,
// every failed cell listed, and nothing for a section either form lacks.
TEST_F(RoadFormLevel, TheComparisonWithTheExternalFigures) {
    Context ctx = document(road);
    const std::string s2 =
        "Корректировка ДК (внешние данные) Раздел 2 строка 03 графа 05\n = ДК  Раздел 2 строка 03 графа 05";
    const std::string s1 =
        "Корректировка ДК (внешние данные) Раздел 1 строка 03 графа 06\n = ДК  Раздел 1 строка 03 графа 06";
    // Section 2: 7 against 6 fails, 0 against 9 passes; section 1 in its second column.
    store(ctx, {{2, {{3, 5, "7"}, {4, 3, "0"}}, maps}, {2, {{3, 5, "6"}, {4, 3, "9"}}},
                {1, {{3, 4, "1.5"}}, maps}, {1, {{3, 4, "1.25"}}}});
    // Section 4 of the external figures against no section 4 of ДК.
    store(ctx, {{4, {{1, 3, "5"}}, maps}});
    // Every numbered formula holds without a message to list; the two cells are listed.
    db.exec("DELETE FROM correct WHERE code_of_form = 'road  ' AND razdel = '00'");
    FormLevelRun r = run(ctx);
    EXPECT_FALSE(r.correction_ok);
    std::vector<int> numbered;
    for (int n : failed(r))
        if (n) numbered.push_back(n);
    // The figures of ДК fail numbered formulas of their own: s02 r03 c05 (15),
    // s01 r03 c04 (35) and s02 r04 c03 against the previous year (56).
    EXPECT_EQ(numbered, (std::vector<int>{15, 35, 56}));
    const std::vector<std::pair<std::string, std::string>> expected{{s1, "1.50=1.25"}, {s2, "7.00=6.00"}};
    EXPECT_EQ(rows_of(r), expected);
    EXPECT_EQ(test::journal_of(db, ctx), std::vector<std::string>{"00:failed"});
}

// A document of place "2": formulas 1–82 read place "2", the comparison
// reads place "1" of both forms.
TEST_F(RoadFormLevel, TheComparisonReadsPlaceOne) {
    Context two = document(road, "2");
    // c04 of section 04 takes part in no numbered formula.
    store(two, {{4, {{2, 4, "5"}}, maps, "1"}, {4, {{2, 4, "4"}}, "", "1"}, {4, {{2, 4, "5"}}}});
    FormLevelRun r = run(two);
    ASSERT_EQ(r.cRep_of_cor.size(), 1u);
    EXPECT_EQ(r.cRep_of_cor[0].cmust,
              "Корректировка ДК (внешние данные) Раздел 4 строка 02 графа 04\n = ДК  Раздел 4 строка 02 графа 04");
    EXPECT_EQ(r.cRep_of_cor[0].cis, "5.00=4.00");
    // The place-2 figure is not set against place 1.
    EXPECT_EQ(failed(r), std::vector<int>{0});
}

// Everything holds: one row with empty texts, section "00" recorded as
// passed; in the whole-document control that row heads the protocol.
TEST_F(RoadFormLevel, EverythingHolds) {
    Context ctx = document(road);
    store(ctx, {{1, {{9, 3, "2"}}}, {2, {{1, 4, "2"}, {1, 3, "3"}}}, last_year(2, {{1, 5, "3"}}),
                {2, {{1, 4, "2"}}, maps}});
    FormLevelRun r = run(ctx);
    EXPECT_TRUE(r.correction_ok);
    EXPECT_EQ(rows_of(r), (std::vector<std::pair<std::string, std::string>>{{"", ""}}));
    EXPECT_EQ(test::journal_of(db, ctx), std::vector<std::string>{"00:ok"});

    ControlRun all = Correction_all(db, ctx, RunMode::Interactive);
    ASSERT_TRUE(all.status.ok()) << all.status.message();
    ASSERT_FALSE(all.cRep_of_cor.empty());
    EXPECT_EQ(all.cRep_of_cor.front(), (ControlRow{"", "", "00"}));
    EXPECT_EQ(all.sections, (std::vector<std::string>{"01", "02"}));
}

}  // namespace
}  // namespace tesk
