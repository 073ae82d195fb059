// Groups 04 to 06: Д-11 may not exceed 76-РИК; Д-7 (город) and Д-7 (село) must agree with it.
#include "forms/between_forms/groups.h"
#include "util/text.h"

namespace tesk {

using namespace check;

namespace {

// Д-11 against 76-РИК sections 01, 05 and 06: Д-11 s01 c03 goes with the
// 76-РИК fields c03 and c06 of section 01 and c04 of section 06, c10 with
// c04 and c07 of section 01 and c08 of section 06; Д-11 s02 c03, c04 and c05
// with 76-РИК s05 c05, c03 and c04.
GroupDef group_04() {
    GroupDef g;
    g.code = "04";
    g.reads = {{"d11   ", 1}, {"d11   ", 2}, {"76rik ", 1}, {"76rik ", 5}, {"76rik ", 6}};
    g.table = {
        cmp("1", "",
            "d11 s01 r01 c03 <= 76rik s01: r05 c03 + r06 c03 + r08 c03 + r09 c03 + r10 c03 + r11 c03 + r12 c03"
            " + r05 c06 + r06 c06 + r08 c06 + r09 c06 + r10 c06 + r11 c06 + r12 c06"),
        cmp("2", "",
            "d11 s01 r01 c10 <= 76rik s01: r05 c04 + r06 c04 + r08 c04 + r09 c04 + r10 c04 + r11 c04 + r12 c04"
            " + r05 c07 + r06 c07 + r08 c07 + r09 c07 + r10 c07 + r11 c07 + r12 c07"),
        cmp("3", "", "d11 s01 r02 c03 <= 76rik s06: r11 c04 + r12 c04 + r17 c04"),
        cmp("4", "", "d11 s01 r02 c10 <= 76rik s06: r11 c08 + r12 c08 + r17 c08"),
        cmp("5", "", "d11 s01 r03 c03 <= 76rik s06 r17 c04"),
        cmp("6", "", "d11 s01 r03 c10 <= 76rik s06 r17 c08"),
        cmp("7", "", "d11 s02 r01 c03 <= 76rik s05: r07 c05 + r09 c05"),
        cmp("8", "", "d11 s02 r01 c04 <= 76rik s05: r07 c03 + r09 c03"),
        cmp("9", "", "d11 s02 r01 c05 <= 76rik s05: r07 c04 + r09 c04"),
    };
    return g;
}

// Д-7 (город) or (село) section 01 against 76-РИК sections 01 and 06, the
// 76-РИК fields `a` and `b` of section 01 and `f` of section 06. The sum of
// field c03 over rows 03 to 93 is written as one figure and "=>".
GroupDef d7_group(std::string code, std::string form, const std::string& a, const std::string& b,
                  const std::string& f) {
    GroupDef g;
    g.code = std::move(code);
    g.reads = {{form, 1}, {"76rik ", 1}, {"76rik ", 6}};
    const std::string d7 = trim(form);
    const std::string pupils = "76rik s01: r02 " + a + " + r03 " + a + " + r11 " + a + " + r12 " + a + " + r02 " + b +
                               " + r03 " + b + " + r11 " + b + " + r12 " + b;
    g.table = {
        cmp("1", "", d7 + " s01 r02 c04 = 76rik s06 r07 " + f),
        cmp("2", "", d7 + " s01 r01 c05 = 76rik s06 r13 " + f),
        cmp("3", "", d7 + " s01 r01 c06 = 76rik s06 r17 " + f),
        cmp("4", "", d7 + " s01 r01 c07 = 76rik s06 r18 " + f),
        left_sum(cmp("5", "", d7 + " s01: r03..93 c03 >= " + pupils), "=>"),
        cmp("6", "", d7 + " s01: r94 c03 + r95 c03 + r96 c03 = " + pupils),
    };
    return g;
}

}  // namespace

std::vector<GroupDef> between_forms_groups_04_06() {
    return {group_04(), d7_group("05", "d7    ", "c03", "c06", "c04"), d7_group("06", "d7s   ", "c04", "c07", "c08")};
}

}  // namespace tesk
