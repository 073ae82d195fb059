// The form folders' plain grid windows, one function per folder that has any, gathered by the registry.
#pragma once

#include <vector>

#include "editor/grid_window_def.h"

namespace tesk {

std::vector<GridWindowDef> d8_grid_windows();  // d_8_2 … d_8_5, ed_8_2 … ed_8_5

}  // namespace tesk
