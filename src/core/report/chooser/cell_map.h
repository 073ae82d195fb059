// The cell maps of the printouts as data: which figures of a district's stored
// sections (or of an older table's rows) go into which cells of which tables,
// in which text, and the one interpreter that turns a map and the loaded
// sections into the cells to write.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "db/figure.h"
#include "office/office.h"
#include "report/report.h"

namespace tesk {

// How a figure becomes the text of its cell.
enum class CellText {
    Whole,        // the nearest whole number, halves away from zero: "1235", "-3", "0"
    TwoDecimals,  // two decimals with a point: "1234.50", "0.00"
    Number,       // the figure handed over as a number, which the word processor writes in
                  // the office's notation ("12,5" in Russian, a whole one as its digits: "7");
                  // its text here is the plain notation's: "12.5"
};
std::string cell_text(Figure f, CellText form);

// Source columns first … last go to document columns to, to + 1, …; a last of
// 0 stands for the section's column count in the directory.
struct ColumnRun {
    int first = 1, last = 0, to = 1;
};

// Cells of a line: the source rows (empty: every row of the line) and, within
// them, the columns (empty: every column).
struct CellSet {
    std::vector<int> rows, cols;
    bool holds(int r, int c) const;
};

// A fixed mark in place of a figure: in the line's source rows `rows` (empty:
// every row of the line), the document columns `cols`.
struct Mark {
    std::vector<int> rows, cols;
    std::string text;
};

// One line of a map: source rows first, first + step, … last of a section,
// row r going to document row r + row_shift of the table (sheet), its columns
// by the runs. Cells it skips keep what the template holds there. With a
// row_spacing of n the rows after the first stand n document rows apart:
// row r goes to first + row_shift + (r − first)·n.
struct MapLine {
    int section = 1;
    int table = 0;
    int first = 1, last = 0;  // a last of 0: the section's row count in the directory
    int row_shift = 0;
    std::vector<ColumnRun> columns;
    int step = 1;
    int row_spacing = 1;
    CellText text = CellText::Whole;
    std::vector<CellSet> skip;
    std::vector<CellSet> two_decimals;  // cells in the two-decimal form whatever `text` says
    std::vector<Mark> marks;
    int only_with = 0;            // written only when that section has stored rows too
    bool within_section = false;  // only the cells today's section holds (a map of another shape)
    int document = 1;             // the printout's document it writes into, from 1

    MapLine& skipping(std::vector<int> rows, std::vector<int> cols);
    MapLine& decimals(std::vector<int> rows, std::vector<int> cols = {});
    MapLine& marking(std::vector<int> rows, std::vector<int> cols, std::string text);
    MapLine& as(CellText form);
    MapLine& every_second();
    MapLine& spaced(int n);
    MapLine& when_also(int section);
    MapLine& within_today_section();
    MapLine& into_document(int n);
};

// Source rows first … last of a section into the table, row r at r + row_shift.
MapLine rows(int section, int table, int first, int last, int row_shift, std::vector<ColumnRun> columns);
// The library's section writer: the whole section as the directory sizes it,
// source cell (r, c) at (r + row_shift, c + col_shift) of the table, whole numbers.
MapLine whole_section(int section, int table, int row_shift, int col_shift);

// Where a printout's title goes: a table's (sheet's) cell.
struct TitleCell {
    int table = 6, row = 1, col = 1;
};

// A row that must stand in the source for a document to be made; a section
// of 0 asks for none.
struct KeyRow {
    int section = 0, row = 0;
};

// A document a printout makes: from its template, titled with the district's
// name when it has a title cell, and made only when its key row is stored.
// Where the printout's form code is not the code its documents are stored
// under ("76riki", stored as "76rii "), a user's template may bear either
// name: stored_name is the second one looked for.
struct PrintoutDocument {
    std::string template_name;
    std::optional<TitleCell> title = TitleCell{};
    KeyRow key{};
    std::string stored_name{};
};

// One printout by a cell map: of the section chooser (otchet_ + a form code),
// or of the older report window and the early 76-РИК printouts.
struct ChooserPrintout {
    std::string name;  // "otchet_76rik"
    std::string form;  // the code the printed documents are stored under, six characters
    OfficeProgram program = OfficeProgram::WordProcessor;
    std::vector<PrintoutDocument> documents;
    std::vector<MapLine> lines;
    bool place_of_last_bar = false;  // the place is the number of the menu bar chosen last
    // A source row that a line reads and the section lacks is left unwritten
    // and named (a section without rows still gets its marks), instead of
    // reading as 0 (and a section without rows writing nothing).
    bool name_missing_rows = false;

    // The sections the lines read, in the order they are first read.
    std::vector<int> sections() const;
};

// ---- the interpreter

// A stored section as the printout reads it: rows by their row codes, and
// the section's size in the directory.
struct LoadedSection {
    std::map<int, std::vector<Figure>> rows;  // row code -> figures of data columns 1 …
    int count_of_str = 0, count_of_col = 0;
    bool has_rows() const { return !rows.empty(); }
    // A figure the map names beyond what is stored (a row or column the
    // section does not hold) reads as 0.
    Figure figure(int r, int c) const;
    // Stores the figure of row r, column c (the row grows to hold it).
    void put(int r, int c, Figure f);
};
using LoadedSections = std::map<int, LoadedSection>;  // by section number

// A cell of a printout's documents: document, table (sheet), row, column.
using CellAt = std::tuple<int, int, int, int>;

inline constexpr const char* data_not_found = "Данные не найдены !";

// What the map makes of these sections: the documents made, and every cell:
// the figures of the number form as numbers; the others as their texts in
// the word processor, as numbers in the spreadsheet program (those of the
// whole form rounded); the marks. A section without rows writes nothing,
// marks included, unless the printout names its missing rows.
struct MapPlan {
    std::vector<int> documents;  // the documents made, by their number from 1, in order
    std::map<CellAt, office::Cell> cells;
    // With test_keys, a document whose key row the sections lack is not made:
    // one data_not_found for each such key.
    std::vector<std::string> messages;
    // The (section, row) the made documents read and the sections lack, in
    // order, where the printout names its missing rows.
    std::vector<std::pair<int, int>> missing_rows;
};
MapPlan plan_cells(const ChooserPrintout& p, const LoadedSections& sections, bool test_keys = true);
// The cells of plan_cells.
std::map<CellAt, office::Cell> map_cells(const ChooserPrintout& p, const LoadedSections& sections);

// The missing rows told in one line: "Данные не найдены ! Раздел 01: строки 0012, 0013."
std::string missing_rows_note(const std::vector<std::pair<int, int>>& rows);

// Every cell the map can write, whatever the figures, with the source row
// and column it takes (0 for a mark); for making templates.
struct ClaimedCell {
    int section = 0, row = 0, col = 0;
    std::string mark;
};
std::map<CellAt, ClaimedCell> claimed_cells(const ChooserPrintout& p, const std::map<int, std::pair<int, int>>& sizes);

}  // namespace tesk
