// Shorthands with which a primary form's folder lays out its pages: a section's page, cells of
// column 1, and the dependency rules of its yes/no cells.
#pragma once

#include <utility>
#include <vector>

#include "editor/primary_def.h"

namespace tesk::layout {

// A page of rows × cols with its formulas, hidden cells and yes/no cells.
inline PrimarySectionDef page(int rows, int cols, check::Table table = {}, std::vector<CellSpan> hidden = {},
                              std::vector<CellSpan> yes_no = {}) {
    PrimarySectionDef s;
    s.rows = rows;
    s.cols = cols;
    s.table = std::move(table);
    s.hidden = std::move(hidden);
    s.yes_no = std::move(yes_no);
    return s;
}

// Rows r1 … r2 of column 1, and one row of it.
inline CellSpan rows(int r1, int r2) { return {r1, r2, 1, 1}; }
inline CellSpan row(int r) { return {r, r, 1, 1}; }

// The yes/no cell (controlling, 1) of a section over cells of that section.
inline DependencyRule rule(int section, int controlling, std::vector<CellSpan> dependents,
                           Dependents yes, Dependents no_on_toggle, Dependents no_on_activation) {
    return {section, controlling, 1, std::move(dependents), yes, no_on_toggle, no_on_activation};
}

}  // namespace tesk::layout
