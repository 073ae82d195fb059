// Directory row of Д-12.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> d12_forms() { return {summary_form("d12   ", "Форма № Д-12", 17, {{16, 4}})}; }

}  // namespace tesk
