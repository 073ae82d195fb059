// Д-13 section 8: the 8.1 editor and the one editor of 8.2–8.5, against the
// form's worked examples; the numbering and the messages under each section code.
#include <gtest/gtest.h>

#include <map>

#include "check/section.h"
#include "editor/section_editor.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "check_cases.h"
#include "numbering_cases.h"

namespace tesk {
namespace {

using test::Cell;
using test::Span;
using test::cells_of;
using test::expect_cases;
using test::expect_numbering;

// The same figures in a list of rows of columns `cols`.
std::vector<Cell> rows_of(std::initializer_list<int> rows, const std::vector<std::pair<int, const char*>>& cols) {
    std::vector<Cell> out;
    for (int r : rows)
        for (const auto& [c, v] : cols) out.push_back({r, c, v});
    return out;
}

// The first list is taken by value, so the shared constants stay as they are. grid_for writes
// cells in order, so a cell present in both lists would end with the second list's value.
std::vector<Cell> join(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(D13Section81, WorkedExamples) {
    // Row 3 with the sum of columns 14, 16, 18 and 19 above (3,1); row 4
    // keeps rows 1 and 2 (their totals) above theirs.
    const auto row_3 = rows_of({3}, {{1, "5"}, {5, "5"}, {8, "5"}, {20, "5"}, {25, "5"}, {14, "2"}, {16, "3"}, {18, "1"}});
    // Row 2 adds up rows 3 to 6, and row 1 takes in row 2. With row 3 alone both would stand at 5
    // against 2 + 3 + 1 = 6, and 149 and 150 would fail beside 151; the 1 in row 4 lifts them to
    // 6.
    const auto row_4 = rows_of({4}, {{1, "1"}, {5, "1"}, {8, "1"}, {20, "1"}, {25, "1"}});
    // Columns 5, 8, 20 and 25 repeat column 1 because each belongs to a separate sum that must
    // equal it: 5 to 6, 8 to 11, 20 to 24 and 25 to 27. Leaving one out would add failures.
    const auto rows_1_2 =
        rows_of({1, 2}, {{1, "6"}, {5, "6"}, {8, "6"}, {20, "6"}, {25, "6"}, {14, "2"}, {16, "3"}, {18, "1"}});
    // Row 5 with (5,1) above the sum of its four columns.
    const auto row_5 = rows_of({1, 2, 5}, {{1, "3"}, {5, "3"}, {8, "3"}, {20, "3"}, {25, "3"}, {14, "1"}});
    // In the first case (3,3) and (8,3) are filled to keep the sums of rows 2 and 7 true, which
    // leaves 3 as the only failure. In row 3 formula 270 comes after 151 and turns the tip of
    // (3,1) from 6 into 2 + 3 = 5. A comparison of two single cells writes no tip: after 7>=8 the
    // cell (16,1) keeps the 4 + 3 = 7 of formula 88.
    expect_cases("d1308", {
        {"(1,3) of 10 over 4 + 3 + 1 + 1",
         {{1, 3, "10"}, {2, 3, "4"}, {3, 3, "4"}, {7, 3, "3"}, {8, 3, "3"}, {14, 3, "1"}, {15, 3, "1"}}, {3},
         {"10=4+3+1+1=9"}, {{1, 2, 3, 3}, {7, 3}, {14, 15, 3, 3}}, {{{1, 3}, "Ожидается 9"}}},
        {"row 3 above its four columns fails 151 only", join(join(row_3, row_4), rows_1_2), {151}, {"5>=2+3+1+0=6"},
         {{3, 1}, {3, 14}, {3, 16}, {3, 18}, {3, 19}}, {{{3, 1}, "Ожидается 5"}, {{1, 1}, "Ожидается 6"}}},
        {"row 5 fails 271 only", row_5, {271}, {"3=1+0+0+0=1"}, {{5, 1}, {5, 14}, {5, 16}, {5, 18}, {5, 19}},
         {{{5, 1}, "Ожидается 1"}}},
        {"rows 16-19", {{16, 1, "7"}, {18, 1, "4"}, {19, 1, "3"}, {17, 1, "8"}}, {164}, {"7>=8"}, {{16, 17, 1, 1}},
         {{{16, 1}, "Ожидается 7"}}},
        {"(16,1) not (18,1) + (19,1)", {{16, 1, "7"}, {18, 1, "4"}}, {88}, {"7=4+0=4"}, {{16, 1}, {18, 19, 1, 1}},
         {{{16, 1}, "Ожидается 4"}}},
        // Every row is part of a column total, so a pair fails again in the total rows.
        {"the pairs of row 5 and row 15", {{5, 13, "1"}, {2, 13, "1"}, {1, 13, "1"}, {15, 29, "1"}, {1, 29, "1"}},
         {195, 196, 199, 255, 269}, {"0>=1", "0>=1", "0>=1", "0>=1", "0>=1"},
         {{1, 2, 12, 13}, {5, 5, 12, 13}, {1, 1, 28, 29}, {15, 15, 28, 29}}, {}},
        {"the closed cells of rows 16-19 are read by no formula", {{17, 5, "9"}, {16, 2, "9"}, {19, 29, "9"}}, {},
         {}, {}, {}},
    });
}

TEST(D13Sections82To85, WorkedExamples) {
    // Row 1 adds up rows 2, 3, 7 and 8. Rows 4 to 6 are only compared with row 3, so a 1 in (4,2)
    // breaks 71 and no total, while a 1 in (2,5) breaks the column total as well as its own row.
    // Where 62, 64 and 65 fail, row 4 equals row 3 so that 70, (3,1) >= (4,1), still holds.
    expect_cases("d1309", {
        // (2,1) ends with the sum that 62-69 write last.
        {"raising (2,5) fails 5 and 31", {{2, 5, "1"}}, {5, 31}, {"0=1+0+0+0=1", "0=1+0=1"},
         {{1, 3, 5, 5}, {7, 8, 5, 5}, {2, 2, 1, 1}, {2, 2, 6, 6}},
         {{{1, 5}, "Ожидается 1"}, {{2, 1}, "Ожидается 0"}}},
        {"raising (4,2) above (3,2) fails 71 only", {{4, 2, "1"}}, {71}, {"0>=1"}, {{3, 4, 2, 2}}, {}},
        {"(3,2) of 2 below (4,2) of 5", {{3, 2, "2"}, {1, 2, "2"}, {4, 2, "5"}}, {71}, {"2>=5"}, {{3, 4, 2, 2}}, {}},
        {"(3,c) equal to (4,c) passes", {{3, 2, "5"}, {1, 2, "5"}, {4, 2, "5"}}, {}, {}, {}, {}},
        {"(r,1) of 5 below 1 + 2 + 3 + 4",
         rows_of({1, 3, 4}, {{1, "5"}, {5, "5"}, {8, "5"}, {20, "5"}, {25, "5"}, {14, "1"}, {16, "2"}, {18, "3"},
                             {19, "4"}}),
         {62, 64, 65}, {"5>=1+2+3+4=10", "5>=1+2+3+4=10", "5>=1+2+3+4=10"},
         {{1, 1, 1, 1}, {3, 4, 1, 1}, {1, 1, 14, 14}, {3, 4, 14, 14}, {1, 1, 16, 16}, {3, 4, 16, 16}, {1, 1, 18, 19},
          {3, 4, 18, 19}},
         {{{1, 1}, "Ожидается 10"}, {{4, 1}, "Ожидается 10"}}},
        {"equal sides pass every >= check",
         rows_of({1, 3, 6}, {{1, "10"}, {5, "10"}, {8, "10"}, {20, "10"}, {25, "10"}, {14, "1"}, {16, "2"},
                             {18, "3"}, {19, "4"}, {4, "10"}, {7, "10"}}),
         {}, {}, {}, {{{6, 1}, "Ожидается 10"}, {{1, 5}, "Ожидается 10"}}},
        {"the chain of columns 27-29", {{8, 28, "1"}, {8, 29, "2"}, {1, 28, "1"}, {1, 29, "2"}},
         {197, 204, 205, 212}, {"0>=1", "0>=1", "1>=2", "1>=2"}, {{1, 1, 27, 29}, {8, 8, 27, 29}}, {}},
    });
}

// A section of zeros passes, and the cells that a finished run leaves with a
// tool tip are the left-hand cells of the sums, and nothing else.
TEST(D13Section8, ToolTipsOfAFullRun) {
    // Four numbers in a span are first row, last row, first column, last column. Rows 1, 2 and 7
    // are totals in each of the 29 columns; the other rows listed have a sum only in column 1.
    test::expect_zero_run_tooltips("d1308", {{1, 2, 1, 29}, {7, 7, 1, 29}, {3, 6, 1, 1}, {8, 15, 1, 1}, {16, 1}});
    test::expect_zero_run_tooltips("d1309", {{1, 1, 1, 29}, {2, 8, 1, 1}});
}

TEST(D13Section8, Numbering) {
    // Messages are looked up by these numbers, so a formula inserted in the table shifts the ones
    // after it. 149 is row 1 of its group, which makes 151 row 3, as the worked example expects.
    expect_numbering("d1308", 271, {
        {1, "(1,1) = (2,1) + (7,1) + (14,1) + (15,1)"},
        {30, "(2,1) = (3,1) + (4,1) + (5,1) + (6,1)"},
        {87, "(7,29) = (8,29) + (9,29) + (10,29) + (11,29) + (12,29) + (13,29)"},
        {88, "(16,1) = (18,1) + (19,1)"},
        {89, "(1,1) = (1,5) + (1,6)"},
        {118, "(15,1) = (15,8) + (15,9) + (15,10) + (15,11)"},
        {119, "(1,1) = (1,20) + (1,21) + (1,22) + (1,23) + (1,24)"},
        {148, "(15,1) = (15,25) + (15,26) + (15,27)"},
        {149, "(1,1) >= (1,14) + (1,16) + (1,18) + (1,19)"},
        {164, "(16,1) >= (17,1)"},
        {165, "(1,1) >= (1,4)"},
        {194, "(15,1) >= (15,7)"},
        {199, "(5,12) >= (5,13)"},
        {224, "(15,14) >= (15,15)"},
        {239, "(15,16) >= (15,17)"},
        {240, "(1,27) >= (1,28)"},
        {269, "(15,28) >= (15,29)"},
        {270, "(3,1) = (3,14) + (3,16)"},
        {271, "(5,1) = (5,14) + (5,16) + (5,18) + (5,19)"},
    });
    // From 70 to 98 there is one formula for each of the 29 columns, so 71 compares (3,2) with
    // (4,2). 212 is row 8 of the last group, which makes 205 its row 1.
    expect_numbering("d1309", 212, {
        {29, "(1,29) = (2,29) + (3,29) + (7,29) + (8,29)"},
        {30, "(1,1) = (1,5) + (1,6)"},
        {45, "(8,1) = (8,8) + (8,9) + (8,10) + (8,11)"},
        {46, "(1,1) = (1,20) + (1,21) + (1,22) + (1,23) + (1,24)"},
        {61, "(8,1) = (8,25) + (8,26) + (8,27)"},
        {62, "(1,1) >= (1,14) + (1,16) + (1,18) + (1,19)"},
        {70, "(3,1) >= (4,1)"},
        {98, "(3,29) >= (4,29)"},
        {99, "(3,1) >= (5,1)"},
        {156, "(3,29) >= (6,29)"},
        {157, "(1,1) >= (1,4)"},
        {172, "(8,1) >= (8,7)"},
        {180, "(8,12) >= (8,13)"},
        {188, "(8,14) >= (8,15)"},
        {196, "(8,16) >= (8,17)"},
        {204, "(8,27) >= (8,28)"},
        {212, "(8,28) >= (8,29)"},
    });
}

// One editor, one grid and one table for sections 09–12; the section code
// chooses the stored rows, the journal rows and the messages.
class D13Section8Document : public ::testing::Test {
protected:
    test::TempFolder dir;
    // Declared after dir because it is opened in that folder; members are destroyed in reverse
    // order, so the database goes before the folder.
    Database db = open_tesk(dir.path());

    Context context(const std::string& raz) {
        // The form code is padded with blanks to six characters, the same spelling that the
        // lookups and the DELETE below use.
        Context c = test::context("001", "001001", "d13   ", "1", raz);
        c.current_name_of_form = "Форма № Д-13";
        c.current_name_of_subreg = "Первый район";
        return c;
    }
};

TEST_F(D13Section8Document, OneEditorServesFourSections) {
    const SectionEditorDef* d1309 = find_section_editor("d1309");
    ASSERT_NE(d1309, nullptr);
    struct Expect {
        const char* raz;
        const char* shown;
    } expects[] = {{"09", "8.2"}, {"10", "8.3"}, {"11", "8.4"}, {"12", "8.5"}};
    // Faults in checks 71, 205 and 212, stored in every section.
    const std::vector<Cell> faults{{4, 2, "1"}, {8, 29, "1"}, {1, 29, "1"}};
    for (const Expect& x : expects) {
        SCOPED_TRACE(x.raz);
        EXPECT_EQ(editor_name("d13   ", x.raz), "d1309");
        // The same pointer is expected for each code: one definition serves the four sections, not
        // four equal ones.
        EXPECT_EQ(editor_for(db, "d13   ", x.raz), d1309);
        EXPECT_EQ(Get_count_of_str_on_razdel(db, "d13   ", x.raz), 8);
        EXPECT_EQ(Get_count_of_col_on_razdel(db, "d13   ", x.raz), 29);

        check::Messages messages = load_messages(db, "d13   ", x.raz);
        ASSERT_EQ(messages.size(), 212u);
        // Grid column 2 is printed as column 4, and the section appears under its shown number,
        // 8.2 for code 09.
        EXPECT_EQ(messages.at(71), "Раздел " + std::string(x.shown) + ": стр. 3 гр. 4 >= стр. 4 гр. 4");

        Context ctx = context(x.raz);
        SectionEditor page(db, ctx, *d1309, EditMode::New);
        EXPECT_EQ(page.caption(), "Форма № Д-13. Раздел " + std::string(x.shown) + " - Первый район");
        EXPECT_EQ(page.page_caption(), "Раздел " + std::string(x.shown));

        ASSERT_TRUE(Store_Allforms_section(db, ctx, test::grid_for(*d1309, faults)).ok());
        Result journal;
        HiddenRun run = run_hidden(db, ctx, *d1309, &journal);
        ASSERT_TRUE(journal.ok());
        EXPECT_FALSE(run.correction_ok);
        // The 1 in (4,2) breaks 71. The 1 in (8,29) breaks 212 and needs its twin in (1,29) to
        // keep the column total true, and that twin breaks 205. Each of the three compares 0 with
        // 1.
        ASSERT_EQ(run.protocol.size(), 3u);
        EXPECT_EQ(run.protocol[0].cmust, messages.at(71));
        EXPECT_EQ(run.protocol[1].cmust, messages.at(205));
        EXPECT_EQ(run.protocol[2].cmust, messages.at(212));
        for (const auto& row : run.protocol) EXPECT_EQ(row.cis, "0>=1");
    }
}

// A failure whose message is missing under one section code is listed only
// under the others.
TEST_F(D13Section8Document, AMessageMissingForOneSection) {
    const SectionEditorDef* d1309 = find_section_editor("d1309");
    // Only the row for code 11 goes; code 10 keeps its message and shows the normal result beside
    // it.
    auto st = db.prepare("DELETE FROM correct WHERE code_of_form = 'd13   ' AND razdel = '11' AND num_of_formula = 71");
    st.run();
    for (const char* raz : {"10", "11"}) {
        SCOPED_TRACE(raz);
        Context ctx = context(raz);
        ASSERT_TRUE(Store_Allforms_section(db, ctx, test::grid_for(*d1309, {{4, 2, "1"}})).ok());
        HiddenRun run = run_hidden(db, ctx, *d1309);
        EXPECT_FALSE(run.correction_ok);
        // The verdict comes from the formula, the protocol rows from the messages: under 11 the
        // failure still counts but has no row.
        EXPECT_EQ(run.protocol.size(), std::string(raz) == "10" ? 1u : 0u);
    }
}

// A figure stored under a closed cell of 8.1 is kept by a store from the editor.
TEST_F(D13Section8Document, ClosedCellsOf81SurviveAStore) {
    const SectionEditorDef& d1308 = *editor_for(db, "d13   ", "08");
    EXPECT_EQ(&d1308, find_section_editor("d1308"));
    int closed = 0;
    for (int r = 1; r <= d1308.rows(); ++r)
        for (int c = 1; c <= d1308.cols(); ++c) closed += d1308.hidden(r, c);
    // This agrees with rows 16-19 being closed in all columns but the first: 4 * 28 = 112.
    EXPECT_EQ(closed, 112);
    Context ctx = context("08");
    Grid stored = test::grid_for(d1308, {{17, 5, "9"}, {16, 29, "3"}});
    ASSERT_TRUE(Store_Allforms_section(db, ctx, stored).ok());
    SectionEditor e(db, ctx, d1308, EditMode::Edit, {"edit", true});
    ASSERT_TRUE(e.open().ok());
    // Passes although 9 and 3 are stored: no formula reads those two cells, and the rest are
    // zeros.
    EXPECT_TRUE(e.correction_ok());
    // The editor refuses to change a closed cell, so the stored 9 has to come through the save
    // untouched.
    EXPECT_FALSE(e.set_figure(17, 5, Figure()));
    ASSERT_TRUE(e.set_figure(17, 1, Figure::from_whole(2)));
    // Saving succeeds even though (17,1) = 2 now exceeds (16,1) = 0: a failed check changes the
    // verdict and does not block the store.
    ASSERT_TRUE(e.save_clicked().ok());
    EXPECT_FALSE(e.correction_ok());  // (16,1) >= (17,1) fails
    // A second editor reads the figures back from the database, so the comparison does not rest on
    // what the first one holds in memory.
    SectionEditor again(db, ctx, d1308, EditMode::Edit);
    ASSERT_TRUE(again.open().ok());
    stored.at(17, 1) = Figure::from_whole(2);
    EXPECT_EQ(again.figures(), stored);
}

}  // namespace
}  // namespace tesk
