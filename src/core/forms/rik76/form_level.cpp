// 76-РИК and 76-РИК (интернаты): the form-level formulas that tie the sections together.
#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

namespace {

// Formula 60: the 12th form of section 3 (rows 08 and 09) and of section 4 go together.
Block twelfth_form() {
    Block b = block(Kind::Pair, "60", "", "s05 r08 c05 + s05 r09 c05 & s06 r16 c12");
    b.label_first = "Раздел 3 сумма строк (08+09) 12 класс = ";
    b.label_second = "  Раздел 4 12 класс = ";
    return b;
}

}  // namespace

// Sections print as 1.1–1.3 for 01–03 and as the code less 2 after them
// (05 is section 3, 06 section 4, 14 section 12, 17 section 15).
// The sections read by position (01–11, 13, 15–17) and by row queries (01–03,
// 14–16) are one document here: both take the member's own form and the
// current place, and a section that is not stored reads as zeros either way.
// Section 12 is not read. The column runs cover the six figure columns of
// section 1.2 (c03 … c08).
std::vector<FormLevelDef> rik76_form_level() {
    FormLevelDef d;
    d.forms = {"76rik ", "76rii "};
    d.width = 250;
    for (int s : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17}) d.reads.push_back({s, ""});
    d.table = {
        cmp("1-12", "(a,b) = (7,1),(13,2),(17,3),(18,4); (x,y) = (3,3),(7,4),(11,5)", "s06 ra cx >= s04 rb cy"),
        cmp("13", "", "s06 r18 c04 = s07 r20 c03"),
        cmp("14", "", "s06 r18 c08 = s07 r20 c05"),
        cmp("15", "", "s06 r18 c12 = s07 r20 c07"),
        cmp("16", "", "s06 r18 c15 = s07 r20 c08"),
        cmp("17", "", "s06 r17 c12 = s07 r20 c12"),
        cmp("18", "", "s02 r01 c05 >= s11 r02 c03"),
        cmp("19", "", "s02 r13 c05 >= s07 r21 c03"),
        cmp("20-22", "(x,y) = (4,3),(8,4),(12,5)", "s06 r18 cx = s02 r02 cy + s02 r03 cy + s02 r11 cy + s02 r12 cy"),
        cmp("23", "", "s08 r01 c03 <= s05 r07 c05 + s05 r09 c05"),
        cmp("24", "", "s11 r01 c03 <= s01 r01 c05 + s01 r01 c08"),
        cmp("25-27", "(x,y) = (5,3),(9,4),(13,5)", "s06 r18 cx = s03 r01 cy"),
        cmp("28", "", "s06 r20 c03 = s02 r02 c03 + s02 r04 c03"),
        cmp("29", "", "s06 r20 c06 = s02 r02 c04 + s02 r04 c04"),
        cmp("30", "", "s06 r01 c12 = s07 r20 c09"),
        cmp("31", "", "s07 r20 c10 = s06 r02 c12 + s06 r03 c12"),
        cmp("32", "", "s06 r12 c12 = s07 r20 c11"),
        cmp("33", "", "s09 r01 c03 <= s01 r01 c05 + s01 r01 c08"),
        cmp("34", "", "s09 r04 c03 <= s01 r01 c05 + s01 r01 c08"),
        cmp("35", "", "s10 r01 c03 <= s01 r01 c05"),
        cmp("36-41", "a=1,4; (x,y,z) = (3,3,6),(4,4,7),(5,5,8)", "s13 ra cx <= s01 r01 cy + s01 r01 cz"),
        cmp("42", "", "s02 r23 c05 = s15 r02 c05 + s15 r03 c05 + s15 r11 c05 + s15 r12 c05"),
        cmp("43", "", "s02 r32 c03 = s16 r02 c05 + s16 r03 c05 + s16 r11 c05 + s16 r12 c05"),
        cmp("44-59", "k=1..8; x=3,5", "s17 rk cx <= s02 r(23+k) c03"),
        twelfth_form(),
        // Cell by cell: i over the rows, j over the six figure columns (cj is field j + 2).
        cmp("61-132", "i=1..12; j=1..6", "s03 ri c(j+2) <= s02 ri c(j+2)"),
        cmp("133-222", "i=1..12,15,16,17; j=1..6", "s15 ri c(j+2) <= s02 ri c(j+2)"),
        cmp("223-234", "i=13,14; j=1..6", "s15 ri c(j+2) = s02 ri c(j+2)"),
        cmp("235-336", "i=1..17; j=1..6", "s16 ri c(j+2) <= s02 ri c(j+2)"),
        cmp("337-352", "i=1..16", "s14 ri c03 = s01 ri c05 + s01 ri c08"),
        cmp("353-368", "i=1..16", "s14 ri c04 = s01 ri c04 + s01 ri c07"),
    };
    return {d};
}

}  // namespace tesk
