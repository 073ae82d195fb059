// The exchange procedures of the library and the rules of the territory directories and registers.
#include <gtest/gtest.h>

#include "exchange/procedures.h"
#include "exchange/registers.h"
#include "exchange_support.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// Gives a test its own database in a temporary folder, with helpers that write single rows and
// read a figure back, so that results can be checked with plain SQL.
class Procedures : public ::testing::Test {
protected:
    // Declared before db: members are destroyed in reverse order, so the database is gone before
    // its folder is.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    // Place 1 and section 01 are fixed, and the region is the first three characters of the
    // district code. A failed ASSERT here leaves the helper, not the test that called it.
    void store(const std::string& year, const std::string& subreg, const std::string& form, const std::string& row,
               int col_03) {
        AllformsKey key{year, subreg.substr(0, 3), subreg, form, "1", "01"};
        ASSERT_TRUE(Insert_Allforms_local(db, key, Astr{row, {Figure::from_whole(col_03)}}));
    }
    // Returns hundredths, so a row stored with 10 reads as 1000, or -1 when there is no such row.
    // Year and district take no part in the search: a test must keep the pair of form and row
    // unique.
    std::int64_t col_03(const std::string& form, const std::string& row) {
        auto st = db.prepare("SELECT col_03 FROM allforms WHERE code_of_form = ?1 AND num_of_row = ?2");
        st.bind(1, form).bind(2, row);
        return st.step() ? st.integer(0) : -1;
    }
    void unit(const std::string& table, const std::string& subreg, const std::string& number, bool deleted = false) {
        // The table name is joined into the text because a placeholder can stand for a value but
        // not for a table.
        auto st = db.prepare("INSERT INTO " + table + " (num_of_region, num_of_subreg, num_of_unit, deleted) VALUES (?1, ?2, ?3, ?4)");
        st.bind(1, subreg.substr(0, 3)).bind(2, subreg).bind(3, number).bind(4, deleted ? 1 : 0).run();
    }
};

TEST_F(Procedures, TheCellAdderNamesStoredCodesAsFarAsTheShorterReaches) {
    store("2010", "001001", "1dosv ", "0001", 10);
    store("2010", "001001", "83rik ", "0001", 1);
    // The stored code is six characters with its trailing space. "1dosv" is one shorter and "83rik
    // " below is one longer, and both must find their row. Two additions of 5 to 10 make 20.00,
    // read back as 2000.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(update_allforms(db, "2010", "001", "001001", "1dosv", "1", "01", "0001", "03", Figure::from_whole(5)));
    EXPECT_EQ(col_03("1dosv ", "0001"), 2000);
    ASSERT_TRUE(update_allforms(db, "2010", "001", "001001", "83rik  ", "1", "01", "0001", "03", Figure::from_hundredths(50)));
    EXPECT_EQ(col_03("83rik ", "0001"), 150);
}

