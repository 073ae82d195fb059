// Groups 01 to 03: Д-6, Д-8 and 83-РИК may not exceed the matching figures of 76-РИК.
#include "forms/between_forms/groups.h"

namespace tesk {

using namespace check;

namespace {

// Д-6 against 76-РИК sections 01, 02 and 04. In threes: the 76-РИК fields
// c03 (and c06), c04 (and c07), c05 (and c08).
GroupDef group_01() {
    GroupDef g;
    // The group code is text with its leading zero. The messages of the inter-form groups are
    // filed under it together with form "000000", so it has to stay different from the codes of
    // the other groups.
    g.code = "01";
    // These pairs of form code and section number match the sections named in the table, so a
    // formula on a further section goes with a new pair here. The code is padded with spaces to
    // six characters, while the formula texts write it bare, as d6 or 76rik. Section 4 of 76rik is
    // listed for formulas 28 and 29 alone.
    g.reads = {{"d6    ", 1}, {"d6    ", 2}, {"d6    ", 3}, {"d6    ", 4},
               {"76rik ", 1}, {"76rik ", 2}, {"76rik ", 4}};
    // Formulas 10 to 18 set the limits of 1 to 9 again, in the same order, for Д-6 section 03, so
    // a changed row list has to be changed in both places. Formulas 19 to 27 use the same rows of
    // 76-РИК section 02, with one field where section 01 adds two. The long sums go from row 06 to
    // row 08 and leave row 07 out. Example for formula 1: with 10 and 5 in c03 and 3 and 2 in c06
    // of rows 02 and 04, the limit is 20, so 20 passes and 21 fails.
    g.table = {
        cmp("1", "", "d6 s01 r06 c06 <= 76rik s01: r02 c03 + r04 c03 + r02 c06 + r04 c06"),
        cmp("2", "", "d6 s01 r06 c10 <= 76rik s01: r02 c04 + r04 c04 + r02 c07 + r04 c07"),
        cmp("3", "", "d6 s01 r06 c14 <= 76rik s01: r02 c05 + r04 c05 + r02 c08 + r04 c08"),
        cmp("4", "", "d6 s02 r13 c03 <= 76rik s01: r05 c03 + r05 c06"),
        cmp("5", "", "d6 s02 r13 c04 <= 76rik s01: r05 c04 + r05 c07"),
        cmp("6", "", "d6 s02 r13 c05 <= 76rik s01: r05 c05 + r05 c08"),
        cmp("7", "",
            "d6 s02 r13 c06 <= 76rik s01: r06 c03 + r08 c03 + r09 c03 + r10 c03 + r11 c03 + r12 c03"
            " + r06 c06 + r08 c06 + r09 c06 + r10 c06 + r11 c06 + r12 c06"),
        cmp("8", "",
            "d6 s02 r13 c07 <= 76rik s01: r06 c04 + r08 c04 + r09 c04 + r10 c04 + r11 c04 + r12 c04"
            " + r06 c07 + r08 c07 + r09 c07 + r10 c07 + r11 c07 + r12 c07"),
        cmp("9", "",
            "d6 s02 r13 c08 <= 76rik s01: r06 c05 + r08 c05 + r09 c05 + r10 c05 + r11 c05 + r12 c05"
            " + r06 c08 + r08 c08 + r09 c08 + r10 c08 + r11 c08 + r12 c08"),
        cmp("10", "", "d6 s03 r01 c03 <= 76rik s01: r02 c03 + r04 c03 + r02 c06 + r04 c06"),
        cmp("11", "", "d6 s03 r02 c03 <= 76rik s01: r02 c04 + r04 c04 + r02 c07 + r04 c07"),
        cmp("12", "", "d6 s03 r03 c03 <= 76rik s01: r02 c05 + r04 c05 + r02 c08 + r04 c08"),
        cmp("13", "", "d6 s03 r01 c15 <= 76rik s01: r05 c03 + r05 c06"),
        cmp("14", "", "d6 s03 r02 c15 <= 76rik s01: r05 c04 + r05 c07"),
        cmp("15", "", "d6 s03 r03 c15 <= 76rik s01: r05 c05 + r05 c08"),
        cmp("16", "",
            "d6 s03 r01 c23 <= 76rik s01: r06 c03 + r08 c03 + r09 c03 + r10 c03 + r11 c03 + r12 c03"
            " + r06 c06 + r08 c06 + r09 c06 + r10 c06 + r11 c06 + r12 c06"),
        cmp("17", "",
            "d6 s03 r02 c23 <= 76rik s01: r06 c04 + r08 c04 + r09 c04 + r10 c04 + r11 c04 + r12 c04"
            " + r06 c07 + r08 c07 + r09 c07 + r10 c07 + r11 c07 + r12 c07"),
        cmp("18", "",
            "d6 s03 r03 c23 <= 76rik s01: r06 c05 + r08 c05 + r09 c05 + r10 c05 + r11 c05 + r12 c05"
            " + r06 c08 + r08 c08 + r09 c08 + r10 c08 + r11 c08 + r12 c08"),
        cmp("19", "", "d6 s04 r01 c03 <= 76rik s02: r02 c03 + r04 c03"),
        cmp("20", "", "d6 s04 r02 c03 <= 76rik s02: r02 c04 + r04 c04"),
        cmp("21", "", "d6 s04 r03 c03 <= 76rik s02: r02 c05 + r04 c05"),
        cmp("22", "", "d6 s04 r01 c15 <= 76rik s02 r05 c03"),
        cmp("23", "", "d6 s04 r02 c15 <= 76rik s02 r05 c04"),
        cmp("24", "", "d6 s04 r03 c15 <= 76rik s02 r05 c05"),
        cmp("25", "", "d6 s04 r01 c23 <= 76rik s02: r06 c03 + r08 c03 + r09 c03 + r10 c03 + r11 c03 + r12 c03"),
        cmp("26", "", "d6 s04 r02 c23 <= 76rik s02: r06 c04 + r08 c04 + r09 c04 + r10 c04 + r11 c04 + r12 c04"),
        cmp("27", "", "d6 s04 r03 c23 <= 76rik s02: r06 c05 + r08 c05 + r09 c05 + r10 c05 + r11 c05 + r12 c05"),
        cmp("28", "", "d6 s02 r14 c03 <= 76rik s04 r04 c03"),
        cmp("29", "", "d6 s02 r15 c03 <= 76rik s04 r04 c04"),
        cmp("30", "", "d6 s03 r04 c03 <= 76rik s01: r02 c05 + r03 c05 + r11 c05 + r12 c05"),
    };
    return g;
}

// Д-8 against 76-РИК sections 01 and 02; formulas 6 to 10 take the Д-8
// sections in the order of 1 to 5, field c05 of section 06 and c11 of the others.
GroupDef group_02() {
    GroupDef g;
    g.code = "02";
    // Д-8 is read from section 2 on, as no formula of the group names its section 1.
    g.reads = {{"d8    ", 2}, {"d8    ", 3}, {"d8    ", 4}, {"d8    ", 5}, {"d8    ", 6},
               {"76rik ", 1}, {"76rik ", 2}};
    // Formulas 1 to 5 split the rows of 76-РИК section 01 without overlap: row 01, row 08, row 09,
    // row 10, and then rows 04, 05, 06, 11 and 12 together. No row limits two of these figures,
    // and the same split returns in 6 to 10 for section 02, where c05 stands alone. Example for
    // formula 2: 7 in c05 and 2 in c08 of row 08 allow at most 9.
    g.table = {
        cmp("1", "", "d8 s06 r01 c03 <= 76rik s01: r01 c05 + r01 c08"),
        cmp("2", "", "d8 s02 r01 c03 <= 76rik s01: r08 c05 + r08 c08"),
        cmp("3", "", "d8 s04 r01 c03 <= 76rik s01: r09 c05 + r09 c08"),
        cmp("4", "", "d8 s05 r01 c03 <= 76rik s01: r10 c05 + r10 c08"),
        cmp("5", "",
            "d8 s03 r01 c03 <= 76rik s01: r04 c05 + r05 c05 + r06 c05 + r11 c05 + r12 c05"
            " + r04 c08 + r05 c08 + r06 c08 + r11 c08 + r12 c08"),
        cmp("6", "", "d8 s06 r01 c05 <= 76rik s02 r01 c05"),
        cmp("7", "", "d8 s02 r01 c11 <= 76rik s02 r08 c05"),
        cmp("8", "", "d8 s04 r01 c11 <= 76rik s02 r09 c05"),
        cmp("9", "", "d8 s05 r01 c11 <= 76rik s02 r10 c05"),
        cmp("10", "", "d8 s03 r01 c11 <= 76rik s02: r04 c05 + r05 c05 + r06 c05 + r11 c05 + r12 c05"),
    };
    return g;
}

// 83-РИК sections 01 and 12 (printed 1.1 and 2.1) against 76-РИК section 01.
GroupDef group_03() {
    GroupDef g;
    g.code = "03";
    g.reads = {{"83rik ", 1}, {"83rik ", 12}, {"76rik ", 1}};
    // Here c03 is paired with c09 and c04 with c10, not with c06 and c07 as in group_01. With 40
    // in c03 and 5 in c09 of row 01, formula 1 accepts up to 45.
    g.table = {
        cmp("1", "", "83rik s01 r03 c03 <= 76rik s01: r01 c03 + r01 c09"),
        cmp("2", "", "83rik s12 r03 c03 <= 76rik s01: r01 c04 + r01 c10"),
    };
    return g;
}

}  // namespace

// Builds the definitions afresh at every call and hands them over by value in code order. A group
// function added above takes effect only once it is named in this list.
std::vector<GroupDef> between_forms_groups_01_03() { return {group_01(), group_02(), group_03()}; }

}  // namespace tesk
