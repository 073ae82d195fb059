// Directory rows of Д-4 and Д-4 (филиалы).
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> d4_forms() {
    const std::vector<SectionSize> sections{{81, 11}, {81, 11}, {25, 11}, {25, 11}};
    return {
        summary_form("d4    ", "Форма № Д-4", 10, sections),
        summary_form("d4i   ", "Форма № Д-4 (филиалы)", 11, sections),
    };
}

}  // namespace tesk
