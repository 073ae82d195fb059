// 1-ИНФО: the editor window's five section pages, the command page "Сохр." with "Отмена" and the
// hidden "Коррекция", the printout of the whole form, and the check formulas.
#include "editor/primary_layout.h"
#include "forms/info1/info1.h"
#include "forms/primary_editors_list.h"

namespace tesk {

namespace {

// Page n: its tab and the picture of the printed section.
PrimarySectionDef page(int n, int rows, int cols, check::Table table = {}) {
    PrimarySectionDef s = layout::page(rows, cols, std::move(table));
    s.tab = "Раздел " + std::to_string(n);
    s.picture = "info1_0" + std::to_string(n) + ".bmp";
    return s;
}

}  // namespace

PrimaryEditorDef info1_primary_editor() {
    using namespace info1;
    PrimaryEditorDef d;
    d.name = "info1";
    d.form = "info1 ";
    d.sections = {page(1, 10, 1, checks_01()), page(2, 5, 3), page(3, 10, 1), page(4, 5, 6, checks_04()),
                  page(5, 13, 3, checks_05())};
    // Rows 5–10 of page 1 keep the desktop's colours.
    d.sections[0].system_colours = {{5, 10, 1, 1}};
    d.unpaged = {{8, checks_08()}, {16, checks_16()}};
    d.cross = cross_checks();
    d.command_tab = "Сохр.";
    d.command_caption = PageCaption::WithSection;
    d.cancel_caption = "Отмена";
    d.protocol_shown = false;
    d.report_kind = PrimaryReport::WholeForm;
    d.cmust_width = 130;
    d.cis_width = 100;
    return d;
}

}  // namespace tesk
