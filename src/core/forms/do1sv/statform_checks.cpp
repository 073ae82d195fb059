// 1-ДО (сводная), section 1 in the earlier prototype window: the 150 check formulas, as its control
// table gives them. Page 1 ("s01:") holds figures 1–21 of each row, page 2 ("s02:") figures 22–27.
// A comparison a > b fails on equal figures and is written "b<a".
#include "forms/do1sv/statform.h"

namespace tesk::do1sv {

using namespace check;

Table statform_checks() {
    return {
        // Row 1 is the total of rows 2–11 in every column of both pages.
        sum("1-21", "c=1..21", "s01:(1,c) = s01:(2..11,c)"),
        sum("22-27", "c=1..6", "s02:(1,c) = s02:(2..11,c)"),
        // Column 4 is the total of the even columns 6–20, column 5 of the odd columns 7–21.
        sum("28-39", "r=1..12",
            "s01:(r,4) = s01:(r,6) + s01:(r,8) + s01:(r,10) + s01:(r,12) + s01:(r,14) + s01:(r,16) + s01:(r,18) + "
            "s01:(r,20)"),
        sum("40-51", "r=1..12",
            "s01:(r,5) = s01:(r,7) + s01:(r,9) + s01:(r,11) + s01:(r,13) + s01:(r,15) + s01:(r,17) + s01:(r,19) + "
            "s01:(r,21)"),
        // Column 1 above columns 2 and 3, row 1 above row 11.
        cmp("52-63", "r=1..12", "s01:(r,2) < s01:(r,1)"),
        cmp("64-75", "r=1..12", "s01:(r,3) < s01:(r,1)"),
        cmp("76-96", "c=1..21", "s01:(11,c) < s01:(1,c)"),
        cmp("97-102", "c=1..6", "s02:(11,c) < s02:(1,c)"),
        // Row by row: column 4 above figures 22 and 24, column 5 above figures 23 and 25.
        cmp("103-126", "r=1..12; k=1,3", "s02:(r,k) < s01:(r,4)"),
        cmp("127-150", "r=1..12; k=2,4", "s02:(r,k) < s01:(r,5)"),
    };
}

}  // namespace tesk::do1sv
