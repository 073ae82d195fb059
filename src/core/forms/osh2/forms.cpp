// Directory row of primary form ОШ-2.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> osh2_forms() {
    return {primary_form("osh2  ", "Форма № Ош-2", 8, {{5, 1}, {11, 1}, {26, 2}, {5, 1}, {6, 1}, {11, 4}})};
}

}  // namespace tesk
