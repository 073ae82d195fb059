// The section chooser's cell maps: the interpreter over a table of map kinds,
// and the registry of the printouts.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "report/chooser/printouts.h"

using namespace tesk;
using office::Cell;

namespace {

// A stored section of rows × cols whose figure (r, c) is r * 100 + c + 0.5.
LoadedSection section(int rows, int cols, int stored_rows = -1) {
    // Rows are stored 38 figures wide whatever cols says. A column past count_of_col therefore
    // holds a figure other than 0, and a map that prints "0" there has gone by the declared size.
    LoadedSection s;
    s.count_of_str = rows;
    s.count_of_col = cols;
    // Fewer stored rows than declared ones give a section with its last rows lacking: section(20,
    // 9, 19) declares row 20 without storing it.
    if (stored_rows < 0) stored_rows = rows;
    for (int r = 1; r <= stored_rows; ++r) {
        std::vector<Figure> figures(38);
        // Row 2, column 3 gives 203 * 100 + 50 = 20350 hundredths, that is 203.50. With 38 columns
        // to a row no two figures of a section are equal, so a figure taken from a wrong place is
        // noticed.
        for (int c = 1; c <= 38; ++c) figures[static_cast<std::size_t>(c - 1)] = Figure::from_hundredths((r * 100 + c) * 100 + 50);
        s.rows[r] = figures;
    }
    return s;
}

// The half is rounded up, hence the + 1: figure (1, 1) is 101.50 and prints as 102.
std::string whole(int r, int c) { return std::to_string(r * 100 + c + 1); }
std::string two(int r, int c) { return std::to_string(r * 100 + c) + ".50"; }
// The number form drops the closing zero: 101.5 where two() gives 101.50.
std::string number(int r, int c) { return std::to_string(r * 100 + c) + ".5"; }

struct Expect {
    int document, table, row, col;
    std::string text;     // "" : the cell is not written
    bool number = false;  // the figure of the text handed over as a number

    // A text marked as a number must be one that Figure::parse accepts, because the result is
    // dereferenced here.
    Cell cell() const { return number ? Cell::of(*Figure::parse(text)) : Cell::of(text); }
};

// The listed cells are a sample; the count covers the rest, so a surplus or a lacking cell shows
// even where no sample looks.
struct MapCase {
    const char* name;
    std::vector<MapLine> lines;
    LoadedSections sections;
    std::vector<Expect> cells;
    std::size_t count;  // how many cells the map writes in all
};

}  // namespace

