// The printouts' layouts of their own: the sections whose templates skip or move
// cells (76-РИК section 06, 76-РИК (филиалы), Д-6, ПТ-11 section 02, ПТ-20,
// form "pt1svn", ОШ-5 sections 03–05), and the forms printed in one section only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_window.h"

namespace tesk {

// Where a figure goes: a table (sheet) counted on from the section's own, and a cell.
struct Target {
    int table = 0;
    int row = 0, col = 0;
};

// Where the printout puts the figure of row r, column c of a section of
// `rows` rows, by the window's offsets of that section; nothing for a figure
// it leaves out.
using CellPlace = std::optional<Target> (*)(const ReportWindow& w, bool word, int rows, int r, int c);

struct SectionLayout {
    int section = 0;
    CellPlace place = nullptr;
};

struct FormLayout {
    std::vector<std::string> forms;    // trimmed codes
    int only_section = 0;              // the one section printed (0: every section)
    std::vector<SectionLayout> own;    // written cell by cell, after the others
};

// The layout of a form, or nullptr when every section is written whole by the rule.
const FormLayout* form_layout(std::string_view form);
// The placing of a section of the form, or nullptr when the rule writes it whole.
CellPlace section_place(std::string_view form, int section);

// The rule: row r + shift_str, column c + shift_col of the section's own sheet (table).
Target rule_cell(const ReportWindow& w, int r, int c);

}  // namespace tesk
