// Directory row of Д-11.
#include "forms/forms_list.h"

namespace tesk {

// Gives gather_forms a single row. The code carries three trailing spaces to fill six characters,
// as in the form-level definition of Д-11.
std::vector<FormInfo> d11_forms() {
    return {summary_form("d11   ", "Форма № Д-11", 16,
                         {
                             {148, 14},  // 2
                             {146, 3},   // 3
                             {4, 3},
                             {1, 4},
                             {2, 14},    // 6
                         })};
}

}  // namespace tesk
