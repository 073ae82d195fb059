// Primary form ОШ-9: the check formulas of its three sections, which its editor window runs.
#pragma once

#include "check/rules.h"

namespace tesk::osh9 {

// The check formulas of each section, in evaluation order; the numbers start at 1 in each.
check::Table checks_01();
check::Table checks_02();
check::Table checks_03();

}  // namespace tesk::osh9
