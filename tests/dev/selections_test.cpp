// The selections and cross-checks: cells per district with or without their territory, the
// chained and the full pairings, the stacked list, the cross-checks, and the result sets
// that later programs read.
#include "dev_fixture.h"

using namespace tesk;

namespace {

using Lines = std::vector<std::vector<std::string>>;

// Every test starts from the same small directory. The base fixture has emptied region and subreg
// before this constructor runs, so the names and areas below are the only ones a program can find.
struct Selections : test::DevFixture {
    Selections() {
        // The federal level: its districts are the regions, in two economic areas.
        district("000", "000001", "Северная", "02");
        // Codes, names and areas are set to sort differently: by area and then name the order is
        // 000003, 000002, 000001, the reverse of the codes.
        district("000", "000002", "Южная", "01");
        district("000", "000003", "Восточная", "01");
        // A district outside region 000, in an area of its own, so that it would stand out if a
        // list of the federal level took it in.
        district("001", "001001", "Первый район", "03");
        // The regions repeat the names and areas of the federal districts, 001 for 000001 and so
        // on, which lets figures kept by region be set against figures kept by district.
        region("001", "Северная", "02");
        region("002", "Южная", "01");
        region("003", "Восточная", "01");
    }
    // The lines shown on screen, the heading first.
    std::vector<std::string> shown() const {
        // Reads the output of the latest run, which the next run overwrites, so call it before
        // running another program. The heading counts as a line: a size of 3 means two rows.
        std::istringstream in(out);
        std::vector<std::string> v;
        for (std::string l; std::getline(in, l);) v.push_back(l);
        return v;
    }
};

}  // namespace

TEST_F(Selections, ACellOfADistrictThatSubregLacksIsListedWithoutItsTerritory) {
    stored("2001", "000", "000001", "d9    ", "1", "01", "0054", {{"col_28", "5"}});
    stored("2001", "000", "000099", "d9    ", "1", "01", "0054", {{"col_28", "7"}});
    stored("2001", "000", "000002", "d9    ", "1", "01", "0055", {{"col_28", "9"}});  // another row
    ok({"pr1223"});
    const auto lines = shown();
    ASSERT_EQ(lines.size(), 3u) << out;
    EXPECT_NE(lines[1].find("Северная"), std::string::npos);
    EXPECT_NE(lines[1].find("5.00"), std::string::npos);
    // The first character that is not a blank must be where 7.00 begins, which proves that the row
    // of 000099 is kept with everything before its figure empty.
    EXPECT_EQ(lines[2].find_first_not_of(' '), lines[2].find("7.00"));  // no area, code or name
}

