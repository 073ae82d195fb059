// Directory row of 1-КДН.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> kdn1_forms() { return {summary_form("kdn1  ", "Форма № 1-КДН", 32, {{10, 10}})}; }

}  // namespace tesk
