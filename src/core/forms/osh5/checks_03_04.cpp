// ОШ-5, sections 03 and 04: the check formulas, as the form's control tables give them.
#include "forms/osh5/osh5.h"

namespace tesk::osh5 {

using namespace check;

// Section 03: rows 1–7 of eight columns, column 6 the total of columns 2, 4
// and 5 (of 2 and 4 in row 6, whose column 5 is hidden), row 7 the total of
// rows 1–6; then rows 8–16 of one figure each.
Table checks_03() {
    return {
        sum("1-6", "r=1..5,7", "(r,6) = (r,2) + (r,4) + (r,5)"),
        sum("7", "", "(6,6) = (6,2) + (6,4)"),
        shown_terms(sum("8-15", "c=1..8", "(7,c) = (1..6,c)")),
        cmp("16-22", "r=1..7", "(r,6) >= (r,7)"),
        cmp("23-29", "r=1..7", "(r,6) >= (r,8)"),
        cmp("30", "", "(4,6) >= (8,1) + (10,1)"),
        cmp("31", "", "(8,1) >= (9,1)"),
        cmp("32", "", "(10,1) >= (11,1)"),
        cmp("33-35", "r=12..14", "(7,6) >= (r,1)"),
        cmp("36", "", "(7,4) >= (15,1)"),
        cmp("37", "", "(5,6) >= (16,1)"),
    };
}

// Section 04: row 1 of twelve figures, then rows 2–14 of one figure each.
Table checks_04() {
    return {
        cmp("1", "", "(1,5) <= (2,1) + (3,1)"),
        cmp("2-6", "(a,b) = (7,8),(8,9),(8,11),(9,10),(11,12)", "(a,1) >= (b,1)"),
    };
}

}  // namespace tesk::osh5
