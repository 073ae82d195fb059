#include "report/chooser/text_templates.h"

#include <algorithm>
#include <cmath>

#include "proc/codes.h"
#include "proc/lookups.h"
#include "report/templates.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;
using office::CellStyle;

namespace {

CellStyle font(double size, bool bold = false, CellStyle::Align align = CellStyle::Align::Keep) {
    CellStyle s;
    s.font_size = size;
    s.bold = bold;
    s.align = align;
    return s;
}

std::map<int, std::pair<int, int>> section_sizes(const Database& db, const ChooserPrintout& p) {
    std::map<int, std::pair<int, int>> sizes;
    for (int n : p.sections()) {
        const std::string raz = Get_razdel_str(n);
        sizes[n] = {Get_count_of_str_on_razdel(db, p.form, raz), Get_count_of_col_on_razdel(db, p.form, raz)};
    }
    return sizes;
}

std::map<int, std::string> row_names(const Database& db, const std::string& form, int section) {
    std::map<int, std::string> names;
    auto st = db.prepare("SELECT num_of_row, name_of_row FROM \"row\" WHERE code_of_form = ?1 AND razdel = ?2");
    st.bind(1, form_code(form)).bind(2, Get_razdel_str(section));
    while (st.step())
        if (all_digits(trim(st.text(0)))) names[Get_row_dig(trim(st.text(0)))] = trim(st.text(1));
    return names;
}

std::string section_label(const std::string& form, int n) { return printed_section(form, n); }

// How wide "№ строки", bold in DejaVu Sans, with the cell's margins, stands
// per point of its size.
constexpr double row_code_mm_per_point = 2.5;

// The widths of a table's columns, in hundredths of a millimetre, for text of
// `size` points on a page `width` wide: the row codes' column (number_col,
// 0: none) as wide as "№ строки" on one line, the others sharing the rest,
// the name's (name_col) four shares, a figure's one.
std::vector<int> label_and_figure_widths(int cols, int name_col, int number_col, double size, long width) {
    const long number_width = number_col ? std::lround(size * row_code_mm_per_point * 100) : 0;
    const long shares = std::max(cols - (number_col ? 1 : 0) + (name_col ? 3 : 0), 1);
    const long rest = std::max(width - number_width, 0L);
    std::vector<int> parts;
    for (int c = 1; c <= cols; ++c)
        parts.push_back(static_cast<int>(c == number_col ? number_width : rest * (c == name_col ? 4 : 1) / shares));
    return parts;
}

}  // namespace

std::map<int, TextTablePlan> text_table_plans(const Database& db, const ChooserPrintout& p, int n) {
    std::map<int, TextTablePlan> plans;
    std::map<int, std::map<int, std::set<int>>> taken;  // table -> document row -> source rows
    for (const auto& [at, claim] : claimed_cells(p, section_sizes(db, p))) {
        auto [document, table, row, col] = at;
        if (document != n) continue;
        TextTablePlan& t = plans[table];
        const bool first = t.written.empty();
        t.rows = std::max(t.rows, row);
        t.cols = std::max(t.cols, col);
        t.first_row = first ? row : std::min(t.first_row, row);
        t.first_col = first ? col : std::min(t.first_col, col);
        t.written.insert({row, col});
        if (std::find(t.sections.begin(), t.sections.end(), claim.section) == t.sections.end())
            t.sections.push_back(claim.section);
        if (claim.row == 0) continue;
        t.numbers.emplace(col, printed_col_number(p.form, Get_razdel_str(claim.section), claim.col));
        taken[table][row].insert(claim.row);
        t.sources.emplace(row, std::pair{claim.section, claim.row});
    }
    for (auto& [table, by_row] : taken)
        for (auto& [row, sources] : by_row) {
            std::string& label = plans[table].labels[row];
            for (int r : sources) label += (label.empty() ? "" : ", ") + std::to_string(r);
        }
    return plans;
}

std::string table_heading(const ChooserPrintout& p, const std::map<int, TextTablePlan>& plans, int table) {
    auto it = plans.find(table);
    if (it == plans.end()) return {};
    const std::vector<int>& sections = it->second.sections;
    if (sections.size() > 1) {
        std::string s = "Разделы ";
        for (std::size_t i = 0; i < sections.size(); ++i) s += (i ? ", " : "") + section_label(p.form, sections[i]);
        return s;
    }
    const int section = sections.front();
    int part = 0, parts = 0;
    for (const auto& [t, plan] : plans)
        if (plan.sections.size() == 1 && plan.sections.front() == section) {
            ++parts;
            if (t <= table) ++part;
        }
    std::string s = "Раздел " + section_label(p.form, section);
    if (parts > 1) s += " (часть " + std::to_string(part) + ")";
    return s;
}

