// The selections and cross-checks over the document store: chosen cells listed by territory,
// set side by side across forms, and compared between forms and with the older tables.
#pragma once

#include <vector>

#include "dev/program.h"

namespace tesk::dev {

std::vector<Program> selection_programs();

}  // namespace tesk::dev
