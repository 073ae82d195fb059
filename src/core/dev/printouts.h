// The early word-processor printouts of 76-РИК and 76-РИК (интернаты) as developer programs.
#pragma once

#include <vector>

#include "dev/program.h"

namespace tesk::dev {

std::vector<Program> printout_programs();

}  // namespace tesk::dev
