// The row sums of the older per-section tables over the regions, written as table files into
// the output folder, and the per-region sum of three rows of 76-РИК section 05 shown on screen.
#pragma once

#include <vector>

#include "dev/program.h"

namespace tesk::dev {

std::vector<Program> row_sum_programs();

}  // namespace tesk::dev
