// Directory row of Д-6.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> d6_forms() {
    return {summary_form("d6    ", "Форма № Д-6", 12, {{9, 12}, {15, 6}, {7, 31}, {3, 31}})};
}

}  // namespace tesk
