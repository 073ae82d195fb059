// One form's entries in the directories (nameform, razdel, "row"), read at
// once: what a report job needs of them for the sizes it writes by, its
// title sheet, the templates the program makes and the fitting of their
// sheets, so that the job reads them with its document, before its office work.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "proc/form_entries.h"

namespace tesk {

// The entries as the look-ups give them (proc/form_entries.h); a form the
// directory lacks has no name, an empty pr_department and no sections.
struct FormDirectory : NameformEntry {
    using NamedRow = tesk::NamedRow;
    struct Section {
        RazdelEntry size;            // zero for a section razdel lacks
        std::vector<NamedRow> rows;  // in the order of their codes
    };

    std::string form;  // the code, six characters
    std::map<std::string, Section, std::less<>> sections;  // by section code ("01")

    static FormDirectory read(const Database& db, std::string_view form);
    // Its entry in nameform alone, without its sections.
    static FormDirectory read_entry(const Database& db, std::string_view form);

    // What Get_count_of_str_on_razdel and Get_count_of_col_on_razdel give for
    // the section code: 0 for a section the directory lacks.
    int count_of_str(std::string_view raz) const;
    int count_of_col(std::string_view raz) const;
    // The section's rows with their names (none for a section the directory lacks).
    const std::vector<NamedRow>& named_rows(std::string_view raz) const;
};

}  // namespace tesk
