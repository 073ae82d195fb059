// The templates the program makes when the templates folder lacks them, or
// makes again when the one there is its own of an older layout
// (report/made_templates.h): the forms' report templates, the word-processor
// template of Д-9, and the workbooks of the query and list exports
// ("result.xlt", "osh2_pril1.xlt", "osh2_pril2.xlt"); in the program's own
// folder where the templates folder cannot take them. A file of that name in
// the folder that the program did not make, the user's own, is never replaced.
#pragma once

#include <filesystem>
#include <string>

#include "office/office.h"
#include "report/form_directory.h"

namespace tesk {

// The title sheet of a made template: labels in column 1 (merged to column
// 23) before what the title writer puts into column 24 of their rows on a
// template that carries them: what the document is, the reporting year and
// the print date; the title (the territory or institution) is in row 29.
inline constexpr const char* kind_label = "Вид документа:";
inline constexpr const char* year_label = "Отчетный год:";
inline constexpr const char* made_label = "Дата формирования:";
inline constexpr int kind_row = 25, year_row = 27, made_row = 31, year_col = 24;
// The key as text, in the cell under the barcode (row 39, column 1).
inline constexpr int key_row = 41;

// A template a report prints from: its file, and what the user is told of
// it, once ("" nothing).
struct UsedTemplate {
    std::filesystem::path file;
    std::string note;
};

// The report template `name` (trimmed form code + ".xlt", or "d9.dot") of
// the folder, made there when it is missing or the program made it by
// another layout, and the form is one of the database's; where the folder
// cannot take it, made in the program's own folder for the user instead
// (report/made_templates.h), the folder left as it is. Any other name is the
// folder's file as it stands. `form` is the directory of the template's form
// (the name's part before its point), read with the rest of a job's
// document: nothing here reads the database. The note tells where the
// template was made instead of the folder, and of the copy kept of an
// earlier template the program made and the user changed.
UsedTemplate ensure_report_template(office::Session& s, const FormDirectory& form,
                                    const std::filesystem::path& folder, const std::string& name);

// A form's spreadsheet template: the title sheet, then one sheet per section
// with the figure of row r, column c at cell (r + 20, c + 15), open for writing
// (report/section_sheets.h); every page with the foot of made_page; labelled
// with form_workbook_layout for the form.
void make_form_template(office::Session& s, const FormDirectory& form, const std::filesystem::path& file);

// The export workbooks: whether a name is one, and the template of that name
// as the report templates above are made (any other name: the folder's file).
bool is_system_template(const std::string& name);
UsedTemplate ensure_system_template(office::Session& s, const std::filesystem::path& folder, const std::string& name);

}  // namespace tesk