TEST_F(Selections, TheFullListOfTheFederalLevelWithEveryIndicator) {
    // val1 Д-9 01/0054 col_28; val2 … val4 Д-13 03/0001 … 0003 col_09; val5 103-РИК 02/0016 col_03.
    stored("2001", "000", "000001", "d9    ", "1", "01", "0054", {{"col_28", "1"}});
    stored("2001", "000", "000001", "d13   ", "1", "03", "0001", {{"col_09", "2"}});
    stored("2001", "000", "000001", "103rik", "1", "02", "0016", {{"col_03", "5"}});
    stored("2001", "000", "000002", "d13   ", "1", "03", "0003", {{"col_09", "4"}});
    // The same cell in another year gives district 000002 two values, and the lists must then show
    // the district twice rather than pick one or add them up.
    stored("2002", "000", "000002", "d13   ", "1", "03", "0003", {{"col_09", "40"}});  // a second document
    stored("2001", "000", "000088", "d13   ", "1", "03", "0002", {{"col_09", "3"}});   // a district subreg lacks
    // Run first on purpose, while the work folder holds no c1: the program has to fail and name
    // the program that writes it.
    EXPECT_EQ(run({"vibor25102001_4"}), dev::exit_failed);  // c1 comes from vibor25102001_3
    EXPECT_NE(err.find("vibor25102001_3"), std::string::npos);
    ok({"vibor25102001_3"});
    // One cell of Д-9 is stored, so c1 has one row; the district names and areas come from subreg.
    EXPECT_EQ(test::texts_of(table(work, "c1")), (Lines{{"02", "000001", "Северная", "1.00"}}));
    // itog: c5 beside c4, the rows of both kept.
    EXPECT_EQ(test::texts_of(table(work, "itog")),
              (Lines{{"02", "000001", "Северная", "5.00", "∅"}, {"∅", "∅", "∅", "∅", "4.00"}, {"∅", "∅", "∅", "∅", "40.00"}}));

    ok({"vibor25102001_4"});
    dev::ResultSet itog5 = table(work, "itog5");
    EXPECT_EQ(itog5.columns, (std::vector<std::string>{"num_of_area", "num_of_subreg", "name_of_subreg", "val1", "val2",
                                                        "val3", "val4", "val5"}));
    // Rows go by area and then name, with empty areas first. The value of the unknown district
    // 000088 stands without a name, 000003 is listed though it has no cell at all, and 000002
    // takes two rows because val4 has two documents.
    EXPECT_EQ(test::texts_of(itog5), (Lines{
                                         {"∅", "∅", "∅", "∅", "∅", "3.00", "∅", "∅"},
                                         {"01", "000003", "Восточная", "∅", "∅", "∅", "∅", "∅"},
                                         {"01", "000002", "Южная", "∅", "∅", "∅", "4.00", "∅"},
                                         {"01", "000002", "Южная", "∅", "∅", "∅", "40.00", "∅"},
                                         {"02", "000001", "Северная", "1.00", "2.00", "∅", "∅", "5.00"},
                                     }));
    // A step before the last: the districts in their order, then a cell's rows of districts not listed.
    EXPECT_EQ(test::texts_of(table(work, "itog3")), (Lines{
                                                        {"02", "000001", "Северная", "1.00", "2.00", "∅"},
                                                        {"01", "000002", "Южная", "∅", "∅", "∅"},
                                                        {"01", "000003", "Восточная", "∅", "∅", "∅"},
                                                        {"∅", "∅", "∅", "∅", "∅", "3.00"},
                                                    }));
    // A cell's own table carries just the district code and the value; the territory is not in it.
    EXPECT_EQ(table(work, "c3").columns, (std::vector<std::string>{"num_of_subreg", "val3"}));
    for (const char* step : {"itog1", "itog2", "itog3", "itog4"}) EXPECT_FALSE(table(work, step).columns.empty()) << step;
}

TEST_F(Selections, TheSumOfThreeIndicatorsIsEmptyWhereOneIsMissing) {
    stored("2001", "000", "000001", "d9    ", "1", "01", "0054", {{"col_28", "1"}});
    stored("2001", "000", "000002", "d9    ", "1", "01", "0054", {{"col_28", "1"}});
    stored("2001", "000", "000001", "sv_1  ", "1", "01", "0018", {{"col_04", "2"}});
    stored("2001", "000", "000002", "sv_1  ", "1", "01", "0018", {{"col_04", "2"}});
    stored("2001", "000", "000001", "pt1sv ", "1", "01", "0001", {{"col_17", "3.5"}});
    // This code begins like "pt1sv " and differs in the sixth character alone. A match by prefix
    // would give 000002 a third value of 100 and a sum of 103.
    stored("2001", "000", "000002", "pt1svn", "1", "01", "0001", {{"col_17", "100"}});  // not "pt1sv "
    // Has to come first, since it writes the c1 that the next program reads.
    ok({"vibor25102001_3"});
    ok({"vibor02112001_1"});
    // The sum needs all three values: 000001 has 1 + 2 + 3.5 = 6.50, while 000002 lacks the third
    // and gets an empty sum, not 3.00.
    EXPECT_EQ(test::texts_of(table(work, "itog5")),
              (Lines{{"01", "000003", "Восточная", "∅", "∅", "∅", "∅"},
                     {"01", "000002", "Южная", "1.00", "2.00", "∅", "∅"},
                     {"02", "000001", "Северная", "1.00", "2.00", "3.50", "6.50"}}));
}

