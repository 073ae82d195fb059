// The cell maps of the section chooser's printouts as data: which figures of a
// district's stored sections go into which cells of which tables, in which
// text, and the one interpreter that turns a map and the loaded sections into
// the cells to write.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "db/figure.h"
#include "office/office.h"
#include "report/report.h"

namespace tesk {

// How a figure becomes the text of its cell.
enum class CellText {
    Whole,        // the nearest whole number, halves away from zero: "1235", "-3", "0"
    TwoDecimals,  // two decimals with a point: "1234.50", "0.00"
    Number,       // the figure as a number, as the word processor writes one: "12.5", "7"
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
// by the runs. Cells it skips keep what the template holds there.
struct MapLine {
    int section = 1;
    int table = 0;
    int first = 1, last = 0;  // a last of 0: the section's row count in the directory
    int row_shift = 0;
    std::vector<ColumnRun> columns;
    int step = 1;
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

// A document a printout makes: from its template, titled with the district's
// name when it has a title cell.
struct PrintoutDocument {
    std::string template_name;
    std::optional<TitleCell> title = TitleCell{};
};

// One printout of the section chooser, otchet_ + a form code.
struct ChooserPrintout {
    std::string name;  // "otchet_76rik"
    std::string form;  // the code the printed documents are stored under, six characters
    OfficeProgram program = OfficeProgram::WordProcessor;
    std::vector<PrintoutDocument> documents;
    std::vector<MapLine> lines;
    bool place_of_last_bar = false;  // the place is the number of the menu bar chosen last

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
};
using LoadedSections = std::map<int, LoadedSection>;  // by section number

// A cell of a printout's documents: document, table (sheet), row, column.
using CellAt = std::tuple<int, int, int, int>;

// What the map writes for these sections: the text of every cell (the word
// processor), or the whole number and the marks (the spreadsheet program).
// A section without rows writes nothing, marks included.
std::map<CellAt, office::Cell> map_cells(const ChooserPrintout& p, const LoadedSections& sections);

// Every cell the map can write, whatever the figures, with the source row
// and column it takes (0 for a mark); for making templates.
struct ClaimedCell {
    int section = 0, row = 0, col = 0;
    std::string mark;
};
std::map<CellAt, ClaimedCell> claimed_cells(const ChooserPrintout& p, const std::map<int, std::pair<int, int>>& sizes);

}  // namespace tesk
