/*
 * Turns a selection, a form and an output program into what a printout needs: where the figures
 * go, which rows to load and which blocks to write. The offset functions leave their results in
 * the ReportWindow, and a word processor section may keep an offset set earlier, so init_report
 * has to run before init_report_razdel. Loading goes by the window's selection and the context,
 * not by the offsets. Single figures are gathered by target, row and column and reach the document
 * only on a flush, which joins them into rectangles.
 */
#include "report/report_window.h"

#include <algorithm>
#include <vector>

#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

OfficeProgram office_program_of(int program) {
    if (program == program_excel) return OfficeProgram::Spreadsheet;
    if (program == program_calc) return OfficeProgram::Suite;
    return OfficeProgram::WordProcessor;
}

// The offsets stay 0 here until init_report and init_report_razdel set them.
ReportWindow ReportWindow::opened_with(const ReportArgs& a) {
    ReportWindow w;
    w.type_for_print = a.selection;
    w.form_for_print = a.form;
    w.code_of_group = a.group;
    w.print_name_for_titul = a.print_name;
    w.special = a.special;
    w.caption = a.caption;
    w.region_total = a.region_total;
    return w;
}

// region_total is tested first, so a window that has it set together with the selection "district"
// still gives Region.
ReportTotal report_total_of(const ReportWindow& w) {
    if (w.region_total || w.type_for_print == "Total") return ReportTotal::Region;
    if (w.type_for_print == "district") return ReportTotal::FederalDistrict;
    if (w.type_for_print == "All") return ReportTotal::Everything;
    return ReportTotal::None;
}

// shift_table is left as it was, because it depends on the section.
void init_report(ReportWindow& w, int program) {
    if (office_program_of(program) == OfficeProgram::WordProcessor) {
        w.shift_raz = 6;
        w.shift_str_titul = 1;
        w.shift_col_titul = 1;
        w.shift_str = 4;
        w.shift_col = 5;
    } else {
        w.shift_raz = 1;
        w.shift_str_titul = 29;
        w.shift_col_titul = 24;
        w.shift_str = 20;
        w.shift_col = 15;
    }
}

namespace {

// The word processor's row and column offsets of a section; the form's own
// offsets for sections it does not name (none: the offsets set last stay).
struct WordOffsets {
    std::vector<std::string> forms;  // compared whole, or as a prefix where written without blanks
    std::vector<std::pair<std::vector<int>, std::pair<int, int>>> sections;
    std::optional<std::pair<int, int>> others;
};

// Each inner entry pairs a list of sections with (shift_str, shift_col). Section 6 of "76rik "
// gets 4 and 2; section 13, which no list of that form names, gets the form's own 4 and 5.
const std::vector<WordOffsets>& word_offsets() {
    using P = std::pair<int, int>;
    static const std::vector<WordOffsets> table{
        {{"76rik ", "76rikf", "76rii "},
         {{{1, 2, 3}, {3, 2}}, {{4, 5, 8, 9, 10, 11}, {2, 2}}, {{6}, {4, 2}}, {{7}, {4, 5}}, {{12}, {3, 2}}},
         P{4, 5}},
        {{"103rik"}, {{{1, 5, 6}, {2, 2}}, {{2}, {5, 2}}, {{3}, {4, 2}}, {{4}, {3, 2}}}, P{4, 5}},
        {{"83rik"}, {{{1}, {4, 3}}, {{2, 3}, {4, 2}}}, P{4, 5}},
        {{"1dosv "}, {{{1, 6}, {4, 2}}, {{2, 4, 5, 7}, {3, 2}}, {{3}, {5, 2}}}, P{4, 5}},
        {{"d9    "}, {{{1}, {4, 2}}, {{2}, {2, 2}}}, P{4, 5}},
        {{"d11   "}, {{{1}, {5, 4}}, {{2}, {4, 4}}}, P{4, 5}},
        {{"d12   "}, {{{1}, {2, 2}}}, P{4, 5}},
        {{"d13   "}, {{{1, 2, 5}, {3, 2}}, {{3, 4}, {4, 2}}, {{6}, {4, 3}}, {{7, 8, 9}, {2, 2}}}, P{4, 5}},
        {{"pt1sv "}, {{{7}, {5, 5}}}, std::nullopt},
        {{"pt3sv "}, {}, P{4, 5}},
        {{"pt11s "}, {{{1}, {6, 1}}, {{2}, {5, 2}}, {{3}, {4, 2}}, {{4}, {2, 2}}}, P{4, 5}},
        {{"pt20s "}, {}, P{5, 2}},
        {{"d7    ", "d7s   "}, {}, P{3, 2}},
        {{"d4    ", "d4i   "}, {}, P{2, 2}},
        {{"sv_1  "},
         {{{1}, {3, 3}}, {{2, 4, 5, 9}, {2, 2}}, {{3}, {4, 2}}, {{6}, {5, 2}}, {{7}, {2, 1}}, {{8}, {3, 2}}},
         P{4, 5}},
        {{"d6    "}, {{{1}, {4, 2}}, {{2, 3, 4}, {3, 2}}}, P{4, 5}},
        {{"d8    "}, {{{1, 6}, {3, 2}}, {{2, 3, 4, 5}, {4, 2}}}, P{4, 5}},
    };
    return table;
}

// "76rik " has six characters and so does not take "76rikf", while "83rik" has five and takes
// every form that begins with it. A new pattern therefore needs its trailing blanks to be compared
// whole.
bool names_form(const std::string& pattern, const std::string& form) {
    return pattern.size() == 6 ? pattern == form : starts_with(form, pattern);
}

}  // namespace

