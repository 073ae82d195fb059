// Directory row of vocational form 20.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> pt20_forms() {
    return {summary_form("pt20s ", "Форма № 20 (профтех)", 25, {{18, 12}})};
}

}  // namespace tesk
