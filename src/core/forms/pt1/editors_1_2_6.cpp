// Vocational form 1, sections 01, 02 and 06: grids, closed cells and check formulas.
// One editor serves each section in all three places.
#include "forms/editors_list.h"

namespace tesk {

using namespace check;

namespace {

const std::vector<std::string> pt1_code{"pt1sv "};
const std::string students_institutions = " численность обучающихся - количество учреждений ";

// Section 01: 11 rows × 18 columns. Row 11 holds one figure, (11,1); (8,17) is closed.
// Row 1 totals rows 2, 9 and 10; row 2 totals rows 3–5 in columns 1–16 and
// bounds them in 17 and 18; column 6 totals columns 7–14; column 15 is the
// balance of columns 1, 2, 4 and 6.
SectionDef section_01() {
    return {"pt1sv01", pt1_code, {"01"}, 11, 18, {{8, 8, 17, 17}, {11, 11, 2, 18}},
            {
                visible_only(sum("1-18", "c=1..18", "(1,c) = (2,c) + (9,c) + (10,c)")),
                visible_only(sum("19-34", "c=1..16", "(2,c) = (3,c) + (4,c) + (5,c)")),
                listed_shown(sum("35-44", "r=1..10", "(r,6) = (r,7..14)")),
                cmp("45-54", "r=1..10", "(r,15) = (r,1) + (r,2) - (r,4) - (r,6)"),
                cmp("55-56", "c=17,18", "(2,c) >= (3,c)"),
                cmp("57-58", "c=17,18", "(2,c) >= (4,c)"),
                cmp("59-60", "c=17,18", "(2,c) >= (5,c)"),
                cmp("61-78", "c=1..18", "(2,c) >= (6,c)"),
                cmp("79-96", "c=1..18", "(2,c) >= (7,c)"),
                cmp("97-114", "c=1..18", "(2,c) >= (8,c)"),  // 113 reads the closed (8,17)
                cmp("115-124", "r=1..10", "(r,2) >= (r,3)"),
                cmp("125-134", "r=1..10", "(r,4) >= (r,5)"),
                cmp("135-144", "r=1..10", "(r,15) >= (r,16)"),
                both_or_none_listed("145", "", "(1,1) + (1,15) & (11,1)", " > 0"),
                both_or_none_listed("146-150", "r=3..7", "(r,17) + (r,18) & (r,15)", " > 0"),
                both_or_none("151-154", "r=1,2,9,10", "(r,15) & (r,17)", students_institutions),
                both_or_none("155", "", "(8,15) & (8,18)", " численность обучающихся - количество отделений "),
            },
            "pt1sv01.bmp"};
}

// Section 02: 19 rows × 6 columns. Rows 18 and 19 hold one figure each, in column 1.
// In columns 1–5 row 1 totals rows 2–4 and rows 6, 11, 14, 15; row 6 totals
// rows 7–9 and row 11 rows 12–13. Column 6 is only bounded by its totals.
SectionDef section_02() {
    return {"pt1sv02", pt1_code, {"02"}, 19, 6, {{18, 19, 2, 6}},
            {
                visible_only(sum("1-5", "c=1..5", "(1,c) = (2,c) + (3,c) + (4,c)")),
                visible_only(sum("6-10", "c=1..5", "(1,c) = (6,c) + (11,c) + (14,c) + (15,c)")),
                visible_only(sum("11-15", "c=1..5", "(6,c) = (7,c) + (8,c) + (9,c)")),
                visible_only(sum("16-20", "c=1..5", "(11,c) = (12,c) + (13,c)")),
                cmp("21", "", "(1,6) >= (2,6)"),
                cmp("22", "", "(1,6) >= (3,6)"),
                cmp("23", "", "(1,6) >= (4,6)"),
                cmp("24-29", "c=1..6", "(1,c) >= (5,c)"),
                cmp("30", "", "(1,6) >= (6,6)"),
                cmp("31", "", "(1,6) >= (11,6)"),
                cmp("32", "", "(1,6) >= (14,6)"),
                cmp("33", "", "(1,6) >= (15,6)"),
                cmp("34", "", "(6,6) >= (7,6)"),
                cmp("35", "", "(6,6) >= (8,6)"),
                cmp("36", "", "(6,6) >= (9,6)"),
                cmp("37-42", "c=1..6", "(6,c) >= (10,c)"),
                cmp("43", "", "(11,6) >= (12,6)"),
                cmp("44", "", "(11,6) >= (13,6)"),
                cmp("45-61", "r=1..17", "(r,4) >= (r,5)"),
                cmp("62", "", "(1,6) >= (19,1)"),
                both_or_none_listed("63", "", "(1,1) + (1,4) & (18,1)", " > 0"),
                both_or_none("64-80", "r=1..17", "(r,4) & (r,6)", students_institutions),
            },
            "pt1sv02.bmp"};
}

// Section 06: 25 rows × 7 columns. Row 1 totals rows 4–7, rows 8–12 and rows
// 15, 16, 18 (visible cells only); column 1 totals columns 2–4 in rows 1–19;
// rows 2, 3, 13, 14 and 20–25 are parts of row 1.
SectionDef section_06() {
    return {"pt1sv06", pt1_code, {"06"}, 25, 7,
            {{4, 5, 3, 3}, {7, 7, 2, 2}, {7, 7, 4, 4}, {15, 15, 2, 3}, {16, 17, 2, 2}, {18, 19, 3, 4},
             {20, 25, 2, 4}},
            {
                visible_only(sum("1-7", "c=1..7", "(1,c) = (4,c) + (5,c) + (6,c) + (7,c)")),
                visible_only(sum("8-14", "c=1..7", "(1,c) = (8..12,c)")),
                visible_only(sum("15-21", "c=1..7", "(1,c) = (15,c) + (16,c) + (18,c)")),
                listed_shown(sum("22-40", "r=1..19", "(r,1) = (r,2) + (r,3) + (r,4)")),
                cmp("41-47", "c=1..7", "(1,c) >= (2,c)"),
                cmp("48-54", "c=1..7", "(1,c) >= (3,c)"),
                cmp("55-61", "c=1..7", "(1,c) >= (13,c)"),
                cmp("62-68", "c=1..7", "(1,c) >= (14,c)"),
                cmp("69-75", "c=1..7", "(16,c) >= (17,c)"),
                cmp("76-82", "c=1..7", "(18,c) >= (19,c)"),
                cmp("83-89", "c=1..7", "(1,c) >= (20,c)"),
                cmp("90-96", "c=1..7", "(1,c) >= (21,c)"),
                cmp("97-103", "c=1..7", "(1,c) >= (22,c)"),
                cmp("104-110", "c=1..7", "(1,c) >= (23,c)"),
                cmp("111-117", "c=1..7", "(1,c) >= (24,c)"),
                cmp("118-124", "c=1..7", "(1,c) >= (25,c)"),
                cmp("125-149", "r=1..25", "(r,6) >= (r,7)"),
            },
            "pt1sv06.bmp"};
}

}  // namespace

std::vector<SectionDef> pt1_editors_1_2_6() { return {section_01(), section_02(), section_06()}; }

}  // namespace tesk
