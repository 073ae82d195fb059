// The messages kept with the connection follow every change of table correct, and only such changes re-read them.
#include <gtest/gtest.h>

#include "editor/messages_cache.h"
#include "proc/journals.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// Holds two connections to one database file: db, through which the messages are read, and other,
// which plays a second running copy of the program. The order of the members matters: the folder
// must exist before open_tesk uses it, and both connections are destroyed before the folder is.
class MessagesCache : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Database other = Database::open(database_file(dir.path()));

    // at() throws when there is no message 1, so a test that calls this needs the row to be in the
    // table.
    std::string first() { return cached_messages(db, "76rik ", "01").at(1); }
};

TEST_F(MessagesCache, EveryChangeOfTheTableIsSeen) {
    // This read fills the cache, so that the first change below has an old text to replace.
    const std::string worded = first();
    EXPECT_NE(worded.find("стр. 1 гр. 3"), std::string::npos) << worded;
    struct Change {
        const char* what;
        const Database* through;
        const char* sql;
        const char* after;  // message 1 afterwards, "" when there is none
    } changes[] = {
        {"updated here", &db, "UPDATE correct SET comment = 'один' WHERE razdel = '01' AND num_of_formula = 1", "один"},
        {"updated by another copy", &other, "UPDATE correct SET comment = 'два' WHERE razdel = '01' AND num_of_formula = 1",
         "два"},
        {"rows deleted", &db, "DELETE FROM correct WHERE razdel = '01' AND num_of_formula = 1", ""},
        {"added", &db, "INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES ('76rik ', '01', 1, 'три')",
         "три"},
        {"the table emptied", &db, "DELETE FROM correct", ""},
        {"added by another copy", &other,
         "INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES ('76rik ', '01', 1, 'четыре')",
         "четыре"},
    };
    // The steps build on one another: 'три' can be added because row 1 was deleted just before,
    // and 'четыре' goes into a table that was emptied.
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.through->exec(c.sql);
        // Read through db even when other made the change, since the cache belongs to db's
        // connection.
        const check::Messages& m = cached_messages(db, "76rik ", "01");
        auto it = m.find(1);
        EXPECT_EQ(it == m.end() ? std::string() : it->second, c.after);
    }
}

TEST_F(MessagesCache, WritesElsewhereKeepTheStamp) {
    first();
    Database::TableStamp stamp = db.table_stamp("correct");
    Context ctx = test::context("001", "001001", "76rik ", "1", "04");
    // Neither a section's store, nor a journal entry, nor a DELETE with a WHERE on another table
    // may move the stamp of correct.
    ASSERT_TRUE(Store_Allforms_section(db, ctx, Grid(4, 3)).ok());
    ASSERT_TRUE(Write_jorncorr(db, ctx, true).ok());
    db.exec("DELETE FROM jorncorr WHERE num_of_raz = '04'");
    EXPECT_TRUE(db.table_stamp("correct") == stamp);
    {
        ReadTransaction reading(db);
        ReadTransaction inner(db);  // inside a transaction already running: nothing
        EXPECT_TRUE(db.table_stamp("correct") == stamp);
    }
    // Gives the DELETE without a WHERE rows to remove. The stamp is then taken afresh, so a
    // difference can come only from that DELETE.
    ASSERT_TRUE(Write_jorncorr(db, ctx, true).ok());
    stamp = db.table_stamp("correct");
    db.exec("DELETE FROM jorncorr");  // a whole table: which one the connection cannot tell
    EXPECT_FALSE(db.table_stamp("correct") == stamp);
    stamp = db.table_stamp("correct");
    ASSERT_TRUE(Write_jornform(other, ctx).ok());  // another copy's commit
    EXPECT_FALSE(db.table_stamp("correct") == stamp);
}

}  // namespace
}  // namespace tesk
