// Directory row of Д-8.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> d8_forms() {
    return {summary_form("d8    ", "Форма № Д-8", 14,
                         {{14, 18}, {11, 9}, {11, 9}, {11, 9}, {11, 9}, {17, 3}})};
}

}  // namespace tesk
