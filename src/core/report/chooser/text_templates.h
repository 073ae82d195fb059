// The word-processor templates the program makes for the section chooser's
// printouts when the templates folder lacks them: the title tables, then the
// tables in the order and shape the printout's map writes, each with its
// heading, its head of column numbers and its rows' numbers. A file of that
// name in the folder that the program did not make, the user's own, is never
// replaced.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "office/office.h"
#include "report/chooser/cell_map.h"
#include "report/chooser/text_tables.h"
#include "report/form_directory.h"
#include "report/templates.h"

namespace tesk {

// One table of a made template.
struct TextTablePlan {
    int rows = 0, cols = 0;
    int first_row = 0, first_col = 0;   // the first row and column the printout writes
    std::vector<int> sections;          // the sections it holds, in the order the map names them
    std::map<int, std::string> labels;   // document row -> the source rows it takes ("6, 7")
    std::map<int, std::pair<int, int>> sources;  // document row -> the first (section, row) it takes
    TableCells cells;                            // what the printout writes, figure or mark
};

// The rows and columns the directory gives each section the printout reads
// (`form` is the directory of the printout's form).
std::map<int, std::pair<int, int>> printout_section_sizes(const FormDirectory& form, const ChooserPrintout& p);

// The tables of document n (from 1) of the printout, by their number.
std::map<int, TextTablePlan> text_table_plans(const FormDirectory& form, const ChooserPrintout& p, int n);

// The heading over a table: "Раздел 1.1", "Раздел 3 (часть 2)", "Разделы 7, 8".
std::string table_heading(const ChooserPrintout& p, const std::map<int, TextTablePlan>& plans, int table);

// The planned table as it is made: the rows' numbers in the column before
// the first figure, and with room their names from the directory in column
// 1; the cells of a written row that the printout leaves out "X".
MadeTable made_table(const FormDirectory& form, const TextTablePlan& plan);
// Adds the planned table at the end of the document after its heading, as
// add_made_table lays it out; `width` is the page's between its margins.
void add_planned_table(office::TextDocument& doc, const FormDirectory& form, int table, const TextTablePlan& plan,
                       const std::string& heading, long width);

// The template of document n of the printout in the folder: the user's of
// the document's name, else the user's of its stored code's name; when
// neither is there, the one made under the document's name ("d9.dot" as the
// report templates make it, serving both Д-9 printouts) from the directory of
// the printout's form, made again when the program made it by another
// layout, in the program's own folder for the user where the folder cannot
// take it (report/made_templates.h); with what the user is told of it, once.
UsedTemplate ensure_chooser_template(office::Session& s, const FormDirectory& form, const std::filesystem::path& folder,
                                     const ChooserPrintout& p, int n);
// Document n's template, labelled for the document's name.
void make_chooser_template(office::Session& s, const FormDirectory& form, const ChooserPrintout& p, int n,
                           const std::filesystem::path& file);

}  // namespace tesk
