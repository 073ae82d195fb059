/*
 * Lays the sections of a document under one another in one grid. The constructor fixes the row
 * offset of each section, and the figures, the masks and the way back from a grid cell to its
 * section all rest on these offsets.
 */
#include "check/stack.h"

#include <algorithm>

namespace tesk::check {

Stack::Stack(const SectionSizes& sections) {
    for (const auto& [section, size] : sections) {
        // The offset is the number of rows before the section: after one of 10 rows the next gets
        // 10, so its row 2 is grid row 12.
        sections_.push_back({section, rows_, size.first, size.second});
        rows_ += size.first;
        cols_ = std::max(cols_, size.second);
    }
}

Grid Stack::grid(const Document& figures) const {
    Grid g(rows_, cols_);
    fill(figures, g);
    return g;
}

void Stack::fill(const Document& figures, Grid& into) const {
    if (into.rows() != rows_ || into.cols() != cols_) into = Grid(rows_, cols_);
    for (const StackedSection& s : sections_) {
        auto it = figures.find(s.section);
        // A missing section is written too, as zeros, so that a reused grid keeps no figures of
        // the run before.
        for (int r = 1; r <= s.rows; ++r)
            for (int c = 1; c <= s.cols; ++c)
                into.at(s.first_row + r, c) = it == figures.end() ? Figure() : it->second.get(r, c);
    }
}

CellMask Stack::mask(const std::map<int, CellMask>& masks) const {
    CellMask m(rows_, cols_);
    for (const StackedSection& s : sections_) {
        auto it = masks.find(s.section);
        if (it == masks.end()) continue;
        for (int r = 1; r <= s.rows; ++r)
            for (int c = 1; c <= s.cols; ++c)
                if (it->second.hidden(r, c)) m.hide(s.first_row + r, c);
    }
    return m;
}

Program::Place Stack::place(int row, int col) const {
    // Grid columns past a narrower section's width belong to no section.
    for (const StackedSection& s : sections_)
        if (row > s.first_row && row <= s.first_row + s.rows && col >= 1 && col <= s.cols)
            return {s.section, row - s.first_row, col};
    return {0, row, col};
}

// A document table: compiled over the stacked grid.
Rules::Rules(const Table& table, const Stack& stack)
    : p_(compile(table, stack.rows(), stack.cols(), {}, stack.sections())) {}

}  // namespace tesk::check
