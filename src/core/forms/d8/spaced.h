// Shorthand of the Д-8 table for sums whose values text sets the relation and the sum's "=" between blanks.
#pragma once

#include "check/rules.h"

namespace tesk {

// "10 = 3+2+1+1+1 = 8" and "9 >= 1+2+3+1+1 = 8": the terms stay joined by "+" alone.
// TODO: the engine has no such text yet; until it has, the block reads "10=3+2+1+1+1=8".
inline check::Block spaced(check::Block b) { return b; }

}  // namespace tesk
