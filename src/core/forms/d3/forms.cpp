// Directory row of Д-3.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> d3_forms() {
    // 03 and 04 are edited in 76rik15 and have its grid.
    return {summary_form("d3    ", "Форма № Д-3", 31, {{27, 6}, {30, 6}, {17, 6}, {17, 6}})};
}

}  // namespace tesk
