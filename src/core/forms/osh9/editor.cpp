// ОШ-9: the editor window's pages, three sections of figures only, and their check formulas.
#include "editor/primary_layout.h"
#include "forms/osh9/osh9.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"

namespace tesk {

PrimaryEditorDef osh9_primary_editor() {
    using namespace osh9;
    PrimaryEditorDef d;
    d.name = "osh9";
    d.form = "osh9  ";
    using layout::page;
    d.sections = {page(147, 7, checks_01()), page(146, 1, checks_02()), page(2, 7, checks_03())};
    for (std::size_t i = 0; i < d.sections.size(); ++i) {
        const int n = static_cast<int>(i + 1);
        d.sections[i].tab = "Раздел " + std::to_string(n);
        d.sections[i].picture = "osh9" + Get_razdel_str(n) + ".bmp";
    }
    // The protocol's message and values texts.
    d.cmust_width = 230;
    d.cis_width = 200;
    return d;
}

}  // namespace tesk
