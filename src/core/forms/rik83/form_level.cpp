// 83-РИК: the form-level formulas that tie the sections together.
#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

// Sections 01–11 print as 1.1–1.11, 12–22 as 2.1–2.11, 23 as 3 and 24 as 4.
// The first rows of the totals 1.1 and 2.1 are bound by sections 3 and 4;
// rows 1, 2, 7, 38 and 40 of each total and its row 8 are the sums of the
// matching rows of its ten subordinate sections, column by column over the
// 28 figure columns (c03 … c30). The rows read by query are found by their
// row codes in the whole stored section; a section not stored reads as zeros.
std::vector<FormLevelDef> rik83_form_level() {
    FormLevelDef d;
    d.forms = {"83rik "};
    d.width = 254;
    for (int s = 1; s <= 24; ++s) d.reads.push_back({s, ""});
    // The k-th row of the five-row lists: a of the total, b of the subordinate
    // sections 1.2–1.4 (2.2–2.4), e of 1.7 (2.7), g of the others.
    const std::string five_rows = "(a,b,e,g) = (1,1,1,1),(2,2,2,2),(7,3,3,3),(38,6,5,5),(40,8,7,6); x=3..30";
    d.table = {
        cmp("1-4", "x=3..6", "s01 r01 c03 >= s23 r01 cx"),
        cmp("5-8", "x=7..10", "s12 r01 c03 >= s23 r01 cx"),
        cmp("9-12", "x=3..6", "s01 r01 c13 >= s24 r01 cx"),
        cmp("13-16", "x=7..10", "s12 r01 c13 >= s24 r01 cx"),
        cmp("17-156", five_rows,
            "s01 ra cx = s02 rb cx + s03 rb cx + s04 rb cx + s05 rg cx + s06 rg cx + s07 re cx + s08 rg cx + "
            "s09 rg cx + s10 rg cx + s11 rg cx"),
        cmp("157-296", five_rows,
            "s12 ra cx = s13 rb cx + s14 rb cx + s15 rb cx + s16 rg cx + s17 rg cx + s18 re cx + s19 rg cx + "
            "s20 rg cx + s21 rg cx + s22 rg cx"),
        cmp("297-324", "x=3..30",
            "s01 r08 cx = s02 r04 cx + s03 r04 cx + s04 r04 cx + s05 r04 cx + s06 r04 cx + s07 r04 cx + s08 r04 cx + "
            "s09 r04 cx + s10 r04 cx + s11 r04 cx"),
        cmp("325-352", "x=3..30",
            "s12 r08 cx = s13 r04 cx + s14 r04 cx + s15 r04 cx + s16 r04 cx + s17 r04 cx + s18 r04 cx + s19 r04 cx + "
            "s20 r04 cx + s21 r04 cx + s22 r04 cx"),
    };
    return {d};
}

}  // namespace tesk