void init_report_razdel(ReportWindow& w, int program, const std::string& section) {
    const int n = Get_razdel_dig(section);
    if (program == program_excel || program == program_calc) {
        w.shift_raz = 1;
        w.shift_table = n;
        w.shift_str_titul = 29;
        w.shift_col_titul = 24;
        w.shift_str = 20;
        w.shift_col = 15;
        return;
    }
    // A number that is none of the three programs gets the word processor's general offsets
    // whatever the form, and shift_table keeps its value.
    if (program != program_word) {
        w.shift_raz = 6;
        w.shift_str_titul = 1;
        w.shift_col_titul = 1;
        w.shift_str = 4;
        w.shift_col = 5;
        return;
    }
    w.shift_raz = 6;
    w.shift_table = n;
    const std::string form = form_code(w.form_for_print);
    for (const WordOffsets& row : word_offsets()) {
        if (std::none_of(row.forms.begin(), row.forms.end(), [&](const std::string& p) { return names_form(p, form); }))
            continue;
        // The form's own offsets are the starting value, and a list that names the section
        // replaces them.
        std::optional<std::pair<int, int>> at = row.others;
        for (const auto& [sections, offsets] : row.sections)
            if (std::find(sections.begin(), sections.end(), n) != sections.end()) at = offsets;
        // For sections of "pt1sv " other than 7 there is no value, and for a form without an entry
        // the loop ends without a match: both keep the shift_str and shift_col already in the
        // window.
        if (at) {
            w.shift_str = at->first;
            w.shift_col = at->second;
        }
        // Д-6 section 04 starts in table 12, behind the three tables of section 03.
        if (form == "d6    " && n == 4) w.shift_table = 6;
        return;
    }
}

// Form, section and year come from ctx, so the caller must set the section there first. The last
// argument is the mode of Load_Report_terr; the group's code matters only to mode 1.
std::optional<ReportRows> load_data_for_report(const Database& db, const Context& ctx, const ReportWindow& w) {
    const std::string& s = w.type_for_print;
    if (s == "Terr") return Load_Report_terr(db, ctx, "", 0);
    if (s == "Total") return Load_Report(db, ctx);
    if (s == "All") return Load_Report_terr(db, ctx, "", -1);
    if (s == "Place") return Load_Report_terr(db, ctx, "", 2);
    if (s == "NotPlace") return Load_Report_terr(db, ctx, "", 3);
    if (s == "district") return Load_Report_terr(db, ctx, w.code_of_group, 1);
    return std::nullopt;
}

// A selection that loads nothing and a load that found no rows both give 0.
int check_data(const std::optional<ReportRows>& loaded, const std::string&, int, int) {
    return loaded && !loaded->empty() ? 1 : 0;
}

void SingleFigures::flush(ReportDocument& doc) {
    if (cells_.empty()) return;
    // Runs of neighbouring cells of one row.
    struct Run {
        int target, row, c1, c2;
        std::vector<office::Cell> values;
    };
    std::vector<Run> runs;
    // The map is ordered by target, row and column, so the left neighbour of a cell, if gathered,
    // is the last cell of the latest run.
    for (auto& [at, value] : cells_) {
        auto [target, row, col] = at;
        if (!runs.empty() && runs.back().target == target && runs.back().row == row && runs.back().c2 + 1 == col) {
            runs.back().c2 = col;
            runs.back().values.push_back(std::move(value));
        } else {
            runs.push_back({target, row, col, col, {std::move(value)}});
        }
    }
    // The values have been moved into the runs, so the map is emptied before anything is written.
    cells_.clear();
    // Runs of the same columns on neighbouring rows make one rectangle.
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return std::tie(a.target, a.c1, a.c2, a.row) < std::tie(b.target, b.c1, b.c2, b.row);
    });
    // Written in the order of their first cells, so that a template that
    // lacks cells fails on the first of them.
    std::vector<std::pair<std::size_t, std::size_t>> rects;  // runs i … j - 1
    for (std::size_t i = 0; i < runs.size();) {
        std::size_t j = i + 1;
        while (j < runs.size() && runs[j].target == runs[i].target && runs[j].c1 == runs[i].c1 &&
               runs[j].c2 == runs[i].c2 && runs[j].row == runs[j - 1].row + 1)
            ++j;
        rects.emplace_back(i, j);
        i = j;
    }
    std::sort(rects.begin(), rects.end(), [&](const auto& a, const auto& b) {
        const Run &x = runs[a.first], &y = runs[b.first];
        return std::tie(x.target, x.row, x.c1) < std::tie(y.target, y.row, y.c1);
    });
    for (auto [i, j] : rects) {
        const int rows = static_cast<int>(j - i), cols = runs[i].c2 - runs[i].c1 + 1;
        office::Block block(rows, cols);
        // k and c count from 0 while a block's rows and columns count from 1, hence the added
        // ones.
        for (std::size_t k = i; k < j; ++k)
            for (int c = 0; c < cols; ++c)
                block.at(static_cast<int>(k - i) + 1, c + 1) = runs[k].values[static_cast<std::size_t>(c)];
        write_report_cells(doc, runs[i].target, runs[i].row, runs[i].c1, block);
    }
}

}  // namespace tesk
