// Д-4 sections 01 and 02: the formulas against the form's worked examples, the numbering of their
// families, the labelled texts, and the editor over both sections of both form codes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "check/section.h"
#include "editor/section_editor.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "check_cases.h"

namespace tesk {
namespace {

using test::Case;
using test::Cell;
using test::Span;
using test::expect_cases;

// Row r holds `v` in column 1 and in the columns given, so that its own total
// (column 1 = columns 2 … 11) holds when one other column is given.
std::vector<Cell> rows_at(std::initializer_list<int> rows, std::initializer_list<int> cols, const char* v,
                          std::vector<Cell> more = {}) {
    // Cells of a nested call passed as `more` come first in the result and the new ones follow.
    // rows_at({4}, {1, 2}, "6") yields (4,1) = 6 and (4,2) = 6, so formula 4 reads 6=6 and holds.
    // Column 1 is not added by itself: the call with columns {2} alone makes totals fail as 0=5.
    // Two further columns beside column 1 would fail as well, since v is then compared with 2v.
    for (int r : rows)
        for (int c : cols) more.push_back({r, c, v});
    return more;
}

// Opening words of the failure texts of the repair and emergency pair checks. The figure and the
// second cell are appended in the cases, as in repair + "3 / Число зданий = 0", and the result is
// compared as a whole string, so a change of wording in the rules has to be made here too.
const std::string repair = "Число учрежедний требующих кап. ремонта = ";
const std::string emergency = "Число учрежедний в аварийном состоянии = ";

TEST(D4Sections, WorkedExamples) {
    // Each case gives its name, the figures keyed, the numbers that fail, one text per failure in
    // the same order, the marked cells and some tool tips. Numbers above 81 follow 11·b + 59 + c:
    // a 3 in row 17 over a 2 in row 18, columns 1 and 2, fails 830 and 831, which is b = 70 with c
    // = 1 and 2. Figures are chosen so that other families hold; row 61 = 9 in the case for rows
    // 58 to 60 keeps formulas 115 to 125 quiet. Where several formulas write one tool tip, the
    // last one stays.
    expect_cases("d401", {
        {"an empty section passes all 939", {}, {}, {}, {},
         {{{1, 1}, "Ожидается 0"}, {{2, 5}, "Ожидается 0"}, {{57, 11}, "Ожидается 0"}, {{81, 1}, "Ожидается 0"}}},
        {"a row total that differs",
         {{7, 1, "12"}, {7, 2, "5"}, {7, 3, "3"}, {7, 4, "2"}}, {7}, {"12=5+3+2+0+0+0+0+0+0+0=10"},
         {{7, 7, 1, 11}}, {{{7, 1}, "Ожидается 10"}}},
        {"figures compare exactly and show rounded", {{8, 1, "10.4"}, {8, 2, "10.6"}}, {8},
         {"10=11+0+0+0+0+0+0+0+0+0=11"}, {{8, 8, 1, 11}}, {{{8, 1}, "Ожидается 11"}}},
        {"rows outside every comparison fail only their totals",
         rows_at({7, 8, 10, 35, 40, 42, 43, 45, 47, 48, 75, 77}, {2}, "5"),
         {7, 8, 10, 35, 40, 42, 43, 45, 47, 48, 75, 77},
         std::vector<std::string>(12, "0=5+0+0+0+0+0+0+0+0+0=5"),
         {{7, 8, 1, 11}, {10, 10, 1, 11}, {35, 35, 1, 11}, {40, 40, 1, 11}, {42, 43, 1, 11}, {45, 45, 1, 11},
          {47, 48, 1, 11}, {75, 75, 1, 11}, {77, 77, 1, 11}},
         {}},
        {"row 81 ends the row totals and is bounded by row 68", {{81, 1, "1"}}, {81, 742},
         {"1=0+0+0+0+0+0+0+0+0+0=0", "0>=1"}, {{81, 81, 1, 11}, {68, 68, 1, 1}}, {}},
        {"institutions bound repair and emergency together", rows_at({1}, {1, 11}, "4", rows_at({28}, {1, 11}, "3",
                                                                                     rows_at({31}, {1, 11}, "2"))),
         // block 2 at columns 1 and 11, then rows 29, 30, 32 and 33 missing beside 28 and 31
         {82, 92, 852, 862, 863, 873, 874, 884, 885, 895, 896, 906, 907, 917, 918, 928, 929, 939},
         {"4>=3+2=5", "4>=3+2=5", "0>=3", "0>=3", "0>=3", "0>=3", repair + "3 / Число зданий = 0",
          repair + "3 / Число зданий = 0", repair + "3 / Численность обучающихся = 0",
          repair + "3 / Численность обучающихся = 0", "0>=2", "0>=2", "0>=2", "0>=2",
          emergency + "2 / Число зданий = 0", emergency + "2 / Число зданий = 0",
          emergency + "2 / Численность обучающихся = 0", emergency + "2 / Численность обучающихся = 0"},
         {{1, 1, 1, 1}, {1, 1, 11, 11}, {28, 33, 1, 1}, {28, 33, 11, 11}},
         {{{1, 1}, "Ожидается 5"}, {{1, 11}, "Ожидается 5"}, {{28, 1}, "Ожидается 3"}}},
        {"row 57 above rows 58 to 60", rows_at({1, 57, 61}, {1, 5}, "9", rows_at({58}, {1, 5}, "1",
                                                                       rows_at({59}, {1, 5}, "2",
                                                                               rows_at({60}, {1, 5}, "3")))),
         {104, 108}, {"9<=1+2+3=6", "9<=1+2+3=6"}, {{57, 60, 1, 1}, {57, 60, 5, 5}},
         {{{57, 1}, "Ожидается 9"}, {{57, 5}, "Ожидается 9"}, {{58, 1}, "Ожидается 1"}, {{2, 1}, "Ожидается 0"}}},
        {"row 57 above rows 61 to 64", rows_at({1, 57, 58}, {1, 11}, "9", rows_at({61, 62, 63, 64}, {1, 11}, "1")),
         {115, 125}, {"9<=1+1+1+1=4", "9<=1+1+1+1=4"}, {{57, 57, 1, 1}, {61, 64, 1, 1}, {57, 57, 11, 11},
                                                        {61, 64, 11, 11}},
         {{{57, 1}, "Ожидается 4"}, {{57, 11}, "Ожидается 4"}}},
        // Every pair and comparison of the repair and emergency rows holds; only
        // their buildings together exceed the buildings of row 2.
        {"buildings bound repair and emergency buildings together",
         rows_at({1}, {1, 6}, "2", rows_at({2, 3, 28, 29, 30, 31, 32, 33}, {1, 6}, "1")), {93, 98},
         {"1>=1+1=2", "1>=1+1=2"}, {{2, 2, 1, 1}, {29, 29, 1, 1}, {32, 32, 1, 1}, {2, 2, 6, 6}, {29, 29, 6, 6},
                                    {32, 32, 6, 6}},
         {{{2, 1}, "Ожидается 2"}, {{2, 6}, "Ожидается 2"}, {{1, 1}, "Ожидается 2"}}},
        {"institutions without buildings pass", rows_at({1}, {1, 3}, "2"), {}, {}, {}, {}},
        {"buildings with their area and institutions pass",
         rows_at({1}, {1, 4}, "1", rows_at({2}, {1, 4}, "3", rows_at({3}, {1, 4}, "250"))), {}, {}, {}, {}},
        {"buildings without institutions or floor area", rows_at({2}, {1, 4}, "3"), {753, 756, 764, 767, 775, 778},
         {"0>=3", "0>=3", "Число учрежедний = 0 / Число зданий =3", "Число учрежедний = 0 / Число зданий =3",
          "Число зданий = 3 / Общая площадь помещений =0", "Число зданий = 3 / Общая площадь помещений =0"},
         {{1, 3, 1, 1}, {1, 3, 4, 4}}, {}},
        {"after row 2's own total", {{2, 4, "3"}}, {2, 756, 767, 778},
         {"0=0+0+3+0+0+0+0+0+0+0=3", "0>=3", "Число учрежедний = 0 / Число зданий =3",
          "Число зданий = 3 / Общая площадь помещений =0"},
         {{2, 2, 1, 11}, {1, 1, 4, 4}, {3, 3, 4, 4}}, {{{2, 1}, "Ожидается 0"}}},  // block 3 writes it last
        {"classrooms with no area", rows_at({4}, {1, 2}, "6"), {786, 787, 797, 798},
         {"0>=6", "0>=6", "Число классных комнат = 6 / Общая площадь классных комнат = 0",
          "Число классных комнат = 6 / Общая площадь классных комнат = 0"},
         {{4, 5, 1, 2}}, {}},
        {"an area without classrooms", rows_at({5}, {1, 7}, "120"), {797, 803},
         {"Число классных комнат = 0 / Общая площадь классных комнат = 120",
          "Число классных комнат = 0 / Общая площадь классных комнат = 120"},
         {{4, 5, 1, 1}, {4, 5, 7, 7}}, {}},
        {"a plot without its area",
         rows_at({1, 15}, {1, 9}, "1"), {808, 816, 819, 827},
         {"0>=1", "0>=1", "учебно-опытный участок = 1 / Площадь участка = 0",
          "учебно-опытный участок = 1 / Площадь участка = 0"},
         {{15, 16, 1, 1}, {15, 16, 9, 9}}, {}},
        {"a farm area below the farms", rows_at({1, 17}, {1, 2}, "3", rows_at({18}, {1, 2}, "2")), {830, 831},
         {"2>=3", "2>=3"}, {{17, 18, 1, 2}}, {}},
        {"farms without an area", rows_at({1, 17}, {1, 10}, "3"), {830, 839, 841, 850},
         {"0>=3", "0>=3", "Подсобное сельское хозяйство = 3 / Площадь хозяйства = 0",
          "Подсобное сельское хозяйство = 3 / Площадь хозяйства = 0"},
         {{17, 18, 1, 1}, {17, 18, 10, 10}}, {}},
        {"repair without buildings, whatever the pupils", rows_at({1, 28, 30}, {1, 6}, "2"), {852, 857, 874, 879},
         {"0>=2", "0>=2", repair + "2 / Число зданий = 0", repair + "2 / Число зданий = 0"},
         {{28, 29, 1, 1}, {28, 29, 6, 6}}, {}},
        {"the last formula, 939", rows_at({1, 2, 3, 31, 32}, {1, 11}, "1"), {907, 917, 929, 939},
         {"0>=1", "0>=1", emergency + "1 / Численность обучающихся = 0", emergency + "1 / Численность обучающихся = 0"},
         {{31, 31, 1, 1}, {33, 33, 1, 1}, {31, 31, 11, 11}, {33, 33, 11, 11}}, {}},
        {"a figure below zero fails its pair checks", rows_at({4}, {1, 2}, "-1"), {797, 798},
         {"Число классных комнат = -1 / Общая площадь классных комнат = 0",
          "Число классных комнат = -1 / Общая площадь классных комнат = 0"},
         {{4, 5, 1, 2}}, {}},
        {"row 1 bounds its rows in their blocks' order",
         rows_at({6, 9, 80, 50, 66}, {1, 3}, "1", rows_at({49}, {1, 3}, "2", rows_at({65}, {1, 3}, "3"))),
         {126, 128, 137, 139, 489, 491, 577, 579},
         {"0>=1", "0>=1", "0>=1", "0>=1", "0>=1", "0>=1", "2>=3", "2>=3"},
         {{1, 1, 1, 1}, {1, 1, 3, 3}, {6, 6, 1, 1}, {6, 6, 3, 3}, {9, 9, 1, 1}, {9, 9, 3, 3}, {80, 80, 1, 1},
          {80, 80, 3, 3}, {49, 49, 1, 1}, {49, 49, 3, 3}, {65, 65, 1, 1}, {65, 65, 3, 3}},
         {}},
    });
}

// The numbers of the families: row i is formula i, block b at column c is
// formula 11·b + 59 + c; each names the cells of its row or column.
TEST(D4Sections, NumberingAtTheFamiliesBoundaries) {
    // The same definition serves sections 01 and 02, so the numbering is examined once, with the
    // wordings asked for as section 01.
    const SectionEditorDef* e = find_section_editor("d401");
    ASSERT_NE(e, nullptr);
    // 81 row totals plus 78 column blocks (b = 2 to 79) of 11 columns each: 81 + 858 = 939.
    EXPECT_EQ(e->rules().formula_count(), 939);
    std::map<int, std::string> words;
    // The wordings are keyed by formula number. Looking up a number that was not delivered creates
    // an empty string, which then fails its comparison below instead of ending the test.
    for (auto& [n, w] : e->rules().wordings("01")) words[n] = w;
    // The form prints grid column c as c + 2, so column 1 appears as "гр. 3" and column 11 as "гр.
    // 13". Row numbers are printed unchanged.
    auto cell = [](int r, int c) { return "стр. " + std::to_string(r) + " гр. " + std::to_string(c + 2); };
    // Builds the wording of a row total: the cell of column 1, then columns 2 to 11 joined by plus
    // signs. The first summand takes a plain space because the string already ends with the equals
    // sign.
    auto total = [&](int r) {
        std::string s = "Раздел 01: " + cell(r, 1) + " =";
        for (int c = 2; c <= 11; ++c) s += (c > 2 ? " + " : " ") + cell(r, c);
        return s;
    };
    auto cmp = [&](int a, int b, int c) { return "Раздел 01: " + cell(a, c) + " >= " + cell(b, c); };
    // A pair check demands that both cells are 0 or both are above 0. That is stricter than the
    // one-way rule of formulas 764 to 774, where institutions without buildings still pass.
    auto pair = [&](int a, int b, int c) {
        return "Раздел 01: " + cell(a, c) + " и " + cell(b, c) + " должны быть обе равны 0 или обе больше 0";
    };
    // Mostly the first and last numbers of families, where a shift in the order of blocks would
    // show up. For example 499 = 11·39 + 59 + 11 is column 11 of block 39, the comparison of row 1
    // with row 80, and 500 starts block 40 with rows 19 and 20.
    const std::map<int, std::string> spots{
        {1, total(1)},
        {81, total(81)},
        {82, "Раздел 01: " + cell(1, 1) + " >= " + cell(28, 1) + " + " + cell(31, 1)},
        {92, "Раздел 01: " + cell(1, 11) + " >= " + cell(28, 11) + " + " + cell(31, 11)},
        {93, "Раздел 01: " + cell(2, 1) + " >= " + cell(29, 1) + " + " + cell(32, 1)},
        {104, "Раздел 01: " + cell(57, 1) + " <= " + cell(58, 1) + " + " + cell(59, 1) + " + " + cell(60, 1)},
        {125, "Раздел 01: " + cell(57, 11) + " <= " + cell(61, 11) + " + " + cell(62, 11) + " + " + cell(63, 11) +
                  " + " + cell(64, 11)},
        {126, cmp(1, 6, 1)},
        {499, cmp(1, 80, 11)},
        {500, cmp(19, 20, 1)},
        {752, cmp(68, 81, 11)},
        {753, cmp(3, 2, 1)},
        {763, cmp(3, 2, 11)},
        {775, pair(2, 3, 1)},
        {785, pair(2, 3, 11)},
        {786, cmp(5, 4, 1)},
        {896, cmp(32, 31, 1)},
        {939, pair(31, 33, 11)},
        {764, "Раздел 01: если " + cell(2, 1) + " больше 0, то " + cell(1, 1) + " не равна 0"},
        {774, "Раздел 01: если " + cell(2, 11) + " больше 0, то " + cell(1, 11) + " не равна 0"},
    };
    for (const auto& [n, w] : spots) EXPECT_EQ(words[n], w) << n;
    // Every column block at its first and its last column names that column only.
    for (int b = 2; b <= 79; ++b) {
        // Two columns per block are enough to reveal a wrong offset: b = 2 gives 82 and 92, b = 79
        // gives 929 and 939.
        for (int c : {1, 11}) {
            // The added space lets the search below find a column number that ends the wording.
            // Without it, a last cell with the wrong column would go unnoticed, because the search
            // wants a space after the number.
            const std::string w = words[11 * b + 59 + c] + " ";
            SCOPED_TRACE(std::to_string(b) + " at " + std::to_string(c) + ": " + w);
            for (int other = 1; other <= 11; ++other) {
                bool named = w.find(" гр. " + std::to_string(other + 2) + " ") != std::string::npos;
                // True for the block's own column and false for the ten others. A wording that was
                // not delivered fails here as well, since its own column is not named.
                EXPECT_EQ(named, other == c) << other;
            }
        }
    }
}

// One editor for both sections of both form codes: its grid, its picture,
// the addresses of its cells in allforms and the messages by the context.
class D4Editor : public ::testing::Test {
protected:
    // Declared before the database because db is initialised from its path. Members are destroyed
    // in reverse order, so the database object goes before the folder object does.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    // Form codes are passed padded with spaces to six characters, as in "d4i   ". The SQL of these
    // tests compares code_of_form with the padded text, so an unpadded code would match no row
    // there.
    Context context(const std::string& form, const std::string& raz) {
        return test::context("001", "001001", form, "1", raz);
    }
};

TEST_F(D4Editor, ServesBothSectionsOfBothForms) {
    for (const char* form : {"d4    ", "d4i   "})
        for (const char* raz : {"01", "02"}) {
            SCOPED_TRACE(std::string(form) + raz);
            EXPECT_EQ(editor_name(form, raz), "d401");
            const SectionEditorDef* def = editor_for(db, form, raz);
            // Compares pointers: the lookup by form and section has to arrive at the very
            // definition registered as d401, not at one with equal contents. It is an assertion
            // because def is dereferenced right after.
            ASSERT_EQ(def, find_section_editor("d401"));
            EXPECT_EQ(def->def().picture, "d401.BMP");
            // The names of form and district go into the context before the editor is built, since
            // the window caption is composed from them.
            Context ctx = context(form, raz);
            ctx.current_name_of_form = "Форма № Д-4";
            ctx.current_name_of_subreg = "Первый район";
            // A new section starts with zeros and is already checked. Its tool tips sit on the
            // cells that sums write: column 1 of 81 rows, plus columns 2 to 11 of rows 1, 2 and
            // 57, which makes 81 + 3·10 = 111.
            SectionEditor e(db, ctx, *def, EditMode::New);
            EXPECT_EQ(e.page_caption(), std::string("Раздел ") + raz);
            EXPECT_EQ(e.caption(), std::string("Форма № Д-4. Раздел ") + raz + " - Первый район");
            // Every cell shown: the check of an empty section sets 111 tool tips.
            EXPECT_EQ(e.correction().tooltips.size(), 111u);
            // The whole grid of 81 by 11 is open for entry in both sections of both forms.
            for (int r = 1; r <= 81; ++r)
                for (int c = 1; c <= 11; ++c) EXPECT_FALSE(def->hidden(r, c));
        }
}

TEST_F(D4Editor, CellsAddressRowsAndColumnsOfAllforms) {
    Context ctx = context("d4i   ", "02");
    const SectionEditorDef& def = *find_section_editor("d401");
    // The grid counts rows and columns from 1, so its corners are (1,1) and (81,11). Cells not set
    // below stay at zero.
    Grid g(81, 11);
    for (int r : {1, 68, 81})  // row 68 bounds row 81, row 1 row 68
        for (int c : {1, 11}) g.at(r, c) = Figure::from_whole(5);
    // Stores straight through the procedure, without an editor, so that the address of a cell in
    // the table is tested apart from the editor's own saving further down.
    ASSERT_TRUE(Store_Allforms_section(db, ctx, g).ok());
    // Reads one stored figure back in whole units. The table holds hundredths, so 500 comes back
    // as 5, and -1 tells that no such row exists. The column name is joined into the SQL because a
    // parameter cannot stand for an identifier; the row is bound.
    auto field = [&](const char* row, const char* col) {
        auto st = db.prepare(std::string("SELECT ") + col +
                             " FROM allforms WHERE code_of_form = 'd4i   ' AND razdel = '02' AND num_of_row = ?1");
        st.bind(1, row);
        return st.step() ? st.integer(0) / 100 : -1;
    };
    // Grid cell (81,11) lies in row "0081", padded to four digits, and in col_13, using the same
    // shift by 2 as the printed column number.
    EXPECT_EQ(field("0081", "col_13"), 5);
    SectionEditor e(db, ctx, def, EditMode::Edit, {"edit", true});
    ASSERT_TRUE(e.open().ok());
    EXPECT_EQ(e.figure(81, 11), Figure::from_whole(5));
    // Columns 1 and 11 both hold 5, so the totals of rows 1, 68 and 81 read 5=5, and the bounds
    // between these rows compare 5 with 5.
    EXPECT_TRUE(e.correction_ok());
    ASSERT_TRUE(e.set_figure(1, 1, Figure::from_whole(7)));
    // Saving succeeds although the section now fails: (1,1) is 7 while columns 2 to 11 still add
    // up to 5. A failed check is reported but does not block the store.
    ASSERT_TRUE(e.save_clicked().ok());
    EXPECT_EQ(field("0001", "col_03"), 7);
    // The untouched corner keeps its figure, so the save wrote back what open had loaded along
    // with the changed cell.
    EXPECT_EQ(field("0081", "col_13"), 5);
    EXPECT_FALSE(e.correction_ok());  // row 1's total
}

// The same figures fail the same numbers everywhere; each section of each
// form code takes its own messages, and a failure without one is not listed.
TEST_F(D4Editor, ProtocolMessagesFollowTheFormAndSection) {
    // An UPDATE, so it relies on the new database already holding a row for this form, section and
    // formula. It changes no count of messages.
    auto set_message = [&](const std::string& form, const std::string& raz, int n, const std::string& text) {
        auto st = db.prepare("UPDATE correct SET comment = ?4 WHERE code_of_form = ?1 AND razdel = ?2 AND "
                             "num_of_formula = ?3");
        st.bind(1, form).bind(2, raz).bind(3, n).bind(4, text);
        st.run();
    };
    // Removes the message of one formula in one section of one form code; the other three
    // combinations keep theirs.
    auto drop_message = [&](const std::string& form, const std::string& raz, int n) {
        auto st = db.prepare("DELETE FROM correct WHERE code_of_form = ?1 AND razdel = ?2 AND num_of_formula = ?3");
        st.bind(1, form).bind(2, raz).bind(3, n);
        st.run();
    };
    // Row 7's total fails in columns 1 … 11 (formula 7), row 17 over its area (830, 831).
    Grid g(81, 11);
    // (7,1) stays 0 while column 2 holds 1, so formula 7 fails as 0=1. Row 7 takes part in no
    // comparison, so nothing else follows from it.
    g.at(7, 2) = Figure::from_whole(1);
    // Filling columns 1 and 2 alike keeps the totals of rows 1, 17 and 18 true. Row 1 at 3 covers
    // the 3 in row 17, which leaves 2>=3 between rows 18 and 17 as the sole fault, once per
    // column.
    for (int c : {1, 2}) {
        g.at(1, c) = Figure::from_whole(3);
        g.at(17, c) = Figure::from_whole(3);
        g.at(18, c) = Figure::from_whole(2);
    }
    // The text contains form code and section, so a message taken from the wrong one of the four
    // combinations would be recognised.
    for (const char* form : {"d4    ", "d4i   "})
        for (const char* raz : {"01", "02"}) set_message(form, raz, 7, std::string("итог строки 7 ") + form + raz);
    drop_message("d4i   ", "02", 830);
    for (const char* form : {"d4    ", "d4i   "})
        for (const char* raz : {"01", "02"}) {
            SCOPED_TRACE(std::string(form) + raz);
            Context ctx = context(form, raz);
            // The hidden run gets no grid; it works on what is stored for this context, so the
            // figures are written for each combination first.
            ASSERT_TRUE(Store_Allforms_section(db, ctx, g).ok());
            HiddenRun run = run_hidden(db, ctx, *editor_for(db, form, raz));
            // The result is false in all four combinations, including the one whose message for
            // 830 was deleted.
            EXPECT_FALSE(run.correction_ok);
            std::vector<std::string> cmust, cis;
            for (const auto& row : run.protocol) {
                cmust.push_back(row.cmust);
                cis.push_back(row.cis);
            }
            bool dropped = std::string(form) == "d4i   " && std::string(raz) == "02";
            std::vector<std::string> texts{"0=1+0+0+0+0+0+0+0+0+0=1", "2>=3", "2>=3"};
            // Failures are listed by rising number: 7, 830, 831. Formulas 830 and 831 have the
            // same text, so removing the second entry leaves one 2>=3, that of 831.
            if (dropped) texts.erase(texts.begin() + 1);
            EXPECT_EQ(cis, texts);
            ASSERT_FALSE(cmust.empty());
            EXPECT_EQ(cmust.front(), std::string("итог строки 7 ") + form + raz);
        }
    // A failure without its message, alone: an empty protocol.
    Context ctx = context("d4i   ", "02");
    // Like the grid above but with row 7 at zero, so that 830 and 831 are the two failures left.
    Grid only(81, 11);
    for (int c : {1, 2}) {
        only.at(1, c) = Figure::from_whole(3);
        only.at(17, c) = Figure::from_whole(3);
        only.at(18, c) = Figure::from_whole(2);
    }
    // Formula 830 lost its message for this form and section earlier in the test; with 831 gone
    // too, neither failure can be listed.
    drop_message("d4i   ", "02", 831);
    // Replaces the figures stored by the loop. If (7,2) kept its 1, formula 7 would fail with a
    // message and the protocol would not be empty.
    ASSERT_TRUE(Store_Allforms_section(db, ctx, only).ok());
    HiddenRun run = run_hidden(db, ctx, *editor_for(db, "d4i   ", "02"));
    EXPECT_FALSE(run.correction_ok);
    // An empty protocol therefore does not mean that a section passed; correction_ok has to be
    // read as well.
    EXPECT_TRUE(run.protocol.empty());
}

}  // namespace
}  // namespace tesk