TEST_F(Selections, CrossChecksListOnlyWhatDiffers) {
    // 83-РИК 02/0003, place 1: col_03 against col_04 + … + col_22.
    stored("2001", "000", "000001", "83rik ", "1", "02", "0003", {{"col_03", "10"}, {"col_04", "4"}, {"col_22", "6"}});
    // Differs by the smallest step, 10.01 against 4 + 6 = 10, so a comparison with any tolerance
    // would miss it.
    stored("2001", "000", "000002", "83rik ", "1", "02", "0003", {{"col_03", "10.01"}, {"col_04", "4"}, {"col_22", "6"}});
    // Its sum is wrong by far, but it belongs to place 2, which the check does not cover.
    stored("2001", "000", "000003", "83rik ", "2", "02", "0003", {{"col_03", "99"}});
    // 76-РИК against the boarding schools' older code, 01/0034 col_05.
    stored("2001", "000", "000001", "76rik ", "1", "01", "0034", {{"col_05", "7"}});
    stored("2001", "000", "000001", "76riki", "1", "01", "0034", {{"col_05", "7"}});
    stored("2001", "000", "000002", "76rik ", "1", "01", "0034", {{"col_05", "7"}});
    stored("2001", "000", "000002", "76riki", "1", "01", "0034", {{"col_05", "8"}});
    // With no boarding school row to compare with, this district must not be reported as
    // differing. Of the two districts that have both rows, 000001 agrees (7 and 7) and 000002 does
    // not (7 and 8).
    stored("2001", "000", "000003", "76rik ", "1", "01", "0034", {{"col_05", "1"}});  // no partner
    // Д-13 02/0002 col_03 of the federal level against the older table d13, 01/0006 col_04.
    stored("2001", "000", "000001", "d13   ", "1", "02", "0002", {{"col_03", "5"}});
    stored("2001", "000", "000002", "d13   ", "1", "02", "0002", {{"col_03", "6"}});
    // A district below the federal level with the same cell; it must not enter the comparison.
    stored("2001", "001", "001001", "d13   ", "1", "02", "0002", {{"col_03", "6"}});
    // The older table is keyed by region, section and row, one text field more than older()
    // writes, hence insert(). Region 001 agrees with district 000001 (5 and 5), region 002 does
    // not agree with 000002 (6 and 60).
    insert("d13", {{"num_of_region", "001"}, {"num_of_raz", "01"}, {"num_of_row", "0006"}}, {{"col_04", "5"}});
    insert("d13", {{"num_of_region", "002"}, {"num_of_raz", "01"}, {"num_of_row", "0006"}}, {{"col_04", "60"}});

    ok({"83temp"});
    dev::ResultSet ee = table(work, "ee");
    ASSERT_EQ(ee.rows.size(), 1u);
    EXPECT_EQ(test::text_of(ee.at(ee.rows[0], "num_of_subreg")), "000002");
    EXPECT_EQ(ee.columns.size(), 25u);
    ok({"rik76_rik76i_34"});
    EXPECT_EQ(test::texts_of(table(work, "itog1")),
              (Lines{{"000002", "Южная", "76rik ", "01", "0034", "7.00", "8.00"}}));
    EXPECT_EQ(table(work, "cIt2").rows.size(), 2u);
    ok({"d13200_2001"});
    EXPECT_EQ(test::texts_of(table(work, "cZ29")), (Lines{{"01", "000002", "Южная", "6.00", "60.00"}}));
    EXPECT_EQ(table(work, "cZdd01").rows.size(), 2u);
}

