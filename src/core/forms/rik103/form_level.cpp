// 103-РИК: the form-level formulas that tie sections 1, 2 and 3 together.
#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

// Formulas 1–6 bound a school count of section 3 by the balance of rows 7–11
// of section 2; they are written with the school count first, so that the
// values text reads "15<=10-2+3-1+4=14". A section not stored reads as zeros.
std::vector<FormLevelDef> rik103_form_level() {
    FormLevelDef d;
    d.forms = {"103rik"};
    d.width = 250;
    d.reads = {{1, ""}, {2, ""}, {3, ""}};
    auto balance = [](const std::string& field) {
        return "s02 r07 " + field + " - s02 r08 " + field + " + s02 r09 " + field + " - s02 r10 " + field +
               " + s02 r11 " + field;
    };
    d.table = {
        cmp("1", "", "s03 r01 c03 <= " + balance("c08")),
        cmp("2", "", "s03 r03 c03 <= s02 r07 c09 + s02 r07 c10 + s02 r07 c11 - s02 r08 c09 - s02 r08 c10 - s02 r08 c11"
                     " + s02 r09 c09 + s02 r09 c10 + s02 r09 c11 - s02 r10 c09 - s02 r10 c10 - s02 r10 c11"
                     " + s02 r11 c09 + s02 r11 c10 + s02 r11 c11"),
        cmp("3", "", "s03 r04 c03 <= " + balance("c09")),
        cmp("4", "", "s03 r05 c03 <= " + balance("c10")),
        cmp("5", "", "s03 r06 c03 <= " + balance("c12")),
        cmp("6", "", "s03 r08 c03 <= " + balance("c13")),
        cmp("7", "", "s01 r40 c03 = s02 r40 c03 - s02 r40 c05"),
        cmp("8", "", "s03 r33 c03 >= s01 r13 c03"),
        cmp("9", "", "s02 r40 c07 >= s03 r33 c03"),
    };
    return {d};
}

}  // namespace tesk
