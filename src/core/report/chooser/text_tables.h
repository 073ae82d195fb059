// How a table of figures of a word-processor template the program makes is
// laid out: heads of "№ строки" and графа numbers over the figures, every
// figure under its own графа and, in a row that takes several source rows,
// under a head naming its own; in a table of several sections a line naming
// each section over its rows where a row is free for it; the rows' codes and
// names; the cells of a written row that the printouts leave out crossed;
// the heading kept on the page of the table; and the figures at the table's
// text size, in columns as wide as the page allows, which hold a figure of
// 13 digits with its hundredths on one line where the names' column can give
// way (where they do not, the text document prints such a figure smaller in
// its cell).
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "office/office.h"

namespace tesk {

// The look of a made template's text: its size in points, weight, alignment.
office::CellStyle text_font(double points, bool bold = false,
                            office::CellStyle::Align align = office::CellStyle::Align::Keep);

// The cells of a made table that the printouts write.
struct TableCells {
    std::map<std::pair<int, int>, std::pair<int, int>> figures;  // (row, column) -> (section, source column)
    std::set<std::pair<int, int>> marks;                         // (row, column) of the maps' fixed marks
    // (row, column) -> the source row a figure comes from, where known; a
    // row whose figures come from several is headed part by part.
    std::map<std::pair<int, int>, int> source_rows;
    // The rows written, figure or mark.
    std::set<int> rows() const;
};

// A head of графа numbers over a table's columns, in one of the table's rows
// or in a line above the table (row 0). A head that stands right above the
// rows it heads heads them and every row below it up to the next such head;
// any other names the rows it heads, or the one source row of a row taking
// several whose figures it heads.
struct TableHead {
    int row = 0;
    std::map<int, std::string> numbers;  // column -> the графа printed over it
    std::vector<int> named;              // the rows it heads when it names them
    int source_row = 0;                  // the source row it names, heading part of its one row
};

// The heads of a table of form `form`, top to bottom (lines above the table
// first, in their order). A run of rows of one section whose figures stand
// under the same графы takes a head in the free row right above it, the
// first run in a line above the table when no row is free there; a later run
// with no free row above it, unless the head above it fits it, takes a head
// that names its rows. A row whose figures come from several source rows
// takes a head naming each of them over its figures. Heads that name rows
// stand in the free rows above the first head, else in lines above the
// table. A fixed mark among figures that all stand at one distance from their
// source columns is headed by the графа it stands in place of.
std::vector<TableHead> plan_heads(const std::string& form, const TableCells& cells);

// In a table of several sections, the lines naming a section over its rows:
// in the free row above the section's first row, or above the head right
// above it; row -> section. A section with no such row has no line (the
// table's heading names it).
std::map<int, int> plan_section_lines(const std::string& form, const TableCells& cells);

// A column of the rows' codes: its head and each row's code ("6, 7"); for
// a column that numbers its rows otherwise than the cells' source_rows, the
// code of each figure's own source row.
struct CodeColumn {
    int col = 0;
    std::string head;
    std::map<int, std::string> texts;
    std::map<std::pair<int, int>, std::string> cell_codes{};  // (row, column) -> "66"
};

// A table as it is made.
struct MadeTable {
    int rows = 0, cols = 0;
    TableCells cells;
    std::vector<CodeColumn> codes;
    int name_col = 0;                   // the rows' names, 0: none
    std::map<int, std::string> names;   // row -> name
    bool cross_left_out = false;        // a written row's cells the printouts leave out get "X"
};

// The size of text in a made table of `cols` columns, its figures' too.
double table_text_points(int cols);
// Whether the table needs a landscape page for what it ordinarily holds: on
// an upright one its figure columns would not hold "-1 234 567" on one line
// at the text's size, or its names' column would be narrower than its least.
bool needs_landscape(const MadeTable& t);

// Adds the table at the end of the document as table number `table`, after
// its heading: its heads, codes, names and crosses, its first rows down to
// its first head printed again on every page; `width` is the page's between
// its margins.
void add_made_table(office::TextDocument& doc, const std::string& form, int table, const MadeTable& t,
                    const std::string& heading, long width);

}  // namespace tesk
