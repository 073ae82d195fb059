// The forms' section editors, one function per form folder that has any.
#pragma once

#include <vector>

#include "check/section.h"

namespace tesk {

std::vector<SectionDef> rik76_editors();
std::vector<SectionDef> rik76_editors_3_10();  // and the common-pattern editors of 11–15
std::vector<SectionDef> rik83_editor_1_1();            // 83rik01
std::vector<SectionDef> rik83_editors_1_2_to_2_11();  // 83rik02, 83rik03, 83rik05, 83rik07, 83rik09

// All of them, gathered by the registry.
std::vector<SectionDef> all_section_defs();

}  // namespace tesk
