// Filling a printed report: the figures of one section (a district's document,
// a territory or region total, an institution's document) and their writers
// into the open report document.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "db/database.h"
#include "db/figure.h"
#include "proc/context.h"
#include "report/form_directory.h"
#include "report/report.h"

namespace tesk {

// One row of a loaded section: its row code and the figures of its columns.
struct ReportRow {
    std::string num_of_row;
    std::vector<Figure> figures;
    // Figure column i (1-based; the field sum_col_ + two digits of i + 2); zero outside.
    Figure figure(int i) const {
        return i >= 1 && i <= static_cast<int>(figures.size()) ? figures[static_cast<std::size_t>(i - 1)] : Figure();
    }
};
using ReportRows = std::vector<ReportRow>;

// A section of performs, ordered by row code: with csum "summary" added up over
// every institution of the district, otherwise the one institution cunit (its
// district then plays no part).
ReportRows Load_Report_PerForm(const Database& db, const std::string& csum, const std::string& cyear,
                               const std::string& creg, const std::string& csubreg, const std::string& cunit,
                               const std::string& cform, const std::string& cplace, const std::string& crazdel,
                               int = 0, int = 0, int = 0);

// The current section of the current primary form summed over every
// institution of the region, whatever its district: the total a primary-form
// editor shows in mode "summary".
ReportRows region_total_of_institutions(const Database& db, const Context& ctx);

// The current section of a summary form by mode: 0 the current district's
// document; 1 the districts of the region whose federal-district code is
// `group`; -1 every region and district; 2 the current district's places "1"
// and "2"; 3 its places "1" to "3". Another mode loads nothing (no value).
std::optional<ReportRows> Load_Report_terr(const Database& db, const Context& ctx, const std::string& group,
                                           int mode);

// The region total of the current section: the current place when it is "3" or
// below, every place above that.
ReportRows Load_Report(const Database& db, const Context& ctx);

// Writes rows 1 … count_of_str (fewer when fewer are loaded) and columns
// 1 … count_of_col of the section into the report document: sheet (table)
// id_raz + shift_of_raz, cell (j + shift_of_str, i + shift_of_col). Figures go
// in as numbers at their full value (the word processor writes them in the
// office's notation). In the spreadsheet program the cells the template locks
// keep their content.
void Print_report_razdel_PerForm(ReportDocument& doc, const ReportRows& rows, int id_raz, int count_of_str,
                                 int count_of_col, int shift_of_raz, int shift_of_str, int shift_of_col);

// Once section n of the form is written: in a workbook made from a template the
// program made, the section's sheet fitted to the figures it now holds; any
// other document stays as its template lays it out. `form` is the directory of
// the document's form.
void fit_written_section(ReportDocument& doc, const FormDirectory& form, int n);

// The names of the current institution's languages of instruction as
// Print_language writes them in the document's program, slot by slot (""
// where the slot's cell is emptied): ОШ-1 eight slots of unit_osh1, other
// forms two of unit_osh5. None when the register lacks the institution.
struct LanguageNames {
    bool osh1 = false;
    std::vector<std::string> names;  // slot j at j - 1
};
std::optional<LanguageNames> read_language_names(const Database& db, const Context& ctx, const std::string& cform,
                                                 OfficeProgram program);
// Writes them.
void Print_language(ReportDocument& doc, const LanguageNames& languages, int id_razdel, int shift_of_raz,
                    int shift_of_str, int shift_of_col);

// The sections of a document that have rows, as read for printing: the
// section's number and its rows.
using ReadSections = std::vector<std::pair<int, ReportRows>>;

// Every section of the current institution's (csum "summary": the district's;
// "region": the region's over every district) primary-form document, of the
// form whose directory is `form`.
ReadSections read_all_sections(const Database& db, const FormDirectory& form, const Context& ctx,
                               const std::string& csum);
// Writes read sections at the given offsets (spreadsheet 1, 20, 15; word
// processor 6, 4, 5), each fitted (fit_written_section) once written.
void print_read_sections(ReportDocument& doc, const FormDirectory& form, const ReadSections& sections,
                         int shift_of_raz, int shift_of_str, int shift_of_col);
// Reads the sections and writes them: a section without rows is left as the
// template has it.
void print_all_sections(ReportDocument& doc, const Database& db, const Context& ctx, const std::string& csum,
                        const std::string& cform, int shift_of_raz, int shift_of_str, int shift_of_col);

// A whole primary-form document in the spreadsheet program: title sheet,
// languages (ОШ-1, ОШ-5 institutions), every section; then shown. The totals
// ("summary", "region") are titled with the territory, the rest with the institution.
Shown Print_All_PerForms(const OfficePlace& place, const Database& db, const Context& ctx, const std::string& csum,
                         const std::string& cform);

// A whole summary-form document in the spreadsheet program as the same
// printout lays out a primary form's: the district's name on the title sheet,
// then every section with stored rows from sheet 2 at (r + 20, c + 15) —
// the current district's document, or with csum "summary" the region's total
// over its districts; then shown.
Shown Print_All_AllForms(const OfficePlace& place, const Database& db, const Context& ctx, const std::string& csum,
                         const std::string& cform);

// Every section at the word processor's offsets into the open text document.
void Print_All_Forms(ReportDocument& doc, const Database& db, const Context& ctx, const std::string& csum,
                     const std::string& cform);

// A word-processor document from the template with the rows in its first
// table: cell (j + shift_of_str, c + shift_of_col) for c = 3 … count_of_col + 2
// holds row j's figure c - 2 (field sum_col_ + the two digits of c) as its
// nearest whole number (halves away from zero).
// A further document of the job's report, named by its template's name.
ReportDocument Print_report_razdel(ReportJob& job, const std::string& name_of_file_report, const ReportRows& rows,
                                   int count_of_str, int count_of_col, int shift_of_str, int shift_of_col);

// The genitive of a federal district's name («Центральный федеральный округ» ->
// «Центрального федерального округа»).
std::string Get_RodPad_FD(const std::string& name);

// A figure's exact text: "12.5", "-3", "0.05".
std::string exact_text(Figure f);

}  // namespace tesk
