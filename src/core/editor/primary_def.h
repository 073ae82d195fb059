// What a primary form's folder says of its editor window: pages of sections, cell kinds, dependent cells, labels, checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "check/engine.h"
#include "check/rules.h"
#include "check/section.h"
#include "check/stack.h"
#include "db/database.h"
#include "proc/context.h"

namespace tesk {

class PrimaryDocument;

enum class CellKind : unsigned char {
    Number,   // a figure of at most 13 digits, never negative
    YesNo,    // 1 "Да", 0 "Нет"; in the region's total the number of "Да"
    Spinner,  // a whole number stepped between two bounds
};

// A spinner cell: `low` … `high`, `start` in a new document; a value below
// `low` or above `high` that it is given (typed, loaded or summed) becomes
// `outside`. The user types and spins whole numbers only; a value within the
// bounds that is not whole (a stored 2.5) stays as it is.
struct SpinnerCell {
    int row = 1, col = 1;
    int low = 1, high = 1, start = 1, outside = 1;
    std::string refusal;  // the message when a typed value is refused
};

// Number cells that take fewer digits than the thirteen of the others.
struct CellDigits {
    CellSpan cells;
    int digits = 13;
};

// What a dependency rule does to its dependent cells.
enum class Dependents {
    Open,     // open to entry, figures kept
    Close,    // closed to entry, figures kept
    Clear,    // closed to entry and set to 0 ("Нет")
    SetYes,   // closed to entry and set to 1 ("Да")
};

// A yes/no cell that governs other cells of its section. It counts as "Да"
// only when it holds exactly 1 (a region's total of 2 answers is no "Да").
struct DependencyRule {
    int section = 0;
    int row = 0, col = 1;              // the controlling yes/no cell
    std::vector<CellSpan> dependents;  // cells of the same section
    Dependents yes = Dependents::Open;
    Dependents no_on_toggle = Dependents::Clear;      // the user changed the answer to "Нет"
    Dependents no_on_activation = Dependents::Clear;  // the document was opened with "Нет"
};

// How selecting a section's page captions the window.
enum class PageCaption {
    WithSection,     // "<form> Раздел <N> - <institution> (<district>)"
    WithoutSection,  // "<form> - <institution> (<district>)"
    None,            // the caption stays as it is
};

// One section of the form, page N for section N.
struct PrimarySectionDef {
    int rows = 0, cols = 0;
    std::vector<CellSpan> hidden;   // positions that take no figure: hidden and closed, still loaded and stored
    std::vector<CellSpan> yes_no;   // yes/no cells
    std::vector<SpinnerCell> spinners;
    std::vector<CellSpan> start_at_zero;  // number cells a new document shows as 0, not empty
    std::vector<CellDigits> digits;       // number cells of fewer digits
    check::Table table;             // the section's check formulas, in evaluation order
    std::string tab;                // the page's tab caption
    std::string picture;            // the printed section's picture beside the program
    bool page_enabled = true;       // false: the page cannot be opened, its cells are still loaded and stored
    PageCaption caption = PageCaption::WithSection;
    // The picture of the printed column heads, kept at the top of the page's
    // view while its rows scroll; "" for none.
    std::string header_picture = "";
    // Cells whose text keeps the colours of the desktop's scheme: the check's colours are not shown on them.
    std::vector<CellSpan> system_colours = {};
    // A page of cells over its picture that no operation reads, colours,
    // stores or checks: what is typed there lives as long as the window and
    // counts as no change to store. Only in a form with a store of its own
    // (PrimaryEditorDef::store), which leaves such pages out.
    bool layout_only = false;
};

// The wordings a prototype gives the directory of messages when its form has
// no editor of its own to word them: its formulas (the cross-section group,
// numbered under the section the opener sets) worded as that one section's,
// under its code ("Раздел 1: стр. 1 гр. 3 = …", the section as the form prints it).
struct PrototypeWordings {
    std::string razdel;  // "01"
    // The графа a cell is printed under, given its page and column; none: the column + 2.
    check::Rules::ColumnName column = {};
};

// The check formulas of a section the window has no page for, under its code.
// They can name only cells the window does not have: guarded (Guard::Present), they hold.
struct UnpagedSection {
    int section = 0;
    check::Table table;
};

// What "Отчет" prints.
enum class PrimaryReport {
    ReportWindow,  // the report window, with the form's printout
    WholeForm,     // every stored section straight into a workbook (Print_All_PerForms)
    StoredDocument,  // the same, the institution's stored document in every mode (the region's total is not printed)
};

// A caption label of a page ("Statlabel" + its number from 1), beside a row.
struct PageLabel {
    int section = 1;
    int row = 1;
    bool wrap = true;
    std::string caption = "";  // its caption when the window opens
    std::string name = "";     // its control's name; empty: "Statlabel" + its number
};

// Where a document lives that is neither an institution's in performs nor a
// district's in allforms (an older table, one section of a summary
// document): the form's folder reads and writes its pages itself.
struct DocumentStore {
    // Fills the pages' figures (section N at N - 1, each grid of its page's
    // size) from what is stored, or from the region's total; a failure leaves
    // the figures as they were.
    std::function<Result(const Database&, const Context&, bool region_total, std::vector<Grid>&)> load;
    // Stores the pages' figures, all in one transaction.
    std::function<Result(const Database&, const Context&, const std::vector<Grid>&)> store;
};

struct PrimaryEditorDef {
    std::string name;  // the editor's name in the registry and the window's name: "osh1"
    std::string form;  // the six-character form code
    std::vector<PrimarySectionDef> sections;  // section N is sections[N - 1], code "NN"
    std::vector<DependencyRule> rules;        // in the order they run when the document opens
    check::Table cross;                       // the cross-section group "00"; every cell names its section
    std::vector<PageLabel> labels;
    // The opening arguments after the mode (language names, a category…):
    // captions the labels, switches rows off, presets cells. Nothing when not given.
    std::function<void(PrimaryDocument&, const std::vector<std::string>&)> init;
    std::string command_tab = "Сохранить";  // the tab of the command page
    bool report = true;                     // the command page has "Отчет"
    std::size_t cmust_width = 250, cis_width = 100;  // the protocol's fields
    // The batch run and the single-chooser start open the window only to check
    // the document: when it opens it runs its printed check, previews the
    // protocol and closes.
    bool unattended_check = false;
    // The caption of the protocol's preview window; empty: the editor window's caption.
    std::string preview_caption;
    // Sections checked after the pages' and before the group "00", in this order.
    std::vector<UnpagedSection> unpaged = {};
    // false: no command page; the commands stand under the cells of the last section's page.
    bool command_page = true;
    std::string cancel_caption = "Выход";
    bool protocol_shown = true;  // false: "Коррекция" is there, enabled as usual, but never shown
    PrimaryReport report_kind = PrimaryReport::ReportWindow;
    // The district's summary document in allforms instead of an institution's
    // in performs: the region's total is the sum over the region's districts,
    // storing records every section in the entry journal, the caption names
    // the district alone.
    bool district_document = false;
    // Each section is checked as the section editor that the section chooser
    // opens for it checks it (its formulas and their messages are that
    // editor's; none when it has none).
    bool section_editor_checks = false;
    // Whether the window has a close box too; without one it closes only
    // through that command (or by itself after an unattended check).
    bool close_box = false;
    // A prototype of an editor: found by its name only, never as its form's
    // editor, and its formulas give the directory of messages no wording (it
    // shows the messages stored for the form), unless it has wordings of its own.
    bool prototype = false;
    std::shared_ptr<const PrototypeWordings> prototype_wordings = nullptr;
    // false: "Сохранить" only stores and enables "Коррекция": no check runs,
    // the mode and live checking stay as they are.
    bool save_checks = true;
    // Enabled when the window opens, in every mode.
    bool correction_at_start = false;
    bool report_at_start = false;
    // Choosing the command page captions the window so (WithSection: with its page number).
    PageCaption command_caption = PageCaption::None;
    // false: a check run in mode "new" leaves empty cells empty (they count as 0).
    bool blanks_to_zero = true;
    // The window's caption whatever the document; empty: made from the context.
    std::string caption = "";
    // The page shown when the window opens.
    int first_page = 1;
    // The section code under which the cross-section group is numbered, its
    // messages are found and a check run leaves the current section; empty:
    // the context's current section, which a run then leaves as it was.
    std::string cross_code = "00";
    // The document's own store; none: performs, or allforms for a district's document.
    std::shared_ptr<const DocumentStore> store = nullptr;
};

// A definition compiled for running: the rules of each section and of the
// cross-section group, the masks and the kinds of the cells.
class PrimaryEditor {
public:
    explicit PrimaryEditor(PrimaryEditorDef def);
    const PrimaryEditorDef& def() const { return def_; }
    const std::string& name() const { return def_.name; }
    const std::string& form() const { return def_.form; }

