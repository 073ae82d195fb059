// Directory row of vocational form 2.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> pt2_forms() {
    return {summary_form("pt2sv ", "Форма № 2 (профтех)", 21,
                         {{6, 6}, {5, 13}, {36, 2}, {17, 3}, {11, 1}, {26, 2}, {1, 2}})};
}

}  // namespace tesk
