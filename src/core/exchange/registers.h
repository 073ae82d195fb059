// Rules of the territory directories and institution registers: codes, serials, the registers of each form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"

namespace tesk {

// The next district code of a region: its three digits and a serial one more
// than the largest ever used in the region, rows marked deleted included
// ("001" first). Nothing when the region's 999 serials are used up. Run it in
// the write transaction that adds the district.
std::optional<std::string> next_subreg_code(const Database& db, std::string_view region);

// The next institution number of a district: the region's three digits, the
// district's last three, and a six-digit serial one more than the largest used
// in that region and district over all six registers, rows marked deleted
// included. Nothing when the 999999 serials are used up.
std::optional<std::string> next_unit_number(const Database& db, std::string_view region, std::string_view subreg);

// Adds a district to the directory with its code, region and name (the other
// fields stay empty), in one write transaction; `code` receives the new code.
Result add_subreg(const Database& db, std::string_view region, std::string_view name, std::string* code = nullptr);

// The registers that list the institutions of a primary form ("osh9" -> unit_osh1).
std::vector<std::string> registers_of_form(std::string_view form);

// The statistics office's code of a district: kobl in two digits, kawt in three, then six zeros.
std::string territory_code(std::int64_t kobl, std::int64_t kawt);

struct SubregRef {
    std::string num_of_region, num_of_subreg, name_of_subreg;
};
// The district an eleven-digit territory code names: kobl = code div 10^9,
// kawt = (code mod 10^9) div 10^6; of several, the first in stored order.
std::optional<SubregRef> subreg_of_territory_code(const Database& db, std::int64_t code);

// After a register of a whole region was loaded: the region's preschool
// institutions of a kind above "08" become "01" (unit_do), its children's homes
// of kind "04" become "01" (unit_od); other tables are left. Runs inside the
// caller's write transaction; a failed statement throws DbError.
void normalise_register_after_region_load(const Database& db, std::string_view table, std::string_view region);

}  // namespace tesk