    int section_count() const { return static_cast<int>(def_.sections.size()); }
    const PrimarySectionDef& section(int n) const { return def_.sections[static_cast<std::size_t>(n - 1)]; }
    int rows(int n) const { return section(n).rows; }
    int cols(int n) const { return section(n).cols; }
    bool has(int n, int r, int c) const { return n >= 1 && n <= section_count() && r >= 1 && r <= rows(n) && c >= 1 && c <= cols(n); }

    CellKind kind(int n, int r, int c) const;
    const SpinnerCell* spinner(int n, int r, int c) const;
    // How many digits a number cell takes (13 unless the section says fewer).
    int digits(int n, int r, int c) const;
    // Whether a new document's number cell shows 0 rather than nothing.
    bool starts_at_zero(int n, int r, int c) const;
    bool hidden(int n, int r, int c) const { return masks_[static_cast<std::size_t>(n - 1)].hidden(r, c); }
    const check::CellMask& mask(int n) const { return masks_[static_cast<std::size_t>(n - 1)]; }
    // Nothing for a section without formulas.
    const check::Rules* rules(int n) const { return rules_[static_cast<std::size_t>(n - 1)].get(); }
    const check::Rules& cross() const { return cross_; }
    // The sections without a page, in the order they are checked, and their rules.
    int unpaged_count() const { return static_cast<int>(unpaged_.size()); }
    int unpaged_section(int i) const { return def_.unpaged[static_cast<std::size_t>(i)].section; }
    const check::Rules& unpaged_rules(int i) const { return unpaged_[static_cast<std::size_t>(i)]; }
    const check::Stack& stack() const { return stack_; }
    const check::CellMask& stacked_mask() const { return stacked_mask_; }
    // The sections, rows × columns.
    check::SectionSizes sizes() const;

