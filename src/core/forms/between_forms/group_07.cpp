// Group 07: Д-4 against 76-РИК.
#include "forms/between_forms/groups.h"

namespace tesk {

using namespace check;

namespace {

// Twins: formulas 1–12 set Д-4 section 01 against the 76-РИК fields c03 and
// c06 (and c04 of section 06), formulas 13–24 section 02 against c04 and c07
// (and c08 of section 06). The 76-РИК rows follow the Д-4 fields c03 … c13
// in the order 01, 02, 03 (c05 and c06 together), 11, 12, 13, 14, 17, 15, 16.
GroupDef group_07() {
    GroupDef g;
    g.code = "07";
    g.reads = {{"d4    ", 1}, {"d4    ", 2}, {"d4    ", 3}, {"d4    ", 4},
               {"76rik ", 1}, {"76rik ", 2}, {"76rik ", 6}};
    g.table = {
        cmp("1", "", "d4 s01 r01 c03 = 76rik s01: r01 c03 + r01 c06"),
        cmp("2", "", "d4 s01 r01 c04 <= 76rik s01: r02 c03 + r02 c06"),
        cmp("3", "", "d4 s01: r01 c05 + r01 c06 <= 76rik s01: r03 c03 + r03 c06"),
        cmp("4", "", "d4 s01 r01 c07 <= 76rik s01: r11 c03 + r11 c06"),
        cmp("5", "", "d4 s01 r01 c08 <= 76rik s01: r12 c03 + r12 c06"),
        cmp("6", "", "d4 s01 r01 c09 <= 76rik s01: r13 c03 + r13 c06"),
        cmp("7", "", "d4 s01 r01 c10 <= 76rik s01: r14 c03 + r14 c06"),
        cmp("8", "", "d4 s01 r01 c11 = 76rik s01: r17 c03 + r17 c06"),
        cmp("9", "", "d4 s01 r01 c12 <= 76rik s01: r15 c03 + r15 c06"),
        cmp("10", "", "d4 s01 r01 c13 <= 76rik s01: r16 c03 + r16 c06"),
        cmp("11", "", "d4 s01 r23 c03 <= 76rik s02 r01 c03 - 76rik s06 r03 c04"),
        cmp("12", "", "d4 s01 r35 c03 <= 76rik s02 r01 c03 - 76rik s06 r03 c04"),
        cmp("13", "", "d4 s02 r01 c03 = 76rik s01: r01 c04 + r01 c07"),
        cmp("14", "", "d4 s02 r01 c04 <= 76rik s01: r02 c04 + r02 c07"),
        cmp("15", "", "d4 s02: r01 c05 + r01 c06 <= 76rik s01: r03 c04 + r03 c07"),
        cmp("16", "", "d4 s02 r01 c07 <= 76rik s01: r11 c04 + r11 c07"),
        cmp("17", "", "d4 s02 r01 c08 <= 76rik s01: r12 c04 + r12 c07"),
        cmp("18", "", "d4 s02 r01 c09 <= 76rik s01: r13 c04 + r13 c07"),
        cmp("19", "", "d4 s02 r01 c10 <= 76rik s01: r14 c04 + r14 c07"),
        cmp("20", "", "d4 s02 r01 c11 = 76rik s01: r17 c04 + r17 c07"),
        cmp("21", "", "d4 s02 r01 c12 <= 76rik s01: r15 c04 + r15 c07"),
        cmp("22", "", "d4 s02 r01 c13 <= 76rik s01: r16 c04 + r16 c07"),
        cmp("23", "", "d4 s02 r23 c03 <= 76rik s02 r01 c04 - 76rik s06 r03 c08"),
        cmp("24", "", "d4 s02 r35 c03 <= 76rik s02 r01 c04 - 76rik s06 r03 c08"),
        cmp("25", "", "d4 s03 r01 c03 = 76rik s01 r01 c06"),
        cmp("26", "", "d4 s04 r01 c03 = 76rik s01 r01 c07"),
    };
    return g;
}

}  // namespace

std::vector<GroupDef> between_forms_group_07() { return {group_07()}; }

}  // namespace tesk
