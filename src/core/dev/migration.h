// The programs that move the older tables of 76-РИК into allforms as documents of 1999, add
// rows to the older table of 103-РИК section 02, and reverse the sign of every stored figure.
#pragma once

#include <vector>

#include "dev/program.h"

namespace tesk::dev {

std::vector<Program> migration_programs();

}  // namespace tesk::dev
