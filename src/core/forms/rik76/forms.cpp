// Directory rows of 76-РИК, its boarding-school variant and its branches.
#include "forms/forms_list.h"

namespace tesk {

namespace {

// One layout serves "76rik " and "76rii ".
std::vector<SectionSize> rik76_sections() {
    return {
        {20, 9},   // 1.1
        {33, 6},   // 1.2
        {12, 6},   // 1.3
        {4, 3},    // 2
        {22, 3},   // 3
        {20, 13},  // 4
        {21, 11},  // 5
        {1, 1},    // 6
        {6, 1},    // 7
        {3, 1},    // 8
        {3, 1},    // 9
        {15, 6},   // 10
        {7, 3},    // 11
        {16, 2},   // 12
        {17, 6},   // 13
        {17, 6},   // 14, the grid of 13
        {8, 3},    // 15
    };
}

}  // namespace

std::vector<FormInfo> rik76_forms() {
    return {
        summary_form("76rik ", "Форма № 76-рик", 1, rik76_sections()),
        summary_form("76rii ", "Форма № 76-рик (интернаты)", 2, rik76_sections()),
        summary_form("76rikf", "Форма № 76-рик (филиалы)", 3, {{44, 6}}),  // 1.1
    };
}

}  // namespace tesk
