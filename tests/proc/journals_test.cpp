/*
 * Checks the two journals kept beside the documents: jornform, which records data entry, and
 * jorncorr, which records the results of checks. Writing the same key again must update its row,
 * not add one. The tests set stored dates back by hand and write again, which shows whether the
 * date is kept or renewed. The last journal test also covers writing several sections at once
 * while another connection holds the database.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "proc/journals.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

class Journals : public ::testing::Test {
protected:
    // Declared before db so that the folder outlives the open database.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context c = test::context("001", "001001", "76rik ", "2", "00");

    struct Row { std::string region, subreg, form, place, raz, date; long long flag; };
    std::vector<Row> rows(const char* table) {
        // The journals differ only in the names of their date and flag columns, so both can be
        // read into the same Row.
        std::string field = std::string(table) == "jornform" ? "date_in, priz" : "data_edit, correction_ok";
        auto st = db.prepare("SELECT num_of_region, num_of_subreg, code_of_form, place, num_of_raz, " + field +
                             " FROM " + table + " ORDER BY cur_year, num_of_region, num_of_subreg");
        std::vector<Row> out;
        while (st.step())
            out.push_back({st.text(0), st.text(1), st.text(2), st.text(3), st.text(4), st.text(5), st.integer(6)});
        return out;
    }
};

TEST_F(Journals, EntryJournalKeepsTheFirstDay) {
    ASSERT_TRUE(Write_jornform(db, c).ok());
    // Without an old date here, a second write that wrongly renewed it would go unnoticed, as both
    // would be today's.
    db.exec("UPDATE jornform SET date_in = '2010-09-15'");
    ASSERT_TRUE(Write_jornform(db, c).ok());
    auto r = rows("jornform");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].date, "2010-09-15");
    EXPECT_EQ(r[0].flag, 1);
}

TEST_F(Journals, ControlJournalFollowsTheLatestCheck) {
    for (bool ok : {true, false, true, false}) {
        // On the first pass the journal is empty and this changes nothing. On later passes it
        // makes the row old, so today's date below proves that the row was written again.
        db.exec("UPDATE jorncorr SET data_edit = '2010-09-15'");
        ASSERT_TRUE(Write_jorncorr(db, c, ok).ok());
        auto r = rows("jorncorr");
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].flag, ok ? 1 : 0);
        EXPECT_EQ(r[0].date, today_iso());
        EXPECT_EQ(r[0].raz, "00");
        EXPECT_EQ(r[0].place, "2");
    }
}

TEST_F(Journals, KeysKeepRegionsAndYearsApart) {
    ASSERT_TRUE(Write_jorncorr(db, c, true).ok());
    Context other = c;
    other.current_reg = "002";
    other.current_subreg = "002001";
    ASSERT_TRUE(Write_jorncorr(db, other, false).ok());
    // Differs from the first write in the year alone. If the year were not part of the key, this
    // false would replace the first true and the count below would be 1.
    Context next_year = c;
    next_year.current_year = "2011";
    ASSERT_TRUE(Write_jorncorr(db, next_year, false).ok());
    Context inter = c;
    inter.current_form = "000000";
    inter.current_type_of_place = "1";
    ASSERT_TRUE(Write_jorncorr(db, inter, true).ok());
    auto r = rows("jorncorr");
    ASSERT_EQ(r.size(), 4u);
    int true_rows = 0;
    for (const auto& row : r) true_rows += static_cast<int>(row.flag);
    EXPECT_EQ(true_rows, 2);  // the 2010 result of region 001 survived the 2011 run
}

// A document's results in one transaction: every row or none; a row that
// already holds today's result is not written again.
TEST_F(Journals, ADocumentsResultsAtOnce) {
    c.current_type_of_place = "1";
    ASSERT_TRUE(Write_jorncorr(db, c, std::vector<std::pair<std::string, bool>>{{"01", true}, {"02", false}}).ok());
    db.exec("UPDATE jorncorr SET data_edit = '2010-09-15' WHERE num_of_raz = '02'");
    // The rowid shows whether a row was left in place. Had 01 been deleted and inserted again, it
    // would come back with a new rowid, 3, instead of 1.
    auto rowids = [&] {
        std::vector<std::string> out;
        auto st = db.prepare("SELECT rowid || ':' || num_of_raz || ':' || data_edit || ':' || correction_ok FROM "
                             "jorncorr ORDER BY num_of_raz");
        while (st.step()) out.push_back(st.text(0));
        return out;
    };
    const std::string today = today_iso();
    // Section 01 already holds today's result, 02 has the right result but an old date, and 00 is
    // new. So 02 gets today's date and 00 takes rowid 3, though it sorts first.
    std::vector<std::pair<std::string, bool>> again{{"01", true}, {"02", false}, {"00", true}};
    ASSERT_TRUE(Write_jorncorr(db, c, again).ok());
    EXPECT_EQ(rowids(), (std::vector<std::string>{"3:00:" + today + ":1", "1:01:" + today + ":1",
                                                  "2:02:" + today + ":0"}));

    Database other = Database::open(database_file(dir.path()));
    WriteTransaction held(other);  // another copy in the middle of a write
    // Keeps the refused write short: it gives up after 200 ms of waiting for the lock.
    db.set_lock_wait(std::chrono::milliseconds(200));
    // One changed row and one new row, so a partial write of either kind would show in the checks
    // below.
    Result busy = Write_jorncorr(db, c, std::vector<std::pair<std::string, bool>>{{"01", false}, {"03", true}});
    EXPECT_FALSE(busy.ok());
    // Nothing was written under this transaction, so any difference after it could only come from
    // the refused call.
    held.commit();
    EXPECT_EQ(rowids().size(), 3u);
    EXPECT_EQ(rowids()[1], "1:01:" + today + ":1");
}

// Day and month keep their leading zeros.
TEST(Dates, ShownAsDayMonthYear) { EXPECT_EQ(shown_date("2010-09-05"), "05.09.2010"); }

}  // namespace
}  // namespace tesk
