// Directory row of СВ-1.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> sv1_forms() {
    // Each pair is a section's rows and figure columns: section 02, {3, 1}, is r1 to r3 of c03.
    return {summary_form("sv_1  ", "Форма № СВ-1", 8,
                         {{19, 5}, {3, 1}, {18, 8}, {14, 12}, {9, 1}, {4, 5}, {2, 9},
                          {81, 1}, {4, 3}, {46, 28}, {1, 15}, {3, 5}, {1, 1}, {1, 2}})};
}

}  // namespace tesk
