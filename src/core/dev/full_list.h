// The full list of the federal level's districts that two selections start from: c1, which
// vibor25102001_3 left in the working folder, read row by row, paired with further cells and
// written step by step, row by row, whatever the number of rows.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dev/program.h"

namespace tesk::dev {

// The full list of the federal level: every district of region "000" (the
// regions of the country) with each val1 that c1 holds for it, in the order of
// c1, or once with none; then paired in turn with further cells on the
// district, the rows of both sides kept: a district without the cell gets an
// empty value, and a row of the cell whose district is not listed is added
// with empty area, code and name, which no later cell pairs with. c1 is read
// row by row, each row checked; of a row of a listed district only its val1 is
// kept, in 8 bytes (a row of another district pairs with nothing), and the
// steps are written to their files row by row: what is held is a few bytes a
// row of c1, whatever the number of rows of the steps.
class FullList {
public:
    // The districts and c1 of the working folder; a failure names what is missing or wrong.
    static Result open(Run& run, std::optional<FullList>& out);
    // A cell: its district code and its value, in this order.
    void add(ResultSet cell);
    // More columns of a step, made from its row.
    struct More {
        std::vector<std::string> columns;
        std::function<void(std::vector<Value>& row)> add;
    };
    // The step with the first `cells` cells added as the table `name` in the
    // working folder: area, code and name of the district, val1 and the cells'
    // values, then `more`; ordered by area, then name (rows equal in them keep
    // their order) when `ordered`. Throws std::runtime_error when it cannot be written.
    void save(Run& run, const std::string& name, std::size_t cells, bool ordered, const More& more = {}) const;

private:
    // val1 of a row of c1; an empty one as a number no figure is.
    static constexpr std::int64_t no_val1 = std::numeric_limits<std::int64_t>::min();
    struct Cell {
        ResultSet set;
        std::map<Value, std::vector<std::size_t>> of_district;  // its rows of a listed district
        std::vector<std::size_t> alone;                          // and the others
    };
    void rows_of(std::size_t district, std::size_t cells, const More& more, std::vector<Value>& row,
                 const PutRow& put, bool& going) const;
    void pair_on(std::size_t cell, std::size_t cells, const Value& code, const More& more, std::vector<Value>& row,
                 const PutRow& put, bool& going) const;

    ResultSet districts_;
    std::set<Value> listed_;
    std::map<std::string, std::vector<std::int64_t>, std::less<>> val1_of_;
    std::vector<Cell> cells_;
};

}  // namespace tesk::dev
