// Directory rows of Д-7 (город) and Д-7 (село).
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> d7_forms() {
    return {
        summary_form("d7    ", "Форма № Д-7 (город)", 13, {{97, 10}}),
        summary_form("d7s   ", "Форма № Д-7 (село)", 26, {{97, 10}}),
    };
}

}  // namespace tesk
