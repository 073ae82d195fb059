// Empty documents of the summary forms, and the institution codes of a district.
#pragma once

#include <string>
#include <vector>

#include "db/database.h"
#include "proc/context.h"

namespace tesk {

// Writes the empty document of form `ccur_form` for the current year, region
// `ccur_reg`, district `ccur_subreg` and place `ccur_place`: every row of every
// section with zero figures in the section's columns. An existing document is
// zeroed and completed; rows past a section's row count are left alone. The
// whole document is written in one transaction.
Result Create_new_documents(const Database& db, const Context& ctx, const std::string& ccur_form,
                            const std::string& ccur_place, const std::string& ccur_reg,
                            const std::string& ccur_subreg);

// Writes rows 1 … count_of_str of one section with zeros in columns 1 … count_of_col.
Result Insert_Empty_AllRazdel1(const Database& db, const std::string& ccur_year, const std::string& ccur_form,
                               const std::string& ccur_reg, const std::string& ccur_subreg,
                               const std::string& ccur_place, int id_current_raz, int count_of_str,
                               int count_of_col);

// Appends to `cAllUnit` the institution codes of register `ctable` in the
// current region and district; with `with_deleted` the rows marked deleted too.
// A table that is not one of the six registers appends nothing.
void Create_list_unit(const Database& db, const Context& ctx, const std::string& ctable, bool with_deleted,
                      std::vector<std::string>& cAllUnit);

}  // namespace tesk
