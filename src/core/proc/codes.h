// Codes of sections, rows, columns and cells, printed section numbers, period and status-bar texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tesk {

std::string Get_razdel_str(int n);          // "05"
int Get_razdel_dig(std::string_view s);     // the number the text begins with, 0 if none
std::string Get_row_str(int n);             // "0012"; also a year in four digits
int Get_row_dig(std::string_view s);
std::string Get_col_str(int j);             // data column 1 -> "03"
std::string Get_name_of_col(int j);         // data column 1 -> "col_03"
std::string Get_col_branch(std::string_view ccol, std::string_view cbranch, int nshift);
std::string Get_dawn_row(std::string_view crow);  // fixed row mapping, "0000" when unmapped

// The number under which section (or column) n of a form is printed.
// `craz` is the section code, where the caller has one (it matters for "d11   ").
std::string Get_razdel_str_Exceptions(std::string_view cform, int n, std::string_view craz = {});
// Whether the section chooser and captions print this form's sections through the rule above.
bool prints_sections_by_exception(std::string_view cform);
// The number under which section n of a form is named wherever the program
// names a section by its printed number (sheet names and headings of the made
// templates, the status report's columns, the section export, the import's
// summary, messages): the rule above without a section code, so that ПТ-5's
// section 1 is named 2 and Д-11's sections by their own numbers. The section
// chooser, the editor captions and the query window's list name a section by
// the rule only for the forms prints_sections_by_exception names.
std::string printed_section(std::string_view cform, int n);
// The графа under which data column j of a section is printed, as the query
// window lists it: j + 2 (data column 1, field col_03, is графа 3); for the
// forms whose columns the rule above numbers, that number of j + 2.
std::string printed_col_number(std::string_view cform, std::string_view crazdel, int j);

std::string Get_name_of_pos(std::string_view prefix, int nstr, int ncol);  // "text12_3"
int Get_current_pos_on_str(std::string_view name, int prefix_len);        // row of "text12_3"
int Get_current_pos_on_col(std::string_view name, int prefix_len);        // column of "text12_3"

// One row of a list of sections, rows or columns (the chooser and query lists).
struct ListItem {
    std::string name_of_item;  // C(30)
    std::string num_of_item;   // C(6): "01", "0001" or "col_03"
};
enum class ListKind { Razdel, Row, Col };
std::vector<ListItem> get_cursor(int ncount, int nshift, std::string_view chead, ListKind kind,
                                 std::string_view cform, std::string_view crazdel = {});
// The same list without the printed-number rules.
std::vector<ListItem> get_dimension(int ncount, int nshift, std::string_view chead, ListKind kind);

std::string get_name_of_period(std::string_view cyear);  // "Отчетный период 2009 - 2010"
// The main window's status-bar text.
std::string caption_statusbar(std::string_view syear, std::string_view sname, std::string_view spath);

// The reporting year before `year`, four digits ("2010" -> "2009").
std::string previous_year(std::string_view year);

}  // namespace tesk
