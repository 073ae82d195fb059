// The older generation of data tables: one table per section of a summary form (or per whole
// form), one record per region and row, no year; their row-sum tables and the all-regions views.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"

namespace tesk {

// One older table: its key fields in order and its figure fields, in the
// order of the printed columns. Figures are held as whole hundredths.
struct OlderTable {
    std::string name;
    std::vector<std::string> keys;     // region (num_of_region or num_of_reg), [place], [num_of_raz], row field
    std::vector<std::string> figures;  // "col_03", … or "sum_col_03", …
};

// Every older table the program uses, by name.
const std::vector<OlderTable>& older_tables();
// The table of that name, or nullptr.
const OlderTable* older_table(std::string_view name);

// "col_03" … for the numbers first … last (two digits each); `stem` "col_" or "sum_col_".
std::vector<std::string> numbered_fields(int first, int last, std::string_view stem = "col_");
// The field name of figure column n: stem + two digits.
std::string numbered_field(int n, std::string_view stem = "col_");

// The table's name as it stands in SQL ("83rik" begins with a digit).
std::string sql_name(std::string_view name);

// Creates the older tables, their indexes and the views that total the
// whole-form tables over all regions (in the caller's transaction).
void create_older_tables(const Database& db);

}  // namespace tesk
