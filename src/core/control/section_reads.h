// The sections of one district's documents that a control run reads, each (form, place, section) read once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "db/database.h"
#include "db/grid.h"
#include "proc/context.h"
#include "proc/rows.h"

namespace tesk {

// Reads of the current year, region and district of a context, kept for the
// run (which reads in one state of the database). Database failures throw DbError.
class SectionReads {
public:
    SectionReads(const Database& db, const Context& ctx);

    // The stored rows of the section, data columns 1 … ncols at least (or all
    // a table holds); empty when no row of it is stored.
    const SectionRows& rows(const std::string& form, const std::string& place, int section, int ncols);
    // The section placed on a grid of nrows × ncols (as grid_of places it), or
    // nullptr when no row of it is stored.
    const Grid* grid(const std::string& form, const std::string& place, int section, int nrows, int ncols);

private:
    using Key = std::tuple<std::string, std::string, int>;
    const Database& db_;
    Context at_;
    std::map<Key, SectionRows> rows_;
    std::map<std::tuple<Key, int, int>, std::unique_ptr<Grid>> grids_;
};

}  // namespace tesk
