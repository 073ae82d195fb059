// 1-НД and 1-НД (весна): a form-level step without formulas, recorded as passed.
#include "forms/form_level_list.h"

namespace tesk {

std::vector<FormLevelDef> nd1_form_level() {
    FormLevelDef d;
    d.forms = {"nd1   ", "nd2   "};
    d.width = 254;
    return {d};
}

}  // namespace tesk
