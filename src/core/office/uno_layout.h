// The look of documents made through UNO: cell styles, merged cells, column
// widths, page set-up and the paragraphs and tables of text documents. Seen only
// by the UNO driver.
#pragma once

#include <string>
#include <vector>

#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include "office/office.h"

namespace tesk::office::uno {

namespace css = com::sun::star;
using css::uno::Reference;

// The key in the document of a number format code written in the spreadsheet
// files' notation ("." before the decimals, "," between digit groups), as the
// office shows it in its own notation; added when missing.
sal_Int32 number_format_key(const Reference<css::lang::XComponent>& doc, const std::string& code);
// The text the office writes of `value` in that format in the document.
std::string number_text(const Reference<css::uno::XComponentContext>& context,
                        const Reference<css::lang::XComponent>& doc, const std::string& code, double value);

// Spreadsheets: the rectangle (1-based) of a sheet.
void style_cells(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet,
                 int row, int col, int rows, int cols, const CellStyle& style);
void merge_cells(const Reference<css::sheet::XSpreadsheet>& sheet, int row, int col, int rows, int cols);
void unmerge_cells(const Reference<css::sheet::XSpreadsheet>& sheet, int row, int col, int rows, int cols);
void column_width(const Reference<css::sheet::XSpreadsheet>& sheet, int col, int cols, long width);
// The columns fitted to their content; their widths.
std::vector<long> fit_columns(const Reference<css::sheet::XSpreadsheet>& sheet, int col, int cols);
void row_height(const Reference<css::sheet::XSpreadsheet>& sheet, int row, int rows, long height);
// The sheet's page style, shared by the sheets of the same set-up, and its
// column breaks (sheet_index counts from 0).
void sheet_page(const Reference<css::lang::XComponent>& doc, const Reference<css::sheet::XSpreadsheet>& sheet,
                int sheet_index, const PageSetup& page);
// Every mark in the middle of the sheets' feet replaced (Workbook::replace_in_foot).
bool replace_in_sheet_foot(const Reference<css::lang::XComponent>& doc, const std::string& mark,
                           const std::string& text);

// Text documents: the standard page, which keeps a foot it has.
void text_page(const Reference<css::lang::XComponent>& doc, const PageSetup& page);
// The standard page's foot (TextDocument::set_foot), and every mark in the
// feet of the document's pages replaced (TextDocument::replace_in_foot).
void text_foot(const Reference<css::lang::XComponent>& doc, const std::string& left, const std::string& middle);
bool replace_in_text_foot(const Reference<css::lang::XComponent>& doc, const std::string& mark,
                          const std::string& text);
// The width of the text between the margins of the document's standard page.
sal_Int32 text_area_width(const Reference<css::lang::XComponent>& doc);
// A paragraph at the end; kept with next, it stays on the page of what follows it.
void text_paragraph(const Reference<css::lang::XComponent>& doc, const std::string& text, const CellStyle& style,
                    bool keep_with_next = false);
// A paragraph at the end with text i centred over column i of a table of the
// text's width whose columns stand in the proportions `parts`; kept with next.
void text_column_line(const Reference<css::lang::XComponent>& doc, const std::vector<std::string>& texts,
                      const std::vector<int>& parts, const CellStyle& style);
// Where a new table goes: an empty paragraph at the end, apart from what stands before.
void end_paragraph_for_table(const Reference<css::lang::XComponent>& doc);
// A new table's cells: their text table_cell_padding from the side lines, no
// row printed again on every page.
void new_table_cells(const Reference<css::text::XTextTable>& table);
void style_table_cells(const Reference<css::text::XTextTable>& table, int row, int col, int rows, int cols,
                       const CellStyle& style);
void table_column_widths(const Reference<css::text::XTextTable>& table, const std::vector<int>& parts);
void table_heading_rows(const Reference<css::text::XTextTable>& table, int rows);

}  // namespace tesk::office::uno
