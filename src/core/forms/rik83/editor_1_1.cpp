// 83-РИК, sections 1.1 and 2.1 (codes 01 and 12): one grid of 46 × 28 cells
// and its 684 check formulas.
#include "forms/editors_list.h"
#include "forms/rik83/row_checks.h"

namespace tesk {

using namespace check;
using rik83::blocks;
using rik83::row_pairs;
using rik83::row_totals;

namespace {

// Rows 1–40 carry a figure in every column; rows 41–46 one each, in column 1.
// Row 1 totals rows 2, 7, 38 and 40; row 2 rows 3–6; row 7 rows 8 and 29–35;
// row 8 rows 9–28; row 41 rows 43 and 44; rows 45 and 46 are bound by rows 8
// and 2. Along a row column 1 is the total of the same column groups as in
// every section of the form.
SectionDef sections_1_1_and_2_1() {
    SectionDef d{"83rik01", {"83rik "}, {"01", "12"}, 46, 28, {{41, 46, 2, 28}},
                 blocks({
                     {
                         visible_only(sum("1-28", "c=1..28", "(1,c) = (2,c) + (7,c) + (38,c) + (40,c)")),
                         visible_only(sum("29-56", "c=1..28", "(2,c) = (3..6,c)")),
                         visible_only(sum("57-84", "c=1..28", "(7,c) = (8,c) + (29..35,c)")),
                         visible_only(sum("85-112", "c=1..28", "(8,c) = (9..28,c)")),
                         visible_only(sum("113-140", "c=1..28", "(39,c) <= (7,c) + (38,c)")),
                         visible_only(sum("141", "", "(41,1) = (43,1) + (44,1)")),
                     },
                     row_totals(40, {"142-181", "182-221", "222-261", "262-301", "302-341"}),
                     {
                         cmp("342-369", "c=1..28", "(7,c) >= (36,c)"),
                         cmp("370-397", "c=1..28", "(7,c) >= (37,c)"),
                         cmp("398", "", "(41,1) >= (42,1)"),
                     },
                     row_pairs(40, {"399-438", "439-478", "479-518", "519-558", "559-598", "599-638", "639-678"}),
                     {
                         listed_shown(sum("679", "", "(3,1) = (3,13) + (3,15)")),
                         listed_shown(sum("680", "", "(5,1) = (5,13) + (5,15) + (5,17) + (5,18)")),
                         cmp("681", "", "(8,1) >= (45,1)"),
                         cmp("682", "", "(2,1) >= (46,1)"),
                         cmp("683", "", "(45,1) <= (8,24) + (8,25)"),
                         cmp("684", "", "(45,1) >= (8,24)"),
                     },
                 }),
                 "83rik01.bmp"};
    // One page: the command bar stands on it and there is no result grid, so
    // the protocol is seen only through the command bar.
    d.result_page = false;
    d.header_picture = "83rik01_1.bmp";
    return d;
}

}  // namespace

std::vector<SectionDef> rik83_editor_1_1() { return {sections_1_1_and_2_1()}; }

}  // namespace tesk
