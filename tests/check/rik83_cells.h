// Figures for the 83-РИК cases: the same figures across several rows.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "check_cases.h"

namespace tesk::test {

// The same figures in the given columns of each of the rows, then `more`.
inline std::vector<Cell> rows_of(std::initializer_list<int> rows,
                                 std::initializer_list<std::pair<int, const char*>> cols, std::vector<Cell> more = {}) {
    std::vector<Cell> out;
    for (int r : rows)
        for (auto [c, v] : cols) out.push_back({r, c, v});
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

}  // namespace tesk::test
