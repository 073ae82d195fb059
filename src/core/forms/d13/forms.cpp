// Directory row of Д-13.
#include "forms/forms_list.h"

namespace tesk {

// Builds the one directory row of Д-13; each pair is rows by figure columns, and its place in the
// list is the section number.
std::vector<FormInfo> d13_forms() {
    return {summary_form("d13   ", "Форма № Д-13", 18,
                         {
                             {9, 27},
                             {12, 7},
                             {9, 11},
                             {9, 14},
                             {9, 14},
                             {2, 4},
                             {9, 5},
                             {19, 29},  // 8.1
                             {8, 29},   // 8.2
                             {8, 29},   // 8.3
                             {8, 29},   // 8.4
                             {8, 29},   // 8.5
                             {81, 4},   // 9
                             {9, 5},    // 10
                             {20, 10},  // 11
                             {9, 2},    // 12
                             {5, 8},    // 13
                         })};
}

}  // namespace tesk
