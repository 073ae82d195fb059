// Directory row of vocational form 1.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> pt1_forms() {
    return {summary_form("pt1sv ", "Форма № 1 (профтех)", 20,
                         {{11, 18}, {19, 6}, {12, 5}, {18, 13}, {15, 5},
                          {25, 7}, {18, 7}, {10, 5}, {4, 12}})};
}

}  // namespace tesk
