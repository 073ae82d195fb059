#include "report/d9_template.h"

#include <algorithm>
#include <map>

#include "proc/lookups.h"
#include "report/chooser/printouts.h"
#include "report/chooser/text_templates.h"
#include "report/group.h"

namespace tesk {

namespace fs = std::filesystem;
using office::CellStyle;

namespace {

CellStyle font(double size, bool bold = false) {
    CellStyle s;
    s.font_size = size;
    s.bold = bold;
    return s;
}

CellStyle with(CellStyle s, CellStyle::Align align) {
    s.align = align;
    s.vcenter = true;
    return s;
}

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

}  // namespace

void make_d9_template(office::Session& s, const Database& db, const fs::path& file) {
    auto doc = s.new_document();
    d9_tables(*doc, db);
    doc->save(file, office::Format::Dot);
}

}  // namespace tesk
