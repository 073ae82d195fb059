// The vocational editors in a new database: the registry, the grids of the
// directory, messages for every evaluated number, closed cells through a store.
#include <gtest/gtest.h>

#include <algorithm>

#include "check/section.h"
#include "editor/section_editor.h"
#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "check_cases.h"

namespace tesk {
namespace {

// The member order matters: the database is opened inside the folder, so the folder must be built
// first, and the reverse order of destruction closes the database before the folder object goes.
class VocationalEditors : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());

    // Meant for queries with an aggregate and no GROUP BY. These give exactly one row even when
    // nothing matches, which is why the result of step() is not looked at.
    long long count(const std::string& sql, const std::string& a, const std::string& b) {
        auto st = db.prepare(sql);
        st.bind(1, a).bind(2, b);
        st.step();
        return st.integer(0);
    }
};

TEST_F(VocationalEditors, EditorsGridsAndMessages) {
    // `last` is the highest formula number and `evaluated` the count of numbers that have a
    // wording. They differ where numbers are skipped: 46 and 45 for pt2sv 02, 410 and 401 for
    // pt3sv 01. Form codes are padded with a blank to six characters, and the queries compare them
    // in that shape.
    struct Expect {
        const char* form;
        const char* raz;
        const char* editor;
        int rows, cols, closed, last, evaluated;
        const char* picture;
    } expects[] = {
        {"pt1sv ", "01", "pt1sv01", 11, 18, 18, 155, 155, "pt1sv01.bmp"},
        {"pt1sv ", "02", "pt1sv02", 19, 6, 10, 80, 80, "pt1sv02.bmp"},
        {"pt1sv ", "03", "pt1sv03", 12, 5, 0, 55, 55, "pt1sv03.bmp"},
        {"pt1sv ", "04", "pt1sv04", 18, 13, 0, 211, 211, "pt1sv04.bmp"},
        {"pt1sv ", "05", "pt1sv05", 15, 5, 0, 35, 35, "pt1sv05.bmp"},
        {"pt1sv ", "06", "pt1sv06", 25, 7, 30, 149, 149, "pt1sv06.bmp"},
        {"pt1sv ", "07", "pt1sv07", 18, 7, 30, 127, 127, "pt1sv07.bmp"},
        {"pt1sv ", "08", "pt1sv08", 10, 5, 29, 16, 16, "pt1sv08.bmp"},
        {"pt1sv ", "09", "pt1sv09", 4, 12, 0, 0, 0, ""},
        {"pt2sv ", "01", "pt2sv01", 6, 6, 0, 20, 20, "pt2sv01.bmp"},
        {"pt2sv ", "02", "pt2sv02", 5, 13, 4, 46, 45, "pt2sv02.bmp"},
        {"pt2sv ", "03", "pt2sv03", 36, 2, 0, 54, 54, "pt2sv03.bmp"},
        {"pt2sv ", "04", "pt2sv04", 17, 3, 22, 51, 51, "pt2sv04.bmp"},
        {"pt2sv ", "05", "pt2sv05", 11, 1, 0, 4, 4, "pt2sv05.bmp"},
        {"pt2sv ", "06", "pt2sv06", 26, 2, 4, 11, 11, "pt2sv06.bmp"},
        {"pt2sv ", "07", "pt2sv07", 1, 2, 0, 0, 0, ""},
        {"pt3sv ", "01", "pt3sv01", 35, 31, 422, 410, 401, "pt3sv01.bmp"},
    };
    for (const Expect& x : expects) {
        SCOPED_TRACE(std::string(x.form) + x.raz);
        const SectionEditorDef* e = editor_for(db, x.form, x.raz);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->def().name, x.editor);
        // Sections without formulas, pt1sv 09 and pt2sv 07, still get an editor of the expected
        // name and size from editor_for, but are not looked up in the registry here.
        if (x.last > 0) {
            EXPECT_EQ(e, find_section_editor(x.editor));
            EXPECT_EQ(e->def().forms, std::vector<std::string>{x.form});
            EXPECT_EQ(e->def().sections, std::vector<std::string>{x.raz});
        }
        EXPECT_EQ(e->rows(), x.rows);
        EXPECT_EQ(e->cols(), x.cols);
        // The grid of the editor and the directory in the database are kept separately, so a row
        // or column added to one must be added to the other.
        EXPECT_EQ(Get_count_of_str_on_razdel(db, x.form, x.raz), x.rows);
        EXPECT_EQ(Get_count_of_col_on_razdel(db, x.form, x.raz), x.cols);
        EXPECT_EQ(e->def().picture, x.picture);
        int closed = 0;
        // hidden() counts as 0 or 1, so the sum is the number of closed cells, such as 10 of the
        // 19 x 6 = 114 cells of pt1sv 02.
        for (int r = 1; r <= e->rows(); ++r)
            for (int c = 1; c <= e->cols(); ++c) closed += e->hidden(r, c);
        EXPECT_EQ(closed, x.closed);
        // The count follows the highest number, not the number of wordings: pt2sv 02 gives 46 here
        // although 45 numbers have a text.
        EXPECT_EQ(e->rules().formula_count(), x.last);
        EXPECT_EQ(count("SELECT COUNT(DISTINCT num_of_formula) FROM correct WHERE code_of_form = ?1 AND razdel = ?2 "
                        "AND comment <> ''",
                        x.form, x.raz),
                  x.evaluated);
        // MAX over no rows is NULL; for the two sections without formulas it has to read as 0.
        EXPECT_EQ(count("SELECT MAX(num_of_formula) FROM correct WHERE code_of_form = ?1 AND razdel = ?2", x.form,
                        x.raz),
                  x.last);
    }
    EXPECT_EQ(editor_name("pt1sv ", "04"), "pt1sv04");
    EXPECT_EQ(editor_name("pt2sv ", "01"), "pt2sv01");
    EXPECT_EQ(editor_name("pt3sv ", "01"), "pt3sv01");
}

