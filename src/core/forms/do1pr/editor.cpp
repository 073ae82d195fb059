// 1-ДО: the editor window's twelve pages: each section's grid with its hidden, yes/no and
// dependent cells, the category and licence of page 1, and the check formulas.
#include "editor/primary_document.h"
#include "editor/primary_layout.h"
#include "forms/do1pr/do1pr.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"

namespace tesk {

namespace {

using D = Dependents;
using layout::page;
using layout::row;
using layout::rows;

// A yes/no cell of column 1 over cells of its section: open while it is "Да";
// changed to "Нет" it clears them, opened with "Нет" it closes them with their figures.
DependencyRule rule(int section, int controlling, std::vector<CellSpan> dependents, D yes = D::Open,
                    D no_on_toggle = D::Clear, D no_on_activation = D::Close) {
    return layout::rule(section, controlling, std::move(dependents), yes, no_on_toggle, no_on_activation);
}

// The hidden index cells (1,1) and (2,1) of page 1 take a code's number less
// one; an index that is not a figure leaves its cell as it is.
void preset_index(PrimaryDocument& doc, int r, const std::string& text) {
    if (auto f = Figure::parse(text)) doc.preset(1, r, 1, *f);
}

}  // namespace

PrimaryEditorDef do1pr_primary_editor() {
    using namespace do1pr;
    PrimaryEditorDef d;
    d.name = "do1pr";
    d.form = "do1pr ";
    // The premises answers of section 07.
    const std::vector<CellSpan> answers07 = {rows(8, 11),  rows(14, 15), row(22),      row(24),
                                             rows(26, 29), rows(43, 50), rows(53, 60), rows(63, 66)};
    d.sections = {
        // 01: the category and licence indices (hidden), four answers and a figure; no formula.
        page(7, 1, {}, {rows(1, 2)}, {rows(3, 6)}),
        page(11, 8, checks_02()),
        page(2, 5, checks_03()),
        // 04: row 1 answers whether rows 2 and 3 apply.
        page(7, 1, checks_04(), {}, {row(1)}),
        page(6, 2, checks_05()),
        // 06: rows 17–22 hold column 1 only.
        page(22, 29, checks_06(), {{17, 22, 2, 29}}),
        page(66, 1, checks_07(), {}, answers07),
        page(9, 1, checks_08()),
        page(20, 2, checks_09()),
        // The reference pages: loaded and stored, never opened.
        page(11, 2),
        page(1, 2),
        page(1, 1, {}, {}, {row(1)}),
    };
    for (std::size_t i = 0; i < d.sections.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        d.sections[i].picture = "do1pr" + Get_razdel_str(n) + ".bmp";
        d.sections[i].tab = n <= 9 ? "Раздел " + std::to_string(n) : "Спр." + std::to_string(n - 9);
        if (n >= 10) {
            d.sections[i].page_enabled = false;
            d.sections[i].caption = PageCaption::None;
        }
    }

    // In the order they run when the document opens.
    d.rules = {
        rule(4, 1, {rows(2, 3)}),
        rule(7, 43, {rows(44, 50)}),
        rule(7, 22, {row(23)}),
        rule(7, 24, {row(25)}),
        rule(7, 26, {rows(27, 29)}, D::SetYes, D::Open, D::Open),
        rule(7, 14, {rows(15, 17)}),
        rule(7, 54, {row(66)}),
    };
    d.cross = cross_checks();

    // The category's name on one line, the licence's word-wrapped.
    d.labels = {{1, 1, false}, {1, 2, true}};
    // After the mode: the category's name, the licence's name, their indices.
    d.init = [](PrimaryDocument& doc, const std::vector<std::string>& args) {
        if (args.size() >= 1) doc.set_label(1, args[0]);
        if (args.size() >= 2) doc.set_label(2, args[1]);
        if (args.size() >= 3) preset_index(doc, 1, args[2]);
        if (args.size() >= 4) preset_index(doc, 2, args[3]);
    };
    d.command_tab = "Сохранение";
    d.cis_width = 250;
    d.unattended_check = true;
    d.preview_caption = "ВЕРП";
    return d;
}

}  // namespace tesk
