// 83-РИК первичная: the editor window's one page of 48 rows by 28 columns under the printed
// column heads, the commands beneath the cells, and the check formulas.
#include "editor/primary_layout.h"
#include "forms/primary_editors_list.h"
#include "forms/rik83p/rik83p.h"

namespace tesk {

PrimaryEditorDef rik83p_primary_editor() {
    PrimarySectionDef s = layout::page(48, 28, rik83p::checks_01());
    // Rows 41–48 print column 1 alone.
    s.hidden = {{41, 48, 2, 28}};
    s.tab = "Раздел 1";
    s.picture = "83rikp01.bmp";
    // The column heads of the printed form, the same picture as 83-РИК's sections 1.1 and 2.1.
    s.header_picture = "83rik01_1.bmp";

    PrimaryEditorDef d;
    d.name = "83rikp";
    d.form = "83rikp";
    d.sections = {s};
    d.command_page = false;
    d.cmust_width = 254;
    d.cis_width = 254;
    return d;
}

}  // namespace tesk
