// Vocational form 2: the form-level formulas.
#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

// Builds the single form-level definition of this form: one labelled pair check and two
// comparisons of sums across sections.
std::vector<FormLevelDef> pt2_form_level() {
    Block hostels = block(Kind::Pair, "1", "", "s02 r4 c03 & s03 r1 c03");
    hostels.label_second = " кол-во зданий общежитий/общее число общежитий ";
    FormLevelDef d;
    d.forms = {"pt2sv "};
    d.width = 250;
    // Matches the sections named by the sNN operands below (s02 is 2); keep both in step.
    d.reads = {{2, ""}, {3, ""}, {5, ""}, {6, ""}, {7, ""}};
    d.table = {
        hostels,
        cmp("2", "", "s05 r6 c03 + s06 r23 c03 - s06 r24 c03 = s06 r1 c04 + s06 r18 c04"),
        cmp("3", "", "s06 r2 c03 + s06 r2 c04 >= s07 r1 c03 + s07 r1 c04"),
    };
    return {d};
}

}  // namespace tesk