void add_planned_table(office::TextDocument& doc, const Database& db, const std::string& form, int table,
                       const TextTablePlan& plan, const std::string& heading, long width) {
    doc.add_paragraph(heading, font(11, true, CellStyle::Align::Left));
    doc.add_table(plan.rows, plan.cols);
    const int labels = plan.first_col - 1;  // the columns before the figures
    const int number_col = labels, name_col = labels >= 2 ? 1 : 0;
    const int head = plan.first_row - 1;
    std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(plan.rows),
                                                std::vector<std::string>(static_cast<std::size_t>(plan.cols)));
    auto at = [&](int r, int c) -> std::string& { return texts[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]; };
    if (head >= 1) {
        if (number_col) at(head, number_col) = "№ строки";
        if (name_col) at(head, name_col) = "Наименование показателя";
        for (const auto& [col, number] : plan.numbers) at(head, col) = number;
    }
    std::map<int, std::map<int, std::string>> names;
    for (const auto& [row, label] : plan.labels) {
        if (number_col) at(row, number_col) = label;
        if (!name_col) continue;
        auto [section, source] = plan.sources.at(row);
        if (!names.count(section)) names[section] = row_names(db, form, section);
        if (auto it = names[section].find(source); it != names[section].end()) at(row, name_col) = it->second;
    }
    // In a row the printout writes, the cells it leaves out are crossed.
    std::set<int> rows;
    for (auto [r, c] : plan.written) rows.insert(r);
    for (int r : rows)
        for (int c = plan.first_col; c <= plan.cols; ++c)
            if (!plan.written.count({r, c})) at(r, c) = "X";
    doc.write_block(table, 1, 1, texts);
    const double size = plan.cols > 14 ? 7 : 9;
    doc.style_table(table, 1, 1, plan.rows, plan.cols, font(size, false, CellStyle::Align::Center));
    if (name_col) doc.style_table(table, 1, name_col, plan.rows, 1, font(size, false, CellStyle::Align::Left));
    if (head >= 1) {
        doc.style_table(table, head, 1, 1, plan.cols, font(size, true, CellStyle::Align::Center));
        doc.set_heading_rows(table, head);
    }
    doc.set_column_widths(table, label_and_figure_widths(plan.cols, name_col, number_col, size, width));
}

void make_chooser_template(office::Session& s, const Database& db, const ChooserPrintout& p, int n,
                           const fs::path& file) {
    const PrintoutDocument& d = p.documents[static_cast<std::size_t>(n - 1)];
    const std::map<int, TextTablePlan> plans = text_table_plans(db, p, n);
    auto doc = s.new_document();
    office::PageSetup page;
    for (const auto& [t, plan] : plans) page.landscape = page.landscape || plan.cols > 10;
    doc->set_page(page);
    const long width = page.landscape ? office::page_width_landscape : office::page_width_portrait;
    int table = 0;
    const std::string name = name_of_form(db, p.form);
    if (d.title) {
        // Tables 1 to 6: the form, the report, its sections, and the district's name in table 6.
        doc->add_paragraph(name.empty() ? trim(p.form) : name, font(14, true, CellStyle::Align::Center));
        std::string sections;
        for (int sn : p.sections()) sections += (sections.empty() ? "" : ", ") + section_label(p.form, sn);
        const std::string texts[] = {"Сводный отчет", "Разделы " + sections, "", "Представляет:", "Район (город):"};
        for (const std::string& text : texts) {
            doc->add_table(1, 1);
            doc->write_cell(++table, 1, 1, text);
        }
        for (; table < d.title->table; ++table) doc->add_table(1, 1);
        doc->style_table(table, 1, 1, 1, 1, font(12, true, CellStyle::Align::Left));
    }
    for (const auto& [t, plan] : plans) {
        // A table the map does not write still stands in its place.
        for (++table; table < t; ++table) doc->add_table(1, 1);
        add_planned_table(*doc, db, p.form, t, plan, table_heading(p, plans, t), width);
    }
    doc->save(file, office::Format::Dot);
}

std::string ensure_chooser_template(office::Session& s, const Database& db, const fs::path& folder,
                                    const ChooserPrintout& p, int n) {
    const PrintoutDocument& d = p.documents[static_cast<std::size_t>(n - 1)];
    std::error_code ec;
    for (const std::string& name : {d.template_name, d.stored_name})
        if (!name.empty() && fs::exists(folder / name, ec)) return name;
    if (d.template_name == "d9.dot") {
        ensure_report_template(s, db, folder, d.template_name);
    } else {
        fs::create_directories(folder, ec);
        make_chooser_template(s, db, p, n, folder / d.template_name);
    }
    return d.template_name;
}

}  // namespace tesk
