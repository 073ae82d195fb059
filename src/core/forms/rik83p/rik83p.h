// Primary form 83-РИК первичная: the pieces of its editor that the folder's files share.
#pragma once

#include "check/rules.h"

namespace tesk::rik83p {

// The check formulas of its one section, in evaluation order.
check::Table checks_01();

}  // namespace tesk::rik83p
