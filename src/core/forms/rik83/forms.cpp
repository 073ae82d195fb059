// Directory row of 83-РИК.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> rik83_forms() {
    std::vector<SectionSize> sections;
    // 01-11 print as 1.1-1.11 and 12-22 as 2.1-2.11: two blocks of the same rows, 28 columns each.
    for (int block = 0; block < 2; ++block)
        for (int rows : {46, 8, 11, 8, 6, 6, 10, 6, 9, 9, 9}) sections.push_back({rows, 28});
    sections.push_back({11, 8});  // 3
    sections.push_back({11, 8});  // 4
    return {summary_form("83rik ", "Форма № 83-рик", 4, std::move(sections))};
}

}  // namespace tesk
