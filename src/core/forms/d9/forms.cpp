// Directory row of Д-9.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> d9_forms() {
    return {summary_form("d9    ", "Форма № Д-9", 15,
                         {{76, 27}, {24, 4}, {22, 14}, {11, 20}, {20, 11}, {2, 1}, {2, 1}, {5, 15}})};
}

}  // namespace tesk
