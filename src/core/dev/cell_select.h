// The cell selections of the developer programs: chosen cells of allforms with the territory
// of their district, and chosen cells of an older table with the region's territory.
#pragma once

#include <string>
#include <vector>

#include "dev/program.h"

namespace tesk::dev {

// How a form code is compared: a code written short selects every stored
// code that begins with it; an exact one only the code it spells, padded to six.
enum class Match { Prefix, Exact };

// Rows of one section: the row codes (none: every row).
struct Rows {
    const char* razdel;
    std::vector<const char*> rows;
};

// A cell selection of allforms: the form and its sections' rows.
struct Cells {
    const char* form;
    Match match;
    std::vector<Rows> parts;
};

// How the district of a selected row meets subreg: paired (a row on either side
// without a partner dropped), kept (a row whose district subreg lacks stays,
// its territory empty), or not at all.
enum class Territory { Paired, Kept, None };

// A column of a selection: an SQL expression over a (allforms, or the older
// table t) and s (subreg, or r for region) and its name in the result.
struct Column {
    std::string expr;
    std::string as;
};

// Further fixed conditions and the order, as SQL over the same names; values
// of the conditions are bound, in the order of their "?".
struct Extra {
    std::string where = {};
    std::vector<std::string> values = {};
    std::string order = {};
};

ResultSet select_cells(Run& run, std::string name, const Cells& cells, const std::vector<Column>& columns,
                       Territory territory = Territory::Paired, const Extra& extra = {});

// A selection of an older table paired with the region of each record: the
// section (nullptr for a table of one section) and the rows.
struct OlderCells {
    const char* table;
    const char* razdel;
    std::vector<const char*> rows;
};
ResultSet select_older(Run& run, std::string name, const OlderCells& cells, const std::vector<Column>& columns,
                       const Extra& extra = {});

}  // namespace tesk::dev
