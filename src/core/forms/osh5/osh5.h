// Primary form ОШ-5: the pieces of its editor that the folder's files share.
#pragma once

#include "check/rules.h"

namespace tesk::osh5 {

// The check formulas of each section with formulas, in evaluation order.
check::Table checks_03();
check::Table checks_04();
check::Table checks_05();
check::Table checks_06();
check::Table checks_07();
check::Table checks_08();
check::Table checks_09();
check::Table checks_10();
check::Table checks_11();
// The cross-section group "00".
check::Table cross_checks();

}  // namespace tesk::osh5
