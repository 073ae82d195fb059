// The cells of one summary form per district with the statistics office's territory codes (cGet_Forms).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/figure.h"

namespace tesk {

// One row of cGet_Forms: a district's section row, its figures as stored or summed.
struct GatheredRow {
    std::string num_of_region, num_of_subreg, name_of_subreg;
    std::int64_t kobl = 0, kawt = 0;
    std::string razdel, num_of_row;
    std::array<Figure, 38> col{};  // col_03 … col_40
    // The figure of field col_<nn> (3 … 40); zero outside.
    Figure col_nn(int nn) const { return nn >= 3 && nn <= 40 ? col[static_cast<std::size_t>(nn - 3)] : Figure(); }
};
using Gathered = std::vector<GatheredRow>;

// What is gathered: one reporting year of one form of the region's districts.
struct GetFormsArgs {
    std::string year, form, place, region;
    int institution_type = 0;  // 0 … 3
};

// The rows of allforms of that year, region and form (a code given without its
// trailing blanks matches the stored one), joined with the district directory,
// ordered by region, district, section and row code:
//   a vocational form ("pt…") with type 0: every place summed;
//   a vocational form with another type, or place "3": the rows of that place;
//   any other case: the places other than "3" summed.
// A district missing from the directory drops out. Throws DbError.
Gathered get_forms(const Database& db, const GetFormsArgs& args);

// The territory code of a district as the number the exchange files write:
// kobl in two digits, kawt in three, then six zeros, read as one number
// (kobl 7, kawt 0 gives 7000000000). Fails for codes that do not fit their digits.
struct TerritoryNumber {
    std::int64_t value = 0;
    Result result;
};
TerritoryNumber territory_number(std::int64_t kobl, std::int64_t kawt);

// Fails, naming the district, when a gathered row's territory codes do not fit their digits.
Result check_territory_codes(const Gathered& rows);

}  // namespace tesk
