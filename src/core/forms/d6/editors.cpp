// Д-6, sections 01 to 04: grids, closed cells and check formulas.
#include "forms/d6/class_limits.h"
#include "forms/editors_list.h"

namespace tesk {

using namespace check;

namespace {

const std::vector<std::string> d6_codes{"d6    "};

// Section 01: 9 rows × 12 columns. Row 6 totals rows 1–5; columns 4, 8 and
// 12 total the three before them, 9–11 are columns 1 + 5, 2 + 6, 3 + 7 and
// 12 is also 4 + 8. Rows 7–9 hold one figure each, in column 1.
SectionDef section_01() {
    return {"d601", d6_codes, {"01"}, 9, 12, {{7, 9, 2, 12}},
            {
                sum("1-12", "c=1..12", "(6,c) = (1..5,c)"),
                sum("13-18", "r=1..6", "(r,4) = (r,1) + (r,2) + (r,3)"),
                sum("19-24", "r=1..6", "(r,8) = (r,5) + (r,6) + (r,7)"),
                sum("25-30", "r=1..6", "(r,12) = (r,9) + (r,10) + (r,11)"),
                sum("31-36", "r=1..6", "(r,9) = (r,1) + (r,5)"),
                sum("37-42", "r=1..6", "(r,10) = (r,2) + (r,6)"),
                sum("43-48", "r=1..6", "(r,11) = (r,3) + (r,7)"),
                sum("49-54", "r=1..6", "(r,12) = (r,4) + (r,8)"),
                cmp("55", "", "(6,12) >= (7,1)"),
                cmp("56", "", "(6,12) >= (8,1)"),
                cmp("57", "", "(6,12) >= (9,1)"),
            },
            "d601.BMP"};
}

// Section 02: 15 rows × 6 columns. Row 13 totals the size classes of rows
// 1–12; columns 3 and 6 are town + countryside of two groups of schools.
// Rows 14 and 15 hold one figure each, in column 1, read by no formula.
SectionDef section_02() {
    return {"d602", d6_codes, {"02"}, 15, 6, {{14, 15, 2, 6}},
            {
                sum("1-6", "c=1..6", "(13,c) = (1..12,c)"),
                sum("7-19", "r=1..13", "(r,3) = (r,1) + (r,2)"),
                sum("20-32", "r=1..13", "(r,6) = (r,4) + (r,5)"),
            },
            "d602.bmp"};
}

// Section 03: 7 rows × 31 columns, the schools of the three size-class
// groups (columns 1–12, 13–20, 21–31, each a total and its classes). Row 3
// is town + countryside; rows 4–7 hold one figure each, in column 1.
// No formula reads a closed cell, so the sums of shown terms are the plain sums.
SectionDef section_03() {
    return {"d603", d6_codes, {"03"}, 7, 31, {{4, 7, 2, 31}},
            {
                sum("1-31", "c=1..31", "(3,c) = (1,c) + (2,c)"),
                sum("32-34", "r=1..3", "(r,1) = (r,2..12)"),
                sum("35-37", "r=1..3", "(r,13) = (r,14..20)"),
                sum("38-40", "r=1..3", "(r,21) = (r,22..31)"),
                sum("41", "", "(4,1) <= (3,1) + (3,13) + (3,21)"),
                cmp("42", "", "(4,1) >= (7,1)"),
                sum("43", "", "(7,1) = (5,1) + (6,1)"),
            },
            "d603.bmp"};
}

// Section 04: 3 rows × 31 columns, the pupils of the schools of section 03
// in the same cells. Row 3 is written as row 2 + row 1. After the numbered
// formulas every size class is checked against the lower limit of its class.
SectionDef section_04() {
    return {"d604", d6_codes, {"04"}, 3, 31, {},
            {
                sum("1-31", "c=1..31", "(3,c) = (2,c) + (1,c)"),
                sum("32-34", "r=1..3", "(r,1) = (r,2..12)"),
                sum("35-37", "r=1..3", "(r,13) = (r,14..20)"),
                sum("38-40", "r=1..3", "(r,21) = (r,22..31)"),
                // Unnumbered: every size class but the first of each group, row by row.
                lower_limits("r=1..3; c=3..12,15..20,23..31", "(r,c)", apredel_lower(), "Форма № Д-6 Раздел 04"),
            },
            "d604.bmp"};
}

}  // namespace

std::vector<SectionDef> d6_editors() { return {section_01(), section_02(), section_03(), section_04()}; }

}  // namespace tesk
