// 1-ОД, section 05 (19 rows of 29 columns; rows 16–19 hold column 1 only): the check formulas.
#include "forms/od1pr/od1pr.h"

namespace tesk::od1pr {

using namespace check;

namespace {
// A row total over all its terms; the values text lists the shown ones.
Block all_terms(Block b) { return listed_shown(std::move(b)); }
}  // namespace

// Rows 1, 2 and 7 total other rows column by column; column 1 of rows 1–15
// totals groups of columns and bounds others.
Table checks_05() {
    return {
        shown_terms(sum("1-29", "c=1..29", "(1,c) = (2,c) + (7,c) + (14,c) + (15,c)")),
        shown_terms(sum("30-58", "c=1..29", "(2,c) = (3..6,c)")),
        shown_terms(sum("59-87", "c=1..29", "(7,c) = (8..13,c)")),
        shown_terms(sum("88", "c=1..1", "(16,c) = (18,c) + (19,c)")),
        all_terms(sum("89-103", "r=1..15", "(r,1) = (r,5) + (r,6)")),
        all_terms(sum("104-118", "r=1..15", "(r,1) = (r,8..11)")),
        all_terms(sum("119-133", "r=1..15", "(r,1) = (r,20..24)")),
        all_terms(sum("134-148", "r=1..15", "(r,1) = (r,25..27)")),
        all_terms(sum("149-163", "r=1..15", "(r,1) >= (r,14) + (r,16) + (r,18) + (r,19)")),
        cmp("164", "", "(16,1) >= (17,1)"),
        cmp("165-179", "r=1..15", "(r,1) >= (r,4)"),
        cmp("180-194", "r=1..15", "(r,1) >= (r,7)"),
        cmp("195-209", "r=1..15", "(r,12) >= (r,13)"),
        cmp("210-224", "r=1..15", "(r,14) >= (r,15)"),
        cmp("225-239", "r=1..15", "(r,16) >= (r,17)"),
        cmp("240-254", "r=1..15", "(r,27) >= (r,28)"),
        cmp("255-269", "r=1..15", "(r,28) >= (r,29)"),
        all_terms(sum("270", "", "(3,1) = (3,14) + (3,16)")),
        all_terms(sum("271", "", "(5,1) = (5,14) + (5,16) + (5,18) + (5,19)")),
    };
}

}  // namespace tesk::od1pr
