// The district register of a region as its windows keep it: the lists, adding, renaming and
// deleting under the document guard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "registers/write_outcome.h"
#include "shell/choosers.h"

namespace tesk {

enum class SubregOrder { AsStored, ByName };
// The region's districts (rows marked deleted left out).
std::vector<District> subregs_of(const Database& db, std::string_view region, SubregOrder order);

inline constexpr const char* empty_subreg_name_message =
    "Наименование района, города или организации не может быть пустым!";
inline constexpr const char* empty_name_message = "Наименование не может быть пустым!";
inline constexpr const char* no_subregs_message = "Необходимо заполнить справочник административных делений";

// Adds a district with the next code of the region, taken and stored in one write transaction.
WriteOutcome add_subreg_named(const Database& db, std::string_view region, std::string_view name);
// Gives the district (its rows, marked deleted or not) the new name.
WriteOutcome rename_subreg(const Database& db, std::string_view subreg, std::string_view name);

// The refusal to delete a district while documents of any year or an
// institution of any register refer to it; nothing when it may be deleted.
std::optional<std::string> subreg_deletion_refusal(const Database& db, std::string_view region,
                                                   std::string_view subreg, std::string_view name);
// Marks the district deleted, in one write transaction that asks the guard again.
WriteOutcome delete_subreg(const Database& db, std::string_view region, std::string_view subreg,
                                 std::string_view name);

}  // namespace tesk
