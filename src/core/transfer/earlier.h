// The posting programs of an earlier layout of the summary forms: no conversion calls them; each can be called by its name.
#pragma once

#include <string_view>

#include "transfer/district.h"

namespace tesk::transfer {

// Counts the institution (1) in section 01 of the form, place "1", in the rows of its kind.
void pass_osh1(const Call& c, std::string_view form);
// Adds v to section 01 of the form, place "1", at the total column and the town or rural column of the kind's rows.
void pass_osh1_pupil(const Call& c, std::string_view form, int town_col, int rural_col, int total_col, Figure v);
// Adds v to one row of the section at c11 and c03/c07, and at place "1" to the pair of kind columns of pr_school.
void pass_osh1_d4(const Call& c, std::string_view form, std::string_view place, int section, int row, Figure v);
// Adds v to the fixed Д-9 rows of the institution's type and host kind, in the section at the column.
void pass_osh1_d9(const Call& c, std::string_view form, std::string_view place, int section, int column, Figure v);
// The Д-9 s01 and 76-РИК s05 postings of one grade row of ОШ-1 s04 (target row t, Д-9 column d, subtotal row u), place "1".
void trans_osh1_svod_04_row_for_d9(const Call& c, const SourceRow& row, int t, int d, int u);
// col_09, col_11 and col_13 of an ОШ-1 s04 row into Д-9 s01 at columns A and B, place "1".
void trans_osh1_svod_04_row_ovz_pupil(const Call& c, const SourceRow& row, int col_a, int col_b);

}  // namespace tesk::transfer
