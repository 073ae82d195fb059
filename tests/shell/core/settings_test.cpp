// The region, the reporting period and the About texts as they are stored.
#include <gtest/gtest.h>

#include <fstream>

#include "proc/store.h"
#include "shell/about.h"
#include "shell/region_period.h"
#include "shell/start.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// Reads the first column of the first row without checking that there is one. COUNT(*) yields a
// row even for an empty table; a plain SELECT needs its row to exist already.
long long count(const Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    st.step();
    return st.integer(0);
}

TEST(RegionAndPeriod, ConfirmingARegionStoresItAndStopsTheStartChoice) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    db.exec("INSERT INTO region (num_of_region, name_of_region, num_of_area) VALUES ('002', ' Вторая область ', '01')");
    auto all = regions(db);
    // Fatal on purpose, because all[2] is read just below. The name was inserted with spaces
    // around it and has to come back trimmed.
    ASSERT_EQ(all.size(), 3u);  // the federal level "000", the new database's region, the one added
    EXPECT_EQ(all[0].num_of_region, "000");
    EXPECT_EQ(all[2].num_of_region, "002");
    EXPECT_EQ(all[2].name_of_region, "Вторая область");
    ASSERT_TRUE(store_region(db, "002", "Вторая область"));
    tesk::Setup s = read_setup(db);
    EXPECT_EQ(s.num_of_sf, "002");
    EXPECT_EQ(s.name_of_sf, "Вторая область");
    // Storing a region clears visible in the same setup row that receives its number and name.
    EXPECT_EQ(s.visible, 0);
    EXPECT_EQ(s.level, 1);
    // Region "000" is the federal level; another region leaves it for the regional one.
    ASSERT_TRUE(store_region(db, "000", "Российская Федерация"));
    EXPECT_EQ(read_setup(db).level, 0);
    ASSERT_TRUE(store_region(db, "001", "Учебная область"));
    EXPECT_EQ(read_setup(db).level, 1);
    // With the level at 1 a store that simply wrote 1 for any region but "000" would go unnoticed.
    // Starting from 2 shows that only the federal 0 is replaced.
    db.exec("UPDATE setup SET level = 2");  // a regional level of its own stays
    ASSERT_TRUE(store_region(db, "002", "Вторая область"));
    EXPECT_EQ(read_setup(db).level, 2);
}

TEST(RegionAndPeriod, AYearIsAddedOnceAndOfferedAgain) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    // One call does two things: it makes the year current in setup and adds a visible row for it
    // to period.
    ASSERT_TRUE(store_period(db, "2003"));
    EXPECT_EQ(read_setup(db).cur_year, "2003");
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM period WHERE cur_year = '2003' AND visible = 1"), 1);
    // Hiding the year first shows that storing it again turns the existing row visible. The count
    // that follows ignores visible, so a second row could not hide from it.
    db.exec("UPDATE period SET visible = 0 WHERE cur_year = '2003'");
    ASSERT_TRUE(store_period(db, "2003"));
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM period WHERE cur_year = '2003'"), 1);
    EXPECT_EQ(count(db, "SELECT visible FROM period WHERE cur_year = '2003'"), 1);
}

// The label takes the year as text and the question takes it as a number, yet both must print the
// following year too: 2010 becomes 2010-2011. The two spaces after "регион" belong to the expected
// text.
TEST(RegionAndPeriod, Texts) {
    EXPECT_EQ(current_period_label("2010"), "Текущий отчетный период 2010-2011");
    EXPECT_EQ(period_question(2010), "Вы выбрали отчетный период 2010-2011. Вы согласны с выбором?");
    EXPECT_EQ(region_question("Учебная область"), "Вы выбрали регион  Учебная область. Вы согласны с выбором?");
    EXPECT_EQ(last_reporting_year("2024-03-05"), 2024);
}

TEST(About, DeliveredFilesReplaceTheStoredTextsForGood) {
    test::TempFolder dir;
    // The database lives in a subfolder, while the text files are looked for in the folder above
    // it, the one passed to refresh_about().
    Database db = open_tesk(dir / "data");
    db.exec("UPDATE about SET history = 'старая история', gratitude = 'спасибо'");
    ASSERT_TRUE(refresh_about(db, dir.path()));  // no files: nothing changes
    EXPECT_EQ(about_texts(db).history, "старая история");
    // What the table leaves empty is the program's own text.
    EXPECT_EQ(about_texts(db).readme, program_about_texts().readme);
    EXPECT_NE(about_texts(db).readme.find("рабочих книг"), std::string::npos);

    // The unnamed stream is closed at the end of the statement, so the text is on disk before
    // refresh_about() reads it.
    std::ofstream(dir / "version.txt") << "12.01.0.1: новая история\n";
    std::ofstream(dir / "readme.txt") << "кратко";
    ASSERT_TRUE(refresh_about(db, dir.path()));
    // With the files gone, the second refresh must leave the stored texts alone, and what
    // about_texts() returns can only have come from the database. The gratitude text never had a
    // file and has to survive both refreshes.
    std::filesystem::remove(dir / "version.txt");
    std::filesystem::remove(dir / "readme.txt");
    ASSERT_TRUE(refresh_about(db, dir.path()));
    AboutTexts t = about_texts(db);
    EXPECT_EQ(t.history, "12.01.0.1: новая история\n");
    EXPECT_EQ(t.readme, "кратко");
    EXPECT_EQ(t.gratitude, "спасибо");
}

TEST(About, OnlyWebAddressesAreLinks) {
    struct Case {
        const char* url;
        bool link;
    } cases[] = {
        {"http://example.org/tesk", true},
        {" HTTPS://example.org ", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {"example.org", false},
        {"http://exa mple.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(web_link(c.url), c.link) << c.url;
}

}  // namespace
}  // namespace tesk