    // The wordings of every numbered formula under its section code ("00" for
    // the cross-section group), for the directory of messages.
    std::vector<std::pair<std::string, std::vector<std::pair<int, std::string>>>> wordings() const;

    // The cells of section N that every check run gives a tool tip, in order,
    // and the place among them of each tip of the section's own formulas (by
    // the slot of the section's run).
    struct SectionTips {
        std::shared_ptr<const std::vector<std::pair<int, int>>> cells;
        std::vector<std::uint32_t> own;
    };
    const SectionTips& tips(int n) const { return tips_[static_cast<std::size_t>(n - 1)]; }
    // Each tip of the cross-section group (by the slot of its run): its section
    // (0: a cell of none) and its place among that section's tips.
    struct CrossTip {
        int section = 0;
        std::uint32_t slot = 0;
    };
    const std::vector<CrossTip>& cross_tips() const { return cross_tips_; }

private:
    void place_tips();

    PrimaryEditorDef def_;
    std::vector<check::CellMask> masks_;
    std::vector<std::vector<CellKind>> kinds_;
    std::vector<std::vector<unsigned char>> digits_, zero_start_;
    std::vector<std::unique_ptr<check::Rules>> rules_;
    check::Stack stack_;
    check::Rules cross_;
    check::CellMask stacked_mask_;
    std::vector<check::Rules> unpaged_;
    std::vector<SectionTips> tips_;
    std::vector<CrossTip> cross_tips_;
};

}  // namespace tesk
