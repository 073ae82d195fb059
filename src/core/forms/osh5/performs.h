// The nine-page prototype of the ОШ-5 editor (`performs` of the class library `stat`): its check formulas.
#pragma once

#include "check/rules.h"

namespace tesk::osh5 {

check::Table performs_checks_03();
check::Table performs_checks_04();
check::Table performs_checks_05();
check::Table performs_checks_06();
check::Table performs_checks_07();
check::Table performs_checks_08();
// The cross-section group "00".
check::Table performs_cross_checks();

}  // namespace tesk::osh5
