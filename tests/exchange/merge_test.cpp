// The merge engine: every mode over a source of two districts of the region (and one of another region).
#include <gtest/gtest.h>

#include "exchange/merge.h"
#include "loading_support.h"
#include "proc/codes.h"

namespace tesk {
namespace {

using test::cell;
using test::Cells;
using test::doc_row;

// The source: districts 001001 and 001002 of region 001, district 002001 of
// region 002; rows of another year and another place that no mode takes.
void fill_two_districts(const Database& s) {
    doc_row(s, "2010", "001001", "d4    ", "1", "01", "0001", {{3, 1000}, {4, 100}});
    doc_row(s, "2010", "001001", "d4    ", "1", "01", "0002", {{3, 500}});
    doc_row(s, "2010", "001002", "d4    ", "1", "01", "0001", {{3, 2000}, {40, 7}});
    doc_row(s, "2010", "001002", "d4    ", "1", "01", "0003", {{3, 700}});
    doc_row(s, "2010", "002001", "d4    ", "1", "01", "0001", {{3, 10000}});
    doc_row(s, "2009", "001001", "d4    ", "1", "01", "0001", {{3, 99900}});
    doc_row(s, "2010", "001001", "d4    ", "2", "01", "0001", {{3, 88800}});
}

// The refusal of a load of the source's Д-4, place 1, 2010 into the district
// by the mode, "" when it is done (and committed).
std::string refusal_of(const test::Copies& copies, const char* mode, const char* region, const char* district) {
    SourceDatabase src = SourceDatabase::open(copies.source, copies.db);
    WriteTransaction tx(copies.db);
    try {
        load_import_table(copies.db, src, {mode, "2010", region, district, "", "d4    ", "1"}, "allforms");
    } catch (const SourceError& e) {
        return e.what();
    }
    tx.commit();
    return "";
}

struct Expected {
    const char* row;
    std::int64_t col_03;
};

TEST(MergeEngine, EachModeReplacesOrAddsTheRowsItSelects) {
    struct Case {
        const char* mode;
        const char* district;  // the target
        int result;
        std::vector<Expected> rows;  // of the target document afterwards
        std::int64_t col_40_of_0001;
    };
    // The target holds rows 0001 (1000.00) and 0004 (4.00) of its district beforehand.
    const Case cases[] = {
        {"svod", "001003", 1, {{"0001", 3000}, {"0002", 500}, {"0003", 700}, {"0004", 400}}, 7},
        {"add_svod", "001003", 1, {{"0001", 103000}, {"0002", 500}, {"0003", 700}, {"0004", 400}}, 7},
        {"add_all", "001003", 1, {{"0001", 103000}, {"0002", 500}, {"0003", 700}, {"0004", 400}}, 7},
        {"summa_svod", "001003", 1, {{"0001", 13000}, {"0002", 500}, {"0003", 700}, {"0004", 400}}, 7},
        {"simple_svod", "001002", 1, {{"0001", 2000}, {"0002", -1}, {"0003", 700}, {"0004", 400}}, 7},
        {"simple_add_svod", "001002", 1, {{"0001", 102000}, {"0002", -1}, {"0003", 700}, {"0004", 400}}, 7},
        {"simple_svod", "001003", 0, {{"0001", 100000}, {"0002", -1}, {"0003", -1}, {"0004", 400}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " into " + c.district);
        test::Copies copies;
        fill_two_districts(copies.source_db());
        doc_row(copies.db, "2010", c.district, "d4    ", "1", "01", "0001", {{3, 100000}});
        doc_row(copies.db, "2010", c.district, "d4    ", "1", "01", "0004", {{3, 400}});
        SourceDatabase src = SourceDatabase::open(copies.source, copies.db);
        ASSERT_TRUE(src.ready());
        {
            WriteTransaction tx(copies.db);
            EXPECT_EQ(load_import_table(copies.db, src, {c.mode, "2010", "001", c.district, "", "d4    ", "1"},
                                        "allforms"),
                      c.result);
            tx.commit();
        }
        for (const Expected& e : c.rows) EXPECT_EQ(cell(copies.db, c.district, e.row, 3), e.col_03) << e.row;
        EXPECT_EQ(cell(copies.db, c.district, "0001", 40), c.col_40_of_0001);
        // Nothing else of the target changed: no row of another district or region.
        EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM allforms WHERE num_of_subreg <> '" +
                                                std::string(c.district) + "'"),
                  0);
    }
}

TEST(MergeEngine, TheDistrictRuleTellsAFederalSourceFromARegionalOne) {
    test::Copies copies;
    {
        Database s = copies.source_db();
        fill_two_districts(s);
        // A federal-level source holds one row per region under region "000".
        doc_row(s, "2010", "000045", "d4    ", "1", "01", "0001", {{3, 4500}}, "", "000");
        doc_row(s, "2010", "000046", "d4    ", "1", "01", "0001", {{3, 4600}}, "", "000");
    }
    SourceDatabase src = SourceDatabase::open(copies.source, copies.db);
    WriteTransaction tx(copies.db);
    EXPECT_EQ(load_import_table(copies.db, src, {"svod", "2010", "000", "000045", "", "d4    ", "1"}, "allforms"), 1);
    EXPECT_EQ(cell(copies.db, "000045", "0001", 3), 4500);
    // A target of the federal level takes nothing from the regions' own rows.
    EXPECT_EQ(load_import_table(copies.db, src, {"svod", "2010", "000", "000047", "", "d4    ", "1"}, "allforms"), 0);
    // A form code without its trailing blanks, or a place other than stored, selects nothing.
    EXPECT_EQ(load_import_table(copies.db, src, {"svod", "2010", "001", "001003", "", "d4", "1"}, "allforms"), 0);
    EXPECT_EQ(load_import_table(copies.db, src, {"svod", "2010", "001", "001003", "", "d4    ", "3"}, "allforms"), 0);
    EXPECT_EQ(load_import_table(copies.db, src, {"svod", "2011", "001", "001003", "", "d4    ", "1"}, "allforms"), 0);
    EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM allforms"), 1);
}

TEST(MergeEngine, JournalsTakeTheYearFormAndPlaceAndTheLastDistrictStays) {
    test::Copies copies;
    {
        Database s = copies.source_db();
        test::journal_row(s, "jorncorr", "2010", "001001", "d4    ", "1", "01", "2010-10-01", 1);
        test::journal_row(s, "jorncorr", "2010", "001002", "d4    ", "1", "01", "2010-11-02", 0);
        test::journal_row(s, "jorncorr", "2010", "001001", "d4    ", "1", "02", "2010-10-05", 1);
        test::journal_row(s, "jorncorr", "2009", "001002", "d4    ", "1", "03", "2009-10-05", 1);
        test::journal_row(s, "jorncorr", "2010", "001002", "d6    ", "1", "04", "2010-10-05", 1);
    }
    test::journal_row(copies.db, "jorncorr", "2010", "001003", "d4    ", "1", "01", "2010-09-20", 1);
    SourceDatabase src = SourceDatabase::open(copies.source, copies.db);
    WriteTransaction tx(copies.db);
    EXPECT_EQ(load_import_table(copies.db, src, {"svod", "2010", "001", "001003", "", "d4    ", "1"}, "jorncorr"), 1);
    auto st = copies.db.prepare("SELECT num_of_raz, data_edit, correction_ok, num_of_subreg FROM jorncorr ORDER BY 1");
    std::string rows;
    while (st.step()) rows += st.text(0) + " " + st.text(1) + " " + st.text(2) + " " + st.text(3) + "\n";
    EXPECT_EQ(rows, "01 2010-11-02 0 001003\n02 2010-10-05 1 001003\n");
    // A journal of the source without a row of the selection still gives 1.
    EXPECT_EQ(load_import_table(copies.db, src, {"svod", "2010", "001", "001003", "", "d8    ", "1"}, "jornform"), 1);
}

TEST(MergeEngine, APrimaryDocumentEndsWithTheLastInstitutionsFiguresInEveryColumn) {
    test::Copies copies;
    {
        Database s = copies.source_db();
        doc_row(s, "2010", "005001", "osh1  ", "1", "01", "0001", {{3, 100}, {52, 5200}}, "005001000001");
        doc_row(s, "2010", "005001", "osh1  ", "1", "01", "0002", {{3, 200}}, "005001000001");
        doc_row(s, "2010", "005001", "osh1  ", "1", "01", "0001", {{3, 300}, {41, 4100}}, "005001000002");
        doc_row(s, "2010", "005001", "osh1  ", "2", "01", "0001", {{3, 900}}, "005001000003");
    }
    SourceDatabase src = SourceDatabase::open(copies.source, copies.db);
    {
        WriteTransaction tx(copies.db);
        EXPECT_EQ(load_import_table(copies.db, src, {"per", "2010", "001", "001002", "001002000007", "osh1  ", "1"},
                                    "PERFORMS.DBF"),
                  1);
        tx.commit();
    }
    auto st = copies.db.prepare(
        "SELECT num_of_row, col_03, col_41, col_52, num_of_region, num_of_subreg, num_of_unit FROM performs ORDER BY 1");
    std::string rows;
    while (st.step())
        for (int c = 0; c < 7; ++c) rows += st.text(c) + (c == 6 ? "\n" : " ");
    EXPECT_EQ(rows, "0001 300 4100 0 001 001002 001002000007\n0002 200 0 0 001 001002 001002000007\n");
}

TEST(MergeEngine, ASourceWithoutTheTableOrTheRowsGivesZeroAndWritesNothing) {
    test::Copies copies;
    copies.source_db().exec("DROP TABLE performs");
    SourceDatabase src = SourceDatabase::open(copies.source, copies.db);
    WriteTransaction tx(copies.db);
    EXPECT_EQ(load_import_table(copies.db, src, {"per", "2010", "001", "001002", "001002000001", "osh1  ", "1"},
                                "performs"),
              0);
    EXPECT_EQ(load_import_table(copies.db, src, {"summa_svod", "2010", "001", "001002", "", "d4    ", "1"},
                                "allforms"),
              0);
    EXPECT_EQ(test::count_of(copies.db, "SELECT COUNT(*) FROM allforms") +
                  test::count_of(copies.db, "SELECT COUNT(*) FROM performs"),
              0);
}

TEST(MergeEngine, ASumBeyondTheFieldIsRefusedNotWrapped) {
    test::Copies copies;
    {
        Database s = copies.source_db();
        doc_row(s, "2010", "001001", "d4    ", "1", "01", "0001", {{3, Figure::max_hundredths}});
        doc_row(s, "2010", "001002", "d4    ", "1", "01", "0001", {{3, 1}});
    }
    EXPECT_NE(refusal_of(copies, "svod", "001", "001003").find("Сумма графы col_03 раздела 01 строки 0001"),
              std::string::npos);
}

// Each level of the district rule is read apart: region "000" rows by the
// target district, the other regions' rows by the district's first three
// characters; the levels' rows add up as one. (Rows whose district lies
// outside their region, or codes of another width, are refused by the
// source's value checks before any rule reads them.)
TEST(MergeEngine, TheDistrictRuleTakesEachLevelApartAndSumsThemAsOne) {
    test::Copies copies;
    {
        Database s = copies.source_db();
        doc_row(s, "2010", "001001", "d4    ", "1", "01", "0001", {{3, 1000}, {6, 1}});
        doc_row(s, "2010", "001002", "d4    ", "1", "01", "0001", {{3, 2000}});
        doc_row(s, "2010", "001002", "d4    ", "1", "01", "0002", {{3, 20}});
        doc_row(s, "2010", "002001", "d4    ", "1", "01", "0001", {{3, 10000}});
        doc_row(s, "2010", "001003", "d4    ", "1", "01", "0001", {{3, 1}}, "", "000");  // a federal row of the district
        doc_row(s, "2010", "001009", "d4    ", "1", "01", "0001", {{3, 90000}}, "", "000");
        doc_row(s, "2010", "000045", "d4    ", "1", "01", "0001", {{3, 4500}}, "", "000");
        doc_row(s, "2010", "001004", "d4    ", "1", "02", "0001", {{3, 40}});
    }
    struct Case {
        const char* region;
        const char* district;
        int result;
        std::vector<std::pair<const char*, std::int64_t>> rows;  // section 01's col_03 afterwards
        std::int64_t col_06_of_0001;
    };
    const Case cases[] = {
        {"001", "001003", 1, {{"0001", 1 + 1000 + 2000}, {"0002", 20}}, 1},
        {"000", "000045", 1, {{"0001", 4500}, {"0002", -1}}, 0},
        {"002", "002009", 1, {{"0001", 10000}, {"0002", -1}}, 0},
        {"003", "003001", 0, {{"0001", -1}}, -1},
    };
    SourceDatabase src = SourceDatabase::open(copies.source, copies.db);
    ASSERT_TRUE(src.ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.district);
        {
            WriteTransaction tx(copies.db);
            EXPECT_EQ(load_import_table(copies.db, src, {"svod", "2010", c.region, c.district, "", "d4    ", "1"},
                                        "allforms"),
                      c.result);
            tx.commit();
        }
        for (const auto& [row, col_03] : c.rows) EXPECT_EQ(cell(copies.db, c.district, row, 3), col_03) << row;
        EXPECT_EQ(cell(copies.db, c.district, "0001", 6), c.col_06_of_0001);
    }
    auto rows = copies.db.prepare("SELECT num_of_region, razdel, num_of_row, col_03 FROM allforms WHERE num_of_subreg = "
                                  "'001003' ORDER BY razdel, num_of_row");
    std::string got;
    while (rows.step()) got += rows.text(0) + " " + rows.text(1) + " " + rows.text(2) + " " + rows.text(3) + "\n";
    EXPECT_EQ(got, "001 01 0001 3001\n001 01 0002 20\n001 02 0001 40\n");
}

