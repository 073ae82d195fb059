// Vocational form 3, its one section: the grid, closed cells and check formulas.
#include "forms/editors_list.h"

namespace tesk {

using namespace check;

namespace {

// Section 01: 35 rows × 31 columns (col_03–col_33). Rows 1–20 show every
// column, row 21 all but 7 and 8, rows 22–35 column 1 only. Row 1 totals
// rows 2, 8, 20, 21; row 2 rows 3–7; row 8 rows 9, 14–19; row 9 bounds rows
// 10–13. Column 2 totals columns 5–6, 19–23 and 24–29 and bounds 12, 14, 16, 17.
// The row check of columns 7 and 8 counts a number for every row 1–21 and is
// made for rows 8–19 only.
SectionDef section_01() {
    return {"pt3sv01", {"pt3sv "}, {"01"}, 35, 31, {{21, 21, 7, 8}, {22, 35, 2, 31}},
            {
                visible_only(sum("1-31", "c=1..31", "(1,c) = (2,c) + (8,c) + (20,c) + (21,c)")),
                visible_only(sum("32-62", "c=1..31", "(2,c) = (3..7,c)")),
                visible_only(sum("63-93", "c=1..31", "(8,c) = (9,c) + (14..19,c)")),
                visible_only(sum("94-124", "c=1..31", "(9,c) >= (10..13,c)")),
                visible_only(sum("125", "c=1", "(22,c) = (24,c) + (25,c)")),
                listed_shown(sum("126-146", "r=1..21", "(r,2) = (r,5) + (r,6)")),
                unused("147-153"),
                listed_shown(sum("154-165", "r=8..19", "(r,2) >= (r,7) + (r,8)")),
                unused("166-167"),
                listed_shown(sum("168-188", "r=1..21", "(r,2) = (r,19..23)")),
                listed_shown(sum("189-209", "r=1..21", "(r,2) = (r,24..29)")),
                listed_shown(sum("210-230", "r=1..21", "(r,2) >= (r,12) + (r,14) + (r,16) + (r,17)")),
                listed_shown(sum("231", "r=3", "(r,2) = (r,12) + (r,14)")),
                listed_shown(sum("232", "r=6", "(r,2) = (r,12) + (r,14) + (r,16) + (r,17)")),
                cmp("233", "", "(14,2) >= (26,1)"),
                cmp("234", "c=1", "(22,c) >= (23,c)"),
                cmp("235", "c=1", "(26,c) >= (27,c)"),
                cmp("236", "c=1", "(28,c) >= (29,c)"),
                cmp("237-257", "r=1..21", "(r,2) >= (r,3)"),
                cmp("258-278", "r=1..21", "(r,2) >= (r,9)"),
                cmp("279-299", "r=1..21", "(r,2) >= (r,18)"),
                cmp("300-320", "r=1..21", "(r,10) >= (r,11)"),
                cmp("321-341", "r=1..21", "(r,12) >= (r,13)"),
                cmp("342-362", "r=1..21", "(r,14) >= (r,15)"),
                cmp("363-383", "r=1..21", "(r,2) >= (r,30)"),
                cmp("384-404", "r=1..21", "(r,30) >= (r,31)"),
                cmp("405", "", "(1,2) >= (30,1)"),
                cmp("406", "", "(30,1) >= (31,1)"),
                cmp("407", "", "(30,1) >= (32,1)"),
                cmp("408", "", "(1,10) >= (33,1)"),
                cmp("409", "", "(33,1) >= (34,1)"),
                cmp("410", "", "(33,1) >= (35,1)"),
            },
            "pt3sv01.bmp"};
}

}  // namespace

std::vector<SectionDef> pt3_editors() { return {section_01()}; }

}  // namespace tesk
