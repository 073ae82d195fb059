/*
 * Builds the list of grid windows once, on first use, and refuses a list that does not agree with
 * the catalogue, the schema or the section editors. Each definition is checked by itself, then the
 * section editors are walked to check their references back to the windows. A mismatch throws
 * std::logic_error, and lookups by name read the finished list.
 */
#include "editor/grid_window_def.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "check/section.h"
#include "db/schema.h"
#include "forms/catalog.h"
#include "forms/grid_windows_list.h"
#include "proc/codes.h"

namespace tesk {

namespace {

// A window must fit its form's directory, and what it names must exist:
// its directory among the schema's, its formulas among the section editors.
void check_window(const GridWindowDef& w) {
    // Throws on every call, so the code after a failed test may rely on it: form and e are not
    // null where they are dereferenced below.
    auto fail = [&](const std::string& what) { throw std::logic_error(w.name + ": " + what); };
    const FormInfo* form = find_form(w.form);
    // The lookup alone is not enough; the code must also match exactly, trailing blanks included.
    if (!form || form->code_of_form != w.form) fail("the form \"" + w.form + "\" is not in the catalogue");
    int n = Get_razdel_dig(w.section);
    if (n < 1 || n > static_cast<int>(form->sections.size())) fail("the form has no section " + w.section);
    // Sections count from 1 and the vector from 0, so section number 2 is compared with
    // sections[1].
    if (form->sections[static_cast<std::size_t>(n - 1)].cols != w.figures)
        fail("the section has another number of figure columns");
    const auto& dirs = row_name_directories();
    if (w.kind == GridWindowKind::Entry && std::find(dirs.begin(), dirs.end(), w.directory) == dirs.end())
        fail("the directory \"" + w.directory + "\" is not in the database");
    if (w.kind == GridWindowKind::Editor) {
        const SectionEditorDef* e = find_section_editor(w.checks);
        if (!e) fail("no section editor \"" + w.checks + "\"");
        if (e->cols() != w.figures) fail("the formulas of \"" + w.checks + "\" are for another grid");
        const auto& forms = e->def().forms;
        const auto& sections = e->def().sections;
        if (std::find(forms.begin(), forms.end(), w.form) == forms.end() ||
            std::find(sections.begin(), sections.end(), w.section) == sections.end())
            fail("\"" + w.checks + "\" does not serve the window's section");
    }
}

std::vector<GridWindowDef> gather() {
    std::vector<GridWindowDef> all = d8_grid_windows();
    std::set<std::string> names;
    for (const GridWindowDef& w : all) {
        // insert reports false for a name already in the set, which keeps find_grid_window from
        // hiding a second window behind the first.
        if (!names.insert(w.name).second) throw std::logic_error(w.name + ": registered twice");
        check_window(w);
    }
    // Every section editor that hands a section to a grid window names an editor of that section.
    for (const auto& e : section_editors())
        for (const auto& [section, name] : e->def().grid_windows) {
            // A structured binding is not captured by a lambda under clang before 16.
            const std::string& wanted = name;
            // The window must exist, be an editor, show this very section and run this section
            // editor's formulas. The end test comes first because the others dereference the
            // iterator.
            auto it = std::find_if(all.begin(), all.end(), [&](const GridWindowDef& w) { return w.name == wanted; });
            if (it == all.end() || it->kind != GridWindowKind::Editor || it->section != section ||
                it->checks != e->def().name)
                throw std::logic_error(e->def().name + ": section " + section + " names no grid editor of its own");
        }
    return all;
}

}  // namespace

// If gather() throws, the static stays uninitialised and the next call tries again, throwing anew
// while the mismatch lasts.
const std::vector<GridWindowDef>& grid_windows() {
    static const std::vector<GridWindowDef> all = gather();
    return all;
}

// The pointer stays valid for the life of the program, since the list is not changed after it is
// built.
const GridWindowDef* find_grid_window(std::string_view name) {
    for (const GridWindowDef& w : grid_windows())
        if (w.name == name) return &w;
    return nullptr;
}

}  // namespace tesk
