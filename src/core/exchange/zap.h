// Emptying the tables of one explicitly named database: the data tables, or every table.
#pragma once

#include <string>
#include <vector>

#include "db/database.h"

namespace tesk {

// The data tables: documents, journals and institution registers.
const std::vector<std::string>& data_tables();
// Every stored table of the database, in name order.
std::vector<std::string> every_table(const Database& db);
// The tables that make a database this program's (the format version the
// program checks at start, the texts of its About window): never emptied.
const std::vector<std::string>& identity_tables();
// Every stored table but those: what zap_rec empties, in name order.
std::vector<std::string> rec_tables(const Database& db);

// Removes every row of the tables that the database holds, inside the
// caller's write transaction; a failed statement throws DbError.
void empty_tables(const Database& db, const std::vector<std::string>& tables);

// Empties the data tables (zap_inlist) or every table but the identity
// tables (zap_rec) of the database, in one transaction: all of them or, on a
// failure, none. The program opens a database emptied either way.
Result zap_inlist(const Database& db);
Result zap_rec(const Database& db);

}  // namespace tesk
