// Д-13, sections 1 to 7: grids and check formulas.
#include "forms/editors_list.h"

namespace tesk {

using namespace check;

namespace {

const std::vector<std::string> d13_codes{"d13   "};

// The rows of sections 1, 3, 4, 5 and 7: row 1 totals rows 2, 6, 7 and 8,
// row 2 totals rows 3, 4 and 5; row 9 is in neither total.
Block row_1_total(const std::string& numbers, const std::string& loop) {
    return sum(numbers, loop, "(1,c) = (2,c) + (6,c) + (7,c) + (8,c)");
}
Block row_2_total(const std::string& numbers, const std::string& loop) {
    return sum(numbers, loop, "(2,c) = (3,c) + (4,c) + (5,c)");
}

// Section 1 (code 01): 9 rows × 27 columns. Eight column triples are a total
// and its two parts; columns 13, 26 and 27 stand alone. The triples 14–25 and
// columns 26–27 are bound by the triple 1–3, the triples 7–12 and column 13
// by the triple 4–6.
SectionDef section_1() {
    return {"d1301", d13_codes, {"01"}, 9, 27, {},
            {
                row_1_total("1-27", "c=1..27"),
                row_2_total("28-54", "c=1..27"),
                sum("55-63", "r=1..9", "(r,1) = (r,2) + (r,3)"),
                sum("64-72", "r=1..9", "(r,4) = (r,5) + (r,6)"),
                sum("73-81", "r=1..9", "(r,7) = (r,8) + (r,9)"),
                sum("82-90", "r=1..9", "(r,10) = (r,11) + (r,12)"),
                sum("91-99", "r=1..9", "(r,14) = (r,15) + (r,16)"),
                sum("100-108", "r=1..9", "(r,17) = (r,18) + (r,19)"),
                sum("109-117", "r=1..9", "(r,20) = (r,21) + (r,22)"),
                sum("118-126", "r=1..9", "(r,23) = (r,24) + (r,25)"),
                cmp("127-135", "r=1..9", "(r,1) >= (r,14)"),
                cmp("136-144", "r=1..9", "(r,1) >= (r,17)"),
                cmp("145-153", "r=1..9", "(r,1) >= (r,20)"),
                cmp("154-162", "r=1..9", "(r,1) >= (r,23)"),
                cmp("163-171", "r=1..9", "(r,1) >= (r,26)"),
                cmp("172-180", "r=1..9", "(r,1) >= (r,27)"),
                cmp("181-189", "r=1..9", "(r,2) >= (r,15)"),
                cmp("190-198", "r=1..9", "(r,2) >= (r,18)"),
                cmp("199-207", "r=1..9", "(r,2) >= (r,21)"),
                cmp("208-216", "r=1..9", "(r,2) >= (r,24)"),
                cmp("217-225", "r=1..9", "(r,3) >= (r,16)"),
                cmp("226-234", "r=1..9", "(r,3) >= (r,19)"),
                cmp("235-243", "r=1..9", "(r,3) >= (r,22)"),
                cmp("244-252", "r=1..9", "(r,3) >= (r,25)"),
                cmp("253-261", "r=1..9", "(r,4) >= (r,7)"),
                cmp("262-270", "r=1..9", "(r,4) >= (r,10)"),
                cmp("271-279", "r=1..9", "(r,4) >= (r,13)"),
                cmp("280-288", "r=1..9", "(r,5) >= (r,8)"),
                cmp("289-297", "r=1..9", "(r,5) >= (r,11)"),
                cmp("298-306", "r=1..9", "(r,6) >= (r,9)"),
                cmp("307-315", "r=1..9", "(r,6) >= (r,12)"),
            },
            "d1301.bmp"};
}

// Section 2 (code 02): 12 rows × 7 columns. Rows 1, 5 and 9 total the three
// rows below each; column 6 totals columns 1–5, column 7 stands outside it.
SectionDef section_2() {
    return {"d1302", d13_codes, {"02"}, 12, 7, {},
            {
                sum("1-7", "c=1..7", "(1,c) = (2..4,c)"),
                sum("8-14", "c=1..7", "(5,c) = (6..8,c)"),
                sum("15-21", "c=1..7", "(9,c) = (10..12,c)"),
                sum("22-33", "r=1..12", "(r,6) = (r,1..5)"),
            },
            "d1302.bmp"};
}

// Section 3 (code 03): 9 rows × 11 columns. Column 5 totals columns 6 and 7
// and heads the chain 5 >= 8 >= 9 >= 10 >= 11; columns 1–4 are in no row formula.
SectionDef section_3() {
    return {"d1303", d13_codes, {"03"}, 9, 11, {},
            {
                row_1_total("1-11", "c=1..11"),
                row_2_total("12-22", "c=1..11"),
                sum("23-31", "r=1..9", "(r,5) = (r,6) + (r,7)"),
                cmp("32-40", "r=1..9", "(r,5) >= (r,8)"),
                cmp("41-49", "r=1..9", "(r,8) >= (r,9)"),
                cmp("50-58", "r=1..9", "(r,9) >= (r,10)"),
                cmp("59-67", "r=1..9", "(r,10) >= (r,11)"),
            },
            "d1303.bmp"};
}

// Section 4 (code 04): 9 rows × 14 columns. Column 3 totals columns 4–10 and
// 12–14; column 11 is no term of it and may not exceed column 10.
SectionDef section_4() {
    return {"d1304", d13_codes, {"04"}, 9, 14, {},
            {
                row_1_total("1-14", "c=1..14"),
                row_2_total("15-28", "c=1..14"),
                sum("29-37", "r=1..9", "(r,3) = (r,4..10) + (r,12..14)"),
                cmp("38-46", "r=1..9", "(r,10) >= (r,11)"),
            },
            "d1304.bmp"};
}

// Section 5 (code 05): 9 rows × 14 columns. Within a row columns 9 and 10
// are each at most column 8 and column 14 at most column 13. Every cell is
// shown, so the sums of shown terms are the plain sums.
SectionDef section_5() {
    return {"d1305", d13_codes, {"05"}, 9, 14, {},
            {
                row_1_total("1-14", "c=1..14"),
                row_2_total("15-28", "c=1..14"),
                cmp("29-37", "r=1..9", "(r,8) >= (r,9)"),
                cmp("38-46", "r=1..9", "(r,8) >= (r,10)"),
                cmp("47-55", "r=1..9", "(r,13) >= (r,14)"),
            },
            "d1305.bmp"};
}

// Section 6 (code 06): 2 rows × 4 columns, institutions over children; a
// column has both or neither.
SectionDef section_6() {
    return {"d1306", d13_codes, {"06"}, 2, 4, {},
            {both_or_none("1-4", "c=1..4", "(1,c) & (2,c)", " Учреждений / Детей ")},
            "d1306.bmp"};
}

// Section 7 (code 07): 9 rows × 5 columns; column 5 totals columns 1–4.
SectionDef section_7() {
    return {"d1307", d13_codes, {"07"}, 9, 5, {},
            {
                row_1_total("1-5", "c=1..5"),
                row_2_total("6-10", "c=1..5"),
                sum("11-19", "r=1..9", "(r,5) = (r,1..4)"),
            },
            "d1307.bmp"};
}

}  // namespace

std::vector<SectionDef> d13_editors_1_7() {
    return {section_1(), section_2(), section_3(), section_4(), section_5(), section_6(), section_7()};
}

}  // namespace tesk