// The arguments of rows() are section, table, first row, last row, row offset and runs of columns.
// In the first case rows 2 and 3 with offset 4 land in table rows 6 and 7, and the run {1, 3, 5}
// carries columns 1–3 into 5–7, which makes 2 × 3 = 6 cells.
TEST(ChooserMaps, TheInterpreterOverEveryKindOfLine) {
    // Skipping and decimals count rows and columns as the section does, while marking takes the
    // section's rows but the table's columns. In the skip case section column 3 belongs to table
    // column 5 and is left out in rows 1 and 4 alone: 4 × 10 − 2 × 3 = 34 cells. In the marks case
    // column 6 is the table's, fed by section column 3, and row 13 is table row 6. An empty list
    // of rows stands for all rows of the line.
    const std::vector<MapCase> cases{
        {"offsets: rows r + 4, columns 1–3 into 5–7",
         {rows(1, 7, 2, 3, 4, {{1, 3, 5}})},
         {{1, section(5, 5)}},
         {{1, 7, 6, 5, whole(2, 1)}, {1, 7, 7, 7, whole(3, 3)}, {1, 7, 5, 5, ""}, {1, 7, 6, 8, ""}},
         6},
        {"negative offset and runs closing columns up",
         {rows(1, 8, 27, 28, -25, {{1, 1, 3}, {3, 3, 4}, {5, 5, 5}})},
         {{1, section(44, 6)}},
         {{1, 8, 2, 3, whole(27, 1)}, {1, 8, 2, 4, whole(27, 3)}, {1, 8, 3, 5, whole(28, 5)}, {1, 8, 2, 6, ""}},
         6},
        {"skips by rows and columns keep the template's cells",
         {rows(1, 12, 1, 4, 4, {{1, 10, 3}}).skipping({1, 4}, {3, 6, 9})},
         {{1, section(23, 10)}},
         {{1, 12, 5, 5, ""}, {1, 12, 5, 8, ""}, {1, 12, 5, 4, whole(1, 2)}, {1, 12, 6, 5, whole(2, 3)}, {1, 12, 8, 11, ""}},
         34},
        {"marks in place of figures, in some rows or in all",
         {rows(1, 9, 12, 13, -7, {{1, 12, 4}}).marking({}, {6}, "X").marking({13}, {10, 11}, "Х")},
         {{1, section(21, 24)}},
         {{1, 9, 5, 6, "X"}, {1, 9, 6, 6, "X"}, {1, 9, 5, 10, whole(12, 7)}, {1, 9, 6, 10, "Х"}, {1, 9, 6, 12, whole(13, 9)}},
         24},
        {"two decimals by rows within a whole line, and by columns",
         {rows(1, 7, 1, 3, 5, {{1, 2, 3}}).decimals({2}), rows(4, 11, 1, 1, 3, {{1, 3, 3}}).decimals({}, {2})},
         {{1, section(3, 2)}, {4, section(1, 3)}},
         {{1, 7, 6, 3, whole(1, 1)}, {1, 7, 7, 3, two(2, 1)}, {1, 7, 7, 4, two(2, 2)}, {1, 7, 8, 4, whole(3, 2)},
          {1, 11, 4, 3, whole(1, 1)}, {1, 11, 4, 4, two(1, 2)}, {1, 11, 4, 5, whole(1, 3)}},
         9},
        {"the number form hands the figure over as a number",
         {rows(1, 7, 1, 1, 3, {{1, 2, 3}}).as(CellText::Number)},
         {{1, section(1, 2)}},
         {{1, 7, 4, 3, number(1, 1), true}, {1, 7, 4, 4, number(1, 2), true}},
         2},
        {"every second row",
         {rows(1, 7, 5, 9, 2, {{3, 4, 5}}).every_second()},
         {{1, section(9, 7)}},
         {{1, 7, 7, 5, whole(5, 3)}, {1, 7, 9, 6, whole(7, 4)}, {1, 7, 11, 5, whole(9, 3)}, {1, 7, 8, 5, ""}},
         6},
        {"the whole section by the directory's size",
         {whole_section(2, 9, 4, 2)},
         {{2, section(3, 2)}},
         {{1, 9, 5, 3, whole(1, 1)}, {1, 9, 7, 4, whole(3, 2)}, {1, 9, 8, 3, ""}, {1, 9, 5, 5, ""}},
         6},
        {"rows and columns the stored section lacks read as 0",
         {rows(1, 7, 19, 21, 2, {{8, 10, 3}})},
         {{1, section(20, 9, 19)}},
         {{1, 7, 21, 3, whole(19, 8)}, {1, 7, 21, 5, "0"}, {1, 7, 22, 3, "0"}, {1, 7, 23, 4, "0"}},
         9},
        {"a map of another shape prints only what today's section holds",
         {rows(1, 7, 1, 12, 4, {{1, 20, 6}}).within_today_section()},
         {{1, section(11, 18)}},
         {{1, 7, 15, 23, whole(11, 18)}, {1, 7, 15, 24, ""}, {1, 7, 16, 6, ""}, {1, 7, 5, 6, whole(1, 1)}},
         11 * 18},
        {"a section without rows writes nothing, marks included",
         {rows(1, 7, 1, 2, 4, {{1, 2, 3}}).marking({}, {5}, "X"), rows(2, 8, 1, 1, 1, {{1, 1, 3}})},
         {{1, LoadedSection{{}, 2, 2}}, {2, section(1, 1)}},
         {{1, 7, 5, 5, ""}, {1, 7, 5, 3, ""}, {1, 8, 2, 3, whole(1, 1)}},
         1},
        {"a line written only beside another section",
         {rows(8, 15, 1, 1, 5, {{1, 1, 3}}).when_also(7), rows(9, 16, 1, 1, 1, {{1, 1, 3}}).when_also(7)},
         {{7, section(1, 1)}, {8, section(3, 1)}, {9, section(1, 1)}},
         {{1, 15, 6, 3, whole(1, 1)}, {1, 16, 2, 3, whole(1, 1)}},
         2},
        {"a second document",
         {rows(1, 1, 1, 2, 3, {{1, 3, 4}}).into_document(2)},
         {{1, section(29, 3)}},
         {{2, 1, 4, 4, whole(1, 1)}, {2, 1, 5, 6, whole(2, 3)}, {1, 1, 4, 4, ""}},
         6},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChooserPrintout p;
        p.lines = c.lines;
        // The cells are keyed by document, table, row and column, so two lines that meet in one
        // cell lower the size and fail the count.
        auto cells = map_cells(p, c.sections);
        EXPECT_EQ(cells.size(), c.count);
        for (const Expect& e : c.cells) {
            auto it = cells.find({e.document, e.table, e.row, e.col});
            if (e.text.empty()) {
                EXPECT_EQ(it, cells.end()) << e.table << " (" << e.row << ", " << e.col << ")";
            } else {
                // The iterator is dereferenced next, so a lacking cell has to stop the test here,
                // later cases included.
                ASSERT_NE(it, cells.end()) << e.table << " (" << e.row << ", " << e.col << ")";
                EXPECT_EQ(it->second, e.cell()) << e.table << " (" << e.row << ", " << e.col << ")";
            }
        }
    }
    // Gated on a section that has no rows, the line writes nothing.
    ChooserPrintout gated;
    // Section 7 is among the loaded sections and declares a size, yet it counts as absent because
    // it holds no rows.
    gated.lines = {rows(8, 15, 1, 1, 5, {{1, 1, 3}}).when_also(7)};
    EXPECT_TRUE(map_cells(gated, {{8, section(3, 1)}, {7, LoadedSection{{}, 6, 1}}}).empty());
}

