// Directory row of 1-ДО (сводная).
#include "forms/forms_list.h"

namespace tesk {

// Builds the directory entry of the summary form, with the code padded to six characters. Each
// pair gives a section's rows and figure columns, and its position is the section number, so the
// order must not change.
std::vector<FormInfo> do1sv_forms() {
    return {summary_form("1dosv ", "Форма № 1-ДО (сводная)", 7,
                         {
                             {9, 15},
                             {9, 15},
                             {12, 16},
                             {10, 4},   // the total and one row per pr_od code
                             {9, 9},
                             {9, 12},
                             {22, 29},  // 7.1
                             {8, 29},   // 7.2
                             {8, 29},   // 7.3
                             {8, 29},   // 7.4
                             {8, 29},   // 7.5
                             {8, 29},   // 7.6
                             {8, 29},   // 7.7
                             {8, 29},   // 7.8
                             {8, 29},   // 7.9
                             {81, 9},   // 8
                             {9, 9},    // 9
                             {20, 18},  // 10
                             {9, 13},   // 11
                             {1, 9},    // 12
                         })};
}

}  // namespace tesk
