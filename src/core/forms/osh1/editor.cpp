// ОШ-1: the editor window's pages: each section's grid with its hidden, yes/no and dependent
// cells, the language labels of section 1, and the check formulas.
#include "editor/primary_document.h"
#include "editor/primary_layout.h"
#include "forms/osh1/osh1.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"

namespace tesk {

namespace {

using D = Dependents;
using layout::page;
using layout::row;
using layout::rows;

DependencyRule rule(int section, int controlling, std::vector<CellSpan> dependents, D yes = D::Open,
                    D no_on_toggle = D::Clear, D no_on_activation = D::Clear) {
    return {section, controlling, 1, std::move(dependents), yes, no_on_toggle, no_on_activation};
}

}  // namespace

PrimaryEditorDef osh1_primary_editor() {
    using namespace osh1;
    PrimaryEditorDef d;
    d.name = "osh1";
    d.form = "osh1  ";
    d.sections = {
        // 01: the languages; the upper row of languages 1–3 shows columns 1, 5–8, the lower 2–4; row 12 column 8.
        page(12, 8, checks_01(),
             {{1, 1, 2, 4}, {3, 3, 2, 4}, {5, 5, 2, 4}, {2, 2, 1, 1}, {4, 4, 1, 1}, {6, 6, 1, 1},
              {2, 2, 5, 8}, {4, 4, 5, 8}, {6, 6, 5, 8}, {12, 12, 1, 7}}),
        page(31, 1, checks_02()),
        page(5, 2, checks_03(), {{5, 5, 2, 2}}),
        page(31, 21, checks_04(), {{16, 16, 3, 21}, {17, 31, 2, 21}}),
        page(21, 7, checks_05(), {{21, 21, 2, 7}}),
        page(12, 2, checks_06(), {{1, 12, 2, 2}}),
        page(1, 4),
        page(6, 1, checks_08(), {}, {row(5)}),
        page(1, 1),
        page(6, 1, {}, {}, {rows(1, 2)}),
        page(3, 1, {}, {}, {rows(1, 3)}),
        page(3, 1, {}, {}, {row(1)}),
        page(66, 1, checks_13(), {},
             {rows(8, 11), rows(14, 15), row(22), row(24), rows(26, 29), rows(43, 50), rows(53, 60), rows(63, 66)}),
        page(8, 4, checks_14(), {{8, 8, 1, 2}}),
        page(16, 3, checks_15(), {{5, 5, 1, 1}, {8, 8, 1, 1}}),
        page(5, 16, checks_16()),
        page(10, 8, checks_17()),
        page(17, 2, checks_18()),
        page(9, 4, checks_19()),
        page(15, 11, checks_20()),
        page(15, 11, checks_21()),
        page(6, 3, checks_22()),
    };
    for (std::size_t i = 0; i < d.sections.size(); ++i) {
        const std::string code = Get_razdel_str(static_cast<int>(i + 1));
        d.sections[i].tab = code;
        d.sections[i].picture = "osh1" + code + ".bmp";
    }
    // Selecting page 18 names no section in the caption.
    d.sections[17].caption = PageCaption::WithoutSection;

    // In the order they run when the document opens.
    d.rules = {
        rule(13, 43, {rows(44, 50)}, D::Open, D::Clear, D::Close),
        rule(13, 54, {row(66)}),
        rule(10, 2, {row(4)}),
        rule(10, 1, {row(3)}),
        rule(12, 1, {rows(2, 3)}),
        rule(13, 22, {row(23)}),
        rule(13, 24, {row(25)}),
        rule(13, 26, {rows(27, 29)}, D::SetYes, D::Open, D::Open),
        rule(13, 14, {rows(15, 17)}),
        rule(8, 5, {row(6)}),
        rule(11, 1, {row(2)}),
    };
    d.cross = cross_checks();

    // The captions of languages 1–3 stand at rows 1, 3 and 5, of languages 4–8 at rows 7–11.
    for (int r : {1, 3, 5, 7, 8, 9, 10, 11}) d.labels.push_back({1, r, true});
    d.init = [](PrimaryDocument& doc, const std::vector<std::string>& names) {
        init_statlabel(doc, 1, 1, 8, names);
    };
    return d;
}

}  // namespace tesk
