/*
 * Turns a printout's claimed cells into the word-processor templates it writes into. The claims
 * for one document are gathered into a plan for each table, holding its extent, its figures and
 * marks, its sections and its source rows; each plan becomes a MadeTable, which decides the page's
 * orientation and is then laid out under its heading. Tables are addressed by number, so they are
 * appended in ascending order with blank ones filling the gaps. On request for a template, a
 * stored one may stand in for a missing file; otherwise the template is obtained through a renewal
 * step that calls the making code.
 */
#include "report/chooser/text_templates.h"

#include <algorithm>

#include "proc/codes.h"
#include "report/made_templates.h"
#include "report/templates.h"
#include "report/text_foot.h"
#include "util/text.h"

namespace tesk {

namespace fs = std::filesystem;
using office::CellStyle;

namespace {

// Rows whose trimmed code is not all digits are left out, since names are looked up by numeric
// source row; of two rows giving one number, the later name stays.
std::map<int, std::string> row_names(const FormDirectory& form, int section) {
    std::map<int, std::string> names;
    for (const auto& [row, name] : form.named_rows(Get_razdel_str(section)))
        if (all_digits(trim(row))) names[Get_row_dig(trim(row))] = trim(name);
    return names;
}

}  // namespace

// Each pair is (rows, columns), in the order claimed_cells is given them.
std::map<int, std::pair<int, int>> printout_section_sizes(const FormDirectory& form, const ChooserPrintout& p) {
    std::map<int, std::pair<int, int>> sizes;
    for (int n : p.sections()) {
        const std::string raz = Get_razdel_str(n);
        sizes[n] = {form.count_of_str(raz), form.count_of_col(raz)};
    }
    return sizes;
}

// Claims are taken for the whole printout and filtered to document n. A table with no claim gets
// no plan, so the table numbers here may have gaps.
std::map<int, TextTablePlan> text_table_plans(const FormDirectory& form, const ChooserPrintout& p, int n) {
    std::map<int, TextTablePlan> plans;
    std::map<int, std::map<int, std::set<int>>> taken;  // table -> document row -> source rows
    for (const auto& [at, claim] : claimed_cells(p, printout_section_sizes(form, p))) {
        auto [document, table, row, col] = at;
        if (document != n) continue;
        TextTablePlan& t = plans[table];
        // Has to be read before this claim is added: the first cell sets the minimums outright, as
        // a minimum against a starting value could hold a row or column that no cell has.
        const bool first = t.cells.figures.empty() && t.cells.marks.empty();
        t.rows = std::max(t.rows, row);
        t.cols = std::max(t.cols, col);
        t.first_row = first ? row : std::min(t.first_row, row);
        t.first_col = first ? col : std::min(t.first_col, col);
        if (std::find(t.sections.begin(), t.sections.end(), claim.section) == t.sections.end())
            t.sections.push_back(claim.section);
        // A claim with source row 0 is a fixed mark: it counts towards the table's extent and
        // sections but gives its row neither a label nor a name.
        if (claim.row == 0) {
            t.cells.marks.insert({row, col});
            continue;
        }
        t.cells.figures[{row, col}] = {claim.section, claim.col};
        t.cells.source_rows[{row, col}] = claim.row;
        taken[table][row].insert(claim.row);
        // emplace keeps the first source met for a row, so a row fed by several source rows takes
        // its name from that one, while its label lists them all.
        t.sources.emplace(row, std::pair{claim.section, claim.row});
    }
    // The sets are ordered and hold no duplicates: figures from source rows 7, 6 and 7 give the
    // label "6, 7".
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
    // A table of several sections names in its heading those that no line
    // in the table names (all of them where none does).
    std::vector<int> sections = it->second.sections;
    if (sections.size() > 1) {
        const std::map<int, int> lines = plan_section_lines(p.form, it->second.cells);
        std::vector<int> unnamed;
        for (int n : sections)
            if (std::none_of(lines.begin(), lines.end(), [&](const auto& line) { return line.second == n; }))
                unnamed.push_back(n);
        // When lines name every section, nothing is left unnamed and the heading keeps the full
        // list, so it is never empty.
        if (!unnamed.empty()) sections = unnamed;
    }
    if (sections.size() > 1) {
        std::string s = "Разделы ";
        for (std::size_t i = 0; i < sections.size(); ++i) s += (i ? ", " : "") + printed_section(p.form, sections[i]);
        return s;
    }
    const int section = sections.front();
    // Parts are counted over the tables holding this section alone, in table order: if tables 7
    // and 8 both hold only one section, 7 is "часть 1" and 8 is "часть 2".
    int part = 0, parts = 0;
    for (const auto& [t, plan] : plans)
        if (plan.sections.size() == 1 && plan.sections.front() == section) {
            ++parts;
            if (t <= table) ++part;
        }
    std::string s = "Раздел " + printed_section(p.form, section);
    if (parts > 1) s += " (часть " + std::to_string(part) + ")";
    return s;
}

MadeTable made_table(const FormDirectory& form, const TextTablePlan& plan) {
    MadeTable t;
    t.rows = plan.rows;
    t.cols = plan.cols;
    t.cells = plan.cells;
    t.cross_left_out = true;
    // With figures from column 3, labels is 2: codes go in column 2 and names in column 1. From
    // column 2 there is room for codes only, and from column 1 for neither.
    const int labels = plan.first_col - 1;  // the columns before the figures
    if (labels < 1) return t;
    t.codes.push_back({labels, "№ строки", plan.labels});
    if (labels < 2) return t;
    t.name_col = 1;
    std::map<int, std::map<int, std::string>> names;  // section -> source row -> name
    for (const auto& [row, source] : plan.sources) {
        auto [section, r] = source;
        if (!names.count(section)) names[section] = row_names(form, section);
        if (auto it = names[section].find(r); it != names[section].end()) t.names[row] = it->second;
    }
    return t;
}

void add_planned_table(office::TextDocument& doc, const FormDirectory& form, int table, const TextTablePlan& plan,
                       const std::string& heading, long width) {
    add_made_table(doc, form.form, table, made_table(form, plan), heading, width);
}

// n counts documents from 1. The counter table holds the number of the last table added and must
// advance with each add_table, because later writes and styles address tables by that number.
void make_chooser_template(office::Session& s, const FormDirectory& form, const ChooserPrintout& p, int n,
                           const fs::path& file) {
    const PrintoutDocument& d = p.documents[static_cast<std::size_t>(n - 1)];
    const std::map<int, TextTablePlan> plans = text_table_plans(form, p, n);
    auto doc = s.new_document();
    // Landscape where a table needs it for what it ordinarily holds.
    office::PageSetup page;
    for (const auto& [t, plan] : plans) page.landscape = page.landscape || needs_landscape(made_table(form, plan));
    doc->set_page(page);
    add_made_foot(*doc, form);
    // One page setting serves the whole document, so a single wide table turns the others' pages
    // too, and their columns are laid out to the landscape width.
    const long width = page.landscape ? office::page_width_landscape : office::page_width_portrait;
    int table = 0;
    const std::string& name = form.name;
    if (d.title) {
        // Tables 1 to 6: the form, the report, its sections, and the district's name in table 6.
        doc->add_paragraph(name.empty() ? trim(p.form) : name, text_font(14, true, CellStyle::Align::Center));
        std::string sections;
        for (int sn : p.sections()) sections += (sections.empty() ? "" : ", ") + printed_section(p.form, sn);
        const std::string texts[] = {"Сводный отчет", "Разделы " + sections, "", "Представляет:", "Район (город):"};
        for (const std::string& text : texts) {
            doc->add_table(1, 1);
            doc->write_cell(++table, 1, 1, text);
        }
        // Blank tables follow until the counter reaches the title's table, which is then the one
        // styled.
        for (; table < d.title->table; ++table) doc->add_table(1, 1);
        doc->style_table(table, 1, 1, 1, 1, text_font(12, true, CellStyle::Align::Left));
    }
    // With the counter at 6 and plans for tables 7 and 9, table 7 is added at once, then a blank
    // 8, then 9.
    for (const auto& [t, plan] : plans) {
        // A table the map does not write still stands in its place.
        for (++table; table < t; ++table) doc->add_table(1, 1);
        add_planned_table(*doc, form, t, plan, table_heading(p, plans, t), width);
    }
    label_made(*doc, text_template_layout, fs::path(d.template_name).stem().string());
    doc->save(file, office::Format::Dot);
}

UsedTemplate ensure_chooser_template(office::Session& s, const FormDirectory& form, const fs::path& folder,
                                     const ChooserPrintout& p, int n) {
    const PrintoutDocument& d = p.documents[static_cast<std::size_t>(n - 1)];
    std::error_code ec;
    // A stored template is used as it is, with an empty note, but only while the made one is
    // absent. The error code makes a failed lookup count as absent instead of throwing.
    if (!fs::exists(folder / d.template_name, ec) && !d.stored_name.empty() && fs::exists(folder / d.stored_name, ec))
        return {folder / d.stored_name, {}};
    if (d.template_name == "d9.dot") return ensure_report_template(s, form, folder, d.template_name);
    // The layout and name given here are the same ones make_chooser_template labels its document
    // with; change them in both places together.
    TemplateRenewal renewal(folder / d.template_name, text_template_layout,
                            fs::path(d.template_name).stem().string());
    std::string note =
        renewal.renew([&](const fs::path& file) { make_chooser_template(s, form, p, n, file); });
    return {renewal.file(), std::move(note)};
}

}  // namespace tesk