TEST_F(Selections, TheOlderTablesRegionByRegion) {
    // proba: a region lacking any of the 22 cells is left out; zs141 adds rows 0015 and 0017.
    for (const char* r : {"001", "002"}) {
        // The order matters for zone further down, which lists these codes in pairs, 0001 then
        // 0027, and not by number. proba reads col_04 of them, zone reads col_05.
        for (const char* row : {"0001", "0027", "0002", "0028", "0003", "0029", "0004", "0030", "0006", "0032", "0007",
                                "0033", "0008", "0034"})
            older("rik_76_1", r, row, {{"col_04", "1"}, {"col_05", "2"}});
        older("rik_76i1", r, "0001", {{"col_04", "1"}});
        older("rik_76i1", r, "0014", {{"col_04", "1"}});
        insert("d9", {{"num_of_reg", r}, {"num_of_raz", "01"}, {"num_of_row", "0024"}}, {{"col_01", "3"}});
        insert("d9", {{"num_of_reg", r}, {"num_of_raz", "01"}, {"num_of_row", "0055"}}, {{"col_08", "4"}});
        older("d4_1", r, "0026", {{"col_07", "5"}}, "num_of_reg");
        older("sv_1_01", r, "0015", {{"col_03", "6"}, {"col_04", "1.5"}});
        older("sv_1_01", r, "0017", {{"col_04", "2"}});
    }
    // Given to region 001 alone, so this single cell decides which region stays in the result of
    // proba.
    older("d4_1", "001", "0028", {{"col_07", "7"}}, "num_of_reg");  // region 002 lacks zd28
    ok({"proba"});
    dev::ResultSet z = table(work, "cZ21");
    // Three fields of territory and 22 cells, so the cells take the indexes 3 … 24.
    ASSERT_EQ(z.columns.size(), 25u);
    EXPECT_EQ(z.columns[3], "z01");
    EXPECT_EQ(z.columns[19], "zd11");
    EXPECT_EQ(z.columns.back(), "zs141");
    ASSERT_EQ(z.rows.size(), 1u);
    EXPECT_EQ(test::text_of(z.rows[0][1]), "001");
    EXPECT_EQ(test::text_of(z.rows[0][22]), "7.00");
    // The last cell adds col_04 of two rows of sv_1_01: 1.5 from 0015 and 2 from 0017.
    EXPECT_EQ(test::text_of(z.rows[0][24]), "3.50");
    EXPECT_EQ(table(work, "cZ20").rows.size(), 1u);  // the step that added zd28
    // Both regions are still present one step earlier, which pins the loss of region 002 to the
    // missing zd28.
    EXPECT_EQ(table(work, "cZ19").rows.size(), 2u);
    EXPECT_EQ(table(work, "cZ201").rows.size(), 2u);

    // zone: col_05 of its fourteen rows, by economic area, region name, then the rows as it lists them.
    ok({"zone"});
    dev::ResultSet c = table(work, "cCol");
    // Two regions with fourteen rows each. Region 002 is back, as zone does not need zd28, and
    // comes first because its area is 01; region 001 starts at index 14.
    ASSERT_EQ(c.rows.size(), 28u);
    EXPECT_EQ(test::text_of(c.rows[0][2]), "Южная");
    EXPECT_EQ(test::text_of(c.rows[0][3]), "0001");
    EXPECT_EQ(test::text_of(c.rows[1][3]), "0027");
    EXPECT_EQ(test::text_of(c.rows[14][2]), "Северная");
}

