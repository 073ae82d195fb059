// A document's sections laid one under another as one grid, for the tables
// whose formulas reach across sections and colour the cells of each.
#pragma once

#include <map>
#include <vector>

#include "check/engine.h"
#include "check/program.h"

namespace tesk::check {

// The grid is as wide as the widest section; section s, row r stands at grid
// row (rows of the sections before it) + r. A table compiled over a stack
// (Rules(table, stack)) names the section of every cell ("s04:(15,2)") and
// runs over the stacked figures as over one section: its colours, tool tips
// and hidden cells are those of the cells of every section.
class Stack {
public:
    // Section number → rows × columns.
    explicit Stack(const SectionSizes& sections);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    const std::vector<StackedSection>& sections() const { return sections_; }

    // The figures of the sections in their places; a section not given reads as zeros.
    Grid grid(const Document& figures) const;
    // The same into a grid of the stack's size, reused from run to run.
    void fill(const Document& figures, Grid& into) const;
    // The hidden cells of the sections in their places.
    CellMask mask(const std::map<int, CellMask>& masks) const;
    // A grid cell in its section; section 0 for a cell outside every section.
    Program::Place place(int row, int col) const;

private:
    std::vector<StackedSection> sections_;
    int rows_ = 0, cols_ = 0;
};

}  // namespace tesk::check
