// 83-РИК, sections 1.2–1.11 and 2.2–2.11: five editors of 28 columns, each
// serving the sections of one printed layout, and their check formulas.
#include "forms/editors_list.h"
#include "forms/rik83/row_checks.h"

namespace tesk {

using namespace check;
using rik83::blocks;
using rik83::row_pairs;
using rik83::row_totals;

namespace {

const std::vector<std::string> rik83_code{"83rik "};

// Sections 1.2, 1.4, 2.2 and 2.4: 8 rows, every cell shown. Row 1 totals
// rows 2, 3, 6 and 8; row 7 is at most rows 3 + 6; row 3 is at least rows 4 and 5.
SectionDef sections_1_2() {
    return {"83rik02", rik83_code, {"02", "04", "13", "15"}, 8, 28, {},
            blocks({
                {
                    visible_only(sum("1-28", "c=1..28", "(1,c) = (2,c) + (3,c) + (6,c) + (8,c)")),
                    visible_only(sum("29-56", "c=1..28", "(7,c) <= (3,c) + (6,c)")),
                },
                row_totals(8, {"57-64", "65-72", "73-80", "81-88", "89-96"}),
                {
                    cmp("97-124", "c=1..28", "(3,c) >= (4,c)"),
                    cmp("125-152", "c=1..28", "(3,c) >= (5,c)"),
                },
                row_pairs(8, {"153-160", "161-168", "169-176", "177-184", "185-192", "193-200", "201-208"}),
            }),
            "83rik02.bmp"};
}

// Sections 1.3 and 2.3: 11 rows; rows 9–11 carry one figure each, in
// column 1, and row 9 totals rows 10 and 11. Otherwise as sections 1.2.
SectionDef sections_1_3() {
    return {"83rik03", rik83_code, {"03", "14"}, 11, 28, {{9, 11, 2, 28}},
            blocks({
                {
                    visible_only(sum("1-28", "c=1..28", "(1,c) = (2,c) + (3,c) + (6,c) + (8,c)")),
                    visible_only(sum("29-56", "c=1..28", "(7,c) <= (3,c) + (6,c)")),
                    visible_only(sum("57", "", "(9,1) = (10,1) + (11,1)")),
                },
                row_totals(8, {"58-65", "66-73", "74-81", "82-89", "90-97"}),
                {
                    cmp("98-125", "c=1..28", "(3,c) >= (4,c)"),
                    cmp("126-153", "c=1..28", "(3,c) >= (5,c)"),
                },
                row_pairs(8, {"154-161", "162-169", "170-177", "178-185", "186-193", "194-201", "202-209"}),
            }),
            "83rik03.bmp"};
}

// Sections 1.5, 1.6, 1.8, 2.5, 2.6 and 2.8: 6 rows, every cell shown. Row 1
// totals rows 2, 3, 5 and 6; row 3 is at least row 4.
SectionDef sections_1_5() {
    return {"83rik05", rik83_code, {"05", "06", "08", "16", "17", "19"}, 6, 28, {},
            blocks({
                {
                    visible_only(sum("1-28", "c=1..28", "(1,c) = (2,c) + (3,c) + (5,c) + (6,c)")),
                },
                row_totals(6, {"29-34", "35-40", "41-46", "47-52", "53-58"}),
                {
                    cmp("59-86", "c=1..28", "(3,c) >= (4,c)"),
                },
                row_pairs(6, {"87-92", "93-98", "99-104", "105-110", "111-116", "117-122", "123-128"}),
            }),
            "83rik05.bmp"};
}

// Sections 1.7 and 2.7: 10 rows; rows 8–10 carry one figure each, in column
// 1, and row 8 totals rows 9 and 10. Row 1 totals rows 2, 3, 5 and 7; row 6
// is at most rows 3 + 5; row 3 is at least row 4.
SectionDef sections_1_7() {
    return {"83rik07", rik83_code, {"07", "18"}, 10, 28, {{8, 10, 2, 28}},
            blocks({
                {
                    visible_only(sum("1-28", "c=1..28", "(1,c) = (2,c) + (3,c) + (5,c) + (7,c)")),
                    visible_only(sum("29-56", "c=1..28", "(6,c) <= (3,c) + (5,c)")),
                    visible_only(sum("57", "", "(8,1) = (9,1) + (10,1)")),
                },
                row_totals(7, {"58-64", "65-71", "72-78", "79-85", "86-92"}),
                {
                    cmp("93-120", "c=1..28", "(3,c) >= (4,c)"),
                },
                row_pairs(7, {"121-127", "128-134", "135-141", "142-148", "149-155", "156-162", "163-169"}),
            }),
            "83rik07.bmp"};
}

// Sections 1.9–1.11 and 2.9–2.11: 9 rows; rows 7–9 carry one figure each,
// in column 1, and row 7 totals rows 8 and 9. Row 1 totals rows 2, 3, 5 and
// 6; row 3 is at least row 4.
SectionDef sections_1_9() {
    return {"83rik09", rik83_code, {"09", "10", "11", "20", "21", "22"}, 9, 28, {{7, 9, 2, 28}},
            blocks({
                {
                    visible_only(sum("1-28", "c=1..28", "(1,c) = (2,c) + (3,c) + (5,c) + (6,c)")),
                    visible_only(sum("29", "", "(7,1) = (8,1) + (9,1)")),
                },
                row_totals(6, {"30-35", "36-41", "42-47", "48-53", "54-59"}),
                {
                    cmp("60-87", "c=1..28", "(3,c) >= (4,c)"),
                },
                row_pairs(6, {"88-93", "94-99", "100-105", "106-111", "112-117", "118-123", "124-129"}),
            }),
            "83rik09.bmp"};
}

}  // namespace

std::vector<SectionDef> rik83_editors_1_2_to_2_11() {
    return {sections_1_2(), sections_1_3(), sections_1_5(), sections_1_7(), sections_1_9()};
}

}  // namespace tesk
