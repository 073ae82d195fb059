// Д-8: section 06 (17 rows × 3 columns) and the check formulas of sections 02 to 05, which the plain grid windows edit.
#include "forms/editors_list.h"

namespace tesk {

using namespace check;

namespace {

// Section 06: in columns 2 and 3 row 1 is the total of row 2 and rows 7–16,
// row 2 the total of rows 3–6; column 1 and row 17 are in no formula.
SectionDef section_06() {
    return {"d806", {"d8    "}, {"06"}, 17, 3, {},
            {
                sum("1-2", "c=2..3", "(1,c) = (2,c) + (7..16,c)"),
                sum("3-4", "c=2..3", "(2,c) = (3..6,c)"),
            },
            "d806.BMP"};
}

// Sections 02 to 05: 11 rows of study profiles by 9 figures (col_03 … col_11,
// grid columns 1 … 9): the institutions, their classes (groups) in grades
// 1–4, 5–9, 10–11 (12) and in all, and the pupils in them likewise. The
// window of each section is a plain grid (its rows named from the directory);
// this editor carries their formulas, and the section chooser's rule names it.
SectionDef sections_02_05() {
    SectionDef d{"d802", {"d8    "}, {"02", "03", "04", "05"}, 11, 9, {},
                 {
                     // Classes and pupils (col_04 … col_11): row 1 is row 2 and rows 8 to 11.
                     spaced(sum("1-8", "c=2..9", "(1,c) = (2,c) + (8,c) + (9,c) + (10,c) + (11,c)")),
                     // Every figure (col_03 … col_11): row 2 is at least rows 3 to 7.
                     spaced(sum("9-17", "c=1..9", "(2,c) >= (3..7,c)")),
                     // Each row: col_07 = col_04 + col_05 + col_06, col_11 = col_08 + col_09 + col_10.
                     sum("18-28", "r=1..11", "(r,5) = (r,2) + (r,3) + (r,4)"),
                     sum("29-39", "r=1..11", "(r,9) = (r,6) + (r,7) + (r,8)"),
                 },
                 ""};
    d.grid_windows = {{"02", "ed_8_2"}, {"03", "ed_8_3"}, {"04", "ed_8_4"}, {"05", "ed_8_5"}};
    return d;
}

}  // namespace

std::vector<SectionDef> d8_editors() { return {section_06(), sections_02_05()}; }

}  // namespace tesk
