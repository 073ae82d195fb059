// One form's entries in the directories (nameform, razdel, "row"), read at
// once: what a report job needs of them for the sizes it writes by, its
// title sheet, the templates the program makes and the fitting of their
// sheets, so that the job reads them with its document, before its office work.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/database.h"

namespace tesk {

struct FormDirectory {
    // A row's code and name as the directory stores them.
    using NamedRow = std::pair<std::string, std::string>;
    struct Section {
        std::string count_of_row, count_of_col;  // as stored
        std::vector<NamedRow> rows;                // in the order of their codes
    };

    std::string form;           // the code, six characters
    std::string name;           // the form's name, trimmed ("" when the directory has none)
    std::string pr_department;  // as stored ("" when the directory lacks the form)
    bool summary = true;        // not a primary form (per "1")
    int count_of_razdel = 0;
    std::map<std::string, Section, std::less<>> sections;  // by section code ("01")

    // The form code is compared at six characters, as the look-ups compare it.
    static FormDirectory read(const Database& db, std::string_view form);
    // Its entry in nameform alone (name, pr_department, summary, count of
    // sections), without its sections.
    static FormDirectory read_entry(const Database& db, std::string_view form);

    // What Get_count_of_str_on_razdel and Get_count_of_col_on_razdel give for
    // the section code: 0 for a section the directory lacks.
    int count_of_str(std::string_view raz) const;
    int count_of_col(std::string_view raz) const;
    // The section's rows with their names (none for a section the directory lacks).
    const std::vector<NamedRow>& named_rows(std::string_view raz) const;
};

}  // namespace tesk
