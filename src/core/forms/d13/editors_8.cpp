// Д-13, section 8: the editor of 8.1 and the one editor of 8.2–8.5.
#include "forms/editors_list.h"

namespace tesk {

using namespace check;

namespace {

const std::vector<std::string> d13_codes{"d13   "};

// Section 8.1 (code 08): 19 rows × 29 columns. In rows 1–15 column 1 totals
// four column groups and bounds the others; rows 16–19 hold one figure each,
// in column 1, and stand apart from the rest of the grid. No formula names a
// closed cell, so every term is summed, listed and marked.
SectionDef section_8_1() {
    return {"d1308", d13_codes, {"08"}, 19, 29, {{16, 19, 2, 29}},
            {
                sum("1-29", "c=1..29", "(1,c) = (2,c) + (7,c) + (14,c) + (15,c)"),
                sum("30-58", "c=1..29", "(2,c) = (3..6,c)"),
                sum("59-87", "c=1..29", "(7,c) = (8..13,c)"),
                sum("88", "", "(16,1) = (18,1) + (19,1)"),
                sum("89-103", "r=1..15", "(r,1) = (r,5) + (r,6)"),
                sum("104-118", "r=1..15", "(r,1) = (r,8..11)"),
                sum("119-133", "r=1..15", "(r,1) = (r,20..24)"),
                sum("134-148", "r=1..15", "(r,1) = (r,25..27)"),
                sum("149-163", "r=1..15", "(r,1) >= (r,14) + (r,16) + (r,18) + (r,19)"),
                cmp("164", "", "(16,1) >= (17,1)"),
                cmp("165-179", "r=1..15", "(r,1) >= (r,4)"),
                cmp("180-194", "r=1..15", "(r,1) >= (r,7)"),
                cmp("195-209", "r=1..15", "(r,12) >= (r,13)"),
                cmp("210-224", "r=1..15", "(r,14) >= (r,15)"),
                cmp("225-239", "r=1..15", "(r,16) >= (r,17)"),
                cmp("240-254", "r=1..15", "(r,27) >= (r,28)"),
                cmp("255-269", "r=1..15", "(r,28) >= (r,29)"),
                sum("270", "", "(3,1) = (3,14) + (3,16)"),
                sum("271", "", "(5,1) = (5,14) + (5,16) + (5,18) + (5,19)"),
            },
            "d1308_1.bmp"};
}

// Sections 8.2–8.5 (codes 09–12): one grid of 8 rows × 29 columns and one
// table for the four; the section code keys only the messages. Row 1 totals
// rows 2, 3, 7 and 8, rows 4–6 are each at most row 3; column 1 totals four
// column groups and bounds the others.
SectionDef sections_8_2_to_8_5() {
    return {"d1309", d13_codes, {"09", "10", "11", "12"}, 8, 29, {},
            {
                sum("1-29", "c=1..29", "(1,c) = (2,c) + (3,c) + (7,c) + (8,c)"),
                sum("30-37", "r=1..8", "(r,1) = (r,5) + (r,6)"),
                sum("38-45", "r=1..8", "(r,1) = (r,8..11)"),
                sum("46-53", "r=1..8", "(r,1) = (r,20..24)"),
                sum("54-61", "r=1..8", "(r,1) = (r,25..27)"),
                sum("62-69", "r=1..8", "(r,1) >= (r,14) + (r,16) + (r,18) + (r,19)"),
                cmp("70-98", "c=1..29", "(3,c) >= (4,c)"),
                cmp("99-127", "c=1..29", "(3,c) >= (5,c)"),
                cmp("128-156", "c=1..29", "(3,c) >= (6,c)"),
                cmp("157-164", "r=1..8", "(r,1) >= (r,4)"),
                cmp("165-172", "r=1..8", "(r,1) >= (r,7)"),
                cmp("173-180", "r=1..8", "(r,12) >= (r,13)"),
                cmp("181-188", "r=1..8", "(r,14) >= (r,15)"),
                cmp("189-196", "r=1..8", "(r,16) >= (r,17)"),
                cmp("197-204", "r=1..8", "(r,27) >= (r,28)"),
                cmp("205-212", "r=1..8", "(r,28) >= (r,29)"),
            },
            "d1308_2.bmp"};
}

}  // namespace

std::vector<SectionDef> d13_editors_8() { return {section_8_1(), sections_8_2_to_8_5()}; }

}  // namespace tesk
