/*
 * Tests the four status tables that show which sections were entered and how their control ended.
 * The fixture writes to the two journals through Write_jornform() and Write_jorncorr(), and the
 * reports read them back by district or by form; the region report reads the table in_rep instead.
 * In each list the index is the section number, so a form of N sections gives N + 1 values. Entry
 * is 0 or 1; control is 0 for unchecked, 1 for passed and 2 for failed.
 */
#include <gtest/gtest.h>

#include "proc/journals.h"
#include "proc/store.h"
#include "shell/status_reports.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// Each test gets a new database in its own folder. The member dir must stay declared before db,
// because db is opened from its path and has to be destroyed first.
struct StatusReports : ::testing::Test {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    Context at(const std::string& subreg, const std::string& form, const std::string& place, const std::string& raz,
               const std::string& year = "2010") {
        return test::context("001", subreg, form, place, raz, year);
    }
    // A fatal assertion in a helper leaves only the helper, so the test itself goes on after a
    // failed write.
    void stored(const Context& c) { ASSERT_TRUE(Write_jornform(db, c)); }
    void checked(const Context& c, bool ok) { ASSERT_TRUE(Write_jorncorr(db, c, ok)); }
};

TEST_F(StatusReports, EntryStatusPerDistrict) {
    stored(at("001002", "d6    ", "1", "01"));
    stored(at("001002", "d6    ", "1", "03"));
    stored(at("001002", "d6    ", "2", "02"));               // another place
    stored(at("001002", "d6    ", "1", "04", "2009"));       // another year
    stored(at("001001", "d4    ", "1", "01"));               // another form
    Context ctx = at("001001", "d6    ", "1", "01");
    // The section count comes from the context and sets the length of every row: 5 sections give
    // six values, 0 to 5.
    ctx.count_of_raz = 5;
    auto rows = give_report1(db, ctx);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].nnum, 1);
    EXPECT_EQ(rows[0].creg, "001");
    EXPECT_EQ(rows[1].creg, "002");
    EXPECT_EQ(rows[1].cname, "Второй район");
    // Only sections 01 and 03 count. The rows for place 2, for 2009 and for form d4 each differ
    // from the context in one respect and would otherwise show up here or in the first district.
    EXPECT_EQ(rows[1].nraz, (std::vector<int>{0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(rows[0].nraz, (std::vector<int>(6, 0)));
    EXPECT_EQ(rows[2].nraz, (std::vector<int>(6, 0)));
}

TEST_F(StatusReports, ControlStatusPerDistrictFromSection00) {
    checked(at("001003", "d6    ", "1", "00"), false);
    checked(at("001003", "d6    ", "1", "02"), true);
    checked(at("001003", "d6    ", "1", "03"), false);
    Context ctx = at("001001", "d6    ", "1", "01");
    ctx.count_of_raz = 4;
    auto rows = give_report_corr(db, ctx);
    ASSERT_EQ(rows.size(), 3u);
    // Index 0 is section 00, which failed (2). Section 01 was not checked (0), 02 passed (1), 03
    // failed (2) and 04 was not checked (0).
    EXPECT_EQ(rows[2].nraz, (std::vector<int>{2, 0, 1, 2, 0}));
}

TEST_F(StatusReports, TerritoryStatusOfEverySummaryFormThenTheInterFormControl) {
    // A per-place row of 83-РИК and a row whose kind is not exactly "0".
    db.exec("INSERT INTO nameform (code_of_form, name_of_form, name_of_bar, count_raz, per, num_of_bar) "
            "VALUES ('83rik2', 'Форма № 83-рик (ДМиВ)', 'Форма № 83-рик (ДМиВ)', 24, '0', 4), "
            "('zz1   ', 'Без вида', 'Без вида', 1, ' ', 2)");
    // Journalled under the code "83rik " with place 2, this document belongs to the directory row
    // "83rik2", whose last digit stands for the place.
    Context stored_83 = at("001002", "83rik ", "2", "05");
    stored(stored_83);
    checked(stored_83, true);
    stored(at("001002", "76rikf", "1", "01"));
    // The inter-form control is journalled as form "000000", section 00. It has no row in the
    // directory inserted above and is expected as the last line of the report.
    checked(at("001002", "000000", "1", "00"), false);
    checked(at("001001", "83rik ", "2", "05"), false);  // another district

    // Only the district and year of this context matter here. Its form and place do not narrow the
    // report, which covers place 2 of 83rik as well.
    Context ctx = at("001002", "76rik ", "1", "01");
    auto forms = give_report_terr(db, ctx);
    ASSERT_GE(forms.size(), 3u);
    for (const auto& f : forms) EXPECT_NE(f.ccode, "zz1   ");
    EXPECT_EQ(forms.front().ccode, "76rik ");
    EXPECT_EQ(forms.back().ccode, "000000");
    EXPECT_EQ(forms.back().cname, "Межформенный контроль");
    // A single value, since this control has no sections of its own.
    EXPECT_EQ(forms.back().control, (std::vector<int>{2}));

    const FormStatus* rik83 = nullptr;
    const FormStatus* rik83_2 = nullptr;
    const FormStatus* rikf = nullptr;
    for (const auto& f : forms) {
        if (f.ccode == "83rik ") rik83 = &f;
        if (f.ccode == "83rik2") rik83_2 = &f;
        if (f.ccode == "76rikf") rikf = &f;
    }
    // The pointers lead into forms and are dereferenced below, so a missing row has to end the
    // test here.
    ASSERT_TRUE(rik83 && rik83_2 && rikf);
    EXPECT_EQ(rik83_2->entry[5], 1);
    // It would be 2 if the failed check of the other district were mixed in.
    EXPECT_EQ(rik83_2->control[5], 1);
    EXPECT_EQ(rik83_2->stored[5], today_iso());
    EXPECT_EQ(rik83_2->checked[5], today_iso());
    // The plain code stands for place 1, where nothing was stored, so the same section stays 0.
    EXPECT_EQ(rik83->entry[5], 0);  // place "1"
    EXPECT_EQ(rik83->control[5], 0);
    EXPECT_EQ(rikf->entry[1], 1);
    // The form was entered but never checked, and a missing date is an empty string.
    EXPECT_EQ(rikf->checked[1], "");
    // The rows follow the menu order.
    for (std::size_t i = 0; i + 1 < forms.size(); ++i)
        if (forms[i].ccode == "83rik ") {
            EXPECT_EQ(forms[i + 1].ccode, "83rik2");
        }
}

TEST_F(StatusReports, RegionStatusFromTheTableOfEnteredSections) {
    // The row for form d4 belongs to region 001 as well; its section 03 must not appear in the d6
    // report.
    db.exec("INSERT INTO region (num_of_region, name_of_region, num_of_area) VALUES ('003', 'Третья область', '01');"
            "INSERT INTO in_rep (num_of_region, code_of_form, num_of_raz) VALUES "
            "('003', 'd6    ', '02'), ('003', 'd6    ', '04'), ('001', 'd6    ', '01'), ('001', 'd4    ', '03');");
    Context ctx = at("001001", "d6    ", "1", "01");
    ctx.count_of_raz = 4;
    auto rows = give_report(db, ctx);
    // Three regions in the directory (the federal level "000" among them): numbers 1 to 3.
    ASSERT_EQ(rows.size(), 3u);
    // The first row is region 001, not the federal "000": rows are numbered from 1, and the
    // directory's size only sets how many there are.
    EXPECT_EQ(rows[0].creg, "001");
    EXPECT_EQ(rows[0].nraz, (std::vector<int>{0, 1, 0, 0, 0}));
    // No region has the number 2: the row keeps the code and name of the row before.
    EXPECT_EQ(rows[1].creg, "001");
    EXPECT_EQ(rows[1].nraz, (std::vector<int>(5, 0)));
    EXPECT_EQ(rows[2].creg, "003");
    EXPECT_EQ(rows[2].cname, "Третья область");
    // Sections 02 and 04 of region 003 land at indexes 2 and 4 of a list of five.
    EXPECT_EQ(rows[2].nraz, (std::vector<int>{0, 0, 1, 0, 1}));
}

}  // namespace
}  // namespace tesk
