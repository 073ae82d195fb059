// Directory row of 103-РИК.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> rik103_forms() {
    return {summary_form("103rik", "Форма № 103-рик", 5,
                         {{59, 1}, {64, 12}, {34, 6}, {56, 5}, {53, 1}, {21, 1}})};
}

}  // namespace tesk
