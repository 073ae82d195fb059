#include "report/d9_template.h"

#include <algorithm>
#include <map>
#include <set>

#include "report/chooser/printouts.h"
#include "report/chooser/text_templates.h"
#include "report/group.h"
#include "report/made_templates.h"
#include "report/text_foot.h"

namespace tesk {

namespace fs = std::filesystem;
using office::CellStyle;

namespace {

// The one "d9.dot" serves two printouts: the group report's (section 01 in
// tables 7 to 9, section 02 in table 10, the row numbers in column 1) and the
// section chooser's (section 01 in tables 7 to 9 in an order of its own, its
// row numbers in column 2, sections 02 and 03 in tables 11 and 12).
void d9_tables(office::TextDocument& doc, const FormDirectory& d9) {
    // Landscape: an upright page leaves the figure columns of tables 7 to 9
    // (10, 22 and 23 columns) too narrow for an ordinary figure.
    office::PageSetup page;
    page.landscape = true;
    doc.set_page(page);
    add_made_foot(doc, d9);
    doc.add_paragraph("Форма № Д-9", text_font(14, true, CellStyle::Align::Center));
    const char* title_texts[] = {"Сводный отчет по форме № Д-9", "Суммы по федеральному округу или данные района",
                                 "Раздел 1 — таблицы 7, 8 и 9",
                                 "Раздел 2 — таблица 10 (по округу) и таблица 11, раздел 3 — таблица 12",
                                 "Федеральный округ (район):"};
    for (int t = 1; t <= 5; ++t) {
        doc.add_table(1, 1);
        doc.write_cell(t, 1, 1, title_texts[t - 1]);
    }
    doc.add_table(1, 1);
    doc.style_table(6, 1, 1, 1, 1, text_font(12, true, CellStyle::Align::Left));

    const ChooserPrintout* chooser_d9 = find_chooser_printout("otchet_d9");
    std::map<int, TextTablePlan> chooser;
    if (chooser_d9) chooser = text_table_plans(d9, *chooser_d9, 1);
    struct Shape {
        int table, rows, cols;
        const char* heading;
    };
    const Shape shapes[] = {{7, 49, 10, "Раздел 1 (часть 1)"},
                            {8, 17, 22, "Раздел 1 (часть 2)"},
                            {9, 18, 23, "Раздел 1 (часть 3)"},
                            {10, 16, 4, "Раздел 2 (сумма по федеральному округу)"}};
    // What the group report writes, table by table (figure NN is the source
    // column NN - 2), and the records each row holds, for column 1.
    std::map<int, MadeTable> tables;
    for (const D9Line& l : d9_map()) {
        MadeTable& t = tables[l.table];
        if (t.codes.empty()) t.codes.push_back({1, "№ строки", {}});
        for (auto [nn, col] : l.figures) {
            t.cells.figures[{l.row, col}] = {l.section, nn - 2};
            t.cells.source_rows[{l.row, col}] = l.record;
            t.codes.front().cell_codes[{l.row, col}] = std::to_string(l.record);
        }
        for (int col : l.crosses) t.cells.marks.insert({l.row, col});
        std::string& records = t.codes.front().texts[l.row];
        records += (records.empty() ? "" : ", ") + std::to_string(l.record);
    }
    for (const Shape& s : shapes) {
        MadeTable& t = tables[s.table];
        t.rows = s.rows;
        t.cols = s.cols;
        // The chooser's rows in column 2.
        if (auto it = chooser.find(s.table); it != chooser.end()) {
            const TextTablePlan& other = it->second;
            t.rows = std::max(t.rows, other.rows);
            t.cols = std::max(t.cols, other.cols);
            t.cells.figures.insert(other.cells.figures.begin(), other.cells.figures.end());
            t.cells.marks.insert(other.cells.marks.begin(), other.cells.marks.end());
            // The figures of a row the chooser writes are told apart by its
            // source rows, which number the rows otherwise than the records.
            std::set<int> chooser_rows;
            for (const auto& [at, source_row] : other.cells.source_rows) chooser_rows.insert(at.first);
            std::erase_if(t.cells.source_rows, [&](const auto& cell) { return chooser_rows.count(cell.first.first) > 0; });
            t.cells.source_rows.insert(other.cells.source_rows.begin(), other.cells.source_rows.end());
            t.codes.front().head = "№ строки (округ)";
            t.codes.push_back({2, "№ строки (район)", other.labels});
        }
        add_made_table(doc, "d9    ", s.table, t, s.heading, office::page_width_landscape);
    }
    for (int t : {11, 12})
        if (chooser.count(t))
            add_planned_table(doc, d9, t, chooser.at(t), table_heading(*chooser_d9, chooser, t),
                              office::page_width_landscape);
}

}  // namespace

void make_d9_template(office::Session& s, const FormDirectory& d9, const fs::path& file) {
    auto doc = s.new_document();
    d9_tables(*doc, d9);
    label_made(*doc, text_template_layout, "d9");
    doc->save(file, office::Format::Dot);
}

}  // namespace tesk
