// A whole 103-РИК document checked without windows: every section hidden, then the form-level step.
#include <gtest/gtest.h>

#include "control/correction_all.h"
#include "control/document.h"
#include "editor/section_editor.h"
#include "proc/lookups.h"
#include "proc/store.h"
#include "support/temp_folder.h"
#include "util/text.h"

namespace tesk {
namespace {

using test::store_section;

TEST(Rik103Document, AHiddenRunGivesItsFaultsAndNothingElse) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context ctx = test::context("001", "001001", "103rik", "1", "01", "2010");
    // The protocol keeps 254 characters of a message.
    auto m = [&](const std::string& raz, int n) { return cut_chars(test::message_of(db, "103rik", raz, n), 254); };

    // Section 1: the balance of row 36.
    store_section(db, ctx, 1, {{33, 3, "1"}, {34, 3, "2"}, {35, 3, "4"}});
    // Section 2: children in families without families, R48 below R47, figures under closed cells.
    store_section(db, ctx, 2, {{1, 3, "3"}, {1, 8, "3"}, {40, 3, "3"}, {40, 8, "3"}, {48, 3, "5"}, {47, 3, "6"},
                               {6, 3, "9"}, {39, 13, "9"}, {50, 5, "9"}, {64, 14, "9"}});
    // Section 3: a figure under the closed cell (8,2).
    store_section(db, ctx, 3, {{8, 4, "5"}});
    // Section 4: row 37, column 4 below column 5.
    store_section(db, ctx, 4, {{37, 6, "2"}, {37, 7, "3"}});
    // Section 5: row 7 below row 13, a failure whose message the directory lacks.
    store_section(db, ctx, 5, {{7, 3, "5"}, {13, 3, "6"}});
    db.exec("DELETE FROM correct WHERE code_of_form = '103rik' AND razdel = '05' AND num_of_formula = 21");
    // Section 6: clean; row 1 takes part in nothing.
    store_section(db, ctx, 6, {{1, 3, "1000"}});

    ControlRun run = Correction_all(db, ctx, RunMode::Interactive);
    ASSERT_TRUE(run.status.ok()) << run.status.message();
    EXPECT_TRUE(run.form_level);
    EXPECT_EQ(run.sections, (std::vector<std::string>{"01", "02", "03", "04", "05", "06"}));
    const std::vector<ControlRow> expected{
        {m("00", 7), "0=3-0=3", "00"},  // s01 r40 c03 = s02 r40 c03 - s02 r40 c05
        {m("01", 4), "0=1+2-4=-1", "01"},
        {m("02", 679), "5>=6", "02"},
        {m("02", 716), "Детей в семьях = 3  Семей = 0", "02"},
        {m("03", 8), "5=0", "03"},
        {m("03", 26), "0=0+0+0=5", "03"},
        {m("04", 235), "2>=3", "04"},
        {"По всем формулам коррекции", "Ошибок нет", "06"},
    };
    ASSERT_EQ(run.cRep_of_cor.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(run.cRep_of_cor[i].craz, expected[i].craz) << i;
        EXPECT_EQ(run.cRep_of_cor[i].cmust, expected[i].cmust) << i;
        EXPECT_EQ(run.cRep_of_cor[i].cis, expected[i].cis) << i;
    }
    EXPECT_EQ(test::journal_of(db, ctx), (std::vector<std::string>{"00:failed", "01:failed", "02:failed", "03:failed",
                                                                   "04:failed", "05:failed", "06:ok"}));
    EXPECT_EQ(ctx.current_raz, "01");
}

// Every section of the form opens its registered editor, of the directory's
// grid, and every numbered formula has its message in the new database.
TEST(Rik103Document, EditorsGridsAndMessages) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    struct Expect {
        const char* raz;
        int rows, cols, closed, formulas;
        const char* picture;
    } expects[] = {
        {"01", 59, 1, 0, 44, "103RIK01.BMP"},  {"02", 64, 12, 262, 857, "103rik02.bmp"},
        {"03", 34, 6, 25, 110, "103rik03.bmp"}, {"04", 56, 5, 0, 339, "103rik04.bmp"},
        {"05", 53, 1, 0, 28, "103rik05.bmp"},   {"06", 21, 1, 0, 12, "103rik06.bmp"},
    };
    EXPECT_EQ(Get_count_of_razdel(db, "103rik"), 6);
    for (const Expect& x : expects) {
        SCOPED_TRACE(x.raz);
        const SectionEditorDef* e = editor_for(db, "103rik", x.raz);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e, find_section_editor("103rik" + std::string(x.raz)));
        EXPECT_EQ(Get_count_of_str_on_razdel(db, "103rik", x.raz), x.rows);
        EXPECT_EQ(Get_count_of_col_on_razdel(db, "103rik", x.raz), x.cols);
        EXPECT_EQ(e->rows(), x.rows);
        EXPECT_EQ(e->cols(), x.cols);
        EXPECT_EQ(e->def().picture, x.picture);
        int closed = 0;
        for (int r = 1; r <= e->rows(); ++r)
            for (int c = 1; c <= e->cols(); ++c) closed += e->hidden(r, c);
        EXPECT_EQ(closed, x.closed);
        EXPECT_EQ(e->rules().formula_count(), x.formulas);
        auto st = db.prepare("SELECT COUNT(DISTINCT num_of_formula) FROM correct WHERE code_of_form = '103rik' AND "
                             "razdel = ?1 AND comment <> ''");
        st.bind(1, std::string(x.raz));
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.integer(0), x.formulas);
    }
}

// Figures under closed cells are kept through a store from the editor, which
// refuses to key them; section 3 still checks the one under (8,2).
TEST(Rik103Document, ClosedCellsSurviveAStore) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    struct Closed {
        const char* raz;
        std::vector<std::pair<int, int>> closed;
        std::pair<int, int> keyed;
        bool ok_after;
    } cases[] = {
        {"02", {{6, 1}, {39, 11}, {43, 2}, {64, 12}}, {1, 4}, false},  // keying 5 into (1,4) breaks its balance
        {"03", {{8, 2}}, {1, 1}, false},                                // formula 8 fails on (8,2) whatever is keyed
    };
    for (const Closed& k : cases) {
        SCOPED_TRACE(k.raz);
        Context ctx = test::context("001", "001001", "103rik", "1", k.raz, "2010");
        const SectionEditorDef& def = *editor_for(db, "103rik", k.raz);
        Grid stored(def.rows(), def.cols());
        for (auto [r, c] : k.closed) {
            EXPECT_TRUE(def.hidden(r, c));
            stored.at(r, c) = Figure::from_whole(7);
        }
        ASSERT_TRUE(Store_Allforms_section(db, ctx, stored).ok());
        SectionEditor e(db, ctx, def, EditMode::Edit, {"edit", true});
        ASSERT_TRUE(e.open().ok());
        for (auto [r, c] : k.closed) EXPECT_FALSE(e.set_figure(r, c, Figure()));
        ASSERT_TRUE(e.set_figure(k.keyed.first, k.keyed.second, Figure::from_whole(5)));
        ASSERT_TRUE(e.save_clicked().ok());
        EXPECT_EQ(e.correction_ok(), k.ok_after);

        SectionEditor again(db, ctx, def, EditMode::Edit);
        ASSERT_TRUE(again.open().ok());
        Grid expected = stored;
        expected.at(k.keyed.first, k.keyed.second) = Figure::from_whole(5);
        EXPECT_EQ(again.figures(), expected);
    }
}

}  // namespace
}  // namespace tesk
