// Directory rows of 1-НД and 1-НД (весна).
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> nd1_forms() {
    const std::vector<SectionSize> sections{
        {10, 9},   // 1
        {15, 11},  // 2_1
        {18, 11},  // 2_2
    };
    return {
        summary_form("nd1   ", "Форма № 1-НД", 29, sections),
        summary_form("nd2   ", "Форма № 1-НД (весна)", 33, sections),
    };
}

}  // namespace tesk
