/*
 * Turns a cell map and the loaded source rows into a plan: the documents to make with the text of
 * each cell, the messages, and the source rows that were wanted but absent. A group passes its key
 * test first, then each span copies a block of source fields to a block of table cells. The plan
 * is only data; nothing is written to a document here.
 */
#include "report/cell_maps.h"

#include <algorithm>

#include "proc/codes.h"
#include "report/sections.h"

namespace tesk {

namespace {

std::string figure_text(Figure f, FigureText kind) { return kind == FigureText::Whole ? f.whole_text() : exact_text(f); }

}  // namespace

PrintPlan plan_printout(const CellMap& map, const SourceRows& source, bool test_keys) {
    PrintPlan plan;
    for (const MapGroup& group : map.groups) {
        if (test_keys && group.section != 0 && !source.count({group.section, group.row})) {
            plan.messages.emplace_back(data_not_found);
            continue;
        }
        for (const MapDocument& doc : group.documents) {
            PlannedDocument made{doc.template_name, {}};
            for (const Span& s : doc.spans)
                for (int r = s.first_row; r <= s.last_row; ++r) {
                    auto row = source.find({s.section, r});
                    // A marked span needs no source row, so there row may be end() and must not be
                    // dereferenced below. An absent row is listed once, however many spans want
                    // it.
                    if (!s.mark && row == source.end()) {
                        if (std::find(plan.missing_rows.begin(), plan.missing_rows.end(), std::pair{s.section, r}) ==
                            plan.missing_rows.end())
                            plan.missing_rows.emplace_back(s.section, r);
                        continue;
                    }
                    // With first_row 3, table_row 5 and row_step 2, source row 4 goes to table row
                    // 7.
                    const int table_row = s.table_row + (r - s.first_row) * s.row_step;
                    for (int c = s.first_col; c <= s.last_col; ++c) {
                        // A skipped field keeps its place: the columns after it do not move left.
                        if (std::find(s.skip.begin(), s.skip.end(), c) != s.skip.end()) continue;
                        std::string text;
                        if (s.mark) {
                            text = s.mark;
                        } else {
                            // A field absent from a stored row prints as zero, whereas an absent
                            // row writes nothing.
                            auto f = row->second.find(c);
                            text = figure_text(f == row->second.end() ? Figure() : f->second, map.text);
                        }
                        made.cells[{table_row, s.table_col + (c - s.first_col)}] = std::move(text);
                    }
                }
            plan.documents.push_back(std::move(made));
        }
    }
    std::sort(plan.missing_rows.begin(), plan.missing_rows.end());
    return plan;
}

std::string missing_rows_note(const std::vector<std::pair<int, int>>& rows) {
    std::string s = data_not_found;
    int section = -1;
    // Expects the rows grouped by section, as the sort in plan_printout leaves them; otherwise a
    // section's heading would be repeated.
    for (const auto& [n, r] : rows) {
        if (n != section) {
            s += std::string(section < 0 ? " " : ". ") + "Раздел " + Get_razdel_str(n) + ": строки ";
            section = n;
        } else {
            s += ", ";
        }
        s += Get_row_str(r);
    }
    return s + ".";
}

}  // namespace tesk
