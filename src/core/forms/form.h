// What the program knows of a form: its directory row and the sizes of its sections.
#pragma once

#include <string>
#include <vector>

namespace tesk {

struct SectionSize {
    int rows = 0;
    int cols = 0;  // figure columns, from col_03
    // The names of the section's rows in the directory `row`, row 1 first;
    // a section without names has none there.
    std::vector<std::string> row_names{};
};

// One row of the form directory nameform with the form's sections (section n
// is sections[n - 1], code Get_razdel_str(n)).
struct FormInfo {
    std::string code_of_form;  // six characters, padded with blanks
    std::string name_of_form;
    std::string name_of_bar;
    std::string per = "0";  // "1" primary form, "0" summary form
    int num_of_bar = 0;
    std::string pr_department = "0";
    std::vector<SectionSize> sections;
};

// A check message of table correct.
struct CheckMessage {
    std::string code_of_form;  // six characters
    std::string razdel;        // "00" for form-level checks
    int num_of_formula = 0;
    std::string comment;
};

}  // namespace tesk
