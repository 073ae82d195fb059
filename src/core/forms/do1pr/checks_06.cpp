// 1-ДО, section 06 (22 rows of 29 columns; rows 17–22 hold column 1 only): the check formulas.
#include "forms/do1pr/do1pr.h"

namespace tesk::do1pr {

using namespace check;

namespace {
// A row total over all its terms; the values text lists the shown ones.
Block all_terms(Block b) { return listed_shown(std::move(b)); }
}  // namespace

// Rows 1, 2 and 7 total other rows column by column; column 1 of rows 1–16
// totals groups of columns and bounds others.
Table checks_06() {
    return {
        shown_terms(sum("1-29", "c=1..29", "(1,c) = (2,c) + (7,c) + (15,c) + (16,c)")),
        shown_terms(sum("30-58", "c=1..29", "(2,c) = (3..6,c)")),
        shown_terms(sum("59-87", "c=1..29", "(7,c) = (8..14,c)")),
        shown_terms(sum("88", "c=1..1", "(17,c) = (19,c) + (20,c)")),
        all_terms(sum("89-104", "r=1..16", "(r,1) = (r,5) + (r,6)")),
        all_terms(sum("105-120", "r=1..16", "(r,1) = (r,8..11)")),
        all_terms(sum("121-136", "r=1..16", "(r,1) = (r,20..24)")),
        all_terms(sum("137-152", "r=1..16", "(r,1) = (r,25..27)")),
        all_terms(sum("153-168", "r=1..16", "(r,1) >= (r,14) + (r,16) + (r,18) + (r,19)")),
        cmp("169", "", "(17,1) >= (18,1)"),
        cmp("170-185", "r=1..16", "(r,1) >= (r,4)"),
        cmp("186-201", "r=1..16", "(r,1) >= (r,7)"),
        cmp("202-217", "r=1..16", "(r,12) >= (r,13)"),
        cmp("218-233", "r=1..16", "(r,14) >= (r,15)"),
        cmp("234-249", "r=1..16", "(r,16) >= (r,17)"),
        cmp("250-265", "r=1..16", "(r,27) >= (r,28)"),
        cmp("266-281", "r=1..16", "(r,28) >= (r,29)"),
        all_terms(sum("282", "", "(3,1) = (3,14) + (3,16)")),
        all_terms(sum("283", "", "(5,1) = (5,14) + (5,16) + (5,18) + (5,19)")),
        cmp("284", "", "(8,1) >= (21,1)"),
        cmp("285", "", "(21,1) >= (8,25)"),
        cmp("286", "", "(2,1) >= (22,1)"),
        cmp("287", "", "(8,25) + (8,26) >= (21,1)"),
    };
}

}  // namespace tesk::do1pr
