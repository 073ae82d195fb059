// One institution's document of a primary form (or a district's whole summary document) without its window: the cells of every page, the modes,
// the dependent cells, loading and storing, and the check runs.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "db/database.h"
#include "db/grid.h"
#include "editor/primary_check.h"
#include "editor/primary_def.h"
#include "editor/section_editor.h"
#include "proc/context.h"

namespace tesk {

// A caption label of a page.
struct LabelState {
    std::string caption;
    bool shown = true;
};

// One institution's document (or, `region_total`, the region's total over its
// institutions) on the pages' grids (section N at N - 1, each of its page's
// size): what the window loads for a form stored in performs; spinners hold
// the values their bounds allow. A database failure leaves the grids as they were.
Result load_primary_document(const Database& db, const Context& ctx, const PrimaryEditor& editor, bool region_total,
                             std::vector<Grid>& grids);

class PrimaryDocument {
public:
    // The context names the document (year, region, district, institution,
    // form, place) and gives the names of the captions; in mode "summary" the
    // region's total over its institutions is shown. `args` are the opening
    // arguments after the mode, which the form's own set-up reads.
    PrimaryDocument(const Database& db, const Context& ctx, const PrimaryEditor& editor, EditMode mode,
                    const std::vector<std::string>& args = {});

    const PrimaryEditor& editor() const { return editor_; }
    const Database& database() const { return db_; }
    const Context& context() const { return ctx_; }
    Context& context() { return ctx_; }
    EditMode mode() const { return mode_; }
    int section_count() const { return editor_.section_count(); }
    int rows(int n) const { return editor_.rows(n); }
    int cols(int n) const { return editor_.cols(n); }

    // ---- cells
    Figure figure(int n, int r, int c) const { return grids_[index(n)].at(r, c); }
    const Grid& section(int n) const { return grids_[index(n)]; }
    const std::vector<Grid>& figures() const { return grids_; }
    // A number cell that holds nothing yet (a new document): it counts and stores as 0.
    bool blank(int n, int r, int c) const { return flag(blank_, n, r, c); }
    CellKind kind(int n, int r, int c) const { return editor_.kind(n, r, c); }
    bool hidden(int n, int r, int c) const { return editor_.hidden(n, r, c); }
    // Open to entry: shown, not closed by a dependency rule or a switched-off row.
    bool open(int n, int r, int c) const { return !flag(closed_, n, r, c); }

    // A figure keyed into a cell (`blank` when its text is empty). Refused
    // (false) for a closed cell, a negative figure or one of more digits than
    // the cell takes (13 in most); a spinner takes the value as its bounds allow.
    bool set_figure(int n, int r, int c, Figure f, bool blank = false);
    // The user's answer in a yes/no cell: its dependency rule, if any, runs
    // in its form for a change (not in mode "summary"). False for a closed cell.
    bool set_answer(int n, int r, int c, int value);
    // Figures changed and not stored yet.
    bool dirty() const { return dirty_; }

    // ---- what the opening arguments set up
    const std::vector<LabelState>& labels() const { return labels_; }
    void set_label(int i, std::string caption, bool shown = true);  // label i from 1
    void hide_label(int i);
    // Closes every cell of a row to entry; in mode "edit" the row holds 0 once loaded.
    void switch_off_row(int n, int r);
    bool switched_off(int n, int r) const;
    // A figure put into a cell before loading (a new document keeps it).
    void preset(int n, int r, int c, Figure f);

    // ---- lifecycle
    // What the window does when it opens: per mode, load the document (or the
    // region's total), hold the switched-off rows at 0 (mode "edit"), start
    // live checking, check, and apply the dependency rules (not in mode "summary").
    Result open();
    // Replaces the figures by the stored ones (mode "edit") or the region's
    // total (mode "summary") and checks them again; an explicit reload only.
    Result reload();
    // Stores every row of every section in one transaction. Nothing is stored
    // in mode "summary". Mode, buttons and live checking stay as they are.
    Result safe();
    // "Сохранить": store, check in the mode the document had (a new document's
    // empty cells become 0), switch to "edit", start live checking, enable
    // "Коррекция" and "Отчет".
    Result save_clicked();
    // "Коррекция": store (not in mode "summary"), then the printed check.
    Result protocol_prelude();

    bool visible_correction() const { return visible_correction_; }
    bool safe_enabled() const { return mode_ != EditMode::Summary; }
    bool protocol_enabled() const { return protocol_enabled_; }
    bool report_enabled() const { return protocol_enabled_ || editor_.def().report_at_start; }

    // ---- checks
    // The on-screen check of the whole document, and the printed one that
    // also rebuilds the protocol. In mode "new" a run first turns every empty
    // cell into 0 (unless the form keeps them empty). Each leaves the current
    // section at the last one it checks: the cross-section group's code
    // ("00") when the form has cross-section formulas.
    const DocumentCheck& correction();
    const DocumentCheck& print_correction();
    const DocumentCheck& last_run() const { return run_; }
    bool correction_ok() const { return run_.correction_ok; }
    const std::vector<check::ProtocolRow>& cRep_of_cor() const { return protocol_; }
    // Every empty cell becomes 0.
    void per_razdel_str_to_dig();

    // ---- captions
    // "<form> - <district> (<institution>)"; a district's document "<form> - <district>";
    // a form's fixed caption as it stands.
    std::string caption() const;
    // What selecting page N makes of the caption, or nothing when it leaves it
    // (the command page, N = section count + 1, unless the form captions it).
    std::optional<std::string> page_caption(int n) const;

private:
    std::size_t index(int n) const { return static_cast<std::size_t>(n - 1); }
    std::size_t cell(int n, int r, int c) const { return static_cast<std::size_t>((r - 1) * cols(n) + c - 1); }
    bool flag(const std::vector<std::vector<unsigned char>>& f, int n, int r, int c) const {
        return f[index(n)][cell(n, r, c)] != 0;
    }
    Figure spin(int n, int r, int c, Figure f) const;
    Result load();
    Result load_district_document();
    void zero_switched_off_rows();
    void apply_rule(const DependencyRule& rule, bool toggled);
    void apply_rules_on_activation();
    void check(bool printed);

    const Database& db_;
    Context ctx_;
    const PrimaryEditor& editor_;
    EditMode mode_;
    std::vector<Grid> grids_;
    std::vector<std::vector<unsigned char>> blank_, closed_;
    std::vector<LabelState> labels_;
    std::vector<std::pair<int, int>> switched_off_;
    bool dirty_ = false;
    bool visible_correction_ = false;
    bool protocol_enabled_ = false;
    DocumentCheck run_;
    std::vector<check::ProtocolRow> protocol_;
    std::optional<DocumentMessages> messages_;
    std::string cross_code_;  // the code the cross-section group runs under
};

}  // namespace tesk