TEST_F(Procedures, TheCellAdderReportsAValueItCouldNotStore) {
    store("2010", "001001", "1dosv ", "0001", 10);
    // Compared again after the last refusal, so a call that reports failure and still changes a
    // cell would be caught.
    const std::string before = test::snapshot(db, "allforms");
    struct Case {
        const char* label;
        const char* form;
        const char* row;
        const char* col;
        const char* says;
    };
    // The empty code needs its own refusal: compared over the shorter length, it would equal any
    // stored code. Column 02 lies directly before the first figure, col_03.
    const Case cases[] = {
        {"a row the document does not hold", "1dosv ", "0002", "03", "нет строки 0002 раздела 01"},
        {"another year's form", "d4    ", "0001", "03", "нет строки"},
        {"an empty code", "", "0001", "03", "нет строки"},
        {"a column before the figures", "1dosv ", "0001", "02", "не является графой"},
        {"a column past the figures", "1dosv ", "0001", "41", "не является графой"},
        {"a column that is no number", "1dosv ", "0001", "3'", "не является графой"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Result r = update_allforms(db, "2010", "001", "001001", c.form, "1", "01", c.row, c.col, Figure::from_whole(5));
        ASSERT_FALSE(r);
        EXPECT_NE(r.message().find(c.says), std::string::npos) << r.message();
        EXPECT_NE(r.message().find("5.00"), std::string::npos) << r.message();
    }
    EXPECT_EQ(test::snapshot(db, "allforms"), before);
}

// Result 0 means that the check digit agrees, 1 that it does not, and 8 that the code is not eight
// digits. The first pass weights the seven leading digits 1 to 7 and takes the remainder by 11; a
// remainder of 10 calls for a second pass with weights 3 to 9. For 00000035, 3 × 7 = 21 leaves 10,
// then 3 × 9 = 27 leaves 5, the last digit.
TEST(OkpoCheck, CheckDigitByOneOrTwoPasses) {
    struct Case {
        const char* code;
        int result;
    };
    const Case cases[] = {
        {"12345678", 0},  // S1 = 140, R1 = 8
        {"12345670", 1},
        {"1234567", 8},
        {"123456789", 8},
        {"00000035", 0},  // R1 = 10, second pass R2 = 5
        {"00000030", 1},
        {"00002810", 0},  // both passes leave 10, check digit 0
        {"00002811", 1},
        {"1234567a", 8},  // digits only
        {" 1234567", 8},
        {"12-45678", 8},
        {"", 8},
    };
    for (const Case& c : cases) EXPECT_EQ(test_okpo(c.code), c.result) << c.code;
}

TEST_F(Procedures, DocumentCountersCountTheirYearFormAndPlaceOnly) {
    store("2009", "001001", "d4    ", "0001", 1);
    store("2009", "001001", "d4    ", "0002", 1);
    store("2010", "001002", "d4    ", "0001", 1);
    // The rows of 001001 are of 2009 and the 2010 row belongs to 001002, so a counter that ignored
    // either the year or the district would not give 0.
    EXPECT_EQ(Exist_Document(db, "allforms", "2010", "001", "001001", ""), 0);  // only other years
    EXPECT_EQ(Exist_Document(db, "ALLFORMS.DBF", "2009", "001", "001001", ""), 2);
    EXPECT_EQ(Exist_Document_on_Form(db, "allforms", "2009", "001", "001001", "", "d4", "1"), 2);
    EXPECT_EQ(Exist_Document_on_Form(db, "allforms", "2009", "001", "001001", "", "d4    ", "2"), 0);
    EXPECT_EQ(Exist_Document_on_Form(db, "allforms", "2009", "001", "001001", "", "d6    ", "1"), 0);

    auto st = db.prepare("INSERT INTO performs (cur_year, num_of_region, num_of_subreg, num_of_unit, code_of_form, "
                         "place, razdel, num_of_row) VALUES ('2010', '001', '001001', '001001000001', 'osh1  ', '1', '01', '0001')");
    st.run();
    EXPECT_EQ(Exist_Document(db, "performs", "2010", "001", "001001", "001001000001"), 1);
    EXPECT_EQ(Exist_Document(db, "performs", "2010", "001", "001001", "001001000002"), 0);
    EXPECT_EQ(test_exist_forms(db, "2010", "001", "001001", "001001000001", "osh1  ", "1", "PERFORMS.DBF"), 1);
    // The district is sought by its last three characters, the institution by its last six.
    EXPECT_EQ(test_exist_forms(db, "2010", "001", "999001", "999999000001", "osh1  ", "1", "performs"), 1);
    EXPECT_EQ(test_exist_forms(db, "2010", "001", "001001", "001001000002", "osh1  ", "1", "performs"), 0);
    // Two rows match, yet the answer is 1: this function tells whether a document is there, while
    // Exist_Document_on_Form counted 2 for the same rows.
    EXPECT_EQ(test_exist_forms(db, "2009", "001", "001001", "", "d4", "1", "allforms.dbf"), 1);
    EXPECT_EQ(test_exist_forms(db, "2009", "001", "001001", "", "d4", "1", "jornform.dbf"), 0);
}

// The count is taken again after each insertion, so one more row is judged at a time: the teachuni
// row adds nothing, the row marked deleted adds nothing, and the live unit_osh9 row brings the
// count to 1.
TEST_F(Procedures, InstitutionsCountInTheFiveRegistersButNotInTeachuni) {
    unit("teachuni", "001001", "001001000001");
    EXPECT_EQ(Exist_all_unit(db, "001", "001001"), 0);
    unit("unit_osh9", "001001", "001001000002", /*deleted=*/true);
    EXPECT_EQ(Exist_all_unit(db, "001", "001001"), 0);
    unit("unit_osh9", "001001", "001001000003");
    EXPECT_EQ(Exist_all_unit(db, "001", "001001"), 1);
    EXPECT_EQ(Exist_all_unit(db, "001", "001002"), 0);
}

TEST_F(Procedures, ListedTablesAreEmptiedAndOthersKept) {
    store("2010", "001001", "d4    ", "0001", 1);
    unit("unit_do", "001001", "001001000001");
    unit("unit_od", "001001", "001001000002");
    // The list is one string of quoted names parted by commas. NOSUCH.DBF matches no table and
    // does not make the call fail, and unit_od survives although its name differs from the listed
    // unit_do by two swapped letters.
    ASSERT_TRUE(Zap_Tables_Inlist(db, "\"ALLFORMS.DBF\",\"UNIT_DO.DBF\",\"NOSUCH.DBF\""));
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM allforms"), 0);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM unit_do"), 0);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM unit_od"), 1);
    EXPECT_GT(test::count_of(db, "SELECT COUNT(*) FROM nameform"), 0);
}