// A region stored as other than text is refused when its rows are of the
// selection, and does not stand in the way of a selection without them.
TEST(MergeEngine, ARegionThatIsNoTextIsRefusedWhereTheRuleTakesItsRows) {
    test::Copies copies;
    {
        Database s = copies.source_db();
        doc_row(s, "2010", "001001", "d4    ", "1", "01", "0001", {{3, 1000}});
        doc_row(s, "2010", "002004", "d4    ", "1", "01", "0001", {{3, 5}});
        s.exec("UPDATE allforms SET num_of_region = CAST('002' AS BLOB) WHERE num_of_subreg = '002004'");
    }
    EXPECT_EQ(refusal_of(copies, "svod", "001", "001003"), "");
    EXPECT_EQ(cell(copies.db, "001003", "0001", 3), 1000);
    copies.source_db().exec("UPDATE allforms SET num_of_subreg = '001004' WHERE num_of_subreg = '002004'");
    const std::string refusal = refusal_of(copies, "svod", "001", "001003");
    EXPECT_NE(refusal.find("поле num_of_region хранит не текст"), std::string::npos) << refusal;
}

// In an add mode the stored figures and the source's are added by the write
// itself: a sum beyond N(16,2) either way is refused, naming its field, and
// leaves the stored row as it was; a sum at the bound is written.
TEST(MergeEngine, AnAdditionToAStoredRowBeyondTheFieldIsRefused) {
    const std::int64_t max = Figure::max_hundredths;
    struct Case {
        const char* mode;
        std::int64_t stored, added;  // col_07
        const char* refusal;         // "" when the sum is written
        std::int64_t col_07;         // afterwards
    };
    const Case cases[] = {
        {"add_svod", max, 1, "Сумма графы col_07 раздела 01 строки 0002 выходит за разрядность поля.", max},
        {"simple_add_svod", -max, -1, "Сумма графы col_07 раздела 01 строки 0002", -max},
        {"add_all", max - 1, 1, "", max},
        {"add_svod", -max, max, "", 0},
        {"svod", max, 1, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.stored) + " + " + std::to_string(c.added));
        test::Copies copies;
        doc_row(copies.source_db(), "2010", "001001", "d4    ", "1", "01", "0001", {{3, 5}});
        doc_row(copies.source_db(), "2010", "001001", "d4    ", "1", "01", "0002", {{3, 6}, {7, c.added}});
        doc_row(copies.db, "2010", "001001", "d4    ", "1", "01", "0002", {{3, 100}, {7, c.stored}});
        const std::string refusal = refusal_of(copies, c.mode, "001", "001001");
        if (*c.refusal)
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        else
            EXPECT_EQ(refusal, "");
        EXPECT_EQ(cell(copies.db, "001001", "0002", 7), c.col_07);
        EXPECT_EQ(cell(copies.db, "001001", "0002", 3), *c.refusal ? 100 : std::string(c.mode) == "svod" ? 6 : 106);
    }
}

