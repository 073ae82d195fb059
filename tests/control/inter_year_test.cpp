// The year comparison against the previous year's database of prev_data.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

#include "control/document.h"
#include "control/inter_year.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {

// Compares two years of stored form figures and checks the rows reported for the cells that moved
// too far. The fixture keeps this year's database in data and last year's in prev_data beside it.
// A test fills last year through previous_year, stores this year in db, then has compare pass both
// to inter_year. Expected rows come from row or clean. gtest prints and compares them with the two
// functions below, which sit in namespace tesk so that argument-dependent lookup finds them for
// YearRow.
void PrintTo(const YearRow& r, std::ostream* os) { *os << "{" << r.cmust << " | " << r.cis << " | " << r.ndelta.text2() << "}"; }
bool operator==(const YearRow& a, const YearRow& b) { return a.cmust == b.cmust && a.cis == b.cis && a.ndelta == b.ndelta; }

namespace {

using test::Cell;
using test::store_section;

class YearComparisonTest : public ::testing::Test {
protected:
    // Declared before the databases: members are destroyed in reverse order, so prev and db go
    // before the folder that holds their files.
    test::TempFolder dir;
    Database db = open_tesk(dir / "data");
    std::optional<Database> prev;

    static Context doc(const std::string& form, const std::string& year, const std::string& place = "1") {
        return test::context("001", "001001", form, place, "01", year);
    }
    // Stores sections of the previous year in prev_data beside the data folder, then opens it as the comparison does.
    void previous_year(const std::function<void(const Database&)>& fill) {
        {
            // The inner block ends this writing handle before open_prev_data opens the same
            // database. That call is given the data folder, not prev_data.
            Database p = open_tesk(dir / "prev_data");
            fill(p);
        }
        prev = open_prev_data(dir / "data");
        ASSERT_TRUE(prev.has_value());
    }
    // Without a call to previous_year, prev is empty and the comparison gets a null pointer, the
    // case of no previous database.
    YearComparison compare(Context& ctx) { return inter_year(db, prev ? &*prev : nullptr, ctx); }
    // The two cell names share cmust, separated by a line break. delta is the size of the change
    // without a sign: a fall from 10 to 4 is expected as 6, and only the percentage in cis is
    // negative.
    static YearRow row(const std::string& previous, const std::string& current, const std::string& cis, long long delta) {
        return {previous + "\n" + current, cis, Figure::from_whole(delta)};
    }
    // The single row expected when nothing is listed, with a default Figure as its change.
    static YearRow clean() { return {"По всем формулам коррекции", "Ошибок нет", Figure()}; }
};

TEST_F(YearComparisonTest, APreviousYearWithoutTheDocumentComparesNothing) {
    Context ctx = doc("d9    ", "2010");
    store_section(db, ctx, 4, {{7, 3, "10"}});
    YearComparison none = compare(ctx);  // no prev_data at all
    EXPECT_EQ(none.cRep_of_cor, std::vector<YearRow>{clean()});
    EXPECT_TRUE(none.correction_ok);
    EXPECT_EQ(ctx.current_raz, "00");

    previous_year([](const Database& p) {
        store_section(p, doc("d9    ", "2010"), 4, {{7, 3, "1"}});  // the same year, not the previous one
        // The right year but place "2", while ctx has place "1", so it must not match.
        store_section(p, doc("d9    ", "2009", "2"), 4, {{7, 3, "1"}});
    });
    // Set away from "00" again, so that the check below proves this second run resets it too.
    ctx.current_raz = "01";
    YearComparison absent = compare(ctx);
    ASSERT_TRUE(absent.status.ok()) << absent.status.message();
    EXPECT_EQ(absent.cRep_of_cor, std::vector<YearRow>{clean()});
    EXPECT_EQ(ctx.current_raz, "00");
}

// P → C: flagged when |P − C| > P / 2; rows of all sections ordered by the change.
TEST_F(YearComparisonTest, FiguresThatMovedByMoreThanHalf) {
    previous_year([](const Database& p) {
        // Paired with this year's cells, these probe the limit from both sides: 10 to 15 and 10 to
        // 5 change by exactly half and are not listed, 10 to 16 and 10 to 4 are. From 0 to 0
        // nothing moves, and 3 to 5 is listed because 2 > 1.5.
        store_section(p, doc("d9    ", "2009"), 4,
                      {{7, 3, "10"}, {7, 4, "10"}, {7, 5, "10"}, {7, 6, "10"}, {7, 7, "0"}, {7, 8, "0"}, {7, 9, "3"}});
        store_section(p, doc("d9    ", "2009"), 1, {{2, 3, "1"}});
        store_section(p, doc("d9    ", "2009"), 2, {{1, 3, "5"}});  // stored in the previous year only
    });
    // The current document is kept under place "2"; the comparison reads place "1".
    Context ctx = doc("d9    ", "2010", "2");
    Context place1 = doc("d9    ", "2010");
    store_section(db, place1, 4,
                  {{7, 3, "15"}, {7, 4, "16"}, {7, 5, "5"}, {7, 6, "4"}, {7, 7, "0"}, {7, 8, "3"}, {7, 9, "5"}});
    store_section(db, place1, 1, {{2, 3, "2"}});
    // Would give a change of 899 at the head of the list if the comparison read the place of ctx.
    store_section(db, ctx, 1, {{2, 3, "900"}});
    YearComparison r = compare(ctx);
    ASSERT_TRUE(r.status.ok()) << r.status.message();
    EXPECT_FALSE(r.correction_ok);
    auto half = [](const char* year, const char* section, const char* row, const char* col) {
        return std::string("Отчетный период ") + year + " Раздел " + section + " строка " + row + " графа " + col;
    };
    // The largest change comes first. The two changes of 6 stand in column order, and section 1
    // comes last because its change is only 1. A previous figure of 0 allows no percentage, so "Ґ"
    // takes its place.
    EXPECT_EQ(r.cRep_of_cor, (std::vector<YearRow>{
                                 row(half("2009", "4", "07", "04"), half("2010", "4", "07", "04"), "10\n16\n60%", 6),
                                 row(half("2009", "4", "07", "06"), half("2010", "4", "07", "06"), "10\n4\n-60%", 6),
                                 row(half("2009", "4", "07", "08"), half("2010", "4", "07", "08"), "0\n3\nҐ", 3),
                                 row(half("2009", "4", "07", "09"), half("2010", "4", "07", "09"), "3\n5\n67%", 2),
                                 row(half("2009", "1", "02", "03"), half("2010", "1", "02", "03"), "1\n2\n100%", 1),
                             }));
}

TEST_F(YearComparisonTest, SectionOneOf76RikNamesNumeratorsAndDenominators) {
    previous_year([](const Database& p) {
        store_section(p, doc("76rik ", "2009"), 1, {{2, 5, "10"}, {16, 6, "10"}, {20, 4, "4"}});
        store_section(p, doc("76rik ", "2009"), 2, {{1, 3, "10"}});
        store_section(p, doc("76rik ", "2009"), 3, {{1, 3, "10"}});
        store_section(p, doc("76rii ", "2009"), 1, {{2, 5, "10"}});
        store_section(p, doc("76rii ", "2009"), 2, {{1, 3, "10"}});
    });
    Context rik = doc("76rik ", "2010");
    store_section(db, rik, 1, {{2, 5, "30"}, {16, 6, "22"}, {20, 4, "9"}});
    // From 10 to 100 the change is 90, which would head the list if this section were compared.
    store_section(db, rik, 2, {{1, 3, "100"}});  // section 1.2 is not compared
    store_section(db, rik, 3, {{1, 3, "1"}});
    YearComparison r = compare(rik);
    auto half = [](const char* year, const std::string& rest) { return std::string("Отчетный период ") + year + rest; };
    // In section 1.1 stored column 5 is named as the numerator of column 04 and column 6 as its
    // denominator, while column 4 of row 20 is plain column 03. Row numbers there have no leading
    // zero, unlike section 1.3.
    EXPECT_EQ(r.cRep_of_cor,
              (std::vector<YearRow>{
                  row(half("2009", " Раздел 1.1 строка 2 графа 04 числитель"),
                      half("2010", " Раздел 1.1 строка 2 графа 04 числитель"), "10\n30\n200%", 20),
                  row(half("2009", " Раздел 1.1 строка 16 графа 04 знаменатель"),
                      half("2010", " Раздел 1.1 строка 16 графа 04 знаменатель"), "10\n22\n120%", 12),
                  row(half("2009", " Раздел 1.3 строка 01 графа 03"), half("2010", " Раздел 1.3 строка 01 графа 03"),
                      "10\n1\n-90%", 9),
                  row(half("2009", " Раздел 1.1 строка 20 графа 03"), half("2010", " Раздел 1.1 строка 20 графа 03"),
                      "4\n9\n125%", 5),
              }));
    // The boarding-school variant is compared by the common rule in every section.
    Context rii = doc("76rii ", "2010");
    // The same cell and figures as for 76rik, now named by its stored position, row 02 column 05.
    store_section(db, rii, 1, {{2, 5, "30"}});
    store_section(db, rii, 2, {{1, 3, "100"}});
    YearComparison b = compare(rii);
    EXPECT_EQ(b.cRep_of_cor, (std::vector<YearRow>{
                                 row(half("2009", " Раздел 1.2 строка 01 графа 03"),
                                     half("2010", " Раздел 1.2 строка 01 графа 03"), "10\n100\n900%", 90),
                                 row(half("2009", " Раздел 1.1 строка 02 графа 05"),
                                     half("2010", " Раздел 1.1 строка 02 графа 05"), "10\n30\n200%", 20),
                             }));
}

// Д-13: section 2 of this year carries four totals of section 1 of last year.
TEST_F(YearComparisonTest, D13CarriesLastYearsTotals) {
    previous_year([](const Database& p) {
        store_section(p, doc("d13   ", "2009"), 1, {{6, 6, "12"}, {7, 6, "3"}});
        store_section(p, doc("d13   ", "2009"), 2, {{2, 3, "11"}, {3, 3, "3"}});
    });
    Context ctx = doc("d13   ", "2010");
    store_section(db, ctx, 1, {{6, 6, "12"}, {7, 6, "3"}});
    store_section(db, ctx, 2, {{2, 3, "11"}, {3, 3, "3"}});
    YearComparison r = compare(ctx);
    // 12 to 11 is far below half, yet it is listed, so the carried totals follow a stricter rule.
    // The pair 3 and 3 agrees and gives no row. Each section equals itself a year earlier, so the
    // common rule adds nothing.
    EXPECT_EQ(r.cRep_of_cor, (std::vector<YearRow>{row("Отчетный период 2009 Раздел 1 строка 06 графа 06",
                                                       "Отчетный период 2010 Раздел 2 строка 02 графа 03",
                                                       "12\n11\n-8%", 1)}));
    // Without last year's section 1 the extra check is skipped.
    {
        // A second handle changes the file while prev stays open; the block ends it before the
        // next comparison reads through prev.
        Database p = Database::open(dir / "prev_data" / "tesk.db", Database::Mode::ReadWrite);
        p.exec("DELETE FROM allforms WHERE razdel = '01'");
    }
    EXPECT_EQ(compare(ctx).cRep_of_cor, std::vector<YearRow>{clean()});
}

// The change is taken relative to the previous figure: 8 to 9 is 12.5% and gives 13%, 8 to 7 gives
// -13%, and 200 to 201 is 0.5% and gives 1%. The text does not depend on the half limit.
TEST(ChangeText, WholePerCentRoundedHalfAwayFromZero) {
    struct Case { const char* p; const char* c; const char* text; } cases[] = {
        {"10", "16", "60%"}, {"10", "4", "-60%"}, {"3", "5", "67%"},  {"8", "9", "13%"},
        {"8", "7", "-13%"},  {"0", "3", "Ґ"},     {"0.5", "1", "100%"}, {"200", "201", "1%"},
    };
    for (const auto& c : cases) EXPECT_EQ(change_text(*Figure::parse(c.p), *Figure::parse(c.c)), c.text) << c.p << c.c;
}

}  // namespace
}  // namespace tesk
