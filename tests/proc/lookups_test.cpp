/*
 * Runs the lookup functions on a freshly created database in a temporary folder. The expected
 * answers come partly from the directories a new database is filled with and partly from rows a
 * test writes first. A lookup that finds nothing answers 0 or an empty string, not an error. The
 * last test checks that finished lookups hold no lock.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "proc/lookups.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

class Lookups : public ::testing::Test {
protected:
    test::TempFolder dir;
    // Built from dir, so it must stay declared after it; it is also destroyed first, closing the
    // connection before the folder object goes.
    Database db = open_tesk(dir.path());
};

TEST_F(Lookups, SectionCountsCompareFormCodesAtSixCharacters) {
    EXPECT_EQ(Get_count_of_col_on_razdel(db, "d4    ", "01"), Get_count_of_col_on_razdel(db, "d4", "01"));
    EXPECT_GT(Get_count_of_col_on_razdel(db, "d4", "01"), 0);
    // 'd4i   ' begins with the same two characters as 'd4', so a comparison by prefix could pick
    // up this 99.
    db.exec("UPDATE razdel SET count_of_col = 99 WHERE code_of_form = 'd4i   '");
    EXPECT_NE(Get_count_of_col_on_razdel(db, "d4", "01"), 99);
    EXPECT_EQ(Get_count_of_str_on_razdel(db, "76rik ", "01"), 20);
    EXPECT_EQ(Get_count_of_col_on_razdel(db, "76rik", "02"), 6);
    EXPECT_EQ(Get_count_of_str_on_razdel(db, "76rik ", "99"), 0);
    EXPECT_EQ(Get_count_of_razdel(db, "nosuch"), 0);
    EXPECT_EQ(Get_count_of_razdel(db, "83rik"), 24);
}

TEST_F(Lookups, NamesOfDistrictsAndClassifierEntries) {
    db.exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES ('005', '005007', '  Дальний  ')");
    db.exec("INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, deleted) VALUES ('005', '005008', 'Снятый', 1)");
    EXPECT_EQ(Get_name_subreg(db, "005007"), "Дальний");
    EXPECT_EQ(Get_name_subreg(db, " 005007 "), "Дальний");
    EXPECT_EQ(Get_name_subreg(db, "005"), "");  // no prefix match
    EXPECT_EQ(Get_name_subreg(db, "005008"), "");
    EXPECT_EQ(Get_name_of_object(db, "list_pr_owner", "02"), "ДМиВ");
    EXPECT_EQ(Get_name_of_object(db, "list_pr_owner", "09"), "");
    db.exec("UPDATE list_lang SET pr_d7 = '7' WHERE pr_lang = '01'");
    // The stored '7' comes back padded to four digits, the width of a row code.
    EXPECT_EQ(Get_d7_num_row(db, "01"), "0007");
    EXPECT_EQ(Get_name_language(db, "01"), "Русский");
}

TEST_F(Lookups, RegisterFieldsByInstitution) {
    db.exec("INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, name_of_unit) "
            "VALUES ('001', '001001', '001001000001', 'Школа № 1')");
    EXPECT_EQ(Get_name_of_object(db, "unit_osh1", "001001000001", "name_of_unit"), "Школа № 1");
    EXPECT_EQ(Get_name_of_object(db, "unit_osh1", "001001000001", "no_such_field"), "");
    // A table name that is no plain register name yields an empty string, and the DROP must not
    // run.
    EXPECT_EQ(Get_name_of_object(db, "unit_osh1; DROP TABLE allforms", "1", "name_of_unit"), "");
    EXPECT_TRUE(db.has_table("allforms"));
}

TEST_F(Lookups, ALookUpLeavesTheDatabaseFreeForOtherCopies) {
    EXPECT_EQ(Get_count_of_razdel(db, "83rik "), 24);
    EXPECT_EQ(Get_count_of_str_on_razdel(db, "76rik ", "01"), 20);
    Database other = Database::open(database_file(dir.path()));
    // The commit needs readers gone, so a lookup statement left unfinished on db would make this
    // update fail after 200 ms.
    other.set_lock_wait(std::chrono::milliseconds(200));
    EXPECT_TRUE(in_transaction(other, [&] { other.exec("UPDATE setup SET visible = 0"); }).ok());
}

}  // namespace
}  // namespace tesk