// A document of many rows is written many rows at a time: every row arrives
// with its sum, and a sum beyond the field far down the document is refused
// naming its own row, the stored rows left as they were.
TEST(MergeEngine, ManyRowsAreAddedInTheirOrderAndTheRowBeyondTheFieldIsTheOneRefused) {
    const std::int64_t max = Figure::max_hundredths;
    for (const std::int64_t stored_100 : {std::int64_t(40), max}) {
        SCOPED_TRACE(stored_100);
        test::Copies copies;
        {
            Database s = copies.source_db();
            WriteTransaction tx(s);
            for (int r = 1; r <= 150; ++r)
                doc_row(s, "2010", "001001", "d4    ", "1", "01", Get_row_str(r), {{3, r}, {7, 1}});
            tx.commit();
        }
        doc_row(copies.db, "2010", "001003", "d4    ", "1", "01", "0100", {{3, 1000}, {7, stored_100}});
        doc_row(copies.db, "2010", "001003", "d4    ", "1", "01", "0151", {{3, 5}});
        const std::string before = test::snapshot(copies.db, "allforms");
        const std::string refusal = refusal_of(copies, "add_svod", "001", "001003");
        if (stored_100 == max) {
            EXPECT_EQ(refusal, "Сумма графы col_07 раздела 01 строки 0100 выходит за разрядность поля.");
            EXPECT_EQ(test::snapshot(copies.db, "allforms"), before);
            continue;
        }
        EXPECT_EQ(refusal, "");
        for (int r = 1; r <= 151; ++r) {
            EXPECT_EQ(cell(copies.db, "001003", Get_row_str(r), 3), r == 100 ? 1100 : r == 151 ? 5 : r) << r;
            EXPECT_EQ(cell(copies.db, "001003", Get_row_str(r), 7), r == 100 ? 41 : r == 151 ? 0 : 1) << r;
        }
    }
}

}  // namespace
}  // namespace tesk
