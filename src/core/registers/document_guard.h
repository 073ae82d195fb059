// What keeps a district or an institution from being deleted: the documents of any year that
// refer to it, by form and year, and the institutions a district still has.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"

namespace tesk {

// The stored documents of one form: its name and the years that hold rows of it.
struct FormDocuments {
    std::string code_of_form, name;
    std::vector<std::string> years;
};

// Documents of the institution in performs, every year, form and place.
std::vector<FormDocuments> documents_of_unit(const Database& db, std::string_view region,
                                             std::string_view num_of_unit);
// Documents of the district in allforms and in performs, every year.
std::vector<FormDocuments> documents_of_subreg(const Database& db, std::string_view region,
                                               std::string_view subreg);
// Whether any of the six registers lists an institution of the district (rows marked deleted left out).
bool subreg_has_units(const Database& db, std::string_view region, std::string_view subreg);

// "Документы: Форма № 76-рик — 2009, 2010; Форма № ОШ-1 — 2010."
std::string documents_text(const std::vector<FormDocuments>& documents);

}  // namespace tesk
