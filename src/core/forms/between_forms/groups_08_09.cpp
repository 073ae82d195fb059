// Groups 08 and 09: Д-9 against 76-РИК and against 83-РИК.
#include "forms/between_forms/groups.h"

namespace tesk {

using namespace check;

namespace {

// Д-9 sections 01, 02, 04, 06 and 07 against 76-РИК sections 01, 02, 15 and
// 16. The Д-9 field c03 goes with 76-РИК c05 and c04 with c04, except rows
// 11, 18 and 20 of Д-9 section 01, which go with c08 and c07. Formulas 30, 35
// and 36 hold when the left side equals both right sides.
GroupDef group_08() {
    // The formulas lean on one another. Say 76-РИК section 02 row 14 holds 12 in c05: formula 21
    // then asks for 12 in Д-9 section 04 r01 c04. With 30 in Д-9 section 02 r01 c03, formula 19
    // asks for at least 30 + 12 = 42 in row 13 of 76-РИК. Changing a cell in one of them therefore
    // shifts what the other demands.
    GroupDef g;
    g.code = "08";
    // Sections 6 and 7 of Д-9 serve formulas 29, 30, 35 and 36, and sections 15 and 16 of 76-РИК
    // serve formulas from 29 on. Dropping one of these pairs would leave those formulas naming a
    // section that is not listed as read.
    g.reads = {{"d9    ", 1}, {"d9    ", 2}, {"d9    ", 4}, {"d9    ", 6}, {"d9    ", 7},
               {"76rik ", 1}, {"76rik ", 2}, {"76rik ", 15}, {"76rik ", 16}};
    // In formulas 15 to 20 the 76-РИК figure stands on the left as the upper bound, so it may be
    // larger than the Д-9 sum; most others ask for equality. Formulas 31, 37 and 38 subtract row
    // 14 from row 13: with 50 and 12 there, the Д-9 cell has to be 38. chain_of_sides takes the
    // formulas with three sides, cmp those with two. In formula 30, a 7 in Д-9 needs 7 in section
    // 02 r23 c05 and also a sum of 7 over the four rows of section 15.
    g.table = {
        cmp("1", "", "d9 s01 r01 c03 = 76rik s01 r13 c05"),
        cmp("2", "", "d9 s01 r01 c04 = 76rik s01 r13 c04"),
        cmp("3", "", "d9 s01 r11 c03 = 76rik s01 r13 c08"),
        cmp("4", "", "d9 s01 r11 c04 = 76rik s01 r13 c07"),
        cmp("5", "", "d9 s01 r14 c03 = 76rik s01 r14 c05"),
        cmp("6", "", "d9 s01 r14 c04 = 76rik s01 r14 c04"),
        cmp("7", "", "d9 s01 r15 c03 = 76rik s01 r15 c05"),
        cmp("8", "", "d9 s01 r15 c04 = 76rik s01 r15 c04"),
        cmp("9", "", "d9 s01 r18 c03 = 76rik s01 r15 c08"),
        cmp("10", "", "d9 s01 r18 c04 = 76rik s01 r15 c07"),
        cmp("11", "", "d9 s01 r19 c03 = 76rik s01 r16 c05"),
        cmp("12", "", "d9 s01 r19 c04 = 76rik s01 r16 c04"),
        cmp("13", "", "d9 s01 r20 c03 = 76rik s01 r16 c08"),
        cmp("14", "", "d9 s01 r20 c04 = 76rik s01 r16 c07"),
        cmp("15", "", "76rik s01 r17 c05 >= d9 s01: r01 c15 + r15 c15 + r19 c15"),
        cmp("16", "", "76rik s01 r17 c04 >= d9 s01: r01 c16 + r15 c16 + r19 c16"),
        cmp("17", "", "76rik s01 r17 c08 >= d9 s01: r11 c15 + r18 c15 + r20 c15"),
        cmp("18", "", "76rik s01 r17 c07 >= d9 s01: r11 c16 + r18 c16 + r20 c16"),
        cmp("19", "", "76rik s02 r13 c05 >= d9 s02 r01 c03 + d9 s04 r01 c04"),
        cmp("20", "", "76rik s02 r13 c04 >= d9 s02 r01 c04 + d9 s04 r10 c04"),
        cmp("21", "", "d9 s04 r01 c04 = 76rik s02 r14 c05"),
        cmp("22", "", "d9 s04 r10 c04 = 76rik s02 r14 c04"),
        cmp("23", "", "d9 s02 r15 c03 = 76rik s02 r15 c05"),
        cmp("24", "", "d9 s02 r15 c04 = 76rik s02 r15 c04"),
        cmp("25", "", "d9 s02 r17 c03 = 76rik s02 r16 c05"),
        cmp("26", "", "d9 s02 r17 c04 = 76rik s02 r16 c04"),
        cmp("27", "", "d9 s02 r21 c03 = 76rik s02 r17 c05"),
        cmp("28", "", "d9 s02 r21 c04 = 76rik s02 r17 c04"),
        cmp("29", "", "d9 s06 r02 c03 = 76rik s15 r14 c05"),
        chain_of_sides("30", "",
                       "d9 s07 r02 c03 = 76rik s02 r23 c05 = 76rik s15: r02 c05 + r03 c05 + r11 c05 + r12 c05"),
        cmp("31", "", "d9 s02 r01 c06 = 76rik s16: r13 c05 - r14 c05"),
        cmp("32", "", "d9 s02 r15 c06 = 76rik s16 r15 c05"),
        cmp("33", "", "d9 s02 r17 c06 = 76rik s16 r16 c05"),
        cmp("34", "", "d9 s02 r21 c06 = 76rik s16 r17 c05"),
        chain_of_sides("35", "", "d9 s04 r01 c19 = d9 s06 r01 c03 = 76rik s16 r14 c05"),
        chain_of_sides("36", "",
                       "d9 s07 r01 c03 = 76rik s02 r32 c03 = 76rik s16: r02 c05 + r03 c05 + r11 c05 + r12 c05"),
        cmp("37", "", "d9 s02 r01 c04 = 76rik s15: r13 c04 - r14 c04"),
        cmp("38", "", "d9 s02 r01 c03 = 76rik s15: r13 c05 - r14 c05"),
    };
    return g;
}

// Д-9 section 01 against 83-РИК sections in pairs (07 with 18, 08 with 19,
// 10 with 21, 11 with 22): the first of a pair enters only the formulas on
// the odd Д-9 fields c07, c09 and c11, the second all of them.
GroupDef group_09() {
    // In this group Д-9 is the larger side: its figure may exceed the 83-РИК sum but not fall
    // below it. An odd field takes both sections of a pair and the even field after it takes the
    // second section alone, so the even limit is a part of the odd one.
    GroupDef g;
    g.code = "09";
    // The first sections of the pairs come before the second ones: 7, 8, 10, 11 and then 18, 19,
    // 21, 22.
    g.reads = {{"d9    ", 1},   {"83rik ", 7},  {"83rik ", 8},  {"83rik ", 10}, {"83rik ", 11},
               {"83rik ", 18}, {"83rik ", 19}, {"83rik ", 21}, {"83rik ", 22}};
    // Example for formulas 1 and 2: with 4 and 1 in section 07 r04 c03 and c13, and 2 and 3 in
    // section 18, the c07 sum has to reach 10 and the c08 sum 5. A prefix with a colon covers
    // terms of one section, so sums across two sections repeat form and section in every term. The
    // row numbers differ between pairs: 07 with 18 uses rows 09 and 10 where 10 with 21 and 11
    // with 22 use rows 08 and 09. The pair 08 with 19 has formulas on row 04 alone.
    g.table = {
        cmp("1", "",
            "d9 s01: r01 c07 + r11 c07 >= 83rik s07 r04 c03 + 83rik s07 r04 c13 + 83rik s18 r04 c03"
            " + 83rik s18 r04 c13"),
        cmp("2", "", "d9 s01: r01 c08 + r11 c08 >= 83rik s18: r04 c03 + r04 c13"),
        cmp("3", "", "d9 s01: r01 c09 + r11 c09 >= 83rik s07 r09 c03 + 83rik s18 r09 c03"),
        cmp("4", "", "d9 s01: r01 c10 + r11 c10 >= 83rik s18 r09 c03"),
        cmp("5", "", "d9 s01: r01 c11 + r11 c11 >= 83rik s07 r10 c03 + 83rik s18 r10 c03"),
        cmp("6", "", "d9 s01: r01 c12 + r11 c12 >= 83rik s18 r10 c03"),
        cmp("7", "",
            "d9 s01 r14 c07 >= 83rik s08 r04 c03 + 83rik s08 r04 c13 + 83rik s19 r04 c03 + 83rik s19 r04 c13"),
        cmp("8", "", "d9 s01 r14 c08 >= 83rik s19: r04 c03 + r04 c13"),
        cmp("9", "",
            "d9 s01: r15 c07 + r18 c07 >= 83rik s10 r04 c03 + 83rik s10 r04 c13 + 83rik s21 r04 c03"
            " + 83rik s21 r04 c13"),
        cmp("10", "", "d9 s01: r15 c08 + r18 c08 >= 83rik s21: r04 c03 + r04 c13"),
        cmp("11", "", "d9 s01: r15 c09 + r18 c09 >= 83rik s10 r08 c03 + 83rik s21 r08 c03"),
        cmp("12", "", "d9 s01: r15 c10 + r18 c10 >= 83rik s21 r08 c03"),
        cmp("13", "", "d9 s01: r15 c11 + r18 c11 >= 83rik s10 r09 c03 + 83rik s21 r09 c03"),
        cmp("14", "", "d9 s01: r15 c12 + r18 c12 >= 83rik s21 r09 c03"),
        cmp("15", "",
            "d9 s01: r19 c07 + r20 c07 >= 83rik s11 r04 c03 + 83rik s11 r04 c13 + 83rik s22 r04 c03"
            " + 83rik s22 r04 c13"),
        cmp("16", "", "d9 s01: r19 c08 + r20 c08 >= 83rik s22: r04 c03 + r04 c13"),
        cmp("17", "", "d9 s01: r19 c09 + r20 c09 >= 83rik s11 r08 c03 + 83rik s22 r08 c03"),
        cmp("18", "", "d9 s01: r19 c10 + r20 c10 >= 83rik s22 r08 c03"),
        cmp("19", "", "d9 s01: r19 c11 + r20 c11 >= 83rik s11 r09 c03 + 83rik s22 r09 c03"),
        cmp("20", "", "d9 s01: r19 c12 + r20 c12 >= 83rik s22 r09 c03"),
    };
    return g;
}

}  // namespace

// Group 08 comes before group 09, and a group left out of this list would not reach the callers.
std::vector<GroupDef> between_forms_groups_08_09() { return {group_08(), group_09()}; }

}  // namespace tesk
