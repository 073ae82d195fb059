// A form's entries in the directories nameform, razdel and "row", each read and
// made sense of by one rule, whether a look-up asks for one entry or a job reads
// the form's at once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/database.h"

namespace tesk {

// The code a form is found by in the directories: at six characters, blanks
// after it aside ("d4" and "d4      " find "d4    ", never "d4i   ").
std::string directory_form_code(std::string_view cform);

// A form's entry in nameform.
struct NameformEntry {
    std::string name;           // name_of_form, trimmed
    std::string name_of_bar;    // trimmed
    std::string pr_department;  // as stored
    bool summary = true;        // not a primary form (per "1")
    int count_of_razdel = 0;
};
// Nothing for a form the directory lacks.
std::optional<NameformEntry> read_nameform_entry(const Database& db, std::string_view cform);
// One field of the entry read alone, as a look-up asks for it (the others
// left as they start); a form the directory lacks gives an entry as it starts.
enum class NameformField { name, name_of_bar, pr_department, summary, count_of_razdel };
NameformEntry read_nameform_field(const Database& db, std::string_view cform, NameformField field);

// A section's entry in razdel: its counts of rows and columns.
struct RazdelEntry {
    int count_of_str = 0;
    int count_of_col = 0;
};
// One field of a section's entry read alone, as for nameform; a section the
// directory lacks gives an entry as it starts.
enum class RazdelField { count_of_str, count_of_col };
RazdelEntry read_razdel_field(const Database& db, std::string_view cform, std::string_view crazdel, RazdelField field);
// Every section of the form, by its code as stored ("01").
std::map<std::string, RazdelEntry, std::less<>> read_razdel_entries(const Database& db, std::string_view cform);

// A row's code and name as "row" stores them.
using NamedRow = std::pair<std::string, std::string>;
// The rows of one section of the form, in the order of their codes.
std::vector<NamedRow> read_named_rows(const Database& db, std::string_view cform, std::string_view crazdel);
// The rows of every section of the form, by section code, each section's in
// the order of their codes.
std::map<std::string, std::vector<NamedRow>, std::less<>> read_named_rows(const Database& db,
                                                                           std::string_view cform);

}  // namespace tesk
