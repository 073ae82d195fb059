// The forms' section editors, one function per form folder that has any.
#pragma once

#include <vector>

#include "check/section.h"

namespace tesk {

std::vector<SectionDef> rik76_editors();

// All of them, gathered by the registry.
std::vector<SectionDef> all_section_defs();

}  // namespace tesk
