// The maps of the printouts whose documents are untitled word-processor templates with
// figures in their first table (the older report window's and the early 76-РИК printouts):
// built in the one cell-map language, and what such a map makes of a source.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "report/chooser/cell_map.h"

namespace tesk {

// Source rows first … last of a section, figure columns first_col … last_col
// of each, into the first table from (table_row, table_col) on; with a mark,
// those cells get the mark whatever the source holds.
MapLine first_table(int section, int first, int last, int table_row, int first_col, int last_col, int table_col,
                    const char* mark = nullptr);

// One document of such a printout: its template and the lines of its first table.
struct MapDocument {
    const char* template_name;
    std::vector<MapLine> lines;
};

// Documents made only when the source holds the key row that stands before
// them; without a key (section 0) they are always made.
struct MapGroup {
    int section = 0, row = 0;
    std::vector<MapDocument> documents;
};

// The printout of the groups' documents, in order, every figure in `text`;
// the source rows its lines read and the source lacks are left unwritten and
// named.
ChooserPrintout first_table_printout(std::string name, CellText text, std::vector<MapGroup> groups);

// One document to make: the template and its first table's cells: the texts
// the map fixes (whole numbers, cross marks) and the figures it hands over as
// numbers, which the word processor writes in the office's notation.
struct PlannedDocument {
    std::string template_name;
    std::map<std::pair<int, int>, office::Cell> cells;  // (row, column) → cell
};

struct PrintPlan {
    std::vector<PlannedDocument> documents;
    // One "Данные не найдены !" for each key row that is missing.
    std::vector<std::string> messages;
    // The source rows a made document wanted and did not find: (section, row).
    std::vector<std::pair<int, int>> missing_rows;
};

// What the map makes of the source; with test_keys, the documents whose key
// the source lacks are left out with a message. Cells of missing source rows
// are not written. Reads no further than the source holds.
PrintPlan plan_printout(const ChooserPrintout& map, const LoadedSections& source, bool test_keys);

}  // namespace tesk
