// The forms of the system: the directories a new database is filled with.
#pragma once

#include <string_view>
#include <vector>

#include "forms/form.h"

namespace tesk {

// Every form of nameform, in the order of num_of_bar.
const std::vector<FormInfo>& form_catalog();
// The form with this code (compared at six characters), or nullptr.
const FormInfo* find_form(std::string_view code_of_form);

// The check messages of every form's numbered rules.
std::vector<CheckMessage> catalog_messages();

}  // namespace tesk
