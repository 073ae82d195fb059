// The fixed registry of the developer programs and of the windows opened only by their name.
#pragma once

#include <string_view>
#include <vector>

#include "dev/program.h"

namespace tesk::dev {

// Every program, family by family, in the order --list shows them.
const std::vector<Program>& programs();
// The program of that name, or nullptr: a name the registry lacks is declined.
const Program* find_program(std::string_view name);
// The heading of a family in the list.
const char* family_title(Family f);

}  // namespace tesk::dev
