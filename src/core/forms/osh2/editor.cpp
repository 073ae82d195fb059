// ОШ-2: the editor window's six section pages (the yes/no cells and the code spinner of section 1,
// the hidden cells of section 3), the command page and the check formulas.
#include "editor/primary_layout.h"
#include "forms/osh2/osh2.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"

namespace tesk {

PrimaryEditorDef osh2_primary_editor() {
    using namespace osh2;
    using layout::page;
    PrimaryEditorDef d;
    d.name = "osh2";
    d.form = "osh2  ";
    d.sections = {page(5, 1),
                  page(11, 1, checks_02()),
                  page(26, 2, checks_03()),
                  page(5, 1, checks_04()),
                  page(6, 1, checks_05()),
                  page(11, 4, checks_06())};
    // Section 1: answers in rows 1, 2, 3 and 5, the code 1 … 4 in row 4.
    d.sections[0].yes_no = {{1, 3, 1, 1}, {5, 5, 1, 1}};
    d.sections[0].spinners = {{4, 1, 1, 4, 3, 4, "Неверный код!"}};
    d.sections[2].hidden = {{23, 26, 2, 2}};
    for (std::size_t i = 0; i < d.sections.size(); ++i) {
        d.sections[i].tab = std::to_string(i + 1);
        d.sections[i].picture = "osh2" + Get_razdel_str(static_cast<int>(i + 1)) + ".bmp";
    }
    d.cross = cross_checks();
    d.command_tab = "7";
    d.cmust_width = 250;
    d.cis_width = 250;
    return d;
}

}  // namespace tesk
