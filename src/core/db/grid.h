// Grid: the figures of one section, rows × columns, addressed from 1 as the forms number them.
#pragma once

#include <cassert>
#include <vector>

#include "db/figure.h"

namespace tesk {

class Grid {
public:
    Grid() = default;
    Grid(int rows, int cols) : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int r, int c) const { return r >= 1 && r <= rows_ && c >= 1 && c <= cols_; }

    Figure& at(int r, int c) {
        assert(contains(r, c));
        return cells_[index(r, c)];
    }
    Figure at(int r, int c) const {
        assert(contains(r, c));
        return cells_[index(r, c)];
    }
    // The figures row by row.
    const Figure* data() const { return cells_.data(); }
    // Outside the grid reads as zero.
    Figure get(int r, int c) const { return contains(r, c) ? cells_[index(r, c)] : Figure(); }

    friend bool operator==(const Grid&, const Grid&) = default;

private:
    std::size_t index(int r, int c) const { return static_cast<std::size_t>((r - 1) * cols_ + (c - 1)); }
    int rows_ = 0;
    int cols_ = 0;
    std::vector<Figure> cells_;
};

}  // namespace tesk
