// The simple query: one cell of a form over every district or institution of a
// region, the list of districts or institutions, their join, and the export of
// a result or a list into a workbook template.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/figure.h"
#include "office/office.h"
#include "report/report.h"

namespace tesk {

// cSub_01: the item (district code, or institution number for a primary form) and its value.
struct ValueRow {
    std::string num_of_item;
    Figure Val_01;
};

// cSub_00: a district (num_of_item, num_of_fd, names) or an institution
// (num_of_item, num_of_subreg, names).
struct ListRow {
    std::string num_of_item, num_of_fd, num_of_subreg, names;
};
struct ItemList {
    enum class Layout { Districts, Institutions };
    Layout layout = Layout::Districts;
    std::vector<ListRow> rows;
};

// cTotal: a list row (empty fields for a value whose item is not listed) and
// its value (none for a listed item without one).
struct TotalRow {
    ListRow item;
    std::optional<Figure> Val_01;
};

// The values of cell (ccur_num_of_row, ccur_col) of section ccur_razdel in every
// document of region cset_of_terr (cper "1": institutions' performs, otherwise
// districts' allforms) that lie between nmin and nmax, both included. ccur_col
// is a column name "col_NN" of the table; corder one of "num_of_item", "Val_01"
// or the table's item field. Anything else is refused, nothing loaded.
Result run_query_for_val(const Database& db, const std::string& cper, const std::string& ccur_year,
                         const std::string& ccur_code_of_form, const std::string& ccur_place,
                         const std::string& ccur_razdel, const std::string& ccur_num_of_row,
                         const std::string& ccur_col, Figure nmin, Figure nmax, const std::string& corder,
                         const std::string& cset_of_terr, std::vector<ValueRow>& cSub_01);

// The region's districts.
ItemList run_query_for_list(const Database& db, const std::string& ccur_reg);
// The region's institutions of the form's registers, whatever their district.
ItemList run_query_for_list_unit(const Database& db, const std::string& ccur_reg, const std::string& ccur_subreg,
                                 const std::string& cform);

// Joins the list and the values on num_of_item: cjoin "FULL" keeps every row of
// both, "INNER" only those in both. corder "Val_01" orders by the value, largest
// first; "num_of_item", "NameS" or "Num_of_fd, NameS" (districts) order by those
// list fields. ccur_val must be "Val_01". Anything else is refused.
Result run_query_join(const ItemList& list, const std::vector<ValueRow>& values, const std::string& ccur_val,
                      const std::string& corder, const std::string& cjoin, std::vector<TotalRow>& cTotal);

// A cursor handed to the exports: its rows, field by field.
using ExportTable = std::vector<std::vector<office::Cell>>;
// cTotal as a cursor: the list's fields, then Val_01.
ExportTable total_table(ItemList::Layout layout, const std::vector<TotalRow>& total);

inline constexpr NoOfficeLead export_lead{"Экспорт не возможен! Электронные таблицы не установлены!",
                                          "Экспорт не возможен! LibreOffice не запустился."};

// Exports into a new workbook from the template (made first when it is one of
// the program's own and missing): `fill` writes its first sheet; the workbook
// is saved under file_stem (office::document_stem) and shown.
Shown export_workbook(const OfficePlace& place, const std::string& name_of_file_report, const std::string& file_stem,
                      const std::function<void(office::Workbook&)>& fill);

// Exports a result into a new workbook from the template: svalue at sheet 1,
// cell (1, 2); for row k of the cursor its fields nshift_fields + 1 …
// nshift_fields + nmax_item + 1 into row k + nshift_str + 1, columns 1 … : the
// first as trimmed text, the others as numbers or trimmed texts. Saved under
// file_stem (svalue when empty), then shown.
Shown get_report_for_value(const OfficePlace& place, const std::string& name_of_file_report,
                           const ExportTable& ccur_cursor, int nshift_fields, int nmax_item, const std::string& svalue,
                           int nshift_str = 0, const std::string& file_stem = {});

// Exports a list: cname_reg at (npos_str, npos_col) unless both are 0; for row
// k, fields nshift_fields + 1 … nshift_fields + nmax_item into row
// k + nshift_str, column field − nshift_fields + nshift_col, lines round every
// cell. Saved under file_stem (cname_reg when empty), then shown.
Shown get_report_for_list(const OfficePlace& place, const std::string& name_of_file_report,
                          const ExportTable& ccur_cursor, int nshift_fields, int nmax_item, int nshift_str,
                          int nshift_col, int npos_str, int npos_col, const std::string& cname_reg,
                          const std::string& file_stem = {});

}  // namespace tesk