TEST_F(Procedures, DeletingADistrictsRowsAlsoRemovesRowsMarkedDeleted) {
    unit("unit_osh1", "001001", "001001000001");
    unit("unit_osh1", "001001", "001001000002");
    unit("unit_osh1", "001002", "001002000001");
    unit("unit_osh1", "001002", "001002000002", /*deleted=*/true);
    // Four rows shrink to one: the two of 001001 go, and so does 001002000002, which is of another
    // district but marked deleted. A caller cannot count on marked rows of the table outliving
    // this call.
    ASSERT_TRUE(Delete_subreg(db, "unit_osh1.dbf", "num_of_subreg", "001001"));
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM unit_osh1"), 1);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM unit_osh1 WHERE num_of_unit = '001002000001'"), 1);
    // Refused before anything is matched by it: a column that does not hold a district, and an
    // empty code.
    EXPECT_FALSE(Delete_subreg(db, "unit_osh1", "name_of_unit", "x"));
    EXPECT_FALSE(Delete_subreg(db, "unit_osh1", "num_of_subreg", ""));
}

TEST_F(Procedures, AddMemvarAddsTheStoredFigures) {
    std::array<Figure, allforms_figure_columns> mem{};
    mem[2] = Figure::from_whole(3);  // col_05
    AllformsRow stored;
    stored.col[2] = Figure::from_whole(7);
    EXPECT_EQ(Add_memvar(mem, stored), 1);
    EXPECT_EQ(mem[2], Figure::from_whole(10));
}

TEST(OtherFolders, AFolderHoldsOneDistrictOrItIsRefused) {
    struct Case {
        const char* label;
        std::function<void(const Database&)> change;
        int result;
    };
    // Each change is made to a database that already holds one allforms row of 001001, so in the
    // second case the other district comes from performs alone.
    const Case cases[] = {
        {"one district", [](const Database&) {}, 1},
        {"performs of two districts",
         [](const Database& d) {
             d.exec("INSERT INTO performs (cur_year, num_of_region, num_of_subreg, num_of_unit, code_of_form, place, "
                    "razdel, num_of_row) VALUES ('2010','001','001001','001001000001','osh1  ','1','01','0001'),"
                    "('2010','001','001002','001002000001','osh1  ','1','01','0001')");
         },
         -2},
        {"no unit_od", [](const Database& d) { d.exec("DROP TABLE unit_od"); }, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::TempFolder folder;
        {
            // The inner block closes this database before test_subreg looks at the folder through
            // its path.
            Database d = open_tesk(folder.path());
            d.exec("INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row) "
                   "VALUES ('2010','001','001001','d4    ','1','01','0001')");
            c.change(d);
        }
        EXPECT_EQ(test_subreg(folder.path()), c.result);
    }
    test::TempFolder empty;
    EXPECT_EQ(test_subreg(empty.path()), -2);
}

TEST(OtherFolders, TheThreeTablesOfADocumentMustBeThere) {
    test::TempFolder folder;
    EXPECT_EQ(test_file_exist3(folder.path(), "allforms.dbf", "jornform.dbf", "jorncorr.dbf"), 0);
    { Database d = open_tesk(folder.path()); }
    EXPECT_EQ(test_file_exist3(folder.path(), "ALLFORMS.DBF", "JORNFORM.DBF", "JORNCORR.DBF"), 1);
    EXPECT_EQ(test_file_exist3(folder.path(), "performs.dbf", "jornform.dbf", "nosuch.dbf"), 0);
}

// ---- territory directories and registers

TEST_F(Procedures, ADistrictSerialIsNeverGivenTwice) {
    // The default database holds 001001 … 001003.
    db.exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, deleted) VALUES "
            "('001', '001004', 'Четвёртый', 0), ('001', '001005', 'Пятый', 1), ('002', '002999', 'Последний', 0)");
    // The highest serial of region 001 is 5, and it counts although its row is marked deleted, so
    // the next is 6. A region without districts starts at 001.
    EXPECT_EQ(next_subreg_code(db, "001"), "001006");
    EXPECT_EQ(next_subreg_code(db, "003"), "003001");
    EXPECT_EQ(next_subreg_code(db, "002"), std::nullopt);  // the region's serials are used up
    std::string code;
    // The spaces around the name are trimmed before it is stored, and the chosen code comes back
    // through the pointer.
    ASSERT_TRUE(add_subreg(db, "001", "  Новый район ", &code));
    EXPECT_EQ(code, "001006");
    auto st = db.prepare("SELECT num_of_region, name_of_subreg, num_of_fd, dwh_id_region FROM subreg WHERE num_of_subreg = '001006'");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), "001");
    EXPECT_EQ(st.text(1), "Новый район");
    EXPECT_EQ(st.text(2), "");
    EXPECT_EQ(st.integer(3), 0);
    EXPECT_FALSE(add_subreg(db, "002", "Ещё один"));
}

