// Word-processor printouts written from fixed cell maps: each document is a template whose first
// table receives figures of a source (a table of sections and rows) or fixed cross marks.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "db/figure.h"

namespace tesk {

// Source rows `first_row` … `last_row` of a section, fields `first_col` …
// `last_col` of each (by the number in their names: col_05 is 5), go to the
// table rows from `table_row` on, `row_step` apart, and the table columns from
// `table_col` on. With a mark, its cells get the mark whatever the source holds.
// The fields in `skip` are left unwritten.
struct Span {
    int section = 1;
    int first_row = 1, last_row = 1;
    int table_row = 1;
    int first_col = 1, last_col = 1;
    int table_col = 1;
    const char* mark = nullptr;
    int row_step = 1;
    std::vector<int> skip{};
};

// One new document: its template and what its first table receives.
struct MapDocument {
    const char* template_name;
    std::vector<Span> spans;
};

// Documents made only when the source holds the key (section, row) that
// stands before them; without a key (section 0) they are always made.
struct MapGroup {
    int section = 0, row = 0;
    std::vector<MapDocument> documents;
};

// How a figure becomes the text of its cell.
enum class FigureText {
    Exact,  // the number as it is: "12", "12.5", "0"
    Whole,  // the nearest whole number, halves away from zero: "13", "-3", "0"
};

struct CellMap {
    std::vector<MapGroup> groups;
    FigureText text = FigureText::Exact;
};

// A source: (section, row) → its figures by field number.
using SourceRows = std::map<std::pair<int, int>, std::map<int, Figure>>;

// One document to make: the template and the texts of its first table's cells.
struct PlannedDocument {
    std::string template_name;
    std::map<std::pair<int, int>, std::string> cells;  // (row, column) → text
};

inline constexpr const char* data_not_found = "Данные не найдены !";

struct PrintPlan {
    std::vector<PlannedDocument> documents;
    // One "Данные не найдены !" for each group whose key is missing.
    std::vector<std::string> messages;
    // The source rows a made document wanted and did not find: (section, row).
    std::vector<std::pair<int, int>> missing_rows;
};

// What the map makes of the source; with test_keys, a group whose key the
// source lacks is left out with a message. Cells of missing source rows are
// not written. Reads no further than the source holds.
PrintPlan plan_printout(const CellMap& map, const SourceRows& source, bool test_keys);

// The missing rows told in one line: "Данные не найдены ! Раздел 01: строки 0012, 0013."
std::string missing_rows_note(const std::vector<std::pair<int, int>>& rows);

}  // namespace tesk
