// Д-3: the form-level formulas that tie the sections together.
#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

namespace {

// Positions 1–25 of sections 01 and 02 (rows 13 and 17 of section 01 and
// rows 13, 14, 18, 20 and 23 of section 02 left out): the row p of section 01
// and the row q of section 02 at each position, in order.
std::string positions(int count) {
    static const int p[25] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    static const int q[25] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 19, 21, 22, 24, 25, 26, 27, 28, 29, 30};
    std::string loop = "(p,q) = ";
    for (int i = 0; i < count; ++i)
        loop += (i ? ",(" : "(") + std::to_string(p[i]) + "," + std::to_string(q[i]) + ")";
    return loop;
}

}  // namespace

// Formula 1 reads the document of the current place; formulas 2–334 read
// the place-"1" document of the same district and year (s101 … s104).
std::vector<FormLevelDef> d3_form_level() {
    FormLevelDef d;
    d.forms = {"d3    "};
    d.width = 250;
    d.reads = {{2, ""}, {3, ""}};
    for (int s : {1, 2, 3, 4}) d.reads.push_back({s, "1", 100 + s});
    const std::string institutions = " учреждений / учащихся ";
    d.table = {
        cmp("1", "", "s02 r23 c05 = s03 r2 c05 + s03 r3 c05 + s03 r11 c05 + s03 r12 c05"),
        both_or_none("2-76", positions(25) + "; (x,y) = (3,6),(4,7),(5,8)", "s101 rp cx + s101 rp cy & s102 rq cx",
                     institutions),
        both_or_none("77-130", positions(18) + "; y=6..8", "s101 rp cy & s102 rq cy", institutions),
        cmp("131-232", "i=1..17; j=3..8", "s102 ri cj >= s103 ri cj"),
        cmp("233-334", "i=1..17; j=3..8", "s102 ri cj >= s104 ri cj"),
    };
    return {d};
}

}  // namespace tesk
