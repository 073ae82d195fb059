// "Данные" into Д-3: the one section of the primary form holds the grid of Д-3 section 01 and is added to it cell by cell.
#include "transfer/programs.h"
#include "transfer/rules.h"

namespace tesk::transfer {

void trans_d3p_d3(const Call& c) {
    static const std::vector<Rule> r{on(1, 0, 0, 0, nullptr, {to("d3    ", 1, same_row, same_col)})};
    post_rules(c, r);
}

}  // namespace tesk::transfer
