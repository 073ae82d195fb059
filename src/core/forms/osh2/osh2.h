// Primary form ОШ-2: the pieces of its editor that the folder's files share.
#pragma once

#include "check/rules.h"

namespace tesk::osh2 {

// The check formulas of sections 02 to 06, in evaluation order; section 01 has none.
check::Table checks_02();
check::Table checks_03();
check::Table checks_04();
check::Table checks_05();
check::Table checks_06();
// The cross-section group "00".
check::Table cross_checks();

}  // namespace tesk::osh2
