// The cell maps of the older report window's printouts: 83-РИК, Д-13, ПТ-1 and ПТ-5.
#pragma once

#include "report/first_table_maps.h"

namespace tesk {

// Six templates 83rik_11 … 83rik_22; sections 01 and 02, figures from col_01.
const ChooserPrintout& rik83_map();
// Eleven templates d13r11 … d13r9; sections 01 … 09, whole numbers.
const ChooserPrintout& d13_map();
// Four documents pt1sv … pt1sv3; sections 01 … 04.
const ChooserPrintout& pt1sv_map();
// Eighteen templates pt5sv_02 … pt5sv_19 over the 358 rows of section 01.
const ChooserPrintout& pt5sv_map();

}  // namespace tesk
