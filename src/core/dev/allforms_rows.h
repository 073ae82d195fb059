// Writing whole rows of allforms for the developer programs: each row looked up by its key
// first, so that a rerun overwrites what an earlier run stored instead of adding it again.
#pragma once

#include "db/database.h"
#include "proc/rows.h"

namespace tesk::dev {

// Stores the row under its key (every figure column as the row holds it);
// true when it took the place of a stored row, false when it was added.
bool put_allforms_row(const Database& db, const AllformsRow& row);

// Removes every row of one document (year, region, district, form, place);
// returns how many there were.
std::int64_t remove_allforms_document(const Database& db, const AllformsRow& key);

}  // namespace tesk::dev
