// 1-ОД, sections 02 and 03: the check formulas, as the form's control tables give them.
#include "forms/od1pr/od1pr.h"

namespace tesk::od1pr {

using namespace check;

// Section 02: row 10 is the total of rows 5–9 and bounds rows 11, 12, 15–17
// and 21; row 12 bounds rows 13 and 14; rows 17–20 each bound the next.
Table checks_02() {
    return {
        shown_terms(sum("1", "", "(10,1) = (5..9,1)")),
        cmp("2-7", "r=11,12,15,16,17,21", "(10,1) >= (r,1)"),
        cmp("8-9", "r=13,14", "(12,1) >= (r,1)"),
        cmp("10", "", "(17,1) >= (18,1)"),
        cmp("11", "", "(18,1) >= (19,1)"),
        cmp("12", "", "(19,1) >= (20,1)"),
    };
}

// Section 03: row 3 is the total of rows 4–10 and 12–14 (row 11 is part of row 10).
Table checks_03() {
    return {
        shown_terms(sum("1", "", "(3,1) = (4..10,1) + (12..14,1)")),
        cmp("2", "", "(15,1) >= (16,1)"),
        cmp("3", "", "(10,1) >= (11,1)"),
    };
}

}  // namespace tesk::od1pr
