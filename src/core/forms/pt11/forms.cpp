// Directory row of vocational form 11.
#include "forms/forms_list.h"

namespace tesk {

std::vector<FormInfo> pt11_forms() {
    return {summary_form("pt11s ", "Форма № 11 (профтех)", 24, {{1, 18}, {4, 2}, {10, 5}, {20, 2}})};
}

}  // namespace tesk
