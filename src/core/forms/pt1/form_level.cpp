// Vocational form 1: the form-level formulas that tie sections 01 to 09 of a document together.
#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

// One definition ties the nine sections together; within it the checks are numbered 1 to 43
// without a gap, so a range must span as many numbers as its loop has tuples.
std::vector<FormLevelDef> pt1_form_level() {
    FormLevelDef d;
    d.forms = {"pt1sv "};
    d.width = 250;
    // Lists sections 1 to 9, each of which some formula below names.
    d.reads = {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}};
    // Each tuple gives one check: number 2 takes (5,6) and reads s01 r09 c17 >= s09 r03 c05 + s09
    // r03 c06. Columns go by their printed numbers, not by grid position: section 04 has thirteen
    // columns, 03 to 15, so its c03 is column 1 in that section's own checks. Checks 38-40 shift
    // by one column, s03 c04 against s05 c05, because c04 of section 05 is no part of its row
    // total.
    d.table = {
        cmp("1-3", "(x,y) = (3,4),(5,6),(7,8)", "s01 r09 c17 >= s09 r03 cx + s09 r03 cy"),
        cmp("4-6", "(x,y) = (3,4),(5,6),(7,8)", "s01 r10 c17 >= s09 r04 cx + s09 r04 cy"),
        cmp("7", "", "s01 r02 c17 = s04 r01 c03"),
        cmp("8", "", "s01 r02 c18 = s04 r01 c04"),
        cmp("9", "", "s01 r02 c17 - s01 r08 c17 = s04 r01 c08"),
        cmp("10", "", "s01 r02 c18 - s01 r08 c18 = s04 r01 c09"),
        cmp("11", "", "s01 r09 c17 + s02 r16 c06 = s04 r01 c14"),
        cmp("12", "", "s01 r10 c17 + s02 r17 c06 = s04 r01 c15"),
        cmp("13", "", "s01 r02 c05 = s06 r01 c03 + s06 r01 c07"),
        cmp("14", "", "s01 r02 c06 = s07 r01 c03 + s07 r01 c07"),
        cmp("15", "", "s01 r08 c05 = s06 r01 c07"),
        cmp("16", "", "s01 r08 c06 = s07 r01 c07"),
        cmp("17", "", "s01 r02 c06 - s01 r08 c06 = s08 r01 c03"),
        cmp("18", "", "s01 r10 c06 + s02 r17 c05 >= s08 r10 c03"),
        cmp("19-21", "(x,y) = (9,10),(11,12),(13,14)", "s02 r01 c06 >= s09 r02 cx + s09 r02 cy"),
        cmp("22-24", "(x,y) = (9,10),(11,12),(13,14)", "s02 r16 c06 >= s09 r03 cx + s09 r03 cy"),
        cmp("25-27", "(x,y) = (9,10),(11,12),(13,14)", "s02 r17 c06 >= s09 r04 cx + s09 r04 cy"),
        cmp("28", "", "s02 r01 c06 = s04 r01 c10"),
        cmp("29", "", "s02 r01 c07 = s04 r01 c11"),
        cmp("30", "", "s02 r01 c06 - s02 r05 c06 = s04 r01 c12"),
        cmp("31", "", "s02 r01 c07 - s02 r05 c07 = s04 r01 c13"),
        cmp("32", "", "s02 r01 c04 - s02 r05 c04 = s06 r01 c09"),
        cmp("33", "", "s02 r01 c05 - s02 r05 c05 = s07 r01 c09"),
        cmp("34", "", "s02 r01 c05 - s02 r05 c05 = s08 r01 c06"),
        cmp("35", "", "s02 r01 c04 = s06 r01 c08"),
        cmp("36", "", "s02 r01 c05 = s07 r01 c08"),
        cmp("37", "", "s03 r01 c03 = s05 r01 c03"),
        cmp("38-40", "(x,y) = (4,5),(5,6),(6,7)", "s03 r01 cx = s05 r01 cy"),
        cmp("41-43", "(z,x,y) = (5,3,4),(6,5,6),(7,7,8)", "s04 r01 cz = s09 r02 cx + s09 r02 cy"),
    };
    return {d};
}

}  // namespace tesk
