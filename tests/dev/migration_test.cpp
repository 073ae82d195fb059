// The copies of the older 76-РИК tables into allforms as documents of 1999, the rows added
// to rik10302 and the sign reversal: what each writes, and that a rerun changes nothing more.
#include "dev_fixture.h"

using namespace tesk;

namespace {

// Both helpers give 38 texts, one for each of col_03 … col_40, so a test compares a whole row at
// once and a figure landing in a wrong column shows up. A row not found comes back as an empty
// vector, which differs from a row of zeros.
struct Migration : test::DevFixture {
    // The figures of a copied row, col_03 … col_40, as text.
    std::vector<std::string> copied(const std::string& form, const std::string& razdel, const std::string& row,
                                    const std::string& region = "001") {
        // Numbers below ten get a leading zero, so j = 3 gives "col_03" and j = 10 gives ",
        // col_10"; 3 … 40 makes the 38 columns read below.
        std::string sql = "SELECT ";
        for (int j = 3; j <= 40; ++j) sql += (j > 3 ? ", col_" : "col_") + std::string(j < 10 ? "0" : "") + std::to_string(j);
        Statement st = db.prepare(sql +
                                  " FROM allforms WHERE cur_year = '1999' AND num_of_region = ?1 AND num_of_subreg = '      ' "
                                  "AND code_of_form = ?2 AND place = ' ' AND razdel = ?3 AND num_of_row = ?4");
        // Codes are matched with their padding: the form is passed as "76rik " with its blank,
        // while the blank district and place stand fixed in the query.
        st.bind(1, region).bind(2, form).bind(3, razdel).bind(4, row);
        std::vector<std::string> v;
        if (st.step())
            for (int c = 0; c < 38; ++c) v.push_back(st.figure(c).whole_text());
        return v;
    }
    // Names the leading figures and fills the rest with "0": {"1", "2", "3"} means col_03 = 1,
    // col_04 = 2, col_05 = 3 and 35 zeros.
    static std::vector<std::string> figures(std::initializer_list<const char*> first) {
        std::vector<std::string> v(first.begin(), first.end());
        v.resize(38, "0");
        return v;
    }
};

}  // namespace

