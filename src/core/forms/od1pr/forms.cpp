// Directory row of primary form 1-ОД.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> od1pr_forms() {
    return {primary_form("od1pr ", "Форма № 1-Од", 5,
                         {{6, 1}, {21, 1}, {16, 1}, {2, 1}, {19, 29},
                          {66, 1}, {9, 1}, {20, 2}, {2, 1}, {4, 2}})};
}

}  // namespace tesk
