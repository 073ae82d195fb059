// Whole tables of another copy's database appended here: a region's rows as they stand, or one district's re-keyed.
#pragma once

#include <string>
#include <string_view>

#include "db/database.h"
#include "exchange/progress.h"
#include "exchange/source.h"

namespace tesk {

// Appends the source's rows of `table` that belong to the region: the
// region's districts (subreg) and institutions (the registers), its
// documents of the reporting year (allforms, performs), its journal rows
// dated from 1 September of that year (jornform, jorncorr). Rows marked
// deleted are not read. Afterwards the region's preschool institutions of a
// kind above "08" become "01" and its children's homes of kind "04" become
// "01". The number of rows appended, or -2 when the source lacks the table.
// Runs inside the caller's write transaction; throws SourceError and DbError.
long long append_from_table(const Database& db, const SourceDatabase& src, std::string_view table,
                            const std::string& region, const std::string& year,
                            const ProgressReport& progress = {}, const std::string& what = {});

// Inserts every row of the source's `table` (no year, date or district
// condition; rows marked deleted are not read) under the district: region
// and district codes become the district's, an institution number becomes
// the district's code followed by the six-digit serial of the source's number.
// The number of rows inserted, or -2 when the source lacks the table. Runs
// inside the caller's write transaction; throws SourceError and DbError.
long long insert_from_table(const Database& db, const SourceDatabase& src, std::string_view table,
                            const std::string& district, const ProgressReport& progress = {},
                            const std::string& district_name = {}, const std::string& what = {});

}  // namespace tesk
