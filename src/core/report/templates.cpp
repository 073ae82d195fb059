#include "report/templates.h"

#include <algorithm>
#include <map>
#include <set>

#include "proc/codes.h"
#include "proc/lookups.h"
#include "report/group.h"
#include "report/chooser/printouts.h"
#include "report/chooser/text_templates.h"
#include "report/made_styles.h"
#include "report/section_sheets.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;
using office::Block;
using office::Cell;
using office::CellStyle;
using namespace made;

namespace {

// ------------------------------------------------------------------ a form's spreadsheet template

void title_sheet(office::Workbook& wb, const std::string& form_name, office::PageSetup page) {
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
    page.landscape = true;
    page.pages_tall = 1;
    wb.set_page(1, page);
}

// ------------------------------------------------------------------ Д-9's word-processor template

// The one "d9.dot" serves two printouts: the group report's (section 01 in
// tables 7 to 9, section 02 in table 10, the row numbers in column 1) and the
// section chooser's (section 01 in tables 7 to 9 in an order of its own, its
// row numbers in column 2, sections 02 and 03 in tables 11 and 12).
void d9_tables(office::TextDocument& doc, const Database& db) {
    office::PageSetup page;
    page.landscape = true;
    doc.set_page(page);
    doc.add_paragraph("Форма № Д-9", with(font(14, true), CellStyle::Align::Center));
    const char* title_texts[] = {"Сводный отчет по форме № Д-9", "Суммы по федеральному округу или данные района",
                                 "Раздел 1 — таблицы 7, 8 и 9",
                                 "Раздел 2 — таблица 10 (по округу) и таблица 11, раздел 3 — таблица 12",
                                 "Федеральный округ (район):"};
    for (int t = 1; t <= 5; ++t) {
        doc.add_table(1, 1);
        doc.write_cell(t, 1, 1, title_texts[t - 1]);
    }
    doc.add_table(1, 1);
    doc.style_table(6, 1, 1, 1, 1, with(font(12, true), CellStyle::Align::Left));

    const ChooserPrintout* chooser_d9 = find_chooser_printout("otchet_d9");
    std::map<int, TextTablePlan> chooser;
    if (chooser_d9) chooser = text_table_plans(db, *chooser_d9, 1);
    struct Shape {
        int table, rows, cols;
        const char* heading;
    };
    const Shape shapes[] = {{7, 49, 10, "Раздел 1 (часть 1)"},
                            {8, 17, 22, "Раздел 1 (часть 2)"},
                            {9, 18, 23, "Раздел 1 (часть 3)"},
                            {10, 16, 4, "Раздел 2 (сумма по федеральному округу)"}};
    // The records each table row holds, for its first column; and how far
    // the figures of most of a table's rows stand from their columns
    // (figure NN is графа NN), for the head.
    std::map<std::pair<int, int>, std::string> records;
    std::map<int, std::map<int, int>> shifts;  // table -> column - figure -> how often
    for (const D9Line& l : d9_map()) {
        std::string& s = records[{l.table, l.row}];
        s += (s.empty() ? "" : ", ") + std::to_string(l.record);
        for (auto [nn, col] : l.figures) ++shifts[l.table][col - nn];
    }
    auto shift_of = [&](int table) {
        const auto& counts = shifts[table];
        auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        return most == counts.end() ? 0 : most->first;
    };
    for (Shape s : shapes) {
        const TextTablePlan* other = chooser.count(s.table) ? &chooser.at(s.table) : nullptr;
        if (other) {
            s.rows = std::max(s.rows, other->rows);
            s.cols = std::max(s.cols, other->cols);
        }
        doc.add_paragraph(s.heading, with(font(11, true), CellStyle::Align::Left));
        doc.add_table(s.rows, s.cols);
        const int head = s.table == 10 ? 2 : 4;
        std::vector<std::vector<std::string>> labels(static_cast<std::size_t>(s.rows - head + 1));
        labels[0].assign(static_cast<std::size_t>(s.cols), "");
        labels[0][0] = other ? "№ строки (округ)" : "№ строки";
        if (other) labels[0][1] = "№ строки (район)";
        const int shift = shift_of(s.table);
        const int last_graph = Get_count_of_col_on_razdel(db, "d9    ", s.table == 10 ? "02" : "01") + 2;
        for (int c = 3; c <= s.cols; ++c)
            if (c - shift <= last_graph) labels[0][static_cast<std::size_t>(c - 1)] = std::to_string(c - shift);
        for (int r = head + 1; r <= s.rows; ++r) {
            auto it = records.find({s.table, r});
            auto& line = labels[static_cast<std::size_t>(r - head)];
            line.assign(static_cast<std::size_t>(s.cols), "");
            if (it != records.end()) line[0] = it->second;
            if (other)
                if (auto o = other->labels.find(r); o != other->labels.end()) line[1] = o->second;
        }
        doc.write_block(s.table, head, 1, labels);
        doc.style_table(s.table, 1, 1, s.rows, s.cols, with(font(s.cols > 10 ? 7 : 9), CellStyle::Align::Center));
        doc.style_table(s.table, head, 1, 1, s.cols, font(s.cols > 10 ? 7 : 9, true));
        std::vector<int> parts(static_cast<std::size_t>(s.cols), 10);
        parts[0] = 16;
        if (other) parts[1] = 16;
        doc.set_column_widths(s.table, parts);
        doc.set_heading_rows(s.table, head);
    }
    for (int t : {11, 12})
        if (chooser.count(t))
            add_planned_table(doc, db, chooser_d9->form, t, chooser.at(t), table_heading(*chooser_d9, chooser, t),
                              office::page_width_landscape);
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
    auto wb = s.new_workbook();
    wb->set_sheet_count(count + 1);
    title_sheet(*wb, made_form_heading(db, code), made_page(db, code));
    std::set<std::string> names{"Титульный лист"};
    for (int n = 1; n <= count; ++n) {
        std::string sheet = "Раздел " + printed_section(code, n);
        for (int k = 2; names.count(sheet); ++k) sheet = "Раздел " + std::to_string(n) + " (" + std::to_string(k) + ")";
        names.insert(sheet);
        make_section_sheet(*wb, db, code, n, cut_chars(sheet, 31));
    }
    wb->save(file, office::Format::Xlt);
}

void make_d9_template(office::Session& s, const Database& db, const fs::path& file) {
    auto doc = s.new_document();
    d9_tables(*doc, db);
    doc->save(file, office::Format::Dot);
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
