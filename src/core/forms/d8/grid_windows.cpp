// Д-8, sections 2 to 5: the entry windows and the grid editors, their captions and headings.
#include "forms/grid_windows_list.h"

namespace tesk {

namespace {

// The headings of a section: `institutions` over column 3, `pupils` over columns 8 to 11.
std::vector<GridHeading> headings(const std::string& institutions, const std::string& pupils) {
    return {
        {"Профили обучения", 1, 1, 0},
        {"№№ стр.", 2, 2, 0},
        {institutions, 3, 3, 0},
        {"В них", 4, 11, 0},
        {"классов (групп) с углубленным изучением предметов (ед.)", 4, 7, 1},
        {"1-4", 4, 4, 2},
        {"5-9", 5, 5, 2},
        {"10-11 (12)", 6, 6, 2},
        {"итого", 7, 7, 2},
        {pupils, 8, 11, 1},
        {"1-4 кл.", 8, 8, 2},
        {"5-9 кл.", 9, 9, 2},
        {"10-11 (12) кл.", 10, 10, 2},
        {"итого", 11, 11, 2},
    };
}

const std::string schools = "Число обще- образователь- ных учреждений (ед.)";
const std::string pupils_short = "обучающихся в кл. (группах) с углубленным  изучением предметов  (чел.)";
const std::string pupils_full = "обучающихся в классах (группах) с углубленным изучением предметов (чел)";

struct Section {
    int n;
    std::string entry_institutions, entry_pupils, editor_institutions;
};

}  // namespace

std::vector<GridWindowDef> d8_grid_windows() {
    const std::vector<Section> sections{
        {2, schools, pupils_short, schools},
        {3, schools, pupils_short, schools},
        {4, "Число гимназий", pupils_short, "Число гимназий  (ед.)"},
        {5, "Число лицеев ", pupils_full, "Число лицеев (ед.)"},
    };
    std::vector<GridWindowDef> out;
    for (const Section& s : sections) {
        const std::string n = std::to_string(s.n);
        const std::string caption = "форма №Д-8  раздел " + n;
        // The grids of section 2 keep their heights; the others let them be dragged.
        const bool resizable = s.n != 2;
        out.push_back({"d_8_" + n, "form_d8_" + n, GridWindowKind::Entry, "d8    ", "0" + n, caption, "sl_d8_" + n, 9,
                       headings(s.entry_institutions, s.entry_pupils), resizable, "", 100});
        out.push_back({"ed_8_" + n, "form_ed8_" + n, GridWindowKind::Editor, "d8    ", "0" + n, caption, "", 9,
                       headings(s.editor_institutions, pupils_full), resizable, "d802", 100});
    }
    return out;
}

}  // namespace tesk
