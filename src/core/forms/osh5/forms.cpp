// Directory row of primary form ОШ-5.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> osh5_forms() {
    return {primary_form("osh5  ", "Форма № Ош-5", 2,
                         {{2, 1}, {2, 1}, {16, 8}, {14, 12}, {4, 5}, {9, 2}, {66, 1},
                          {3, 2}, {46, 28}, {1, 15}, {3, 5}, {1, 1}, {1, 2}})};
}

}  // namespace tesk
