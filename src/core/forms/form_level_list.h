// The form folders' form-level checks, one function per folder that has any, gathered by the registry.
#pragma once

#include <vector>

#include "control/form_level.h"

namespace tesk {

std::vector<FormLevelDef> rik76_form_level();  // "76rik ", "76rii "
std::vector<FormLevelDef> rik83_form_level();  // "83rik "
std::vector<FormLevelDef> sv1_form_level();    // "sv_1  "
std::vector<FormLevelDef> pt1_form_level();    // "pt1sv "
std::vector<FormLevelDef> pt11_form_level();   // "pt11s "
std::vector<FormLevelDef> d11_form_level();    // "d11   "
std::vector<FormLevelDef> pt2_form_level();    // "pt2sv "
std::vector<FormLevelDef> pt3_form_level();    // "pt3sv "
std::vector<FormLevelDef> pt5_form_level();    // "pt5sv "
std::vector<FormLevelDef> nd1_form_level();    // "nd1   ", "nd2   "
std::vector<FormLevelDef> kdn1_form_level();   // "kdn1  "
std::vector<FormLevelDef> d13_form_level();    // "d13   "
std::vector<FormLevelDef> rik103_form_level(); // "103rik"
std::vector<FormLevelDef> d6_form_level();     // "d6    "
std::vector<FormLevelDef> d4_form_level();     // "d4    ", "d4i   "

}  // namespace tesk