// Whole rounds halves away from zero: 1234.50 gives 1235 and -2.50 gives -3. TwoDecimals keeps
// both places even for 0, and Number drops closing zeros, so 12.50 becomes 12.5 and 7.00 becomes
// 7.
TEST(ChooserMaps, TextFormsAndTheSpreadsheetsCells) {
    struct Form {
        std::int64_t hundredths;
        CellText form;
        const char* text;
    };
    for (const Form& f : std::vector<Form>{{123450, CellText::Whole, "1235"},
                                           {123440, CellText::Whole, "1234"},
                                           {-250, CellText::Whole, "-3"},
                                           {0, CellText::Whole, "0"},
                                           {123450, CellText::TwoDecimals, "1234.50"},
                                           {0, CellText::TwoDecimals, "0.00"},
                                           {1250, CellText::Number, "12.5"},
                                           {700, CellText::Number, "7"}})
        EXPECT_EQ(cell_text(Figure::from_hundredths(f.hundredths), f.form), f.text) << f.hundredths;
    // The spreadsheet program gets numbers: whole ones rounded, the others as they are.
    ChooserPrintout p;
    p.program = OfficeProgram::Spreadsheet;
    // The last two arguments of whole_section are added to row and column: figure (1, 1), 101.50,
    // goes to (5, 6) as 102, and (2, 2), 202.50, to (6, 7) as 203. The second line asks for Number
    // and keeps its 10150 hundredths.
    p.lines = {whole_section(1, 2, 4, 5), rows(2, 3, 1, 1, 0, {{1, 1, 1}}).as(CellText::Number)};
    auto cells = map_cells(p, {{1, section(2, 2)}, {2, section(1, 1)}});
    EXPECT_EQ(cells.at({1, 2, 5, 6}), Cell::of(Figure::from_whole(102)));
    EXPECT_EQ(cells.at({1, 2, 6, 7}), Cell::of(Figure::from_whole(203)));
    EXPECT_EQ(cells.at({1, 3, 1, 1}), Cell::of(Figure::from_hundredths(10150)));
}

