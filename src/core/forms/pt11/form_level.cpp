// Vocational form 11: the form-level formulas.
#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

std::vector<FormLevelDef> pt11_form_level() {
    // Built ahead of the table because its second label is set after construction; the table
    // copies the block, so the label must be in place by then.
    Block premises = block(Kind::Pair, "3", "", "s02 r4 c04 & s04 r1 c03");
    premises.label_second = " - площадь, число зданий - ";
    FormLevelDef d;
    d.forms = {"pt11s "};
    d.width = 100;
    d.reads = {{1, ""}, {2, ""}, {4, ""}};
    d.table = {
        cmp("1", "", "s01 r1 c18 >= s04 r1 c03"),
        cmp("2", "", "s01 r1 c18 >= s04 r5 c03"),
        premises,
    };
    return {d};
}

}  // namespace tesk
