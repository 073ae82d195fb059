// The territory totals of a form: the summing programs (one form, year and place over every
// district of region "000" into a work table), add_from (the work table into allforms as
// the total's document) and replace_sum (re-keys a table file as ПТ-1 of region 001).
#pragma once

#include <vector>

#include "dev/program.h"

namespace tesk::dev {

std::vector<Program> totals_programs();

}  // namespace tesk::dev
