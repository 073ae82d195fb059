// Directory row of Д-8, with the row names of its sections 2 to 5.
#include "forms/forms_list.h"

namespace tesk {

namespace {

// The study profiles of sections 2 to 5. A new database names the rows by
// their numbers; the directories loaded into it bring the profiles' own names.
std::vector<std::string> profiles() {
    std::vector<std::string> names;
    for (int r = 1; r <= 11; ++r) names.push_back(std::string("Строка ") + (r < 10 ? "0" : "") + std::to_string(r));
    return names;
}

}  // namespace

std::vector<FormInfo> d8_forms() {
    return {summary_form("d8    ", "Форма № Д-8", 14,
                         {{14, 18}, {11, 9, profiles()}, {11, 9, profiles()}, {11, 9, profiles()}, {11, 9, profiles()},
                          {17, 3}})};
}

}  // namespace tesk
