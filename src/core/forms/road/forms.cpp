// Directory rows of ДК and of its external figures, "Корректировка ДК".
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> road_forms() {
    // "maps  " is compared with ДК section by section, so both have the same sections.
    const std::vector<SectionSize> sections{{33, 2}, {7, 3}, {5, 3}, {10, 3}, {1, 6}, {59, 6}};
    return {
        summary_form("road  ", "ДК", 27, sections),
        summary_form("maps  ", "Корректировка ДК", 28, sections),
    };
}

}  // namespace tesk
