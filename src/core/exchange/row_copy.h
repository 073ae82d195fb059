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
// The same for `rows` rows, one after another, and on a stored row of the
// same key (`key` names a unique index's fields; a row written before by the
// same statement counts as stored) every other field is overwritten.
std::string upsert_sql(std::string_view table, const std::vector<Column>& columns,
                       const std::vector<std::string>& key, int rows = 1);
// The same, but on a stored row of the same key its figures (the fields
// col_NN) get the row's figures added to them and the other fields are
// overwritten; a sum beyond N(16,2) becomes NULL, which the NOT NULL of the
// field refuses (the statement fails and writes nothing).
std::string adding_upsert_sql(std::string_view table, const std::vector<Column>& columns,
                              const std::vector<std::string>& key, int rows = 1);
// Binds the row's values, column k to parameter first + k, the texts without
// a copy: the row must stay as it is until the statement has run.
void bind_row(Statement& st, const std::vector<Column>& columns, const SourceRow& row, int first = 1);

}  // namespace tesk