TEST(ChooserMaps, TheRegistryHoldsThePrintoutsOfTheChooserByName) {
    const std::set<std::string> names{
        "otchet_76rik", "otchet_76rii", "otchet_83rik", "otchet_103rik", "otchet_1do_sv", "otchet_sv_1",
        "otchet_d4",    "otchet_d6",    "otchet_d7",    "otchet_d7s",    "otchet_d8",     "otchet_d9",
        "otchet_d11",   "otchet_d12",   "otchet_d13",   "otchet_d4i",    "otchet_pt1sv",  "otchet_pt2sv",
        "otchet_pt3sv", "otchet_pt5sv", "otchet_pt11sv", "otchet_pt20sv", "otchet_pt1svn", "otchet_76rikf"};
    std::set<std::string> registered;
    for (const ChooserPrintout& p : chooser_printouts()) {
        // insert reports false for a name already held. Without this check a printout registered
        // twice would vanish in the set, and the comparison with names would still pass.
        EXPECT_TRUE(registered.insert(p.name).second) << p.name;
        // Form codes are six characters wide, shorter ones filled up with spaces.
        EXPECT_EQ(p.form.size(), 6u) << p.name;
        ASSERT_FALSE(p.documents.empty()) << p.name;
        EXPECT_FALSE(p.lines.empty()) << p.name;
        // A line names its document by a number counted from 1, so the number may not exceed the
        // size of the list.
        for (const MapLine& l : p.lines)
            EXPECT_LE(l.document, static_cast<int>(p.documents.size())) << p.name;
    }
    // The sets must agree both ways: a printout added to the registry has to be added to names
    // too, and one dropped from it fails here.
    EXPECT_EQ(registered, names);
    ASSERT_NE(find_chooser_printout("otchet_76rii"), nullptr);
    // The printouts read the codes the editors store.
    EXPECT_EQ(find_chooser_printout("otchet_76rii")->form, "76rii ");
    EXPECT_EQ(find_chooser_printout("otchet_1do_sv")->form, "1dosv ");
    EXPECT_EQ(find_chooser_printout("otchet_pt11sv")->form, "pt11s ");
    EXPECT_EQ(find_chooser_printout("otchet_pt20sv")->form, "pt20s ");
    // The lookup takes the exact name: a closing space, usual in form codes, makes it unknown, and
    // so does a form code given in its place.
    EXPECT_EQ(find_chooser_printout("otchet_76rik "), nullptr);
    EXPECT_EQ(find_chooser_printout("76rik"), nullptr);
}

