// Directory row of primary form 83-РИК первичная.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> rik83p_forms() {
    return {primary_form("83rikp", "Форма № 83-рик первичная", 6, {{48, 28}})};
}

}  // namespace tesk
