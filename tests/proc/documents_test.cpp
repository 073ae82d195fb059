/*
 * Checks that creating an empty document writes a zero row for every row of the form, and that
 * creating it again clears old figures without adding rows. It also checks the gathering of
 * institution codes for a district. Each test opens its own database in a temporary folder, and
 * expected row counts come from the section sizes read through that database.
 */
#include <gtest/gtest.h>

#include "proc/codes.h"
#include "proc/documents.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

class EmptyDocuments : public ::testing::Test {
protected:
    // Must stay above db: the database is opened in this folder, and members are destroyed in
    // reverse order, so it closes before the folder goes.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context c = test::context("001", "001001", "d4    ");

    // Counts the form's rows for every place and district, so a row written under a wrong key
    // shows up too.
    long long rows_of_document() {
        auto st = db.prepare("SELECT COUNT(*) FROM allforms WHERE code_of_form = 'd4    '");
        st.step();
        return st.integer(0);
    }
    long long expected_rows() {
        long long n = 0;
        for (int s = 1; s <= Get_count_of_razdel(db, "d4    "); ++s)
            n += Get_count_of_str_on_razdel(db, "d4    ", Get_razdel_str(s));
        return n;
    }
};

TEST_F(EmptyDocuments, ANewDocumentHoldsEveryRowWithZeros) {
    ASSERT_TRUE(Create_new_documents(db, c, "d4    ", "1", "001", "001001").ok());
    EXPECT_EQ(rows_of_document(), expected_rows());
    // Looks at the first and last stored figure columns only.
    auto st = db.prepare("SELECT COUNT(*) FROM allforms WHERE col_03 <> 0 OR col_40 <> 0");
    st.step();
    EXPECT_EQ(st.integer(0), 0);
}

TEST_F(EmptyDocuments, AnExistingDocumentIsZeroedAndRowsPastTheSectionKeepTheirFigures) {
    // Store_Allforms_section and Insert_Allforms take the section from the context, so it has to
    // be set before them.
    c.current_raz = "01";
    int rows = Get_count_of_str_on_razdel(db, "d4", "01");
    int cols = Get_count_of_col_on_razdel(db, "d4", "01");
    Grid g(rows, cols);
    g.at(1, 1) = Figure::from_whole(5);
    g.at(rows, cols) = Figure::from_whole(6);
    ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
    // This row lies one past the section's end. The grid comparison below cannot see it, so its
    // figure and the row count are checked separately.
    ASSERT_TRUE(Insert_Allforms(db, c, Astr{Get_row_str(rows + 1), {Figure::from_whole(8)}}).ok());

    ASSERT_TRUE(Create_new_documents(db, c, "d4    ", "1", "001", "001001").ok());
    // The second call must change nothing: no doubled rows, and the extra row still holds 8.
    ASSERT_TRUE(Create_new_documents(db, c, "d4    ", "1", "001", "001001").ok());
    auto loaded = Load_Allforms(db, c);
    ASSERT_EQ(loaded.size(), static_cast<std::size_t>(rows + 1));
    EXPECT_EQ(grid_of(loaded, rows, cols), Grid(rows, cols));
    EXPECT_EQ(loaded.back().figure(1), Figure::from_whole(8));
    EXPECT_EQ(rows_of_document(), expected_rows() + 1);
}

TEST_F(EmptyDocuments, AnUnknownFormWritesNothing) {
    EXPECT_FALSE(Create_new_documents(db, c, "nosuch", "1", "001", "001001").ok());
    // The form is known here, but the district code has four characters instead of six.
    EXPECT_FALSE(Create_new_documents(db, c, "d4    ", "1", "001", "1001").ok());
    EXPECT_EQ(rows_of_document(), 0);
}

TEST_F(EmptyDocuments, InstitutionCodesOfADistrictDeletedOnesOnRequest) {
    db.exec("INSERT INTO unit_osh1 (num_of_region, num_of_subreg, num_of_unit, deleted) VALUES "
            "('001', '001001', '001001000001', 0), ('001', '001001', '001001000004', 1), "
            "('001', '001002', '001002000001', 0)");
    db.exec("INSERT INTO unit_do (num_of_region, num_of_subreg, num_of_unit) VALUES ('001', '001001', '001001000002')");
    std::vector<std::string> all;
    // Each call adds to the list, so the result follows the order of the tables: the unit_do code
    // ends up ahead of the smaller unit_osh1 code.
    for (const char* t : {"teachuni", "unit_do", "unit_od", "unit_osh1", "unit_osh5", "unit_osh9"})
        Create_list_unit(db, c, t, true, all);
    EXPECT_EQ(all, (std::vector<std::string>{"001001000002", "001001000001", "001001000004"}));
    std::vector<std::string> visible;
    Create_list_unit(db, c, "unit_osh1", false, visible);
    EXPECT_EQ(visible, std::vector<std::string>{"001001000001"});
    // Not a table of institutions, so the list keeps the one code it had.
    Create_list_unit(db, c, "allforms", true, visible);
    EXPECT_EQ(visible.size(), 1u);
}

}  // namespace
}  // namespace tesk
