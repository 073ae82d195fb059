// ОШ-5: the editor window's pages: each section's grid with its hidden, yes/no and dependent cells,
// the two language labels of section 01, and the check formulas.
#include "editor/primary_document.h"
#include "editor/primary_layout.h"
#include "forms/osh5/osh5.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"

namespace tesk {

namespace {

using D = Dependents;

using layout::page;
using layout::row;
using layout::rows;

DependencyRule rule(int controlling, std::vector<CellSpan> dependents, D yes = D::Open, D no_on_toggle = D::Clear,
                    D no_on_activation = D::Clear) {
    return layout::rule(7, controlling, std::move(dependents), yes, no_on_toggle, no_on_activation);
}

}  // namespace

PrimaryEditorDef osh5_primary_editor() {
    using namespace osh5;
    PrimaryEditorDef d;
    d.name = "osh5";
    d.form = "osh5  ";
    d.sections = {
        page(2, 1),
        page(2, 1),
        // 03: rows 1–7 of eight columns (row 6 without column 5), rows 8–16 of one.
        page(16, 8, checks_03(), {{6, 6, 5, 5}, {8, 16, 2, 8}}),
        // 04: row 1 of twelve columns, rows 2–14 of one.
        page(14, 12, checks_04(), {{2, 14, 2, 12}}),
        page(4, 5, checks_05(), {{4, 4, 2, 5}}),
        page(9, 2, checks_06()),
        page(66, 1, checks_07(), {},
             {rows(8, 11), rows(14, 15), row(22), row(24), rows(26, 29), rows(43, 50), rows(53, 60),
              rows(63, 66)}),
        page(3, 2, checks_08()),
        // 09: rows 1–38 of 28 columns, rows 39–46 of one.
        page(46, 28, checks_09(), {{39, 46, 2, 28}}),
        page(1, 15, checks_10()),
        page(3, 5, checks_11(), {{2, 2, 2, 3}, {3, 3, 4, 5}}),
        page(1, 1, {}, {}, {row(1)}),
        page(1, 2),
    };
    // Section 08: the area of the classrooms starts at 0 and takes ten digits.
    d.sections[7].start_at_zero = {{1, 3, 2, 2}};
    d.sections[7].digits = {{{1, 3, 2, 2}, 10}};
    for (std::size_t i = 0; i < d.sections.size(); ++i) {
        // Selecting a page leaves the window's caption as it is.
        d.sections[i].caption = PageCaption::None;
        const std::string code = Get_razdel_str(static_cast<int>(i + 1));
        d.sections[i].tab = (i == 0 ? "Стр. " : "Стр.  ") + code;
        d.sections[i].picture = "osh5" + code + ".bmp";
    }
    // The two reference pages cannot be opened; their cells are loaded and stored all the same.
    d.sections[11].tab = "Спр.3";
    d.sections[11].page_enabled = false;
    d.sections[12].tab = "Спр.4";
    d.sections[12].page_enabled = false;

    // Section 07, in the order they run when the document opens.
    d.rules = {
        rule(43, {rows(44, 50)}, D::Open, D::Clear, D::Close),
        rule(22, {row(23)}),
        rule(24, {row(25)}),
        rule(26, {rows(27, 29)}, D::SetYes, D::Open, D::Open),
        rule(14, {rows(15, 17)}),
        rule(54, {row(66)}),
    };
    d.cross = cross_checks();
    d.cis_width = 250;

    // The first and the second language of instruction, beside rows 1 and 2 of
    // section 01; a second language that repeats the first is not shown.
    d.labels = {{1, 1, true}, {1, 2, true}};
    d.init = [](PrimaryDocument& doc, const std::vector<std::string>& names) {
        const std::string first = names.empty() ? std::string() : names[0];
        const std::string second = names.size() < 2 ? std::string() : names[1];
        doc.set_label(1, first);
        doc.set_label(2, second == first ? std::string() : second);
    };
    return d;
}

}  // namespace tesk
