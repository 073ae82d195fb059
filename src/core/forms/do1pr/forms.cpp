// Directory row of primary form 1-ДО.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> do1pr_forms() {
    return {primary_form("do1pr ", "Форма № 1-До", 4,
                         {{7, 1}, {11, 8}, {2, 5}, {7, 1}, {6, 2}, {22, 29},
                          {66, 1}, {9, 1}, {20, 2}, {11, 2}, {1, 2}, {1, 1}})};
}

}  // namespace tesk
