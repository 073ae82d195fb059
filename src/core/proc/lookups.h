// Look-ups in the directories: section, row and column counts, names of forms,
// regions, districts, languages and of the entries of any classifier or register.
#pragma once

#include <string>
#include <string_view>

#include "db/database.h"

namespace tesk {

// Counts of the section directory razdel; a form code is compared at six
// characters ("d4" finds "d4    ", never "d4i   "). A section the directory
// lacks gives 0.
int Get_count_of_str_on_razdel(const Database& db, std::string_view cform, std::string_view crazdel);
int Get_count_of_col_on_razdel(const Database& db, std::string_view cform, std::string_view crazdel);
// Values of the form directory nameform; a form it lacks gives 0 and "".
int Get_count_of_razdel(const Database& db, std::string_view cform);
std::string Get_pr_departnent(const Database& db, std::string_view cform);
// Trimmed names; "" for a code the directory lacks.
std::string Get_name_subreg(const Database& db, std::string_view scode);
std::string Get_name_language(const Database& db, std::string_view scode);
// The language's row of form Д-7 as a four-digit row code ("7" -> "0007"), or "".
std::string Get_d7_num_row(const Database& db, std::string_view scode);
std::string Get_pr_num(const Database& db, std::string_view scode);
// Without a field: the second field of the classifier `stable` for the code in
// its first field. With a field: that field of the register row of the
// institution code. "" for a code not found, or a table or field that is not
// one of the database's own.
std::string Get_name_of_object(const Database& db, std::string_view stable, std::string_view scode,
                               std::string_view sfield = {});

std::string name_of_region(const Database& db, std::string_view code);
std::string name_of_form(const Database& db, std::string_view cform);
std::string name_of_bar(const Database& db, std::string_view cform);

}  // namespace tesk
