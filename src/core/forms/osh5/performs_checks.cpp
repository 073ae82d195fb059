// The nine-page ОШ-5 prototype: the check formulas of sections 03 to 08 and of the cross-section
// group "00", as the prototype's control tables give them. A comparison a >= b is written smaller
// side first, "b<=a", except in section 08.
#include "forms/osh5/osh5.h"
#include "forms/osh5/performs.h"

namespace tesk::osh5 {

using namespace check;

// Section 03: rows 1–7 of eight columns, row 7 the total of rows 1–6 (the
// hidden (6,5) left out), column 6 the total of columns 2, 4 and 5 (of 2 and
// 4 in row 6); rows 8–15 of one figure.
Table performs_checks_03() {
    return {
        sum("1-6", "r=1..5,7", "(r,6) = (r,2) + (r,4) + (r,5)"),
        sum("7", "", "(6,6) = (6,2) + (6,4)"),
        shown_terms(sum("8-15", "c=1..8", "(7,c) = (1..6,c)")),
        cmp("16-22", "r=1..7", "(r,7) <= (r,6)"),
        cmp("23-29", "r=1..7", "(r,8) <= (r,6)"),
        cmp("30", "", "(4,6) >= (8,1) + (10,1)"),
        cmp("31", "", "(9,1) <= (8,1)"),
        cmp("32", "", "(11,1) <= (10,1)"),
        cmp("33-35", "r=12..14", "(r,1) <= (7,6)"),
        cmp("36", "", "(15,1) <= (7,4)"),
    };
}

// Section 04: row 1 of twelve figures, rows 2–8 of one.
Table performs_checks_04() {
    return {
        cmp("1", "", "(6,1) <= (4,1) + (5,1)"),
        cmp("2", "", "(7,1) <= (4,1) + (5,1)"),
        cmp("3", "", "(1,5) <= (2,1) + (3,1)"),
    };
}

// Section 05: column 1 the total of columns 2–5 in rows 1–3; row 1 bounds
// row 2 and, in column 1, row 4.
Table performs_checks_05() {
    return {
        sum("1-3", "r=1..3", "(r,1) = (r,2) + (r,3) + (r,4) + (r,5)"),
        cmp("4-8", "c=1..5", "(2,c) <= (1,c)"),
        cmp("9", "", "(4,1) <= (1,1)"),
    };
}

// Section 06: row 3 the total of rows 1 and 2, and at least row 4.
Table performs_checks_06() {
    return {
        sum("1", "", "(3,1) = (1,1) + (2,1)"),
        cmp("2", "", "(4,1) <= (3,1)"),
    };
}

// Section 07: two figures with two decimals.
Table performs_checks_07() {
    return {
        cmp("1", "", "(2,1) <= (1,1)"),
    };
}

// Section 08: row 1 the total of rows 2–8; column 1 bounds column 2.
Table performs_checks_08() {
    return {
        sum("1-2", "c=1..2", "(1,c) = (2..8,c)"),
        cmp("3-10", "r=1..8", "(r,1) >= (r,2)"),
    };
}

// Section 05 against section 04, section 03 against section 05; the second
// only in the printed check: on screen a mismatch stays blue.
Table performs_cross_checks() {
    return {
        cmp("1", "", "s05:(3,1) = s04:(4,1) + s04:(5,1)"),
        printed_only(cmp("2", "", "s03:(7,6) = s05:(1,1)")),
    };
}

}  // namespace tesk::osh5
