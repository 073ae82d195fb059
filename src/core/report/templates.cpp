#include "report/templates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "proc/codes.h"
#include "proc/lookups.h"
#include "report/d9_template.h"
#include "report/layouts.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;
using office::Block;
using office::Cell;
using office::CellStyle;

namespace {

// Lengths in hundredths of a millimetre.
constexpr long mm = 100;

CellStyle font(double size, bool bold = false) {
    CellStyle s;
    s.font_size = size;
    s.bold = bold;
    return s;
}

CellStyle with(CellStyle s, CellStyle::Align align, bool wrap = false, bool borders = false) {
    s.align = align;
    s.wrap = wrap;
    s.borders = borders;
    s.vcenter = true;
    return s;
}

void put(office::Workbook& wb, int sheet, int row, int col, const std::string& text) {
    Block b(1, 1);
    b.at(1, 1) = Cell::of(text);
    wb.write(sheet, row, col, b);
}

// ------------------------------------------------------------------ a form's spreadsheet template

constexpr int first_row = 21, first_col = 16;  // the figure of row 1, column 1
constexpr int language_col = 12, name_col = 14, number_col = 15, head_row = 20;
// A figure column holds the widest figure, "-1 234 567 890 123,45", whole at
// the figures' size in the widest usual font (DejaVu Sans: 11.5 em of 9 points).
constexpr double figure_points = 9;
// The smallest text of a section's sheet (the head's), and the least size it
// may be printed at.
constexpr double head_points = 8, readable_points = 7;
constexpr long figure_width = 40 * mm, number_width = 24 * mm, name_width = 70 * mm, language_width = 35 * mm;
// Figures: digit groups, whole ones without decimals, fractions with theirs.
constexpr const char* figure_format = "#,##0.##";
// The heading of a section spans at least this width, over empty columns where the section is narrow.
constexpr long heading_width = 160 * mm;

void title_sheet(office::Workbook& wb, const std::string& form_name) {
    constexpr int cols = 80;
    wb.set_sheet_name(1, "Титульный лист");
    // Narrow columns bring the places of the pictures (row 32, column 70 and
    // row 39, column 1) and the title (row 29, column 24) onto one page.
    wb.set_column_width(1, 1, cols, 34 * mm / 10);
    wb.style(1, 1, 1, 45, cols, font(10));
    wb.merge(1, 6, 1, 1, cols);
    put(wb, 1, 6, 1, form_name);
    wb.style(1, 6, 1, 1, cols, with(font(18, true), CellStyle::Align::Center));
    wb.merge(1, 8, 1, 1, cols);
    put(wb, 1, 8, 1, "Отчет");
    wb.style(1, 8, 1, 1, cols, with(font(12), CellStyle::Align::Center));
    wb.set_row_height(1, 6, 1, 12 * mm);

    // The labels, the title writer's values beside them.
    for (auto [row, label] : {std::pair{kind_row, kind_label}, {year_row, year_label}, {made_row, made_label}}) {
        wb.merge(1, row, 1, 1, year_col - 1);
        put(wb, 1, row, 1, label);
        wb.merge(1, row, year_col, 1, 40);
        wb.style(1, row, 1, 1, year_col - 1, with(font(12, true), CellStyle::Align::Right));
        wb.style(1, row, year_col, 1, 40, with(font(12, true), CellStyle::Align::Left));
    }

    wb.merge(1, 29, 1, 1, 23);
    put(wb, 1, 29, 1, "Территория (учреждение):");
    wb.style(1, 29, 1, 1, 23, with(font(12, true), CellStyle::Align::Right));
    wb.merge(1, 29, 24, 1, cols - 23);
    wb.style(1, 29, 24, 1, cols - 23, with(font(12, true), CellStyle::Align::Left, true));
    wb.set_row_height(1, 29, 1, 14 * mm);
    office::PageSetup page;
    page.landscape = true;
    page.pages_tall = 1;
    wb.set_page(1, page);
}

// What a section's sheet shows where.
struct SectionPlan {
    int rows = 0, cols = 0;
    bool languages = false;
    std::vector<std::string> names;  // the rows' names, where the directory has them
    std::map<int, int> sheet_row;     // section row -> sheet row
    std::set<std::pair<int, int>> closed;  // (sheet row, column) the printout leaves out: "X"
};

SectionPlan plan_section(const Database& db, const std::string& form, int n) {
    SectionPlan p;
    const std::string raz = Get_razdel_str(n);
    p.rows = Get_count_of_str_on_razdel(db, form, raz);
    p.cols = Get_count_of_col_on_razdel(db, form, raz);
    const std::string code = trim(form);
    p.languages = n == 1 && (code == "osh1" || code == "osh5");
    auto st = db.prepare("SELECT num_of_row, name_of_row FROM \"row\" WHERE code_of_form = ?1 AND razdel = ?2");
    st.bind(1, form).bind(2, raz);
    std::map<int, std::string> names;
    while (st.step()) names[Get_row_dig(st.text(0))] = trim(st.text(1));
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

// The printed page of a section's sheet `total` wide, its columns from
// `left`: portrait when it fits, else landscape, scaled to the page's width
// while its text stays readable; a wider section is printed at the least
// readable size over pages side by side, the columns before its figures (the
// row codes, and the names and languages where it has them) on each. A
// section that runs over a page repeats its heading and head on every page.
office::PageSetup section_page(long total, int left) {
    office::PageSetup page;
    page.landscape = total > office::page_width_portrait;
    const long width = page.landscape ? office::page_width_landscape : office::page_width_portrait;
    if (static_cast<double>(width) * head_points < static_cast<double>(total) * readable_points) {
        page.pages_wide = 0;
        page.scale = static_cast<int>(std::ceil(100 * readable_points / head_points));
        page.title_col_first = left;
        page.title_col_last = number_col;
    }
    page.title_row_first = 1;
    page.title_row_last = head_row;
    return page;
}

void section_sheet(office::Workbook& wb, const Database& db, const std::string& form, const std::string& form_name,
                   int n, const std::string& sheet_name) {
    const int sheet = n + 1;
    const std::string raz = Get_razdel_str(n);
    SectionPlan p = plan_section(db, form, n);
    wb.set_sheet_name(sheet, sheet_name);
    const int last_col = first_col + std::max(p.cols, 1) - 1;
    const int left = p.languages ? language_col : !p.names.empty() ? name_col : number_col;
    int last_row = head_row;
    for (auto& [r, row] : p.sheet_row) last_row = std::max(last_row, row);

    // Only the columns of the section show; each figure column holds the widest figure.
    const long others = number_width + (p.languages ? language_width : 0) + (p.names.empty() ? 0 : name_width);
    wb.set_column_width(sheet, 1, number_col - 1, 0);
    if (p.languages) wb.set_column_width(sheet, language_col, 1, language_width);
    if (!p.names.empty()) wb.set_column_width(sheet, name_col, 1, name_width);
    wb.set_column_width(sheet, number_col, 1, number_width);
    wb.set_column_width(sheet, first_col, std::max(p.cols, 1), figure_width);

    // The form's name in row 1 and the section's caption and code in row 2,
    // then the head of the table in row 20; rows 3 to 19 stay empty and hidden.
    const long total = others + p.cols * figure_width;
    const int spare = total >= heading_width ? 0 : static_cast<int>((heading_width - total + figure_width - 1) / figure_width);
    if (spare > 0) wb.set_column_width(sheet, last_col + 1, spare, figure_width);
    const int heading_cols = last_col + spare - left + 1;
    for (int row : {1, 2}) wb.merge(sheet, row, left, 1, heading_cols);
    put(wb, sheet, 1, left, form_name);
    put(wb, sheet, 2, left, sheet_name + " (код раздела " + raz + ")");
    wb.style(sheet, 1, left, 1, heading_cols, with(font(12, true), CellStyle::Align::Left, true));
    wb.style(sheet, 2, left, 1, heading_cols, with(font(11, true), CellStyle::Align::Left, true));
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
    // Lines round every cell of the head and the rows, in one go.
    wb.style(sheet, head_row, left, last_row - head_row + 1, width, with(font(9), CellStyle::Align::Keep, false, true));
    wb.style(sheet, head_row, left, 1, width, with(font(head_points, true), CellStyle::Align::Center, true));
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
        wb.style(sheet, first_row, first_col, body, std::max(p.cols, 1), figures);
        wb.set_locked(sheet, first_row, first_col, body, std::max(p.cols, 1), false);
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
    wb.set_page(sheet, section_page(total, left));
}

// ------------------------------------------------------------------ the export workbooks

void system_template(office::Workbook& wb, const std::string& name) {
    wb.set_sheet_count(1);
    office::PageSetup page;
    if (name == "result.xlt") {
        // The title in row 1, column 2; from row 2 the item's text (a check's
        // wording, a district's name) and its values, wrapped to show whole.
        wb.set_sheet_name(1, "Результат");
        wb.set_column_width(1, 1, 1, 115 * mm);
        wb.set_column_width(1, 2, 1, 60 * mm);
        wb.set_column_width(1, 3, 18, 25 * mm);
        wb.style(1, 1, 2, 1, 1, font(12, true));
        CellStyle rows = with(font(10), CellStyle::Align::Keep, true);
        rows.vcenter = false;
        wb.style(1, 2, 1, 5000, 20, rows);
        wb.set_number_format(1, 2, 2, 5000, 20, "0.00");
        page.title_row_first = page.title_row_last = 1;
        wb.set_page(1, page);
        return;
    }
    const bool districts = name == "osh2_pril1.xlt";
    wb.set_sheet_name(1, districts ? "Районы" : "Учреждения");
    const std::vector<std::string> heads =
        districts ? std::vector<std::string>{"№ п/п", "Наименование района"}
                  : std::vector<std::string>{"№ п/п", "Наименование учреждения", "Район", "Код ОКПО"};
    const std::vector<long> widths = districts ? std::vector<long>{15 * mm, 150 * mm}
                                               : std::vector<long>{15 * mm, 90 * mm, 55 * mm, 25 * mm};
    const int cols = static_cast<int>(heads.size());
    for (int c = 1; c <= cols; ++c) wb.set_column_width(1, c, 1, widths[static_cast<std::size_t>(c - 1)]);
    put(wb, 1, 2, 1, districts ? "Перечень районов" : "Перечень общеобразовательных учреждений");
    wb.style(1, 2, 1, 1, 1, font(14, true));
    wb.style(1, 5, 1, 1, 1, font(12, true));  // the region's name
    Block head(1, cols);
    for (int c = 1; c <= cols; ++c) head.at(1, c) = Cell::of(heads[static_cast<std::size_t>(c - 1)]);
    wb.write(1, 9, 1, head);
    wb.style(1, 9, 1, 1, cols, with(font(10, true), CellStyle::Align::Center, true, true));
    wb.style(1, 10, 1, 5000, cols, with(font(10), CellStyle::Align::Keep, true));
    wb.style(1, 10, 1, 5000, 1, with(CellStyle{}, CellStyle::Align::Center));
    page.title_row_first = page.title_row_last = 9;
    wb.set_page(1, page);
}

}  // namespace

void make_form_template(office::Session& s, const Database& db, const std::string& form, const fs::path& file) {
    const std::string code = form_code(form);
    const int count = Get_count_of_razdel(db, code);
    const std::string name = name_of_form(db, code);
    auto wb = s.new_workbook();
    wb->set_sheet_count(count + 1);
    title_sheet(*wb, name.empty() ? trim(form) : name);
    std::set<std::string> names{"Титульный лист"};
    for (int n = 1; n <= count; ++n) {
        std::string sheet = "Раздел " + Get_razdel_str_Exceptions(code, n, Get_razdel_str(n));
        for (int k = 2; names.count(sheet); ++k) sheet = "Раздел " + std::to_string(n) + " (" + std::to_string(k) + ")";
        names.insert(sheet);
        section_sheet(*wb, db, code, name, n, cut_chars(sheet, 31));
    }
    wb->save(file, office::Format::Xlt);
}

void ensure_report_template(office::Session& s, const Database& db, const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (fs::exists(folder / name, ec)) return;
    const fs::path ext = fs::path(name).extension();
    const std::string form = fs::path(name).stem().string();
    if (ext == ".dot") {
        if (name != "d9.dot") return;
        fs::create_directories(folder, ec);
        make_d9_template(s, db, folder / name);
        return;
    }
    if (ext != ".xlt" || Get_count_of_razdel(db, form) <= 0) return;
    fs::create_directories(folder, ec);
    make_form_template(s, db, form, folder / name);
}

bool is_system_template(const std::string& name) {
    return name == "result.xlt" || name == "osh2_pril1.xlt" || name == "osh2_pril2.xlt";
}

void ensure_system_template(office::Session& s, const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (!is_system_template(name) || fs::exists(folder / name, ec)) return;
    fs::create_directories(folder, ec);
    auto book = s.new_workbook();
    system_template(*book, name);
    book->save(folder / name, office::Format::Xlt);
}

}  // namespace tesk
