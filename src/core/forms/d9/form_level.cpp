// Д-9: the form-level formulas that tie the sections together.
#include <algorithm>

#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

// Section 07 is not read. Formulas 19–39 set each listed figure X(k) of
// section 02 against the row sum of row k of section 03, which takes every
// figure column of the section but its last (c03 … c15 of its 14).
std::vector<FormLevelDef> d9_form_level() {
    FormLevelDef d;
    d.forms = {"d9    "};
    d.width = 250;
    for (int s : {1, 2, 3, 4, 5, 6, 8}) d.reads.push_back({s, ""});
    // At most the 13 figures c03 … c15 that a row of section 03 gives.
    const int summed = std::min(directory_columns("d9    ", 3) - 1, 13);
    const std::string row_sum = "s03:(k,1.." + std::to_string(summed) + ")";
    // k, then the row and the field of X(k).
    const std::string x_of_k =
        "(k,a,x) = (1,1,3),(2,2,3),(3,3,3),(4,4,3),(5,5,3),(6,6,3),(7,7,3),(8,8,3),(9,9,3),(10,10,3),(11,1,4),"
        "(12,13,3),(13,14,3),(14,15,3),(15,15,4),(16,17,3),(17,17,4),(18,19,3),(19,20,3),(20,21,3),(21,21,4)";
    d.table = {
        cmp("1", "", "s04 r1 c19 = s06 r1 c03"),
        cmp("2", "", "s04 r1 c04 = s06 r2 c03"),
        cmp("3", "", "s01 r1 c05 + s01 r11 c05 >= s08 r4 c05"),
        cmp("4", "", "s01 r1 c06 + s01 r11 c06 >= s08 r4 c04"),
        cmp("5", "", "s01 r14 c05 >= s08 r4 c08"),
        cmp("6", "", "s01 r14 c06 >= s08 r4 c07"),
        cmp("7", "", "s01 r15 c05 + s01 r18 c05 >= s08 r4 c11"),
        cmp("8", "", "s01 r15 c06 + s01 r18 c06 >= s08 r4 c10"),
        cmp("9", "", "s01 r19 c05 + s01 r20 c05 >= s08 r4 c14"),
        cmp("10", "", "s01 r19 c06 + s01 r20 c06 >= s08 r4 c13"),
        cmp("11", "", "s04 r1 c03 >= s08 r4 c17"),
        cmp("12", "", "s04 r10 c03 >= s08 r4 c16"),
        cmp("13", "", "s05 r20 c07 = s02 r1 c03 + s02 r15 c03 + s02 r17 c03 + s02 r21 c03"),
        cmp("14", "", "s05 r20 c05 = s02 r1 c04 + s02 r15 c04 + s02 r17 c04 + s02 r21 c04"),
        cmp("15", "", "s05 r20 c09 = s03 r1 c03 + s03 r14 c03 + s03 r16 c03 + s03 r20 c03"),
        cmp("16", "", "s05 r20 c10 = s03 r1 c04 + s03 r14 c04 + s03 r16 c04 + s03 r20 c04"),
        cmp("17", "", "s05 r20 c11 = s03 r1 c12 + s03 r14 c12 + s03 r16 c12 + s03 r20 c12"),
        cmp("18", "",
            "s05 r20 c12 = s03 r1 c13 + s03 r14 c13 + s03 r16 c13 + s03 r20 c13 + s03 r1 c14 + s03 r14 c14"
            " + s03 r16 c14 + s03 r20 c14 + s03 r1 c15 + s03 r14 c15 + s03 r16 c15 + s03 r20 c15"),
        sides_only(cmp("19-39", x_of_k, "s02 ra cx = " + row_sum)),
    };
    return {d};
}

}  // namespace tesk