// The wordings of the new database name the cells of each number.
TEST_F(VocationalEditors, MessagesByNumber) {
    // The column numbers in the wordings are those printed on the form, not those of the grid:
    // pt1sv 02 has 6 columns in its grid, yet formula 62 names column 8. Section "00" holds the
    // formulas across sections.
    struct Expect {
        const char* form;
        const char* raz;
        int number;
        const char* comment;
    } expects[] = {
        {"pt1sv ", "01", 113, "Раздел 1: стр. 2 гр. 19 >= стр. 8 гр. 19"},
        {"pt1sv ", "01", 145,
         "Раздел 1: стр. 1 гр. 3 + стр. 1 гр. 17 и стр. 11 гр. 3 должны быть обе равны 0 или обе больше 0"},
        {"pt1sv ", "01", 154, "Раздел 1: стр. 10 гр. 17 и стр. 10 гр. 19 должны быть обе равны 0 или обе больше 0"},
        {"pt1sv ", "02", 62, "Раздел 2: стр. 1 гр. 8 >= стр. 19 гр. 3"},
        {"pt1sv ", "06", 40, "Раздел 6: стр. 19 гр. 3 = стр. 19 гр. 4 + стр. 19 гр. 5 + стр. 19 гр. 6"},
        {"pt1sv ", "07", 44, "Раздел 7: стр. 1 гр. 6 >= стр. 11 гр. 6"},
        {"pt1sv ", "08", 6, "Раздел 8: стр. 1 гр. 6 = стр. 2 гр. 6 + стр. 1 гр. 7"},
        {"pt2sv ", "01", 19, "Раздел 1: стр. 1 гр. 3 > 0 (только для места 1)"},
        {"pt2sv ", "02", 45, "Раздел 2: стр. 4 гр. 3 и стр. 4 гр. 4 должны быть обе равны 0 или обе больше 0"},
        {"pt3sv ", "01", 154, "Раздел 1: стр. 8 гр. 4 >= стр. 8 гр. 9 + стр. 8 гр. 10"},
        {"pt3sv ", "01", 168,
         "Раздел 1: стр. 1 гр. 4 = стр. 1 гр. 21 + стр. 1 гр. 22 + стр. 1 гр. 23 + стр. 1 гр. 24 + стр. 1 гр. 25"},
        {"pt1sv ", "00", 9, "Межраздельный контроль: разд. 1 стр. 2 гр. 17 - разд. 1 стр. 8 гр. 17 = разд. 4 стр. 1 гр. 8"},
        {"pt1sv ", "00", 43,
         "Межраздельный контроль: разд. 4 стр. 1 гр. 7 = разд. 9 стр. 2 гр. 7 + разд. 9 стр. 2 гр. 8"},
    };
    for (const Expect& x : expects) {
        auto st = db.prepare("SELECT comment FROM correct WHERE code_of_form = ?1 AND razdel = ?2 AND num_of_formula = ?3");
        st.bind(1, x.form).bind(2, x.raz).bind(3, x.number);
        // Stops the test when the row is absent, since there would be no text to read from the
        // statement.
        ASSERT_TRUE(st.step()) << x.form << x.raz << " " << x.number;
        EXPECT_EQ(st.text(0), x.comment) << x.form << x.raz << " " << x.number;
    }
}

