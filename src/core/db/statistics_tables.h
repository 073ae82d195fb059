// The tables of the statistics office's exchange: danmin, danmind4, the staging table danminpt and the
// sources of the older 76-РИК text export, goskomstat76rik and goskomstat76riki.
#pragma once

#include "db/database.h"

namespace tesk {

// Creates those that are missing (in the caller's transaction). Figures are
// held as whole hundredths, as in allforms; a figure a filler does not name is NULL.
void create_statistics_tables(const Database& db);

}  // namespace tesk
