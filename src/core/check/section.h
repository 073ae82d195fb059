// A section editor's definition: the grid, its hidden cells and its check rules.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/engine.h"
#include "check/rules.h"

namespace tesk {

// A block of cells, rows r1…r2 and columns c1…c2.
struct CellSpan {
    int r1, r2, c1, c2;
};

// A picture laid over a section's page and kept in view while the page
// scrolls (a header of the printed section). Before the first scroll it
// stands at its design place; after each scroll, in either direction, a
// coordinate with a rule is the scroll position plus the rule's offset, and
// one without keeps its design value.
struct PinnedPicture {
    std::string name;                 // the control: "Image1"
    std::string file;                 // the bitmap beside the program: "103rik02_1.bmp"
    int left = 0, top = 0;            // the design place on the page
    std::optional<int> top_rule{};    // top = scroll top + this
    std::optional<int> left_rule{};   // left = scroll left + this
};

// What a form's folder says of one editor. One editor may serve several
// sections of the same layout and several form codes.
struct SectionDef {
    std::string name;                   // the editor's name, "76rik01"
    std::vector<std::string> forms;     // six-character form codes it serves
    std::vector<std::string> sections;  // section codes it serves
    int rows = 0, cols = 0;
    std::vector<CellSpan> hidden;       // shown nowhere, closed to entry, still loaded and stored
    check::Table table;                 // the check formulas, in evaluation order
    std::string picture;                // the printed section's bitmap beside the program
    // false: one page, the command bar on it under the cells, no result grid.
    bool result_page = true;
    // The picture of the section's column headings, kept in view over the
    // page while it scrolls up and down; "" for none.
    std::string header_picture = "";
    // Sections whose window is a plain grid window instead of cells over a
    // picture: section code → the window's name in the grid window registry.
    std::map<std::string, std::string> grid_windows{};
    // Not empty: page 2, of this caption, holds only "Сохранить", "Отмена"
    // and "Коррекция" (no "Экспорт", "Текст" or result grid).
    std::string command_tab = "";
    // Pictures kept in view over the page while it scrolls, in drawing order:
    // each is drawn above the cells and the pictures before it. Shown with
    // the section's picture; without it the page has its drawn headings.
    std::vector<PinnedPicture> pinned_pictures{};
    // false: the window records no check result in the control journal
    // (jorncorr), neither when it opens nor when it stores.
    bool control_journal = true;
};

// A definition compiled for running: its rules and mask.
class SectionEditorDef {
public:
    explicit SectionEditorDef(SectionDef def);
    const SectionDef& def() const { return def_; }
    const check::Rules& rules() const { return rules_; }
    const check::CellMask& mask() const { return mask_; }
    int rows() const { return def_.rows; }
    int cols() const { return def_.cols; }
    bool hidden(int r, int c) const { return mask_.hidden(r, c); }

private:
    SectionDef def_;
    check::Rules rules_;
    check::CellMask mask_;
};

// The editor registered under this name, or nullptr.
const SectionEditorDef* find_section_editor(std::string_view name);
// Every registered editor.
const std::vector<std::unique_ptr<SectionEditorDef>>& section_editors();

// The editor of the common pattern for a section that has no editor of its
// own: its grid from the directory, every cell shown, no check formulas.
std::unique_ptr<SectionEditorDef> plain_section_editor(std::string name, const std::string& form,
                                                       const std::string& section, int rows, int cols);

// The name of the editor that the section chooser opens for a section of a form.
std::string editor_name(std::string_view form, std::string_view section);

}  // namespace tesk
