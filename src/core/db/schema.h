// The tables of the database container tesk: their creation and the format version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"

namespace tesk {

// The database format of this build: the first two and the last two characters
// of about.ver ("12.01"), made from characters 1–2 and 4–5 of the product version.
std::string database_format_version();
// The product version, "NN.NN.N.N".
std::string product_version();

// The database format check: (first two, last two characters) of about.ver
// against (first two, characters 4–5) of the product version, compared as one
// version number; the database must be at least as new as the program.
bool format_accepted(std::string_view about_ver, std::string_view product);
// about.ver of the database; "" when it has no such table or row. Reads only.
std::string read_about_ver(const Database& db);

// Creates every table and index that is missing (in the caller's transaction).
void create_schema(const Database& db);

// The six institution registers, in the order their serials are gathered.
const std::vector<std::string>& register_tables();
// The classifier directories list_* with their code and name fields.
struct ClassifierTable {
    std::string table, code_field, name_field;
    std::vector<std::string> extra_fields;
};
const std::vector<ClassifierTable>& classifier_tables();

// The row-name directories of single sections (name_of_row, num_of_row,
// deleted), read by the windows that key those sections in: sl_d8_2 … sl_d8_5.
const std::vector<std::string>& row_name_directories();

// Whether `table` is one of this schema's tables, and `field` one of its fields:
// the only names that reach SQL text.
bool is_known_table(std::string_view table);
bool is_known_field(const Database& db, std::string_view table, std::string_view field);

}  // namespace tesk
