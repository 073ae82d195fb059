// The territory totals: a form summed over the districts of region "000" for its year and
// place, appended as the total's document, the same total twice in a row, the re-keying of a
// given table, and a work table that is missing.
#include "dev_fixture.h"

using namespace tesk;
namespace fs = std::filesystem;

namespace {

// Each test puts rows into allforms, runs a sum program that leaves its result in a work table,
// and then runs add_from, which carries that table into allforms, where total() reads it back. The
// order matters: add_from fails until a sum program has left a table it can find.
struct Totals : test::DevFixture {
    // The figure of the total's document (district "000   ") at a section, row and field.
    std::string total(const std::string& year, const std::string& form, const std::string& place, const std::string& razdel,
                      const std::string& row, const std::string& field = "col_03", const std::string& subreg = "000   ") {
        // The field name is spliced into the text because SQL binds values, not column names; the
        // keys are bound. A missing row gives "none", which no figure's text equals, so a lost
        // total fails the comparison. Just the first match is read, so a duplicate row has to be
        // caught by a separate count.
        Statement st = db.prepare("SELECT " + field +
                                  " FROM allforms WHERE cur_year = ?1 AND num_of_region = '000' AND num_of_subreg = ?2 "
                                  "AND code_of_form = ?3 AND place = ?4 AND razdel = ?5 AND num_of_row = ?6");
        st.bind(1, year).bind(2, subreg).bind(3, form).bind(4, place).bind(5, razdel).bind(6, row);
        return st.step() ? st.figure(0).text2() : "none";
    }
};

}  // namespace

TEST_F(Totals, TheFormOfTheYearAndPlaceOverEveryDistrictOfTheFederalLevelTwiceInARow) {
    stored("2000", "000", "000001", "d9    ", "1", "01", "0001", {{"col_03", "1"}, {"col_40", "0.5"}});
    stored("2000", "000", "000002", "d9    ", "1", "01", "0001", {{"col_03", "2"}});
    // A key that a single district has must still reach the total: three rows are read and two
    // written, 01/0001 from two districts and 02/0004 from one.
    stored("2000", "000", "000777", "d9    ", "1", "02", "0004", {{"col_05", "3"}});  // a row one district has
    // Never in the total: another year, region, form, place.
    stored("2001", "000", "000001", "d9    ", "1", "01", "0001", {{"col_03", "100"}});
    stored("2000", "001", "001001", "d9    ", "1", "01", "0001", {{"col_03", "200"}});
    // "d9s   " begins like "d9    ", so a match on the unpadded code would add 300 to the total.
    stored("2000", "000", "000001", "d9s   ", "1", "01", "0001", {{"col_03", "300"}});
    stored("2000", "000", "000001", "d9    ", "2", "01", "0001", {{"col_03", "400"}});
    ok({"sum_d9"});
    dev::ResultSet w = table(work, "cSumAllforms1");
    // Seven key fields and the 38 figures col_03 to col_40 make 45. The third key is called num_of
    // here and holds "000" without blanks, while add_from's stored row is looked up under "000
    // ".
    ASSERT_EQ(w.columns.size(), 45u);
    EXPECT_EQ(w.columns[2], "num_of");
    ASSERT_EQ(w.rows.size(), 2u);
    EXPECT_EQ(test::texts_of(w)[0][0] + "|" + test::texts_of(w)[0][1] + "|" + test::texts_of(w)[0][2] + "|" +
                  test::texts_of(w)[0][3] + "|" + test::texts_of(w)[0][4] + "|" + test::texts_of(w)[0][5],
              "2000|000|000|d9    |1|01");
    EXPECT_NE(err.find("прочитано строк 3, записано 2"), std::string::npos) << err;

    ok({"add_from"});
    EXPECT_EQ(total("2000", "d9    ", "1", "01", "0001"), "3.00");
    EXPECT_EQ(total("2000", "d9    ", "1", "01", "0001", "col_40"), "0.50");
    EXPECT_EQ(total("2000", "d9    ", "1", "02", "0004", "col_05"), "3.00");
    // Run again: the earlier total is not summed into the new one, it is replaced.
    ok({"sum_d9"});
    // If the stored total were summed as one more district, row 0001 would now come to 1 + 2 + 3 =
    // 6.00.
    ok({"add_from"});
    EXPECT_EQ(total("2000", "d9    ", "1", "01", "0001"), "3.00");
    // total() would not show a second copy of a row; this count does, with one row for each of the
    // two keys.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms WHERE num_of_subreg = '000   '"), 2);
    EXPECT_NE(err.find("записано 2, заменено 2"), std::string::npos) << err;
}