TEST_F(Procedures, AnInstitutionSerialCountsEveryRegisterAndDeletedRows) {
    for (int i = 1; i <= 4; ++i) unit("unit_osh1", "001001", "001001" + std::string("00000") + std::to_string(i));
    unit("unit_do", "001001", "001001000007", /*deleted=*/true);
    unit("teachuni", "001002", "001002000050");  // another district
    // The district's highest serial is 7, from the deleted row of unit_do, not 4 from unit_osh1,
    // which gives 8. The 50 belongs to 001002 and has no influence.
    EXPECT_EQ(next_unit_number(db, "001", "001001"), "001001000008");
    EXPECT_EQ(next_unit_number(db, "001", "001003"), "001003000001");
    unit("unit_od", "001003", "001003999999");
    EXPECT_EQ(next_unit_number(db, "001", "001003"), std::nullopt);
}

TEST(Registers, EachPrimaryFormHasItsRegisters) {
    using V = std::vector<std::string>;
    // Codes are accepted both padded to six characters and bare. The vectors are compared in
    // order, so the sequence of the two registers of d3p matters too.
    EXPECT_EQ(registers_of_form("osh9  "), V{"unit_osh1"});
    EXPECT_EQ(registers_of_form("83rikp"), V{"unit_osh1"});
    EXPECT_EQ(registers_of_form("osh5"), V{"unit_osh5"});
    EXPECT_EQ(registers_of_form("d3p   "), (V{"unit_osh1", "unit_osh5"}));
    EXPECT_EQ(registers_of_form("do1pr "), V{"unit_do"});
    EXPECT_EQ(registers_of_form("od1pr"), V{"unit_od"});
    EXPECT_EQ(registers_of_form("nd1   "), V{"teachuni"});
}

TEST_F(Procedures, ATerritoryCodeNamesItsDistrict) {
    db.exec("UPDATE subreg SET kobl = 45, kawt = 263 WHERE num_of_subreg = '001002';"
            "UPDATE subreg SET kobl = 45, kawt = 0 WHERE num_of_subreg = '001003'");
    // The number splits into 45, 263 and six zeros. With 000 in the middle it must find the
    // district whose kawt is 0, not just the first one whose kobl is 45.
    EXPECT_EQ(subreg_of_territory_code(db, 45263000000)->num_of_subreg, "001002");
    EXPECT_EQ(subreg_of_territory_code(db, 45000000000)->num_of_subreg, "001003");
    EXPECT_EQ(subreg_of_territory_code(db, 46000000000), std::nullopt);
    EXPECT_EQ(territory_code(45, 263), "45263000000");
    EXPECT_EQ(territory_code(45, 0), "45000000000");
    EXPECT_EQ(territory_code(7, 5), "07005000000");
}

TEST_F(Procedures, RegistersLoadedWithARegionGetTheKindsOfThisSystem) {
    db.exec("INSERT INTO unit_do (num_of_region, num_of_subreg, num_of_unit, type_of_unit) VALUES "
            "('001','001001','001001000001','09'), ('001','001001','001001000002','08');"
            "INSERT INTO unit_od (num_of_region, num_of_subreg, num_of_unit, pr_dd) VALUES "
            "('001','001001','001001000003','04'), ('001','001001','001001000004','03'),"
            "('002','002001','002001000001','04')");
    // In region 001, kind 09 of unit_do and kind 04 of unit_od both become 01, while 08 and 03
    // stay. The row of region 002 keeps its 04. No unit_osh1 row exists here, so for that table
    // the loop merely shows that the call is accepted.
    for (const char* t : {"unit_do", "unit_od", "unit_osh1"}) normalise_register_after_region_load(db, t, "001");
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM unit_do WHERE type_of_unit = '01'"), 1);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM unit_do WHERE type_of_unit = '08'"), 1);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM unit_od WHERE pr_dd = '01'"), 1);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM unit_od WHERE pr_dd = '03'"), 1);
    EXPECT_EQ(test::count_of(db, "SELECT COUNT(*) FROM unit_od WHERE pr_dd = '04'"), 1);  // another region's
}

}  // namespace
}  // namespace tesk
