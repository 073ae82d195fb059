// СВ-1, section 03: the sample section editor on the base window, its cells over the picture
// "sv_103.bmp" and a command page of its own.
#include "forms/editors_list.h"

namespace tesk {

std::vector<SectionDef> sv1_editors() {
    SectionDef d;
    d.name = "sv_1_03class";
    d.forms = {"sv_1  "};
    d.sections = {"03"};
    // Rows 1–8 of eight cells, rows 9–16 of one: the rest of those rows has no cell.
    d.rows = 16;
    d.cols = 8;
    d.hidden = {{9, 16, 2, 8}};
    d.picture = "sv_103.bmp";
    d.command_tab = "Сохранить";
    // A sample: storing and checking go through the frame, but no check is recorded.
    d.control_journal = false;
    return {d};
}

}  // namespace tesk