TEST_F(Migration, TheEightSectionsOf76RikBecomeOneDocumentOf1999AndARerunReplacesIt) {
    older("rik_76_1", "001", "0001", {{"col_03", "1"}, {"col_04", "2"}, {"col_05", "3"}, {"col_06", "99"}});
    older("rik_76_1", "002", "0001", {{"col_03", "4"}});
    older("rik_76_5", "001", "0002", {{"col_03", "5"}, {"col_12", "6"}, {"col_11", "7"}});
    // This table keeps its row code in name_of_row, so the field names are passed instead of the
    // defaults.
    older("rik_76_6", "001", "0016", {{"col_09", "8"}}, "num_of_region", "name_of_row");
    older("rik_76_7", "001", "0001", {{"col_03", "9"}});
    older("rik_76_8", "001", "0003", {{"col_03", "10"}});
    ok({"rik7601_to_all"});
    EXPECT_EQ(copied("76rik ", "01", "0001"), figures({"1", "2", "3"}));  // col_06 is not copied
    EXPECT_EQ(copied("76rik ", "01", "0001", "002"), figures({"4"}));
    std::vector<std::string> s05 = figures({"5"});
    // An index is the column number less 3: col_11 stands at 8 and col_12 at 9.
    s05[8] = "7";
    s05[9] = "6";
    EXPECT_EQ(copied("76rik ", "05", "0002"), s05);
    EXPECT_EQ(copied("76rik ", "06", "0016"), figures({"0", "0", "0", "0", "0", "0", "8"}));
    EXPECT_EQ(copied("76rik ", "07", "0001"), figures({"9"}));
    EXPECT_EQ(copied("76rik ", "08", "0003"), figures({"10"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms WHERE cur_year = '1999'"), 6);
    EXPECT_NE(err.find("прочитано строк 6, записано 6"), std::string::npos) << err;

    // A rerun after a change of the source: the rows are replaced, none added.
    db.exec("UPDATE rik_76_1 SET col_03 = 1100 WHERE num_of_region = '001'");
    ok({"rik7601_to_all"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms WHERE cur_year = '1999'"), 6);
    // Figures are stored as whole hundredths, so the 1100 set by the UPDATE reads back as 11.
    EXPECT_EQ(copied("76rik ", "01", "0001"), figures({"11", "2", "3"}));
    // All six rows count as replaced, though the source of just one has changed.
    EXPECT_NE(err.find("записано 0, заменено 6"), std::string::npos) << err;
}

TEST_F(Migration, BoardingSchoolsUnderTheirOlderCodeSectionByItsOwnColumns) {
    std::vector<std::pair<std::string, std::string>> all15;
    for (int j = 3; j <= 15; ++j) all15.push_back({"col_" + std::string(j < 10 ? "0" : "") + std::to_string(j), "1"});
    older("rik_76i5", "001", "0001", all15);
    older("rik_76i6", "001", "0001", {{"col_03", "2"}, {"col_09", "3"}});
    ok({"rik76i_to_all"});
    // Thirteen ones for col_03 … col_15, then zeros up to col_40.
    std::vector<std::string> s05(13, "1");
    s05.resize(38, "0");
    EXPECT_EQ(copied("76riki", "05", "0001"), s05);
    // The row after section 05 holds nothing of it, and section 06 takes num_of_row.
    EXPECT_EQ(copied("76riki", "06", "0001"), figures({"2", "0", "0", "0", "0", "0", "3"}));
    EXPECT_TRUE(copied("76rik ", "05", "0001").empty());
}

TEST_F(Migration, TheOneRowCopyTakesEveryColumnOfTheFirstRecord) {
    std::vector<std::pair<std::string, std::string>> all;
    // Each column holds its own number, so a shifted or swapped column cannot pass unseen.
    for (int j = 3; j <= 40; ++j) all.push_back({"col_" + std::string(j < 10 ? "0" : "") + std::to_string(j), std::to_string(j)});
    // Region 003 is inserted before 001: the record taken is the first one stored, not the one
    // with the lowest code.
    older("rik_76_1", "003", "0007", all);
    older("rik_76_1", "001", "0001", {{"col_03", "1"}});
    ok({"rik7601_all"});
    std::vector<std::string> expected;
    for (int j = 3; j <= 40; ++j) expected.push_back(std::to_string(j));
    EXPECT_EQ(copied("76rik ", "01", "0007", "003"), expected);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms WHERE cur_year = '1999'"), 1);
}

TEST_F(Migration, RowsOfZerosForEachRegionOfRik10302AndOnlyWhereMissing) {
    older("rik10302", "002", "0001", {{"col_03", "1"}});
    older("rik10302", "001", "0001", {{"col_03", "1"}});
    older("rik10302", "001", "0018", {{"col_05", "4"}});
    ok({"rik10302add"});
    Statement st = db.prepare("SELECT num_of_region, num_of_row, col_05 FROM rik10302 ORDER BY rowid");
    std::vector<std::string> seen;
    while (st.step()) seen.push_back(st.text(0) + "/" + st.text(1) + "=" + st.figure(2).whole_text());
    // Rowid order shows the three given rows untouched and the new ones after them by region.
    // Region 001 already has 0018 and gets two rows, region 002 gets three: 3 + 5 = 8.
    EXPECT_EQ(seen, (std::vector<std::string>{"002/0001=0", "001/0001=0", "001/0018=4", "001/0017=0", "001/0019=0",
                                              "002/0017=0", "002/0018=0", "002/0019=0"}));
    ok({"rik10302add"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM rik10302"), 8);
    // Two regions with three rows each make the 6 left as they were.
    EXPECT_NE(err.find("записано 0, оставлено как было 6"), std::string::npos) << err;
}

TEST_F(Migration, SignReversalOfEveryFigureTwiceGivesTheFiguresBack) {
    stored("2010", "001", "001001", "76rik ", "1", "01", "0001", {{"col_03", "12.5"}, {"col_40", "-3"}});
    stored("2011", "002", "002001", "d9    ", "2", "05", "0003", {{"col_17", "0.01"}});
    ok({"update_all"});
    // The query sees raw hundredths: 12.5 is 1250 and turns into -1250, -3 turns into 300, and a
    // zero stays zero.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms WHERE col_03 = -1250 AND col_40 = 300 AND col_04 = 0"), 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms WHERE col_17 = -1"), 1);
    ok({"update_all"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms WHERE col_03 = 1250 AND col_40 = -300"), 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms WHERE col_17 = 1"), 1);
}
