// СВ-1: the form-level formulas.
#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

// Sections 07 and 10 are not read. Number 4 is taken by no formula.
std::vector<FormLevelDef> sv1_form_level() {
    // Numbers 1, 2 and 8 overlap: the chain 8 repeats the equality of s01 r18 c04 and s03 r8 c08,
    // so a difference between these two cells breaks both 2 and 8.
    FormLevelDef d;
    d.forms = {"sv_1  "};
    d.width = 250;
    // Each section named in the formulas below stands in this list; keep the two in step when a
    // formula changes.
    for (int s : {1, 2, 3, 4, 5, 6, 8, 9, 11, 12}) d.reads.push_back({s, ""});
    d.table = {
        cmp("1", "", "s01 r18 c04 = s02 r1 c03 + s02 r2 c03 + s02 r3 c03"),
        cmp("2", "", "s03 r8 c08 = s01 r18 c04"),
        cmp("3", "", "s01 r5 c04 <= s03 r8 c07"),
        unused("4"),
        cmp("5", "", "s06 r3 c03 = s04 r4 c03 + s04 r5 c03"),
        cmp("6", "", "s06 r2 c03 = s03 r7 c08"),
        cmp("7", "", "s01 r14 c03 = s09 r1 c03 + s09 r2 c03 + s09 r3 c03 + s09 r4 c03"),
        block(Kind::Chain, "8", "", "s01 r18 c04 = s03 r8 c08 = s05 r1 c03 = s06 r1 c03"),
        cmp("9", "", "s01 r14 c03 = s08 r1 c03"),
        cmp("10", "", "s12 r1 c03 = s11 r1 c12"),
        cmp("11", "", "s12 r2 c03 = s11 r1 c13"),
        cmp("12", "", "s12 r3 c03 = s11 r1 c14"),
    };
    return {d};
}

}  // namespace tesk
