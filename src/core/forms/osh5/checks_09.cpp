// ОШ-5, section 09: the check formulas, as the form's control tables give them.
#include "forms/osh5/osh5.h"

namespace tesk::osh5 {

using namespace check;

// Section 09: rows 1–38 of 28 columns, rows 39–46 of one figure each. Row 1
// is rows 2, 7, 37 and 38; row 2 is rows 3–6; row 7 is row 8 with rows
// 28–34; row 8 is rows 9–27. Column 1 of every row is columns 4 + 5, 7–10,
// 19–23 and 24–26, and at least columns 13 + 15 + 17 + 18.
Table checks_09() {
    return {
        // The column totals add, paint and write only the shown terms.
        visible_only(sum("1-28", "c=1..28", "(1,c) = (2,c) + (7,c) + (37,c) + (38,c)")),
        visible_only(sum("29-56", "c=1..28", "(2,c) = (3..6,c)")),
        visible_only(sum("57-84", "c=1..28", "(7,c) = (8,c) + (28..34,c)")),
        visible_only(sum("85-112", "c=1..28", "(8,c) = (9..27,c)")),
        // The row totals add and paint every term and write the shown ones.
        listed_shown(sum("113-150", "r=1..38", "(r,1) = (r,4) + (r,5)")),
        listed_shown(sum("151-188", "r=1..38", "(r,1) = (r,7..10)")),
        listed_shown(sum("189-226", "r=1..38", "(r,1) = (r,19..23)")),
        listed_shown(sum("227-264", "r=1..38", "(r,1) = (r,24..26)")),
        listed_shown(sum("265-302", "r=1..38", "(r,1) >= (r,13) + (r,15) + (r,17) + (r,18)")),
        cmp("303-330", "c=1..28", "(7,c) >= (35,c)"),
        cmp("331-358", "c=1..28", "(7,c) >= (36,c)"),
        cmp("359-396", "r=1..38", "(r,1) >= (r,3)"),
        cmp("397-434", "r=1..38", "(r,1) >= (r,6)"),
        cmp("435-472", "r=1..38", "(r,11) >= (r,12)"),
        cmp("473-510", "r=1..38", "(r,13) >= (r,14)"),
        cmp("511-548", "r=1..38", "(r,15) >= (r,16)"),
        cmp("549-586", "r=1..38", "(r,26) >= (r,27)"),
        cmp("587-624", "r=1..38", "(r,27) >= (r,28)"),
        cmp("625", "", "(39,1) >= (40,1)"),
        cmp("626", "", "(1,1) >= (43,1)"),
        cmp("627", "", "(1,11) >= (44,1)"),
        cmp("628", "", "(39,1) = (41,1) + (42,1)"),
        listed_shown(sum("629", "", "(3,1) = (3,13) + (3,15)")),
        listed_shown(sum("630", "", "(5,1) = (5,13) + (5,15) + (5,17) + (5,18)")),
        cmp("631", "", "(8,1) >= (45,1)"),
        cmp("632", "", "(2,1) >= (46,1)"),
        cmp("633", "", "(45,1) <= (8,24) + (8,25)"),
        cmp("634", "", "(45,1) >= (8,24)"),
    };
}

}  // namespace tesk::osh5
