// Vocational form 1, sections 03, 04, 05, 07 and 08: grids, closed cells and
// check formulas. One editor serves each section in all three places.
#include "forms/editors_list.h"

namespace tesk {

using namespace check;

namespace {

const std::vector<std::string> pt1_code{"pt1sv "};

// Section 03: 12 rows × 5 columns, every cell shown. In columns 1–4 row 1
// totals rows 2, 7, 10, 11, row 2 rows 3–5 and row 7 rows 8–9; column 5 is
// only bounded by those totals. Column 1 totals columns 2–4.
SectionDef section_03() {
    return {"pt1sv03", pt1_code, {"03"}, 12, 5, {},
            {
                visible_only(sum("1-4", "c=1..4", "(1,c) = (2,c) + (7,c) + (10,c) + (11,c)")),
                visible_only(sum("5-8", "c=1..4", "(2,c) = (3,c) + (4,c) + (5,c)")),
                visible_only(sum("9-12", "c=1..4", "(7,c) = (8,c) + (9,c)")),
                listed_shown(sum("13-24", "r=1..12", "(r,1) = (r,2) + (r,3) + (r,4)")),
                cmp("25", "", "(1,5) >= (2,5)"),
                cmp("26", "", "(1,5) >= (7,5)"),
                cmp("27", "", "(1,5) >= (10,5)"),
                cmp("28", "", "(1,5) >= (11,5)"),
                cmp("29", "", "(2,5) >= (3,5)"),
                cmp("30", "", "(2,5) >= (4,5)"),
                cmp("31", "", "(2,5) >= (5,5)"),
                cmp("32-36", "c=1..5", "(2,c) >= (6,c)"),
                cmp("37-41", "c=1..5", "(2,c) >= (12,c)"),
                cmp("42", "", "(7,5) >= (8,5)"),
                cmp("43", "", "(7,5) >= (9,5)"),
                both_or_none("44-55", "r=1..12", "(r,1) & (r,5)", " численность обучающихся - количество учреждений "),
            },
            "pt1sv03.bmp"};
}

// Section 04: 18 rows × 13 columns (col_03–col_15), every cell shown. Row 1
// totals rows 2–18; within a row column 1 bounds columns 2–6, and columns
// 2, 6, 8, 9 and 10 bound the columns after them.
SectionDef section_04() {
    return {"pt1sv04", pt1_code, {"04"}, 18, 13, {},
            {
                visible_only(sum("1-13", "c=1..13", "(1,c) = (2..18,c)")),
                cmp("14-31", "r=1..18", "(r,1) >= (r,2)"),
                cmp("32-49", "r=1..18", "(r,1) >= (r,3)"),
                cmp("50-67", "r=1..18", "(r,1) >= (r,4)"),
                cmp("68-85", "r=1..18", "(r,1) >= (r,5)"),
                cmp("86-103", "r=1..18", "(r,1) >= (r,6)"),
                cmp("104-121", "r=1..18", "(r,2) >= (r,7)"),
                cmp("122-139", "r=1..18", "(r,6) >= (r,7)"),
                cmp("140-157", "r=1..18", "(r,8) >= (r,9)"),
                cmp("158-175", "r=1..18", "(r,8) >= (r,10)"),
                cmp("176-193", "r=1..18", "(r,9) >= (r,11)"),
                cmp("194-211", "r=1..18", "(r,10) >= (r,11)"),
            },
            "pt1sv04.bmp"};
}

// Section 05: 15 rows × 5 columns, every cell shown. Row 1 totals rows 2–15;
// column 1 totals columns 3–5 and bounds column 2.
SectionDef section_05() {
    return {"pt1sv05", pt1_code, {"05"}, 15, 5, {},
            {
                visible_only(sum("1-5", "c=1..5", "(1,c) = (2..15,c)")),
                listed_shown(sum("6-20", "r=1..15", "(r,1) = (r,3) + (r,4) + (r,5)")),
                cmp("21-35", "r=1..15", "(r,1) >= (r,2)"),
            },
            "pt1sv05.bmp"};
}

// Section 07: 18 rows × 7 columns. Row 7 shows columns 5 and 6 only, row 11
// all but column 2, rows 12–17 columns 1 and 5–7, row 18 column 1 alone.
// Row 1 totals rows 2 and 6 and bounds rows 7–17; column 1 totals columns 2–4.
// Checks 41–47 set row 11 against row 1, as checks 20–89 do rows 8 to 17.
SectionDef section_07() {
    return {"pt1sv07", pt1_code, {"07"}, 18, 7,
            {{7, 7, 1, 4}, {7, 7, 7, 7}, {11, 11, 2, 2}, {12, 17, 2, 4}, {18, 18, 2, 7}},
            {
                visible_only(sum("1-7", "c=1..7", "(1,c) = (2,c) + (6,c)")),
                listed_shown(sum("8-17", "r=1..6,8..11", "(r,1) = (r,2) + (r,3) + (r,4)")),
                cmp("18-19", "c=5,6", "(1,c) >= (7,c)"),
                cmp("20-26", "c=1..7", "(1,c) >= (8,c)"),
                cmp("27-33", "c=1..7", "(1,c) >= (9,c)"),
                cmp("34-40", "c=1..7", "(1,c) >= (10,c)"),
                cmp("41-47", "c=1..7", "(1,c) >= (11,c)"),
                cmp("48-54", "c=1..7", "(1,c) >= (12,c)"),
                cmp("55-61", "c=1..7", "(1,c) >= (13,c)"),
                cmp("62-68", "c=1..7", "(1,c) >= (14,c)"),
                cmp("69-75", "c=1..7", "(1,c) >= (15,c)"),
                cmp("76-82", "c=1..7", "(1,c) >= (16,c)"),
                cmp("83-89", "c=1..7", "(1,c) >= (17,c)"),
                cmp("90-96", "c=1..7", "(2,c) >= (3,c)"),
                cmp("97-103", "c=1..7", "(2,c) >= (4,c)"),
                cmp("104-110", "c=1..7", "(2,c) >= (5,c)"),
                cmp("111-127", "r=1..17", "(r,6) >= (r,7)"),
            },
            "pt1sv07.bmp"};
}

// Section 08: 10 rows × 5 columns. Row 1 shows every column, rows 2–8
// columns 1 and 4, rows 9–10 column 1. Row 2 totals rows 3, 4, 5 and 8.
SectionDef section_08() {
    return {"pt1sv08", pt1_code, {"08"}, 10, 5,
            {{2, 8, 2, 3}, {2, 8, 5, 5}, {9, 10, 2, 5}},
            {
                visible_only(sum("1-4", "c=1..4", "(2,c) = (3,c) + (4,c) + (5,c) + (8,c)")),
                cmp("5", "", "(1,1) = (2,1) + (1,2)"),
                cmp("6", "", "(1,4) = (2,4) + (1,5)"),
                cmp("7-10", "c=1..4", "(5,c) >= (6,c)"),
                cmp("11-14", "c=1..4", "(5,c) >= (7,c)"),
                cmp("15", "", "(1,2) >= (1,3)"),
                both_or_none("16", "", "(9,1) & (10,1)", " Количество учреждений / Количество учащихся "),
            },
            "pt1sv08.bmp"};
}

}  // namespace

std::vector<SectionDef> pt1_editors_3_8() {
    return {section_03(), section_04(), section_05(), section_07(), section_08()};
}

}  // namespace tesk
