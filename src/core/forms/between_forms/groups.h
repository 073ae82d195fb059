// The groups of the inter-form control, one function per file of this folder, gathered in run order.
#pragma once

#include <vector>

#include "control/between_forms.h"

namespace tesk {

std::vector<GroupDef> between_forms_groups_01_03();  // Д-6, Д-8 and 83-РИК against 76-РИК
std::vector<GroupDef> between_forms_groups_04_06();  // Д-11, Д-7 (город) and Д-7 (село) against 76-РИК
std::vector<GroupDef> between_forms_group_07();      // Д-4 against 76-РИК
std::vector<GroupDef> between_forms_groups_08_09();  // Д-9 against 76-РИК and 83-РИК
std::vector<GroupDef> between_forms_groups_10_12();  // ПТ-1 against ПТ-5 and ПТ-3; Д-4 against 76-РИК (интернаты)

}  // namespace tesk