TEST_F(Totals, CodesWrittenShortSelectTheCodeTheySpellAndPlacesStayApart) {
    // The three codes differ in the sixth character alone, a blank in the first. The figures 1, 10
    // and 100 tell which were mixed in: 11.00 would mean that "76riki" was taken too.
    stored("2000", "000", "000001", "76rik ", "1", "01", "0001", {{"col_03", "1"}});
    stored("2000", "000", "000001", "76riki", "1", "01", "0001", {{"col_03", "10"}});
    stored("2000", "000", "000001", "76rikf", "1", "01", "0001", {{"col_03", "100"}});
    // Form "83rik " stands at two places with 2 and 3, so a program that ignored the place would
    // give 5.00 for both; the 30 of "83rikp" would show a code matched by its beginning.
    stored("2000", "000", "000001", "83rik ", "2", "01", "0001", {{"col_03", "2"}});
    stored("2000", "000", "000002", "83rik ", "3", "01", "0001", {{"col_03", "3"}});
    stored("2000", "000", "000002", "83rikp", "3", "01", "0001", {{"col_03", "30"}});
    struct Case {
        const char* program;
        const char* form;
        const char* place;
        const char* sum;
    };
    // The forms are written with their blanks, as allforms holds them. Each pass has to replace
    // the work table of the pass before, or add_from would store the earlier form again and
    // total() would return "none".
    for (const Case& c : {Case{"sum2000", "76rik ", "1", "1.00"}, Case{"sum_83rik2", "83rik ", "2", "2.00"},
                          Case{"sum_83rik3", "83rik ", "3", "3.00"}}) {
        SCOPED_TRACE(c.program);
        ok({c.program});
        ok({"add_from"});
        EXPECT_EQ(total("2000", c.form, c.place, "01", "0001"), c.sum);
    }
}

TEST_F(Totals, WorkTablesOfTheirOwnFoldersAndNames) {
    // The years differ on purpose: sum_76riki has to find its form under 2001 and sum_sv_1 its own
    // under 2000.
    stored("2001", "000", "000001", "76riki", "1", "01", "0001", {{"col_03", "1"}});
    stored("2000", "000", "000001", "sv_1  ", "1", "01", "0001", {{"col_03", "2"}});
    // Without any work table add_from says so and changes nothing.
    EXPECT_EQ(run({"add_from"}), dev::exit_failed);
    EXPECT_NE(err.find("cSumAllforms1"), std::string::npos) << err;
    // СВ-1's table has a name of its own, which add_from takes only when named.
    ok({"sum_sv_1"});
    EXPECT_EQ(table(work, "cSumAllforms123").columns[2], "num_of_");
    // The only table so far is cSumAllforms123, so add_from without a name still fails.
    EXPECT_EQ(run({"add_from"}), dev::exit_failed);
    ok({"add_from", "cSumAllforms123"});
    EXPECT_EQ(total("2000", "sv_1  ", "1", "01", "0001"), "2.00");
    // The totals folder's table is found there.
    ok({"sum_76riki"});
    EXPECT_EQ(table(totals, "cSumAllforms1").rows.size(), 1u);
    ok({"add_from"});
    EXPECT_EQ(total("2001", "76riki", "1", "01", "0001"), "1.00");
}

TEST_F(Totals, ReplaceSumRekeysOnlyTheTableItIsGiven) {
    // This row has the same keys as the first row of the given table, so a program that re-keyed
    // allforms as well would be caught by the counts at the end.
    stored("2000", "001", "001001", "pt2sv ", "1", "01", "0001", {{"col_03", "1"}});
    dev::ResultSet given{"given", {}, {}};
    for (const char* f : {"cur_year", "num_of_region", "num_of_subreg", "code_of_form", "place", "razdel", "num_of_row"})
        given.columns.push_back(f);
    for (int j = 3; j <= 40; ++j) given.columns.push_back("col_" + std::string(j < 10 ? "0" : "") + std::to_string(j));
    // The rows differ in region, district and form, which are overwritten, and also in section or
    // row code, which are kept. They therefore remain three distinct keys after the re-keying.
    const std::vector<std::vector<std::string>> keys{{"2000", "001", "001001", "pt2sv ", "1", "01", "0001"},
                                                     {"2000", "002", "002005", "d4    ", "1", "01", "0002"},
                                                     {"2000", "000", "000   ", "pt1sv ", "1", "02", "0001"}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::vector<dev::Value> row(keys[i].begin(), keys[i].end());
        // Each figure tells its row and column: row i holds i·100 + j in col_j, so col_03 is 3,
        // 103 and 203 down the table.
        for (int j = 3; j <= 40; ++j) row.emplace_back(Figure::from_whole(static_cast<int>(i) * 100 + j));
        given.rows.push_back(row);
    }
    const fs::path file = tmp / "given.csv";
    ASSERT_TRUE(dev::write_table_file(given, file));
    ok({"replace_sum", file.string()});
    std::string why;
    auto back = dev::read_table_file(file, why);
    ASSERT_TRUE(back) << why;
    ASSERT_EQ(back->rows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto t = test::texts_of(*back)[i];
        // Region, district and form become the same for every row, while year, section, row code
        // and figures must come back in the order they were written.
        EXPECT_EQ(t[1] + "|" + t[2] + "|" + t[3], "000|000001|pt1sv ");
        EXPECT_EQ(t[0], keys[i][0]);
        EXPECT_EQ(t[5] + t[6], keys[i][5] + keys[i][6]);
        EXPECT_EQ(t[7], Figure::from_whole(static_cast<int>(i) * 100 + 3).text2());
    }
    // allforms is as it was.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms WHERE num_of_region = '001' AND code_of_form = 'pt2sv '"), 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms"), 1);
    EXPECT_EQ(run({"replace_sum", (tmp / "none.csv").string()}), dev::exit_failed);
}

