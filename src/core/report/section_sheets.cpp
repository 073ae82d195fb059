#include "report/section_sheets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "proc/codes.h"
#include "report/layouts.h"
#include "report/made_styles.h"
#include "util/text.h"

namespace tesk {

using office::Block;
using office::Cell;
using office::CellStyle;
using namespace made;

namespace {

constexpr int first_row = 21, first_col = 16;  // the figure of row 1, column 1
constexpr int language_col = 12, name_col = 14, number_col = 15, head_row = 20;
// A template's figure column holds the widest figure, "-1 234 567 890 123,45",
// whole at the figures' size in the widest usual font (DejaVu Sans: 11.5 em of 9 points).
constexpr double figure_points = 9;
// The smallest text of a section's sheet (the head's), and the least size it
// may be printed at.
constexpr double head_points = 8, readable_points = 7;
constexpr long figure_width = 40 * mm, number_width = 24 * mm, name_width = 70 * mm, language_width = 35 * mm;
// What a page's width keeps back from the columns for the office's own rounding.
constexpr long page_slack = 2 * mm;
// Figures: digit groups, whole ones without decimals, fractions with theirs.
constexpr const char* figure_format = "#,##0.##";
// The heading's rows, and how far right of the figures a heading of an older
// layout may have reached.
constexpr int heading_rows = 2, older_heading_cols = 4;

// What a section's sheet shows where.
struct SectionPlan {
    int rows = 0, cols = 0;
    bool languages = false;
    std::vector<std::string> names;  // the rows' names, where the directory has them
    std::map<int, int> sheet_row;     // section row -> sheet row
    std::set<std::pair<int, int>> closed;  // (sheet row, column) the printout leaves out: "X"

