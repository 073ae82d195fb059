// Directory row of ОШ-2 (сводная).
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> osh2s_forms() {
    std::vector<SectionSize> sections{
        {13, 10},
        {55, 3},
        {22, 6},  // 3.1
        {22, 6},  // 3.2
        {4, 6},   // 3 Справка
        {13, 5},  // 4
        {6, 6},   // 5
    };
    // Seven entries precede these, so the thirteen copies become sections 08 to 20; osh2s_member
    // compares 08 with 09–19 cell by cell, needing equal sizes.
    sections.insert(sections.end(), 13, {11, 8});  // 6.1-6.13
    return {summary_form("osh2s ", "Форма № Ош-2 (сводная)", 30, std::move(sections))};
}

}  // namespace tesk