TEST_F(Totals, AddFromRefusesAWorkTableWithABadKeyAndStoresNothing) {
    stored("2000", "000", "000001", "d9    ", "1", "01", "0001", {{"col_03", "1"}});
    stored("2000", "000", "000002", "d9    ", "1", "02", "0002", {{"col_04", "2"}});
    ok({"sum_d9"});
    stored("1999", "001", "001001", "d4    ", "1", "01", "0001", {{"col_03", "9"}});  // stays as it is
    const fs::path file = dev::table_file(work, "cSumAllforms1");
    const dev::ResultSet good = table(work, "cSumAllforms1");
    ASSERT_EQ(good.rows.size(), 2u);
    const std::string year = test::texts_of(good)[0][0];
    // The whole of allforms as one text, in rowid order, so that an added, removed or altered row
    // makes it differ from the earlier copy.
    auto stored_rows = [&] {
        std::string s;
        Statement st = db.prepare("SELECT * FROM allforms ORDER BY rowid");
        while (st.step())
            for (int c = 0; c < st.column_count(); ++c) s += st.text(c) + "|";
        return s;
    };
    const std::string unchanged = stored_rows();
    struct Case {
        const char* what;
        std::size_t column;
        dev::Value value;
        const char* said;  // in the refusal, beside the field's name (allforms' own for the district)
    };
    // Columns 0 to 6 are the keys, so column 9 is col_05. The NUL case splits its literal because
    // "\001" would be read as one octal escape, and gives the length 5 because the text would
    // otherwise end at the NUL. Bytes that cannot be printed are expected as \x and two digits,
    // hence 00\x0001.
    const std::vector<Case> cases{
        {"a year of SQL", 0, std::string("x'); DROP TABLE allforms;--"), "x'); DROP TABLE allforms;--"},
        {"a region of two digits", 1, std::string("00"), "\"00\""},
        {"a region of four digits", 1, std::string("0000"), "\"0000\""},
        {"a region not in UTF-8", 1, std::string("0\xFF\xFE"), "0\\xFF\\xFE"},
        {"a district cut short", 2, std::string("00001"), "\"00001\""},
        {"an over-long district", 2, std::string("0000017"), "\"0000017\""},
        {"a district of digits and a blank", 2, std::string("00001 "), "\"00001 \""},
        {"a form of no directory", 3, std::string("d99   "), "\"d99   \""},
        {"a form without its blanks", 3, std::string("d9"), "\"d9\""},
        {"a place of none", 4, std::string("7"), "\"7\""},
        {"a section the form lacks", 5, std::string("99"), "\"99\""},
        {"a row code with a NUL byte", 6, std::string("00\0" "01", 5), "00\\x0001"},
        {"a row code of three digits", 6, std::string("001"), "\"001\""},
        {"a figure that is text", 9, std::string("12"), "col_05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dev::ResultSet bad = good;
        bad.rows[1][c.column] = c.value;
        ASSERT_TRUE(dev::write_table_file(bad, file));
        EXPECT_EQ(run({"add_from"}), dev::exit_failed);
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        // The work table calls its third column num_of, but the refusal has to name the field as
        // allforms does.
        const std::string field = c.column == 2 ? "num_of_subreg" : bad.columns[c.column];
        EXPECT_NE(err.find("поле " + field), std::string::npos) << err;
        EXPECT_NE(err.find("строке 3"), std::string::npos) << err;
        EXPECT_NE(err.find("Ничего не изменено"), std::string::npos) << err;
        EXPECT_EQ(stored_rows(), unchanged);
    }
    // The same table with its keys sound is stored.
    ASSERT_TRUE(dev::write_table_file(good, file));
    ok({"add_from"});
    // The row spoiled in every case is now stored, so the refusals came from the changed field and
    // not from the table itself.
    EXPECT_EQ(total(year, "d9    ", "1", "02", "0002", "col_04"), "2.00");
}
