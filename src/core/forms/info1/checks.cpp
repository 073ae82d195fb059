// 1-ИНФО: the check formulas of its control table. The table was drawn up for pages larger than
// this window's: most of its formulas name cells or pages that the window does not have. Every
// block is guarded, so such a formula holds under its number, and a range of cells stops at its
// page's edge; only cross-section formulas 1 and 12 find all their cells.
#include "forms/info1/info1.h"

namespace tesk::info1 {

using namespace check;

namespace {

// A total: only the shown terms are summed, painted and written, with the tool tip on the total.
Block total(std::string numbers, std::string loop, std::string formula) {
    return guarded(visible_only(sum(std::move(numbers), std::move(loop), std::move(formula))));
}
Block pair(std::string numbers, std::string loop, std::string formula) {
    return guarded(cmp(std::move(numbers), std::move(loop), std::move(formula)));
}
// At most the sum of the terms, without a tool tip.
Block ceiling(std::string numbers, std::string formula) {
    Block b = guarded(sum(std::move(numbers), "", std::move(formula)));
    b.tooltip = false;
    return b;
}

}  // namespace

// Section 01: column 8 of rows 1–8 against the columns 1 to the page's column
// count less 1 (here none: the page has one column). The number moves on only
// after rows 1, 3, 5 and 6: rows 2 and 3 are formula 2, rows 4 and 5 formula 3,
// rows 7 and 8 formula 5.
Table checks_01() {
    return {
        total("1", "", "(1,8) = (1..2,1..0)"),
        total("2", "", "(2,8) = (2,1..0)"),
        number_again(total("2", "", "(3,8) = (3..4,1..0)")),
        total("3", "", "(4,8) = (4,1..0)"),
        number_again(total("3", "", "(5,8) = (5,1..0)")),
        total("4", "", "(6,8) = (6,1..0)"),
        total("5", "", "(7,8) = (7,1..0)"),
        number_again(total("5", "", "(8,8) = (8,1..0)")),
    };
}

// Section 04: row 18 the total of rows 1–17 (the page's rows 1–5). The pair,
// bound and zero-pair families over rows 1 to the page's row count less 7
// yield no formula on a page of five rows. A failed pair writes its term
// first: "7<5" for 5 at least 7.
Table checks_04() {
    auto term_first = [](std::string numbers, std::string formula) {
        Block b = pair(std::move(numbers), "", std::move(formula));
        b.written_relation = "<";
        return b;
    };
    return {
        total("1-6", "c=1..6", "(18,c) = (1..17,c)"),
        term_first("7", "(21,1) <= (18,2)"),
        term_first("8", "(22,1) <= (21,1)"),
        term_first("9", "(23,1) <= (18,2)"),
        term_first("10", "(24,1) <= (18,2)"),
        term_first("11", "(25,1) <= (18,2)"),
    };
}

// Section 05: row 15 the total of rows 1–14 (the page's rows 1–13).
Table checks_05() {
    return {
        total("1-3", "c=1..3", "(15,c) = (1..14,c)"),
    };
}

Table checks_08() {
    return {
        pair("1", "", "(3,1) >= (4,1)"),
        pair("2", "", "(5,1) >= (6,1)"),
    };
}

// Section 16; the total of its row 4 over rows 1–3 runs over the page's columns: none.
// Sections 14, 15 and 17 give no formula at all.
Table checks_16() {
    return {
        ceiling("1", "(5,1) <= (4,1) + (4,3) + (4,5) + (4,7)"),
        ceiling("2", "(6,1) <= (4,2) + (4,4) + (4,6) + (4,8)"),
    };
}

// Section 01 against section 04, section 03 against section 04, section 05
// against section 04, section 04 against section 13.
Table cross_checks() {
    return {
        pair("1", "", "s01:(1,1) = s04:(1,2)"),
        pair("2", "", "s01:(1,2) = s04:(2,2)"),
        pair("3", "", "s01:(2,2) = s04:(3,2) + s04:(4,2)"),
        pair("4", "", "s01:(1,3) = s04:(5,2)"),
        pair("5", "", "s01:(2,3) = s04:(6,2)"),
        pair("6", "", "s01:(1,4) = s04:(7,2)"),
        pair("7", "", "s01:(2,4) = s04:(8,2)"),
        pair("8", "", "s01:(1,5) = s04:(9,2)"),
        guarded(sum("9", "", "s01:(1,6) = s04:(10..14,2)")),
        pair("10", "", "s01:(1,7) = s04:(15,2) + s04:(16,2) + s04:(17,2)"),
        pair("11", "", "s01:(1,8) = s04:(18,2)"),
        guarded(sum("12", "", "s03:(1,1) <= s04:(1..9,1)")),
        pair("13", "", "s04:(18,2) = s05:(15,1)"),
        pair("14", "", "s04:(18,5) = s05:(15,2)"),
        pair("15", "", "s05:(15,3) = s04:(15,2) + s04:(16,2) + s04:(17,2)"),
        pair("16", "", "s04:(18,2) >= s13:(15,1)"),
    };
}

}  // namespace tesk::info1
