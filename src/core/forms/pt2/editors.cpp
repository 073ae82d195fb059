// Vocational form 2, sections 01 to 06: grids, closed cells and check formulas.
#include "forms/editors_list.h"

namespace tesk {

using namespace check;

namespace {

const std::vector<std::string> pt2_code{"pt2sv "};
const std::string plots_area = " участков - их площадь кв. м. ";

// Section 01: 6 × 6, land plots (column 1) and their area (column 2). Row 1
// totals rows 2–6, column 2 totals columns 3–6; the first place must report both.
SectionDef section_01() {
    return {"pt2sv01", pt2_code, {"01"}, 6, 6, {},
            {
                visible_only(sum("1-6", "c=1..6", "(1,c) = (2..6,c)")),
                listed_shown(sum("7-12", "r=1..6", "(r,2) = (r,3..6)")),
                both_or_none("13-18", "r=1..6", "(r,1) & (r,2)", plots_area),
                only_in_places(required("19", "", "(1,1)", " - Не указано кол-во земельных участков"), {"1"}),
                only_in_places(required("20", "", "(1,2)", " - Не указана площадь земельных участков"), {"1"}),
            },
            "pt2sv01.bmp"};
}

// Section 02: 5 × 13; row 3 takes no figure in columns 1, 11, 12 and 13. Row 1
// totals rows 2, 4 and 5; column 2 totals columns 3–6 and again columns 7–11;
// column 11 is at least columns 12 + 13. Row 3 has no plots pair: number 44 is counted only.
SectionDef section_02() {
    return {"pt2sv02", pt2_code, {"02"}, 5, 13, {{3, 3, 1, 1}, {3, 3, 11, 13}},
            {
                visible_only(sum("1-13", "c=1..13", "(1,c) = (2,c) + (4,c) + (5,c)")),
                listed_shown(sum("14-18", "r=1..5", "(r,2) = (r,3..6)")),
                listed_shown(sum("19-23", "r=1..5", "(r,2) = (r,7..11)")),
                listed_shown(sum("24-28", "r=1..5", "(r,11) >= (r,12) + (r,13)")),
                cmp("29-41", "c=1..13", "(2,c) >= (3,c)"),
                both_or_none("42-43", "r=1..2", "(r,1) & (r,2)", plots_area),
                unused("44"),
                both_or_none("45-46", "r=4..5", "(r,1) & (r,2)", plots_area),
            },
            "pt2sv02.bmp"};
}

// Section 03: 36 × 2, every cell shown; column 2 never exceeds column 1.
SectionDef section_03() {
    return {"pt2sv03", pt2_code, {"03"}, 36, 2, {},
            {
                cmp("1-2", "c=1..2", "(2,c) >= (3,c)"),
                cmp("3-4", "c=1..2", "(7,c) >= (8,c)"),
                cmp("5-6", "c=1..2", "(32,c) >= (31,c)"),
                cmp("7-8", "c=1..2", "(34,c) >= (33,c)"),
                cmp("9-44", "r=1..36", "(r,1) >= (r,2)"),
                both_or_none("45-46", "c=1..2", "(1,c) & (2,c)", " общежитий  в них мест "),
                both_or_none("47-48", "c=1..2", "(5,c) & (6,c)", " буфетов/столовых  в них мест "),
                both_or_none("49-50", "c=1..2", "(10,c) & (11,c)", " библиотек  в них книг "),
                both_or_none("51-52", "c=1..2", "(31,c) & (32,c)", " учреждений требующих кап. рем.  в них зданий "),
                both_or_none("53-54", "c=1..2", "(33,c) & (34,c)", " учреждений в аварийном состянии  в них зданий "),
            },
            "pt2sv03.bmp"};
}

// Section 04: 17 × 3, computers and the institutions that have them; columns
// 2 and 3 are closed in rows 1, 2, 5 and 9–16.
SectionDef section_04() {
    return {"pt2sv04", pt2_code, {"04"}, 17, 3, {{1, 2, 2, 3}, {5, 5, 2, 3}, {9, 16, 2, 3}},
            {
                cmp("1-3", "c=1..3", "(3,c) >= (4,c)"),
                cmp("4-6", "c=1..3", "(3,c) >= (6,c)"),
                cmp("7-9", "c=1..3", "(3,c) >= (7,c)"),
                cmp("10-12", "c=1..3", "(3,c) >= (8,c)"),
                cmp("13-15", "c=1..3", "(3,c) >= (17,c)"),
                cmp("16", "", "(10,1) >= (11,1)"),
                cmp("17", "", "(10,1) >= (12,1)"),
                cmp("18", "", "(13,1) >= (16,1)"),
                cmp("19-33", "r=3..17", "(r,1) >= (r,2)"),
                cmp("34-48", "r=3..17", "(r,2) >= (r,3)"),
                both_or_none("49", "", "(6,1) & (11,1)", " ЭВМ в составе LAN / Число учр-ний имеющих ЭВМ в составе LAN "),
                both_or_none("50", "", "(3,1) & (10,1)",
                             " Число персональных ЭВМ / Число учр-ний имеющих персональные ЭВМ "),
                both_or_none("51", "", "(8,1) & (12,1)",
                             " Число персональных ЭВМ подключённых к Internet / Число учр-ний имеющих персональные "
                             "ЭВМ подключённые к Internet "),
            },
            "pt2sv04.bmp"};
}

// Section 05: one column of 11 rows. Row 1 totals rows 2 and 6, row 2 rows
// 3–5, row 6 rows 7–10; row 11 never exceeds row 6.
SectionDef section_05() {
    return {"pt2sv05", pt2_code, {"05"}, 11, 1, {},
            {
                visible_only(sum("1", "c=1", "(1,c) = (2,c) + (6,c)")),
                visible_only(sum("2", "c=1", "(2,c) = (3..5,c)")),
                visible_only(sum("3", "c=1", "(6,c) = (7..10,c)")),
                cmp("4", "c=1", "(6,c) >= (11,c)"),
            },
            "pt2sv05.bmp"};
}

// Section 06: 26 × 2; column 2 is closed in rows 23–26. Row 1 totals rows 2,
// 6, 13 and 17; rows 2, 6, 13 and 18 total the rows below them.
SectionDef section_06() {
    return {"pt2sv06", pt2_code, {"06"}, 26, 2, {{23, 26, 2, 2}},
            {
                visible_only(sum("1-2", "c=1..2", "(1,c) = (2,c) + (6,c) + (13,c) + (17,c)")),
                visible_only(sum("3-4", "c=1..2", "(2,c) = (3..5,c)")),
                visible_only(sum("5-6", "c=1..2", "(6,c) = (7..12,c)")),
                visible_only(sum("7-8", "c=1..2", "(13,c) = (14..16,c)")),
                visible_only(sum("9-10", "c=1..2", "(18,c) = (19..22,c)")),
                cmp("11", "", "(2,1) >= (26,1)"),
            },
            "pt2sv06.bmp"};
}

}  // namespace

std::vector<SectionDef> pt2_editors() {
    return {section_01(), section_02(), section_03(), section_04(), section_05(), section_06()};
}

}  // namespace tesk
