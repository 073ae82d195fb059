// The title sheet of a printed report: a new document from the form's template,
// the title, and the document key as Code 128 and QR-code pictures.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "db/database.h"
#include "proc/context.h"
#include "report/form_directory.h"
#include "report/report.h"
#include "util/settings.h"

namespace tesk {

// The 40-character key of the printed document: year (4), form code (6), place
// (1), region (3), district (6), institution (12) and the print date (yyyymmdd).
// A summary form's key and a total's carry zeros for the institution; the key
// of a total over districts (a region's, a federal district's, every
// territory's) zeros for the district too.
std::string document_key_code(const Context& ctx, std::string_view today_iso, bool summary_form,
                              ReportTotal total = ReportTotal::None);

// What the title sheet says the document is ("Документ района", "Итог по региону" …),
// for the territory of the region code: at the federal level ("000") a
// district's document is a region's and the region's total the country's.
std::string report_kind_text(ReportTotal total, bool summary_form, std::string_view region);

// The setting that holds the sheet-protection password of a template, chosen by
// the template's file name.
std::string template_password_key(std::string_view template_name);

// Whether the office suite puts title_prefix before the title of this template.
bool title_has_prefix(std::string_view template_name);
inline constexpr const char* title_prefix = "Наименование отчитывающейся организации:    ";

// What opening a report document and writing its title sheet read of the
// database, read with the rest of the document before its office work: the
// directory of the document's form (the one the template's name gives, where
// not given), which names the document and makes its template where the
// folder lacks one, and of the template's form what its title sheet shows.
struct ReportOpening {
    FormDirectory form;
    bool department = false;  // the template's form's pr_department is "0"
    bool summary = true;      // the template's form is a summary form
};
ReportOpening read_report_opening(const Database& db, const std::string& name_of_file_report);
// The same with the document's form's directory read already.
ReportOpening read_report_opening(const Database& db, const FormDirectory& form,
                                  const std::string& name_of_file_report);

// Opens the report document from the template `name_of_file_report` as it
// stands in `file` (the templates folder's, or where ensure_report_template
// made it instead), named as every printed report: the form's name (the
// template's where the directory has none), cname where given and the
// reporting year ("Форма № 76-рик - Первый район - 2010.doc"). A
// document from a template the program made names cname (or the total) in its
// pages' feet (report/page_foot.h). Throws office::Error when the template is
// missing.
ReportDocument open_report_document(ReportJob& job, const ReportOpening& read, OfficeProgram program,
                                    const std::string& cname, const std::string& name_of_file_report,
                                    const std::filesystem::path& file);

// The same, the template made first when the folder lacks it and the program
// can make it (ensure_report_template), and writes its title sheet:
// - spreadsheet program and office suite: the title at sheet nreserve1, row
//   nreserve3, column nreserve4 (the suite with title_prefix where the template
//   takes it); a protected sheet is unprotected with the template kind's
//   password before and protected again after. The pictures of the document key
//   go to the title sheet in the suite always, in the spreadsheet program when
//   the form's pr_department is "0" (the sheet is then protected afterwards),
//   at the printed form's sizes in every program, and the key as text in the
//   cell under the barcode where that cell is empty. A title sheet made by
//   the program (its labels in column 1) gets beside its labels what the
//   document is (job.total), the reporting year and the print date.
// - word processor: the title in table nreserve2, cell (nreserve3, nreserve4).
// Throws office::Error (a missing template, a wrong password) with nothing kept.
ReportDocument Init_Titul_Report(ReportJob& job, const ReportOpening& read, OfficeProgram program,
                                 const std::string& cname, const std::string& name_of_file_report, int nreserve1,
                                 int nreserve2, int nreserve3, int nreserve4, int nreserve5 = 0);
// The title part of Init_Titul_Report: into a document already open from the
// template `name_of_file_report`.
void write_report_title(ReportJob& job, ReportDocument& doc, const ReportOpening& read, const std::string& cname,
                        const std::string& name_of_file_report, int nreserve1, int nreserve2, int nreserve3,
                        int nreserve4);

// The form code of a template name: its part before the first point.
std::string template_form(std::string_view name_of_file_report);

}  // namespace tesk