    int figure_cols() const { return std::max(cols, 1); }
    int last_col() const { return first_col + figure_cols() - 1; }
    // The first printed column: the languages', the names' or the row codes'.
    int left() const { return languages ? language_col : !names.empty() ? name_col : number_col; }
    // The width of the columns before the figures.
    long before() const { return number_width + (languages ? language_width : 0) + (names.empty() ? 0 : name_width); }
};

SectionPlan plan_section(const FormDirectory& dir, int n) {
    SectionPlan p;
    const std::string& form = dir.form;
    const std::string raz = Get_razdel_str(n);
    p.rows = dir.count_of_str(raz);
    p.cols = dir.count_of_col(raz);
    const std::string code = trim(form);
    p.languages = n == 1 && (code == "osh1" || code == "osh5");
    std::map<int, std::string> names;
    for (const auto& [row, name] : dir.named_rows(raz)) names[Get_row_dig(row)] = trim(name);
    bool any = false;
    for (int r = 1; r <= p.rows; ++r) {
        p.names.push_back(names.count(r) ? names[r] : "");
        any = any || !p.names.back().empty();
    }
    if (!any) p.names.clear();
    // The cells as the spreadsheet programs' printout places them.
    ReportWindow w;
    w.form_for_print = form;
    init_report_razdel(w, program_calc, raz);
    CellPlace place = section_place(form, n);
    for (int r = 1; r <= p.rows; ++r) {
        int row = r + w.shift_str;
        if (place)
            if (auto t = place(w, false, p.rows, r, 1)) row = t->row;
        p.sheet_row[r] = row;
        if (!place) continue;
        for (int c = 1; c <= p.cols; ++c)
            if (!place(w, false, p.rows, r, c)) p.closed.insert({row, c + w.shift_col});
    }
    return p;
}

// How a section's sheet is printed for the widths of its figure columns.
struct SheetLayout {
    office::PageSetup page;
    // The heading's cells, one over each page across: their first and last columns.
    std::vector<std::pair<int, int>> headings;
    // The width of the empty column right of the figures that the last
    // heading spans too, so that it reaches across its page (0: hidden).
    long spare = 0;
};

// A sheet that fits a page's width at a readable size is printed one page
// wide (portrait when it fits, else landscape) and its heading spans the page.
// A wider one is printed at the least readable size over pages side by side,
// the columns before the figures (the row codes, and the names and languages
// where it has them) on each, and each page has a heading of its own over its
// figure columns, which the repeated columns would cut. Every page repeats the
// heading's rows and the head of the table.
SheetLayout lay_out(const SectionPlan& p, const std::vector<long>& widths, office::PageSetup page) {
    SheetLayout l;
    const long before = p.before();
    const long total = before + std::accumulate(widths.begin(), widths.end(), 0L);
    page.landscape = total > office::page_width_portrait;
    const long width = page.landscape ? office::page_width_landscape : office::page_width_portrait;
    page.title_row_first = 1;
    page.title_row_last = head_row;
    const int last = p.last_col();
    if (static_cast<double>(width) * head_points >= static_cast<double>(total) * readable_points) {
        l.page = page;
        l.spare = std::max(0L, width - page_slack - total);
        l.headings.push_back({p.left(), last + 1});
        return l;
    }
    page.pages_wide = 0;
    page.scale = static_cast<int>(std::ceil(100 * readable_points / head_points));
    page.title_col_first = p.left();
    page.title_col_last = number_col;
    // The figures' room on a page, in the sheet's own lengths.
    const long room = width * 100 / page.scale - page_slack - before;
    int from = first_col;
    long used = 0;
    for (int c = first_col; c <= last; ++c) {
        const long w = widths[static_cast<std::size_t>(c - first_col)];
        if (c > from && used + w > room) {
            l.headings.push_back({from, c - 1});
            page.page_break_cols.push_back(c);
            from = c;
            used = 0;
        }
        used += w;
    }
    l.spare = std::max(0L, room - used);
    l.headings.push_back({from, last + 1});
    l.page = page;
    return l;
}

// Sets the figure columns' widths, a run of equal ones in one call; the spare
// column's, and the headings over the pages, the form's name in the first of
// their rows and the sheet's caption in the second; then the pages.
void apply_layout(office::Workbook& wb, int sheet, const SectionPlan& p, const std::vector<long>& widths,
                  const SheetLayout& l, const std::string& form_name, const std::string& caption) {
    for (std::size_t i = 0; i < widths.size();) {
        std::size_t j = i;
        while (j < widths.size() && widths[j] == widths[i]) ++j;
        wb.set_column_width(sheet, first_col + static_cast<int>(i), static_cast<int>(j - i), widths[i]);
        i = j;
    }
    wb.set_column_width(sheet, p.last_col() + 1, 1, l.spare);
    const int left = p.left(), cols = p.last_col() + 1 - left + 1;
    wb.style(sheet, 1, left, 1, cols, with(font(12, true), CellStyle::Align::Left, true));
    wb.style(sheet, 2, left, 1, cols, with(font(11, true), CellStyle::Align::Left, true));
    Block texts(heading_rows, cols);
    for (auto [from, to] : l.headings) {
        for (int row = 1; row <= heading_rows; ++row) wb.merge(sheet, row, from, 1, to - from + 1);
        texts.at(1, from - left + 1) = Cell::of(form_name);
        texts.at(2, from - left + 1) = Cell::of(caption);
    }
    wb.write(sheet, 1, left, texts);
    wb.set_page(sheet, l.page);
}

// The heading's rows as single empty cells again, over every column a heading
// of this or an older layout may have spanned.
void clear_heading(office::Workbook& wb, int sheet, const SectionPlan& p) {
    const int cols = p.last_col() + older_heading_cols - p.left() + 1;
    wb.unmerge(sheet, 1, p.left(), heading_rows, cols);
    wb.write(sheet, 1, p.left(), Block(heading_rows, cols));
}

std::string caption_of(const std::string& sheet_name, int n) {
    return sheet_name + " (код раздела " + Get_razdel_str(n) + ")";
}

}  // namespace

std::string made_form_heading(const FormDirectory& form) { return form.name.empty() ? trim(form.form) : form.name; }

office::PageSetup made_page(const std::string& form_heading, const std::string& middle) {
    office::PageSetup page;
    page.foot = form_heading;
    page.foot_middle = middle;
    return page;
}

void make_section_sheet(office::Workbook& wb, const FormDirectory& dir, int n, const std::string& sheet_name) {
    const int sheet = n + 1;
    const std::string& form = dir.form;
    const std::string raz = Get_razdel_str(n);
    SectionPlan p = plan_section(dir, n);
    wb.set_sheet_name(sheet, sheet_name);
    const int left = p.left(), last_col = p.last_col();
    int last_row = head_row;
    for (auto& [r, row] : p.sheet_row) last_row = std::max(last_row, row);

    // Only the columns of the section show.
    wb.set_column_width(sheet, 1, number_col - 1, 0);
    if (p.languages) wb.set_column_width(sheet, language_col, 1, language_width);
    if (!p.names.empty()) wb.set_column_width(sheet, name_col, 1, name_width);
    wb.set_column_width(sheet, number_col, 1, number_width);

    // The heading in rows 1 and 2, then the head of the table in row 20; rows
    // 3 to 19 stay empty and hidden.
    wb.set_row_height(sheet, 1, 1, 10 * mm);
    wb.set_row_height(sheet, 2, 1, 8 * mm);
    wb.set_row_height(sheet, 3, head_row - 3, 0);

    const int width = last_col - left + 1;
    Block table(last_row - head_row + 1, width);
    auto at = [&](int row, int col) -> Cell& { return table.at(row - head_row + 1, col - left + 1); };
    if (p.languages) at(head_row, language_col) = Cell::of("Язык обучения");
    if (!p.names.empty()) at(head_row, name_col) = Cell::of("Наименование показателя");
    at(head_row, number_col) = Cell::of("Код строки");
    for (int c = 1; c <= p.cols; ++c) at(head_row, first_col + c - 1) = Cell::of("Графа " + printed_col_number(form, raz, c));
    std::set<int> used{head_row};
    for (auto& [r, row] : p.sheet_row) {
        used.insert(row);
        at(row, number_col) = Cell::of(r < 10 ? "0" + std::to_string(r) : std::to_string(r));
        if (!p.names.empty()) at(row, name_col) = Cell::of(p.names[static_cast<std::size_t>(r - 1)]);
    }
    for (auto [row, col] : p.closed) at(row, col) = Cell::of("X");
    wb.write(sheet, head_row, left, table);
    // Lines round every cell of the head and the rows, in one go. The figure
    // columns' heads stand on one line, so that the office measures them when
    // it fits a column to its content.
    wb.style(sheet, head_row, left, last_row - head_row + 1, width, with(font(9), CellStyle::Align::Keep, false, true));
    wb.style(sheet, head_row, left, 1, number_col - left + 1, with(font(head_points, true), CellStyle::Align::Center, true));
    wb.style(sheet, head_row, first_col, 1, p.figure_cols(), with(font(head_points, true), CellStyle::Align::Center));
    wb.set_row_height(sheet, head_row, 1, 10 * mm);

    // The rows of the section: lines round every cell, the figures open for writing.
    for (int row = head_row + 1; row <= last_row;) {
        int end = row;
        while (end <= last_row && !used.count(end)) ++end;
        if (end > row) wb.set_row_height(sheet, row, end - row, 0);
        row = end + 1;
    }
    const int body = last_row - head_row;
    if (body > 0) {
        wb.style(sheet, head_row + 1, number_col, body, 1, with(CellStyle{}, CellStyle::Align::Center));
        if (!p.names.empty()) wb.style(sheet, head_row + 1, name_col, body, 1, with(CellStyle{}, CellStyle::Align::Left, true));
        CellStyle figures = with(font(figure_points), CellStyle::Align::Right);
        figures.number_format = figure_format;
        wb.style(sheet, first_row, first_col, body, p.figure_cols(), figures);
        wb.set_locked(sheet, first_row, first_col, body, p.figure_cols(), false);
        // The cells the printout leaves out stay locked, their "X" centred: run by run of a row.
        CellStyle x;
        x.align = CellStyle::Align::Center;
        for (auto it = p.closed.begin(); it != p.closed.end();) {
            auto end = std::next(it);
            int last = it->second;
            while (end != p.closed.end() && end->first == it->first && end->second == last + 1) last = (end++)->second;
            wb.set_locked(sheet, it->first, it->second, 1, last - it->second + 1, true);
            wb.style(sheet, it->first, it->second, 1, last - it->second + 1, x);
            it = end;
        }
        // The names of the languages (ОШ-1: rows 21 to 31).
        if (p.languages) wb.set_locked(sheet, first_row, language_col, std::max(body, 11), 1, false);
    }
    const std::vector<long> widths(static_cast<std::size_t>(p.figure_cols()), figure_width);
    const std::string heading = made_form_heading(dir);
    apply_layout(wb, sheet, p, widths, lay_out(p, widths, made_page(heading)), heading, caption_of(sheet_name, n));
}

void fit_section_sheet(office::Workbook& wb, const FormDirectory& dir, int n, const std::string& foot_middle) {
    const int sheet = n + 1;
    const SectionPlan p = plan_section(dir, n);
    // The headings span two columns or more: the office leaves merged cells
    // out when it measures a column's content.
    std::vector<long> widths = wb.fit_column_widths(sheet, first_col, p.figure_cols());
    if (widths.size() != static_cast<std::size_t>(p.figure_cols())) return;
    clear_heading(wb, sheet, p);
    const std::string heading = made_form_heading(dir);
    apply_layout(wb, sheet, p, widths, lay_out(p, widths, made_page(heading, foot_middle)), heading,
                 caption_of(wb.sheet_name(sheet), n));
}

}  // namespace tesk