// Figures stored under closed cells stay there through a store from the editor,
// in every place; the same figures give the same outcome in every place.
TEST_F(VocationalEditors, ClosedCellsSurviveAStoreInEveryPlace) {
    // The nine sections are those with closed cells in the table of the first test. The formula of
    // pt2sv 01 that holds for place 1 only does not disturb the comparison between places, as that
    // section has no closed cells and is not listed.
    struct Closed {
        const char* form;
        const char* raz;
        test::Cell keyed;  // a shown cell changed in the editor
    } cases[] = {
        {"pt1sv ", "01", {1, 1, "3"}}, {"pt1sv ", "02", {18, 1, "2"}}, {"pt1sv ", "06", {20, 1, "4"}},
        {"pt1sv ", "07", {18, 1, "5"}}, {"pt1sv ", "08", {10, 1, "6"}}, {"pt2sv ", "02", {3, 2, "1"}},
        {"pt2sv ", "04", {16, 1, "2"}}, {"pt2sv ", "06", {26, 1, "3"}}, {"pt3sv ", "01", {35, 1, "1"}},
    };
    for (const Closed& k : cases) {
        const SectionEditorDef& def = *editor_for(db, k.form, k.raz);
        Grid stored(def.rows(), def.cols());
        test::At closed{0, 0};
        for (int r = 1; r <= def.rows(); ++r)
            for (int c = 1; c <= def.cols(); ++c)
                if (def.hidden(r, c)) {
                    // Closed cells get a 7 and shown ones stay 0, so a store that clears or skips
                    // closed cells cannot go unnoticed.
                    stored.at(r, c) = Figure::from_whole(7);
                    // Rows and columns count from 1, so a zero row means that no closed cell has
                    // been found yet; the first one in row order is kept.
                    if (!closed.first) closed = {r, c};
                }
        ASSERT_NE(closed.first, 0);
        // Holds the outcomes of place 1, against which places 2 and 3 are compared.
        std::vector<check::Outcome> first;
        for (const std::string place : {"1", "2", "3"}) {
            SCOPED_TRACE(std::string(k.form) + k.raz + " place " + place);
            Context ctx = test::context("001", "001001", k.form, place, k.raz);
            // Written straight to the database before the editor opens, because the editor itself
            // refuses figures for closed cells.
            ASSERT_TRUE(Store_Allforms_section(db, ctx, stored).ok());
            SectionEditor e(db, ctx, def, EditMode::Edit, {"edit", true});
            ASSERT_TRUE(e.open().ok());
            // A refused figure must also leave the cell as it was: if the 1 got through, the grid
            // read back at the end would not show 7 there.
            EXPECT_FALSE(e.set_figure(closed.first, closed.second, Figure::from_whole(1)));
            // The parsed figure is dereferenced at once, so each value in the table must be a
            // valid number.
            ASSERT_TRUE(e.set_figure(k.keyed.r, k.keyed.c, *Figure::parse(k.keyed.value)));
            ASSERT_TRUE(e.save_clicked().ok());
            if (first.empty()) first = e.last_run().formulas;
            EXPECT_EQ(e.last_run().formulas.size(), first.size());
            // The size check above does not stop the test, so the loop is bounded by both lists.
            for (std::size_t i = 0; i < first.size() && i < e.last_run().formulas.size(); ++i)
                EXPECT_EQ(e.last_run().formulas[i].passed, first[i].passed) << first[i].number;

            // A second editor reads the section back from the database, so the comparison covers
            // what was stored and not what the first editor still holds in memory.
            SectionEditor again(db, ctx, def, EditMode::Edit);
            ASSERT_TRUE(again.open().ok());
            // The expected grid is what was stored before plus the one keyed figure. For pt1sv 01
            // that is a 3 in (1,1), a 7 in each of the 18 closed cells and 0 elsewhere.
            Grid expected = stored;
            expected.at(k.keyed.r, k.keyed.c) = *Figure::parse(k.keyed.value);
            EXPECT_EQ(again.figures(), expected);
        }
    }
}

}  // namespace
}  // namespace tesk
