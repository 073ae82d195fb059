// The older report window reg_rep (and its twin otchet): its list of regions, the choice of
// printout by form and place, and the printouts of 83-РИК, Д-13, ПТ-1 and ПТ-5 from the
// per-form tables ("83rik", d13, pt1sv, pt5sv) and their all-regions views.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/database.h"
#include "report/first_table_maps.h"

namespace tesk {

// The regions of the window's list: (num_of_region, name_of_region) in stored order.
std::vector<std::pair<std::string, std::string>> reg_rep_regions(const Database& db);

// The printout method that the dispatch table gives for the current form
// (its blanks trimmed, compared by the prefixes "83rik", "d13", "pt1sv",
// "pt5sv" in this order) and, for 83-РИК, the place: one region or all
// regions. "" when the table gives none.
std::string reg_rep_method(std::string_view current_form, std::string_view place, bool all_regions);
// The places the dispatch table prints the form for, in its order ("" for
// any place); none when it prints nothing for the form.
std::vector<std::string> reg_rep_places(std::string_view current_form);

// What a method prints: the documents for the region (unread by the all-regions
// methods), the "Данные не найдены !" of each missing part and the rows missing
// within the parts made. A method that the window has no printout for
// (rik_83_4, rik_83_2_sum, rik_83_3_sum, rik_83_4_sum) gives not_available.
struct RegRepPrint {
    PrintPlan plan;
    std::string not_available;
};
RegRepPrint plan_reg_rep(const Database& db, const std::string& method, const std::string& region);

}  // namespace tesk
