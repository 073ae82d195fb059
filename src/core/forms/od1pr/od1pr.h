// Primary form 1-ОД: the check tables of its editor, section by section (its sections 6–8 carry
// 1-ДО's tables of sections 7–9, see forms/do1pr/do1pr.h).
#pragma once

#include "check/rules.h"

namespace tesk::od1pr {

// The check formulas of each section, in evaluation order.
check::Table checks_02();
check::Table checks_03();
check::Table checks_05();
// The cross-section group "00".
check::Table cross_checks();

}  // namespace tesk::od1pr
