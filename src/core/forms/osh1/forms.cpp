// Directory row of primary form ОШ-1.
#include "forms/forms_list.h"

namespace tesk {

// Each pair gives a section's rows and columns, in order from 01 to 22, matching the page sizes in
// osh1_primary_editor.
std::vector<FormInfo> osh1_forms() {
    return {primary_form("osh1  ", "Форма № Ош-1", 1,
                         {{12, 8}, {31, 1}, {5, 2}, {31, 21}, {21, 7}, {12, 2}, {1, 4}, {6, 1},
                          {1, 1}, {6, 1}, {3, 1}, {3, 1}, {66, 1}, {8, 4}, {16, 3}, {5, 16},
                          {10, 8}, {17, 2}, {9, 4}, {15, 11}, {15, 11}, {6, 3}})};
}

}  // namespace tesk
