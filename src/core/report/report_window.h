// The report output window's state without its window: what it was opened with,
// the offsets of the report being made, the loading of a section for the
// selection, and the writing of single figures where a printout lays out cells
// of its own.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "db/database.h"
#include "proc/context.h"
#include "report/report.h"
#include "report/sections.h"

namespace tesk {

// What ch_report is opened with, in its order.
struct ReportArgs {
    std::string selection;  // "Terr", "Total", "All", "Place", "NotPlace" or "district"
    std::string form;       // six characters
    std::string caption;
    std::string group;      // the federal district's code for "district"; empty otherwise
    std::string print_name;
    int special = 0;        // 9: a batch of files; anything else one report
    // A primary-form editor in mode "summary": its printout is the region's
    // total that the editor shows, not the current institution's document.
    bool region_total = false;
};

// The output programs of the window, by the number of their option.
inline constexpr int program_word = 1, program_excel = 2, program_calc = 3;
// The program a number stands for (any other number: the word processor).
OfficeProgram office_program_of(int program);

// The window's properties.
struct ReportWindow {
    std::string type_for_print;
    std::string form_for_print;
    std::string code_of_group;
    std::string print_name_for_titul;
    int special = 0;
    std::string caption;
    bool region_total = false;  // see ReportArgs
    int shift_raz = 0;
    int shift_table = 0;
    int shift_str_titul = 0, shift_col_titul = 0;
    int shift_str = 0, shift_col = 0;

    static ReportWindow opened_with(const ReportArgs& args);
    bool batch() const { return special == 9; }
};

// What the window's report stands for: "Total" and a primary-form editor's
// region total the region's, "district" a federal district's, "All" every
// territory's; any other selection a district's or institution's document.
ReportTotal report_total_of(const ReportWindow& w);

// Starting offsets of a program (the first step of every printout).
void init_report(ReportWindow& w, int program);
// Offsets of one section (two-digit code) in the program.
void init_report_razdel(ReportWindow& w, int program, const std::string& section);

// The current section of ctx for the window's selection (the printouts of the
// summary forms); no value for a selection that loads nothing.
std::optional<ReportRows> load_data_for_report(const Database& db, const Context& ctx, const ReportWindow& w);

// 1 when the load before it found rows, else 0.
int check_data(const std::optional<ReportRows>& loaded, const std::string& section = {}, int = 0, int = 0);

// The figures a layout writes one by one, gathered per sheet (table) and
// written in as few calls as the cells allow: runs of neighbouring cells of
// a row, and runs of rows alike, make one rectangle each.
class SingleFigures {
public:
    void add(int target, int row, int col, Figure value) { cells_[{target, row, col}] = office::Cell::of(value); }
    void add_text(int target, int row, int col, std::string text) {
        cells_[{target, row, col}] = office::Cell::of(std::move(text));
    }
    void add_cell(int target, int row, int col, office::Cell cell) { cells_[{target, row, col}] = std::move(cell); }
    // Writes what was gathered by the document's program (the spreadsheet
    // program leaves the cells the template locks; the word processor gets
    // the figures as numbers, which it writes in the office's notation) and
    // forgets it.
    void flush(ReportDocument& doc);
    bool empty() const { return cells_.empty(); }

private:
    std::map<std::tuple<int, int, int>, office::Cell> cells_;  // (target, row, column)
};

// A printout at work: the window, the job in the office, the job's context
// (its own copy of the application's, which the printout leaves at its form
// and last section), the document and the output program. The printout
// reads through db() until it first asks the office anything.
struct Printing {
    ReportWindow& w;
    ReportJob& job;
    Context& ctx;
    ReportDocument& doc;
    int program = program_excel;
    SingleFigures singles{};

    const Database& db() const { return job.database(); }
    bool word() const { return office_program_of(program) == OfficeProgram::WordProcessor; }
    // The writing rule of one figure: the cell (row, col) of the current
    // section's sheet (table), shift_table + shift_raz. Written by flush_figures().
    void figure(int row, int col, Figure value) { singles.add(w.shift_table + w.shift_raz, row, col, value); }
    void flush_figures() { singles.flush(doc); }
};

}  // namespace tesk
