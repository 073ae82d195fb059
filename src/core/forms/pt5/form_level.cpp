// Vocational form 5: no form-level formulas, and no form-level row or record either.
#include "forms/form_level_list.h"

namespace tesk {

std::vector<FormLevelDef> pt5_form_level() {
    FormLevelDef d;
    d.forms = {"pt5sv "};
    d.width = 100;
    d.records = false;
    return {d};
}

}  // namespace tesk
