// 1-ДО, sections 02 to 05: the check formulas, as the form's control tables give them.
#include "forms/do1pr/do1pr.h"

namespace tesk::do1pr {

using namespace check;

// Section 02: row 1 is the total of rows 2–9; rows 10 and 11 are parts of
// row 1; column 1 bounds column 2, column 3 columns 4–8.
Table checks_02() {
    return {
        shown_terms(sum("1-8", "c=1..8", "(1,c) = (2..9,c)")),
        cmp("9-16", "c=1..8", "(1,c) >= (10,c)"),
        cmp("17-24", "c=1..8", "(1,c) >= (11,c)"),
        cmp("25-35", "r=1..11", "(r,1) >= (r,2)"),
        cmp("36-46", "r=1..11", "(r,3) >= (r,4)"),
        cmp("47-57", "r=1..11", "(r,3) >= (r,5)"),
        cmp("58-68", "r=1..11", "(r,3) >= (r,6)"),
        cmp("69-79", "r=1..11", "(r,3) >= (r,7)"),
        cmp("80-90", "r=1..11", "(r,3) >= (r,8)"),
    };
}

// Section 03: column 2 bounds columns 3–5.
Table checks_03() {
    return {
        cmp("1-2", "r=1..2", "(r,2) >= (r,3)"),
        cmp("3-4", "r=1..2", "(r,2) >= (r,4)"),
        cmp("5-6", "r=1..2", "(r,2) >= (r,5)"),
    };
}

// Section 04: health institutions and their children, both or neither.
Table checks_04() {
    return {
        both_or_none("1", "c=1..1", "(6,c) & (7,c)", " Оздоровительных учреждений / Детей "),
    };
}

// Section 05: row 6 is the total of rows 1–5; column 1 bounds column 2.
Table checks_05() {
    return {
        shown_terms(sum("1-2", "c=1..2", "(6,c) = (1..5,c)")),
        cmp("3-8", "r=1..6", "(r,1) >= (r,2)"),
    };
}

}  // namespace tesk::do1pr