// The same printout and sections go through plan_cells three times with the two switches set
// differently, so a difference between the cases comes from the switches alone.
TEST(ChooserMaps, KeyRowsNamedMissingRowsAndSpacedRows) {
    ChooserPrintout p;
    p.name_missing_rows = true;
    // Documents 1 and 2 are made only beside row 1 of section 1, document 3 beside row 5 of section 2.
    p.documents = {
        {"a", std::nullopt, {1, 1}}, {"b", std::nullopt, {1, 1}}, {"c", std::nullopt, {2, 5}}, {"d", std::nullopt}};
    // spaced(2) sets the rows two apart: section rows 1, 2 and 3 go to table rows 1, 3 and 5. The
    // three lines of document 4 share table 1, and the offsets 20 and 10 keep them from meeting.
    p.lines = {
        rows(1, 1, 1, 3, 0, {{1, 2, 1}}).spaced(2),
        rows(1, 1, 1, 1, 0, {{1, 1, 1}}).into_document(2),
        rows(2, 1, 4, 6, 0, {{1, 1, 1}}).into_document(3),
        rows(3, 1, 1, 2, 0, {}).marking({}, {2}, "X").into_document(4),
        rows(3, 1, 1, 1, 20, {{1, 1, 1}}).into_document(4),
        rows(1, 1, 2, 4, 10, {{1, 1, 1}}).into_document(4),
    };
    LoadedSections sections{{1, section(4, 2)}, {2, section(4, 1)}, {3, LoadedSection{{}, 2, 1}}};
    // Two lines read this row, one for document 1 and one for document 4, yet it is to be named
    // once.
    sections[1].rows.erase(2);
    // No line prints row 1 of section 2, so its absence must not be reported. Document 3 fails its
    // key because of row 5, which lies beyond the four rows made above.
    sections[2].rows.erase(1);
    struct Case {
        const char* name;
        bool test_keys, name_missing;
        std::vector<int> documents;
        std::size_t messages;
        std::vector<std::pair<int, int>> missing;
        std::vector<Expect> cells;
        std::size_t count;
    };
    // With keys tested, document 1 gets two rows of two cells, document 2 one cell, and document 4
    // two marks and two figures: 9. Without the test, row 4 of section 2 joins them: 10. With
    // naming off, five zeros appear for the missing rows of sections 1 and 2 and the two marks of
    // the empty section 3 go: 10 + 5 − 2 = 13.
    const std::vector<Case> cases{
        {"keys tested: one message for the missing key, its document not made",
         true, true, {1, 2, 4}, 1, {{1, 2}, {3, 1}},
         {{1, 1, 1, 1, whole(1, 1)}, {1, 1, 3, 1, ""}, {1, 1, 5, 2, whole(3, 2)}, {2, 1, 1, 1, whole(1, 1)},
          {3, 1, 4, 1, ""}, {4, 1, 1, 2, "X"}, {4, 1, 2, 2, "X"}, {4, 1, 21, 1, ""}, {4, 1, 12, 1, ""},
          {4, 1, 13, 1, whole(3, 1)}, {4, 1, 14, 1, whole(4, 1)}},
         9},
        {"keys not tested: every document made",
         false, true, {1, 2, 3, 4}, 0, {{1, 2}, {2, 5}, {2, 6}, {3, 1}},
         {{3, 1, 4, 1, whole(4, 1)}, {3, 1, 5, 1, ""}, {1, 1, 5, 1, whole(3, 1)}},
         10},
        {"missing rows not named: they read as 0, a section without rows writes nothing",
         false, false, {1, 2, 3, 4}, 0, {},
         {{1, 1, 3, 1, "0"}, {4, 1, 12, 1, "0"}, {4, 1, 1, 2, ""}, {4, 1, 21, 1, ""}, {3, 1, 6, 1, "0"}},
         13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooserPrintout q = p;
        q.name_missing_rows = c.name_missing;
        const MapPlan plan = plan_cells(q, sections, c.test_keys);
        EXPECT_EQ(plan.documents, c.documents);
        EXPECT_EQ(plan.messages, std::vector<std::string>(c.messages, "Данные не найдены !"));
        // Rows 5 and 6 of section 2 are listed when document 3 is made and not otherwise: a
        // document left out reports no missing rows. Row 2 of section 3 is absent from the list
        // because its line sets a mark there and reads no figure.
        EXPECT_EQ(plan.missing_rows, c.missing);
        EXPECT_EQ(plan.cells.size(), c.count);
        for (const Expect& e : c.cells) {
            auto it = plan.cells.find({e.document, e.table, e.row, e.col});
            // Unlike the first test, a lacking cell is recorded as a failure without ending the
            // test, so the remaining cells and cases are still compared.
            if (e.text.empty())
                EXPECT_EQ(it, plan.cells.end()) << e.document << ": (" << e.row << ", " << e.col << ")";
            else if (it == plan.cells.end())
                ADD_FAILURE() << e.document << ": (" << e.row << ", " << e.col << ") not written";
            else
                EXPECT_EQ(it->second, e.cell()) << e.document << ": (" << e.row << ", " << e.col << ")";
        }
    }
    // The pairs are gathered by section, so section 01 is named once for both of its rows. Section
    // numbers are filled up to two digits and row numbers to four.
    EXPECT_EQ(missing_rows_note({{1, 2}, {1, 12}, {3, 1}}),
              "Данные не найдены ! Раздел 01: строки 0002, 0012. Раздел 03: строки 0001.");
}