TEST_F(Selections, ListsOnScreenAndTheStackedListMergesEqualRows) {
    stored("2001", "000", "000001", "d13   ", "1", "03", "0001", {{"col_09", "2"}});
    stored("2001", "000", "000001", "d13   ", "1", "03", "0002", {{"col_09", "2"}});  // the same line as val2
    stored("2001", "000", "000002", "d13   ", "1", "03", "0003", {{"col_09", "3"}});
    ok({"vibor25102001_2"});
    // The heading and two rows: the equal lines of 000001 from val1 and val2 become one, and
    // 000002 adds the other.
    EXPECT_EQ(shown().size(), 3u) << out;
    for (const char* row : {"0001", "0002", "0003"})
        stored("2001", "050", "050001", "d13   ", "1", "09", row, {{"col_03", "1"}});
    // This row and the next one each miss by one thing, the form code here and the year there, so
    // the count stays at 3 and not 5.
    stored("2001", "050", "050001", "d13s  ", "1", "09", "0004", {{"col_03", "1"}});
    stored("2000", "050", "050001", "d13   ", "1", "09", "0004", {{"col_03", "1"}});
    ok({"test_count_of_string"});
    EXPECT_EQ(shown().size(), 4u) << out;
    EXPECT_NE(err.find("Строк раздела 09: 3."), std::string::npos) << err;
}

TEST_F(Selections, ListsByDistrictNameGoOnBySectionAndRowAcrossDistrictsOfOneName) {
    // Two districts of one name in two regions, and one whose name comes first.
    district("002", "002001", "Первый район", "01");
    // Its code follows 001001 but its name sorts before "Первый район", so an order by code would
    // fail here.
    district("001", "001002", "Арский район", "03");
    struct Case {
        const char* program;
        const char* form;
        const char* decoy;  // a longer code beginning with the program's, never listed
        std::vector<std::tuple<const char*, const char*, const char*>> stored;  // district, section, row
        std::vector<std::string> listed;                                         // district/section/row in order
    };
    // In each case one stored row lies outside what the program lists: 02/0019 for the first,
    // 01/0027 for the second. Where two districts of one name share section and row, as with
    // 01/0015, the lower code goes first although it was stored later.
    const std::vector<Case> cases{
        {"d11_many", "d11   ", "d11x  ",
         {{"002001", "01", "0015"}, {"001001", "02", "0026"}, {"001001", "01", "0015"}, {"002001", "02", "0012"},
          {"001002", "02", "0025"}, {"001001", "02", "0019"}},
         {"001002/02/0025", "001001/01/0015", "002001/01/0015", "002001/02/0012", "001001/02/0026"}},
        {"76riki30-44", "76riki", "76rik ",
         {{"002001", "01", "0030"}, {"001001", "06", "0016"}, {"001001", "01", "0044"}, {"002001", "09", "0001"},
          {"001002", "01", "0041"}, {"001001", "01", "0027"}},
         {"001002/01/0041", "002001/01/0030", "001001/01/0044", "001001/06/0016", "002001/09/0001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // The cases share one table, so the rows of the case before must go or they would be mixed
        // in.
        db.exec("DELETE FROM allforms");
        for (const auto& [subreg, razdel, row] : c.stored) {
            const std::string region = std::string(subreg).substr(0, 3);
            // Three different figures in one row tell which column a program shows: 2.00 at the
            // end of a line means col_05, 3.00 means col_07.
            stored("2001", region, subreg, c.form, "1", razdel, row, {{"col_03", "1"}, {"col_05", "2"}, {"col_07", "3"}});
            // Same keys under the other code; if one were listed, both the number of lines and the
            // final figure would give it away.
            stored("2001", region, subreg, c.decoy, "1", razdel, row, {{"col_03", "100"}});
        }
        ok({c.program});
        std::vector<std::string> listed;
        for (const std::string& l : shown()) {
            std::istringstream words(l);
            std::vector<std::string> w;
            for (std::string x; words >> x;) w.push_back(x);
            if (w.front() == "num_of_subreg") continue;
            // Names hold blanks: the section and row stand fourth and third from the end.
            const std::size_t razdel = w.size() - 4;
            listed.push_back(w[0] + "/" + w[razdel] + "/" + w[razdel + 1]);
            // c.program is a plain character pointer, so one side is made a std::string to compare
            // the text and not the addresses.
            EXPECT_EQ(w.back(), c.program == std::string("d11_many") ? "2.00" : "3.00") << l;
        }
        EXPECT_EQ(listed, c.listed) << out;
    }
}
