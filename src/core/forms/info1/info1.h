// Primary form 1-ИНФО: the pieces of its editor that the folder's files share.
#pragma once

#include "check/rules.h"

namespace tesk::info1 {

// The check formulas of each section that has them, in evaluation order:
// sections 01, 04 and 05 have pages, 08 and 16 none.
check::Table checks_01();
check::Table checks_04();
check::Table checks_05();
check::Table checks_08();
check::Table checks_16();
// The cross-section group "00".
check::Table cross_checks();

}  // namespace tesk::info1
