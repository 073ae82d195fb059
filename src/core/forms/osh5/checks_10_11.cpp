// ОШ-5, sections 10 and 11: the check formulas, as the form's control tables give them.
#include "forms/osh5/osh5.h"

namespace tesk::osh5 {

using namespace check;

// Section 10: one row; columns 10, 11 and 12 are the totals of columns 1, 4, 7,
// of 2, 5, 8 and of 3, 6, 9, and bound columns 13, 14 and 15.
Table checks_10() {
    return {
        listed_shown(sum("1-3", "k=0..2", "(1,10+k) = (1,1+k) + (1,4+k) + (1,7+k)")),
        cmp("4-6", "k=0..2", "(1,10+k) >= (1,13+k)"),
    };
}

// Section 11: column 1 is the total of columns 2–5, hidden cells counted but
// not written.
Table checks_11() {
    return {
        listed_shown(sum("1-3", "r=1..3", "(r,1) = (r,2..5)")),
    };
}

}  // namespace tesk::osh5
