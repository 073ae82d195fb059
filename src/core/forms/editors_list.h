// The forms' section editors, one function per form folder that has any.
#pragma once

#include <vector>

#include "check/section.h"

namespace tesk {

std::vector<SectionDef> rik76_editors();
std::vector<SectionDef> rik76_editors_3_10();  // and the common-pattern editors of 11–15
std::vector<SectionDef> rik83_editor_1_1();            // 83rik01
std::vector<SectionDef> rik83_editors_1_2_to_2_11();  // 83rik02, 83rik03, 83rik05, 83rik07, 83rik09
std::vector<SectionDef> d6_editors();                 // d601–d604
std::vector<SectionDef> d13_editors_1_7();            // d1301–d1307
std::vector<SectionDef> d13_editors_8();              // d1308, d1309 (sections 09–12)
std::vector<SectionDef> rik103_editors_1_2();          // 103rik01, 103rik02
std::vector<SectionDef> rik103_editors_3_6();          // 103rik03 … 103rik06
std::vector<SectionDef> d4_editors();                 // "d4    ", "d4i   " sections 01, 02
std::vector<SectionDef> d8_editors();                 // "d8    " sections 02–05 (plain grids) and 06
std::vector<SectionDef> pt1_editors_1_2_6();          // "pt1sv " sections 01, 02, 06
std::vector<SectionDef> pt1_editors_3_8();            // "pt1sv " sections 03, 04, 05, 07, 08
std::vector<SectionDef> pt2_editors();                // "pt2sv " sections 01–06
std::vector<SectionDef> pt3_editors();                // "pt3sv " section 01
std::vector<SectionDef> sv1_editors();                // "sv_1_03class", found by its name only

// All of them, gathered by the registry.
std::vector<SectionDef> all_section_defs();

}  // namespace tesk
