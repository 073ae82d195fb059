/*
 * Turns short descriptions of first-table printouts into the general cell map, and the cells
 * planned from it back into lists by document. Lines are built without a document and get its
 * number when the printout is put together.
 */
#include "report/first_table_maps.h"

namespace tesk {

MapLine first_table(int section, int first, int last, int table_row, int first_col, int last_col, int table_col,
                    const char* mark) {
    // Rows are given as an offset: source row 13 placed at table row 2 has offset -11, so row 14
    // goes to 3.
    if (!mark) return rows(section, 1, first, last, table_row - first, {{first_col, last_col, table_col}});
    std::vector<int> cols;
    for (int c = first_col; c <= last_col; ++c) cols.push_back(table_col + (c - first_col));
    return rows(section, 1, first, last, table_row - first, {}).marking({}, std::move(cols), mark);
}

ChooserPrintout first_table_printout(std::string name, CellText text, std::vector<MapGroup> groups) {
    ChooserPrintout p;
    p.name = std::move(name);
    p.name_missing_rows = true;
    for (MapGroup& g : groups)
        for (MapDocument& d : g.documents) {
            p.documents.push_back({d.template_name, std::nullopt, {g.section, g.row}});
            // Taken after the push, so documents count from 1.
            const int n = static_cast<int>(p.documents.size());
            for (MapLine& l : d.lines) p.lines.push_back(l.as(text).into_document(n));
        }
    return p;
}

PrintPlan plan_printout(const ChooserPrintout& map, const LoadedSections& source, bool test_keys) {
    MapPlan made = plan_cells(map, source, test_keys);
    PrintPlan plan{{}, std::move(made.messages), std::move(made.missing_rows)};
    // Documents may be left out, so numbers and positions differ: with 1 and 3 made, document 3 is
    // at position 1.
    std::map<int, std::size_t> index;
    for (int n : made.documents) {
        index[n] = plan.documents.size();
        plan.documents.push_back({map.documents[static_cast<std::size_t>(n - 1)].template_name, {}});
    }
    for (auto& [at, cell] : made.cells) {
        auto [document, table, row, col] = at;
        if (table == 1) plan.documents[index.at(document)].cells[{row, col}] = std::move(cell);
    }
    return plan;
}

}  // namespace tesk
