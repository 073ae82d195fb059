// The seventeen-page ОШ-1 prototype: the check formulas of sections 04, 14, 15, 16 and 17 and of the
// cross-section group "00", as the prototype's control tables give them.
#include "forms/osh1/osh1.h"
#include "forms/osh1/statform.h"

namespace tesk::osh1 {

using namespace check;

// Section 04: rows 1–17 and their total row 18 in six columns (the hidden
// (1,4) and (4,4) left out of the column-4 total); column 2 bounds columns
// 3–6 in every row; rows 21–25 of one figure.
Table statform_checks_04() {
    return {
        shown_terms(sum("1-6", "c=1..6", "(18,c) = (1..17,c)")),
        below("7-24", "r=1..18", "(r,3) <= (r,2)"),
        below("25-42", "r=1..18", "(r,4) <= (r,2)"),
        below("43-60", "r=1..18", "(r,5) <= (r,2)"),
        below("61-78", "r=1..18", "(r,6) <= (r,2)"),
        below("79", "", "(21,1) <= (18,2)"),
        below("80", "", "(22,1) <= (21,1)"),
        below("81-83", "r=23..25", "(r,1) <= (18,2)"),
    };
}

// Section 14: column 1 bounds column 2, column 3 bounds column 4.
Table statform_checks_14() {
    return {
        below("1-6", "r=1..6", "(r,2) <= (r,1)"),
        below("7-12", "r=1..6", "(r,4) <= (r,3)"),
    };
}

// Section 15: row 1 is the total of rows 2–15 but row 7, the hidden (3,3),
// (5,1) and (8,1) left out.
Table statform_checks_15() {
    return {
        shown_terms(sum("1-3", "c=1..3", "(1,c) = (2..6,c) + (8..15,c)")),
    };
}

// Section 16: row 4 is the total of rows 1–3; its odd columns bound (5,1),
// its even ones (6,1).
Table statform_checks_16() {
    return {
        cmp("1", "", "(5,1) <= (4,1) + (4,3) + (4,5) + (4,7)"),
        cmp("2", "", "(6,1) <= (4,2) + (4,4) + (4,6) + (4,8)"),
        shown_terms(sum("3-10", "c=1..8", "(4,c) = (1..3,c)")),
    };
}

// Section 17: row 1 at least rows 2–6 in every column; column 4 the total of
// columns 1–3, column 8 of columns 5–7.
Table statform_checks_17() {
    return {
        cmp("1-8", "c=1..8", "(1,c) >= (2..6,c)"),
        sum("9-18", "r=1..10", "(r,4) = (r,1) + (r,2) + (r,3)"),
        sum("19-28", "r=1..10", "(r,8) = (r,5) + (r,6) + (r,7)"),
    };
}

// Section 01 against column 2 of section 04; section 03 against column 1 of
// section 04; section 05 against section 04; section 04 against section 16.
Table statform_cross_checks() {
    return {
        cmp("1", "", "s01:(1,1) = s04:(1,2)"),
        cmp("2", "", "s01:(1,2) = s04:(2,2)"),
        cmp("3", "", "s01:(2,2) = s04:(3,2) + s04:(4,2)"),
        cmp("4", "", "s01:(1,3) = s04:(5,2)"),
        cmp("5", "", "s01:(2,3) = s04:(6,2)"),
        cmp("6", "", "s01:(1,4) = s04:(7,2)"),
        cmp("7", "", "s01:(2,4) = s04:(8,2)"),
        cmp("8", "", "s01:(1,5) = s04:(9,2)"),
        sum("9", "", "s01:(1,6) = s04:(10..14,2)"),
        cmp("10", "", "s01:(1,7) = s04:(15,2) + s04:(16,2) + s04:(17,2)"),
        cmp("11", "", "s01:(1,8) = s04:(18,2)"),
        sum("12", "", "s03:(1,1) <= s04:(1..9,1)"),
        cmp("13", "", "s04:(18,2) = s05:(15,1)"),
        cmp("14", "", "s04:(18,4) = s05:(15,2)"),
        cmp("15", "", "s05:(15,3) = s04:(15,2) + s04:(16,2) + s04:(17,2)"),
        cmp("16", "", "s04:(18,1) <= s16:(4,1) + s16:(4,3) + s16:(4,5) + s16:(4,7)"),
        cmp("17", "", "s04:(18,1) <= s16:(4,2) + s16:(4,4) + s16:(4,6) + s16:(4,8)"),
    };
}

}  // namespace tesk::osh1
