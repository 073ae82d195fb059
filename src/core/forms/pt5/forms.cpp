// Directory row of vocational form 5.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> pt5_forms() {
    return {summary_form("pt5sv ", "Форма № 5 (профтех)", 23, {{358, 9}})};  // 2
}

}  // namespace tesk
