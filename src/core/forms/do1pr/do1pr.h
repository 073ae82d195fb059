// Primary form 1-ДО: the pieces of its editor that the folder's files share, and the tables that
// form 1-ОД takes over (its sections 6, 7 and 8).
#pragma once

#include "check/rules.h"

namespace tesk::do1pr {

// The check formulas of each section, in evaluation order.
check::Table checks_02();
check::Table checks_03();
check::Table checks_04();
check::Table checks_05();
check::Table checks_06();
check::Table checks_07();
check::Table checks_08();  // also 1-ОД's section 7
check::Table checks_09();  // also 1-ОД's section 8
// The cross-section group "00".
check::Table cross_checks();

// Formulas 1–17 of the premises section (one column of 66 rows, figures and
// yes/no answers): 1-ДО's section 7, 1-ОД's section 6.
check::Table premises_checks();

}  // namespace tesk::do1pr
