// Reading and writing the institution registers: a district's institutions, one institution's
// row, adding with a new number, saving, and deleting under the document guard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "registers/unit_register.h"
#include "registers/write_outcome.h"

namespace tesk {

// The entries of a classifier directory in code order, names trimmed; none
// for a directory that is not one of the database's classifiers.
struct DirectoryEntry {
    std::string code, name;
};
std::vector<DirectoryEntry> directory_entries(const Database& db, std::string_view directory);

struct UnitListed {
    std::string num_of_unit, name_of_unit;
};
enum class UnitOrder { AsStored, ByName };
// The institutions of a register whose region and district are these exactly;
// rows marked deleted are left out.
std::vector<UnitListed> units_of_district(const Database& db, const UnitRegisterDef& def, std::string_view region,
                                          std::string_view subreg, UnitOrder order);

// One register row as stored.
struct UnitRow {
    std::string num_of_region, num_of_subreg, num_of_unit, okpo, name_of_unit, long_name;
    UnitCodes codes;
};
// The row of the institution number, unless it is missing or marked deleted.
std::optional<UnitRow> load_unit(const Database& db, const UnitRegisterDef& def, std::string_view num_of_unit);

// Adds the institution to the register of the current region and district
// with the next number, taken and stored in one write transaction.
WriteOutcome add_unit(const Database& db, const UnitRegisterDef& def, std::string_view region,
                          std::string_view subreg, const UnitEntry& entry);

// Overwrites every field but the key of the institution's row.
WriteOutcome save_unit(const Database& db, const UnitRegisterDef& def, std::string_view num_of_unit,
                           const UnitEntry& entry);

// The refusal to delete an institution while documents of any year refer to
// it, naming their forms and years; nothing when it may be deleted.
std::optional<std::string> unit_deletion_refusal(const Database& db, std::string_view region,
                                                 std::string_view num_of_unit, std::string_view name);
// Marks the register's rows of the institution deleted (they keep counting
// for the numbering), in one write transaction that asks the guard again:
// Refused when documents came meanwhile, Vanished when the row went.
WriteOutcome delete_unit(const Database& db, const UnitRegisterDef& def, std::string_view region,
                             std::string_view num_of_unit, std::string_view name);

}  // namespace tesk
