// The section sheets of the form templates the program makes: what each shows
// where, and how it is printed, laid out when the template is made and again,
// by what its figures need, once a report has written them.
#pragma once

#include <string>

#include "office/office.h"
#include "report/form_directory.h"
#include "report/page_foot.h"

namespace tesk {

// The form's name as the made templates head their sheets and pages with
// (its code where the directory has no name).
std::string made_form_heading(const FormDirectory& form);

// The printed pages' foot of a made template: the form's heading at the left,
// `middle` (the mark of report/page_foot.h in a template, what it names in a
// report) and the sheet's name, and "Стр. N из M" over the document's pages.
office::PageSetup made_page(const std::string& form_heading, const std::string& middle = foot_place_mark);

// Sheet n + 1 of a made template: section n of the form under its heading
// (the form's name; the sheet's name and the section's code), the head of its
// table in row 20, the figure of row r, column c at (r + 20, c + 15), open for
// writing; every figure column as wide as the widest figure any section holds.
void make_section_sheet(office::Workbook& wb, const FormDirectory& form, int n, const std::string& sheet_name);

// Section n's sheet of a report made from a made template, once the report
// has written the section: each figure column as wide as its widest figure as
// printed and no narrower than its head, and the pages laid out anew for those
// widths (one page wide while the text stays readable, else pages side by
// side, each with its heading whole), their feet naming `foot_middle`
// (ReportDocument::foot_middle).
void fit_section_sheet(office::Workbook& wb, const FormDirectory& form, int n, const std::string& foot_middle);

}  // namespace tesk
