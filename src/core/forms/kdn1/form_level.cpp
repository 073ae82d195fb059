// 1-КДН: a form-level step without formulas, recorded as passed.
#include "forms/form_level_list.h"

namespace tesk {

std::vector<FormLevelDef> kdn1_form_level() {
    FormLevelDef d;
    d.forms = {"kdn1  "};
    d.width = 254;
    return {d};
}

}  // namespace tesk
