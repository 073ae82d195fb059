// 1-ОД: the editor window's ten pages: each section's grid with its hidden, yes/no and
// dependent cells, and the check formulas.
#include "editor/primary_layout.h"
#include "forms/do1pr/do1pr.h"
#include "forms/od1pr/od1pr.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"

namespace tesk {

namespace {

using D = Dependents;
using layout::page;
using layout::row;
using layout::rows;

// A yes/no cell of section 06 over cells of its section: open while it is
// "Да", otherwise closed and set to 0, whether it was changed to "Нет" or
// opened with it.
DependencyRule rule(int controlling, std::vector<CellSpan> dependents, D yes = D::Open, D no_on_toggle = D::Clear,
                    D no_on_activation = D::Clear) {
    return layout::rule(6, controlling, std::move(dependents), yes, no_on_toggle, no_on_activation);
}

}  // namespace

PrimaryEditorDef od1pr_primary_editor() {
    using namespace od1pr;
    PrimaryEditorDef d;
    d.name = "od1pr";
    d.form = "od1pr ";
    d.sections = {
        // 01: five answers and a figure; no formula.
        page(6, 1, {}, {}, {rows(1, 5)}),
        page(21, 1, checks_02()),
        page(16, 1, checks_03()),
        page(2, 1),
        // 05: rows 16–19 hold column 1 only.
        page(19, 29, checks_05(), {{16, 19, 2, 29}}),
        // 06: the premises; row 66 is never shown.
        page(66, 1, do1pr::premises_checks(), {row(66)},
             {rows(8, 11), rows(14, 15), row(22), row(24), rows(26, 29), rows(43, 50), rows(53, 60), rows(63, 66)}),
        // 07 and 08: the sums of 1-ДО's sections 8 and 9.
        page(9, 1, do1pr::checks_08()),
        page(20, 2, do1pr::checks_09()),
        page(2, 1),
        page(4, 2),
    };
    for (std::size_t i = 0; i < d.sections.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        d.sections[i].picture = "od1pr" + Get_razdel_str(n) + ".bmp";
        d.sections[i].tab = n <= 9 ? "Раздел " + std::to_string(n) : "Справка";
    }
    // Selecting the page "Справка" leaves the caption as it is.
    d.sections[9].caption = PageCaption::None;

    // In the order they run when the document opens.
    d.rules = {
        rule(43, {rows(44, 50)}, D::Open, D::Clear, D::Close),
        rule(22, {row(23)}),
        rule(24, {row(25)}),
        rule(26, {rows(27, 29)}, D::SetYes, D::Open, D::Open),
        rule(14, {rows(15, 17)}),
    };
    d.cross = cross_checks();
    d.command_tab = "Сохранение";
    d.cis_width = 250;
    d.unattended_check = true;
    d.preview_caption = "ВЕРП";
    return d;
}

}  // namespace tesk
