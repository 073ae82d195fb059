// Directory row of primary form ОШ-9.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> osh9_forms() {
    return {primary_form("osh9  ", "Форма № Ош-9", 3, {{147, 7}, {146, 1}, {2, 7}})};
}

}  // namespace tesk
