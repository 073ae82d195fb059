// Directory row of vocational form 3.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> pt3_forms() { return {summary_form("pt3sv ", "Форма № 3 (профтех)", 22, {{35, 31}})}; }

}  // namespace tesk
