// Writing whole rows of allforms for the developer programs: a row appended under its key, a
// document removed, and the rows of an older table copied in, a row of an earlier copy replaced.
#pragma once

#include <string>
#include <vector>

#include "db/database.h"
#include "proc/rows.h"

namespace tesk::dev {

// Appends the row (every figure column as the row holds it); false, and
// nothing written, when a row of that key is stored already.
bool add_allforms_row(const Database& db, const AllformsRow& row);

// Removes every row of one document (year, region, district, form, place);
// returns how many there were.
std::int64_t remove_allforms_document(const Database& db, const AllformsRow& key);

// What a copy of older rows into allforms did: rows read, rows added, rows
// that took the place of stored ones.
struct Copied {
    std::int64_t read = 0, added = 0, replaced = 0;
};

// Copies rows of a query into allforms in one statement: `select` (with a
// WHERE clause, its parameters bound to `values` in order) gives, in the
// order of the rows to copy, the seven keys and then the values of `figures`
// (allforms' own names; the others are 0); a row whose key is stored already
// (by an earlier copy, or by a row of the same query before it) is replaced
// with all its figures.
Copied copy_into_allforms(const Database& db, const std::string& select, const std::vector<std::string>& values,
                          const std::vector<std::string>& figures);

}  // namespace tesk::dev
