// The single window of 1-НД: the district's whole document on three section
// pages and a command page, checked as its section editors check it.
#include "editor/primary_layout.h"
#include "forms/primary_editors_list.h"

namespace tesk {

PrimaryEditorDef nd1_primary_editor() {
    auto page = [](int rows, int cols, const char* tab, const char* picture, std::vector<CellSpan> hidden) {
        PrimarySectionDef s = layout::page(rows, cols, {}, std::move(hidden));
        s.tab = tab;
        s.picture = picture;
        s.caption = PageCaption::None;
        return s;
    };
    PrimaryEditorDef d;
    d.name = "nd1";
    d.form = "nd1   ";
    d.sections = {
        page(10, 9, "Раздел 1", "nd_1_01.bmp", {}),
        page(15, 11, "Раздел 2_1", "nd_1_02_1.bmp", {{15, 15, 1, 3}}),
        // The cells the printed section 2.2 lacks.
        page(18, 11, "Раздел 2_2", "nd_1_02_2.bmp",
             {{1, 1, 1, 3}, {6, 9, 1, 4}, {11, 11, 1, 4}, {4, 4, 1, 7}, {10, 10, 1, 7}, {12, 17, 1, 7}}),
    };
    d.command_tab = "4";
    d.district_document = true;
    d.section_editor_checks = true;
    d.cancel_caption = "Отмена";
    // The protocol's fields are those of the section editors.
    d.cmust_width = 254;
    d.cis_width = 254;
    return d;
}

}  // namespace tesk
