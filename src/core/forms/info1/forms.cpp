// Directory row of primary form 1-ИНФО.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> info1_forms() {
    return {primary_form("info1 ", "Форма № 1-ИНФО", 7, {{10, 1}, {5, 3}, {10, 1}, {5, 6}, {13, 3}})};
}

}  // namespace tesk
