// 83-РИК: the checks along a row that every section of 28 columns shares.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "check/rules.h"

namespace tesk::rik83 {

// The blocks of several parts, in order.
inline check::Table blocks(std::initializer_list<check::Table> parts) {
    check::Table t;
    for (const check::Table& p : parts) t.insert(t.end(), p.begin(), p.end());
    return t;
}

// In rows 1 to `last`, column 1 is the total of columns 4–5, of columns 7–10,
// of columns 19–23 and of columns 24–26, and at least columns 13 + 15 + 17 +
// 18; one block each, numbered as given. Every term counts and turns red,
// only the shown ones are written.
inline check::Table row_totals(int last, const std::array<const char*, 5>& numbers) {
    using namespace check;
    const std::string rows = "r=1.." + std::to_string(last);
    return {
        listed_shown(sum(numbers[0], rows, "(r,1) = (r,4..5)")),
        listed_shown(sum(numbers[1], rows, "(r,1) = (r,7..10)")),
        listed_shown(sum(numbers[2], rows, "(r,1) = (r,19..23)")),
        listed_shown(sum(numbers[3], rows, "(r,1) = (r,24..26)")),
        listed_shown(sum(numbers[4], rows, "(r,1) >= (r,13) + (r,15) + (r,17) + (r,18)")),
    };
}

// In rows 1 to `last`, column 1 is at least column 3 and at least column 6,
// and columns 11, 13, 15, 26 and 27 are at least the column after them; one
// block each, numbered as given.
inline check::Table row_pairs(int last, const std::array<const char*, 7>& numbers) {
    using namespace check;
    const std::string rows = "r=1.." + std::to_string(last);
    return {
        cmp(numbers[0], rows, "(r,1) >= (r,3)"),   cmp(numbers[1], rows, "(r,1) >= (r,6)"),
        cmp(numbers[2], rows, "(r,11) >= (r,12)"), cmp(numbers[3], rows, "(r,13) >= (r,14)"),
        cmp(numbers[4], rows, "(r,15) >= (r,16)"), cmp(numbers[5], rows, "(r,26) >= (r,27)"),
        cmp(numbers[6], rows, "(r,27) >= (r,28)"),
    };
}

}  // namespace tesk::rik83
