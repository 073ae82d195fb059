// A vocational form 1 workbook imported and opened in the section editors:
// both agree on the stored columns, section 04 included.
#include <gtest/gtest.h>

#include "editor/section_editor.h"
#include "exchange/import.h"
#include "exchange_support.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

// Imports vocational form workbooks into a fresh database and checks what was stored. The argument
// builder fixes one year, district, form and place and varies only the workbook path, so both
// tests import under the same key. The first test reads the sections back through their editors,
// which have to be opened with that same region, district, place and form. The second imports a
// workbook that must be refused and then counts the stored rows.
ImpExcelArgs pt1_args(const std::filesystem::path& file) {
    ImpExcelArgs a;
    a.ccurrent_pr = 99;
    a.ccur_year = "2010";
    a.cccur_reg = "000";
    a.ccur_subreg = "000093";
    a.ccur_form = "pt1sv ";
    a.cplace = "2";
    a.ccur_name_of_subreg = "Район 93";
    a.ccur_name_of_form = "Форма № 1 (профтех)";
    a.cname_of_file = file;
    a.choice_form_type = true;
    return a;
}

TEST(VocationalImport, EveryImportedSectionOpensInItsEditorCellForCell) {
    test::TempFolder d;
    Database db = open_tesk(d.path());
    ImportOutcome out = Imp_excel(db, pt1_args(test::fixture("pt1_full.xlsx")), 1);
    ASSERT_EQ(out.result, import_done) << out.text();
    for (int n = 1; n <= Get_count_of_razdel(db, "pt1sv "); ++n) {
        const std::string raz = Get_razdel_str(n);
        SCOPED_TRACE(raz);
        Context ctx = test::context("000", "000093", "pt1sv ", "2", raz);
        const SectionEditorDef* def = editor_for(db, "pt1sv ", raz);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->rows(), Get_count_of_str_on_razdel(db, "pt1sv ", raz));
        EXPECT_EQ(def->cols(), Get_count_of_col_on_razdel(db, "pt1sv ", raz));
        SectionEditor e(db, ctx, *def, EditMode::Edit);
        ASSERT_TRUE(e.open().ok());
        // Each figure encodes its own position: section 4, row 2, column 3 must read 40203, so a
        // shifted row, swapped columns or a mixed-up section shows as a wrong number.
        for (int r = 1; r <= def->rows(); ++r)
            for (int c = 1; c <= def->cols(); ++c)
                ASSERT_EQ(e.figure(r, c), Figure::from_whole(n * 10000 + r * 100 + c)) << r << "," << c;
    }
}

// Section 04 has 13 columns; a range wider than 20 is cut to three columns,
// which the section cannot take: nothing is written.
TEST(VocationalImport, AWideSection04IsRefusedWhole) {
    test::TempFolder d;
    Database db = open_tesk(d.path());
    ASSERT_EQ(Get_count_of_col_on_razdel(db, "pt1sv ", "04"), 13);
    ImportOutcome out = Imp_excel(db, pt1_args(test::fixture("pt1_wide.xlsx")), 1);
    EXPECT_EQ(out.result, import_failed);
    EXPECT_NE(out.reason.find("Раздел 04"), std::string::npos) << out.reason;
    // The count has no filter and the database is new, so a row left behind from any other section
    // fails the test too.
    auto st = db.prepare("SELECT COUNT(*) FROM allforms");
    st.step();
    EXPECT_EQ(st.integer(0), 0);
}

}  // namespace
}  // namespace tesk
