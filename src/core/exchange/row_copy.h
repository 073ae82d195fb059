// Rows read from another copy's table written into the running database's table of the same layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "exchange/source.h"

namespace tesk {

// "INSERT INTO table (fields) VALUES (?1, …)" for every column.
std::string insert_sql(std::string_view table, const std::vector<Column>& columns);
// The same, and on a stored row of the same key (`key` names a unique index's
// fields) every other field is overwritten.
std::string upsert_sql(std::string_view table, const std::vector<Column>& columns,
                       const std::vector<std::string>& key);
// The same, but on a stored row of the same key its figures (the fields
// col_NN) get the row's figures added to them and the other fields are
// overwritten; a sum beyond N(16,2) becomes NULL, which the NOT NULL of the
// field refuses (the statement fails and writes nothing).
std::string adding_upsert_sql(std::string_view table, const std::vector<Column>& columns,
                              const std::vector<std::string>& key);
// Binds the row's values, column k to parameter k + 1, the texts without a
// copy: the row must stay as it is until the statement has run.
void bind_row(Statement& st, const std::vector<Column>& columns, const SourceRow& row);

}  // namespace tesk
