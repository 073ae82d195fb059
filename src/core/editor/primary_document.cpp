/*
 * Keeps a primary-form document as one grid per section with two parallel flag arrays, empty and
 * closed, and moves its figures between the database, the entry cells and the check run. Opening
 * or reloading reads the grids, zeroes switched-off rows in mode "edit", applies the dependency
 * rules and then checks, in that order. Entry changes single cells and marks the document dirty; a
 * successful load or store takes the mark off. Sections, rows and columns count from 1, the
 * vectors behind them from 0. The check run and the standard load and store paths also move
 * ctx_.current_raz, so its value depends on what ran last.
 */
#include "editor/primary_document.h"

#include "proc/codes.h"
#include "proc/rows.h"
#include "util/text.h"

namespace tesk {

namespace {

// What a yes/no cell holds for "yes": apply_rule compares answers with it and writes it for
// SetYes.
const Figure one = Figure::from_whole(1);

// At most `digits` digits before the point (thirteen in most cells).
bool fits_cell(Figure f, int digits) {
    // The limit is exclusive: three digits give 1000, so 999 passes and 1000 is refused. Zero
    // passes, a negative figure does not. More than 18 digits would overflow the long long.
    long long limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    return f >= Figure() && f < Figure::from_whole(limit);
}

// The section a check run ends on: the cross-section group's code when the
// form has one, else the last section with formulas.
std::string last_checked(const PrimaryEditor& editor, const std::string& cross_code) {
    if (editor.cross().formula_count() > 0) return cross_code;
    // Searches downwards so that trailing sections without formulas are skipped: with formulas in
    // sections 1 and 2 of three, the result is the code of section 2. A form without any formulas
    // falls through to the cross-section code.
    for (int n = editor.section_count(); n >= 1; --n)
        if (editor.rules(n)) return Get_razdel_str(n);
    return cross_code;
}

// What a spinner cell holds of a figure: the figure within its bounds, else its value for the outside.
Figure spun(const SpinnerCell& s, Figure f) {
    // Both bounds are inclusive, and a figure beyond them is not clamped to the nearer one: with
    // low 1, high 10 and outside 0, 10 stays 10 but 11 becomes 0.
    if (f < Figure::from_whole(s.low) || f > Figure::from_whole(s.high)) return Figure::from_whole(s.outside);
    return f;
}

}  // namespace

Result load_primary_document(const Database& db, const Context& ctx, const PrimaryEditor& editor, bool region_total,
                             std::vector<Grid>& grids) {
    // Filled aside and moved into `grids` only at the end, so an early return on a database error
    // leaves the caller's grids untouched.
    std::vector<Grid> loaded;
    for (int n = 1; n <= editor.section_count(); ++n) loaded.emplace_back(editor.rows(n), editor.cols(n));
    try {
        load_performs_grids(db, ctx, region_total ? 1 : 0, loaded);
    } catch (const DbError& e) {
        return Result::failure(e.what());
    }
    // Bounds apply only from the definition that editor.spinner() returns for the cell. Should two
    // definitions name one cell, the other is passed over, and loading follows the same bounds as
    // entry through spin().
    for (int n = 1; n <= editor.section_count(); ++n)
        for (const SpinnerCell& s : editor.section(n).spinners)
            if (editor.spinner(n, s.row, s.col) == &s) {
                Figure& f = loaded[static_cast<std::size_t>(n - 1)].at(s.row, s.col);
                f = spun(s, f);
            }
    grids = std::move(loaded);
    return {};
}

// The context is copied, while the database and the editor are held by reference and must outlive
// the document. The cross-section code is fixed here, since ctx_.current_raz, its fallback, moves
// with later loads and checks.
PrimaryDocument::PrimaryDocument(const Database& db, const Context& ctx, const PrimaryEditor& editor, EditMode mode,
                                 const std::vector<std::string>& args)
    : db_(db), ctx_(ctx), editor_(editor), mode_(mode), labels_(editor.def().labels.size()),
      cross_code_(editor.def().cross_code.empty() ? ctx.current_raz : editor.def().cross_code) {
    protocol_enabled_ = editor_.def().correction_at_start;
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i].caption = editor_.def().labels[i].caption;
    for (int n = 1; n <= editor_.section_count(); ++n) {
        grids_.emplace_back(rows(n), cols(n));
        const std::size_t size = static_cast<std::size_t>(rows(n) * cols(n));
        blank_.emplace_back(size, 0);
        closed_.emplace_back(size, 0);
        for (int r = 1; r <= rows(n); ++r)
            for (int c = 1; c <= cols(n); ++c) {
                // Hidden cells start closed, so open() needs to look at this one flag only;
                // apply_rule has to keep them closed whenever it recomputes it.
                if (hidden(n, r, c)) closed_[index(n)][cell(n, r, c)] = 1;
                // A new document's number cells are empty (or 0 where the form says so);
                // yes/no cells say "Нет", spinners their start.
                if (kind(n, r, c) == CellKind::Number)
                    blank_[index(n)][cell(n, r, c)] = mode == EditMode::New && !editor_.starts_at_zero(n, r, c);
                if (const SpinnerCell* s = editor_.spinner(n, r, c)) grids_[index(n)].at(r, c) = Figure::from_whole(s->start);
            }
    }
    run_.sections.resize(static_cast<std::size_t>(section_count()));
    // Gives every cell a colour before the first run, so last_run() can be painted for a document
    // that has not been checked yet.
    for (int n = 1; n <= section_count(); ++n)
        run_.sections[index(n)].colours.assign(static_cast<std::size_t>(rows(n) * cols(n)), check::colour_blue);
    // Comes last because the form's set-up works on this object: presets, switched-off rows and
    // label changes need the grids, flags and labels at their full size.
    if (editor_.def().init) editor_.def().init(*this, args);
}

// ---------------------------------------------------------------- cells

Figure PrimaryDocument::spin(int n, int r, int c, Figure f) const {
    const SpinnerCell* s = editor_.spinner(n, r, c);
    return s ? spun(*s, f) : f;
}

// The digit and sign test comes before the spinner's bounds, so a negative figure is refused even
// in a spinner, never replaced by its outside value. In a yes/no cell any figure but zero is taken
// as 1 and handed to set_answer, which also runs the rules.
bool PrimaryDocument::set_figure(int n, int r, int c, Figure f, bool blank) {
    if (!editor_.has(n, r, c) || !open(n, r, c) || !fits_cell(f, editor_.digits(n, r, c))) return false;
    if (kind(n, r, c) == CellKind::YesNo) return set_answer(n, r, c, f.is_zero() ? 0 : 1);
    f = spin(n, r, c, f);
    Figure& at = grids_[index(n)].at(r, c);
    unsigned char& empty = blank_[index(n)][cell(n, r, c)];
    const bool now_blank = blank && kind(n, r, c) == CellKind::Number;
    // The empty mark counts as part of the content: keying 0 into an empty cell leaves the figure
    // equal but still clears the mark and makes the document dirty. Sections that are layout only
    // take the figure without becoming dirty.
    if (at != f || (empty != 0) != now_blank) {
        at = f;
        empty = now_blank;
        if (!editor_.section(n).layout_only) dirty_ = true;
    }
    return true;
}

// The rules run even when the answer equals the one already held; only the dirty mark depends on a
// difference. They run as toggled, so a "no" takes the rule's no_on_toggle effect.
bool PrimaryDocument::set_answer(int n, int r, int c, int value) {
    if (!editor_.has(n, r, c) || !open(n, r, c) || kind(n, r, c) != CellKind::YesNo) return false;
    Figure f = Figure::from_whole(value);
    Figure& at = grids_[index(n)].at(r, c);
    if (at != f) {
        at = f;
        dirty_ = true;
    }
    // In the region's total an answer is a count: the rules do not run.
    if (mode_ != EditMode::Summary)
        for (const DependencyRule& rule : editor_.def().rules)
            if (rule.section == n && rule.row == r && rule.col == c) apply_rule(rule, true);
    return true;
}

// Labels count from 1, and a number outside the list is ignored. The call replaces both the text
// and the visibility.
void PrimaryDocument::set_label(int i, std::string caption, bool shown) {
    if (i < 1 || i > static_cast<int>(labels_.size())) return;
    labels_[static_cast<std::size_t>(i - 1)] = {std::move(caption), shown};
}

void PrimaryDocument::hide_label(int i) {
    if (i >= 1 && i <= static_cast<int>(labels_.size())) labels_[static_cast<std::size_t>(i - 1)].shown = false;
}

// Closing the cells is not enough: apply_rule recomputes closed flags and asks switched_off(), so
// without the entry in the list a "yes" could reopen the row. A repeated call adds no second
// entry.
void PrimaryDocument::switch_off_row(int n, int r) {
    if (!editor_.has(n, r, 1)) return;
    for (int c = 1; c <= cols(n); ++c) closed_[index(n)][cell(n, r, c)] = 1;
    if (!switched_off(n, r)) switched_off_.emplace_back(n, r);
}

bool PrimaryDocument::switched_off(int n, int r) const {
    for (const auto& [sn, sr] : switched_off_)
        if (sn == n && sr == r) return true;
    return false;
}

// Writes past the checks of set_figure: closed cells are accepted, and neither digits nor spinner
// bounds are tested. The document does not become dirty, and the cell no longer counts as empty.
void PrimaryDocument::preset(int n, int r, int c, Figure f) {
    if (!editor_.has(n, r, c)) return;
    grids_[index(n)].at(r, c) = f;
    blank_[index(n)][cell(n, r, c)] = 0;
}

// Drops only the empty marks; the figures in the grids are not touched.
void PrimaryDocument::per_razdel_str_to_dig() {
    for (auto& b : blank_) std::fill(b.begin(), b.end(), 0);
}

// ---------------------------------------------------------------- dependent cells

void PrimaryDocument::apply_rule(const DependencyRule& rule, bool toggled) {
    // Any figure other than 1 counts as "no", and then the occasion decides: the user's answer
    // takes no_on_toggle, opening or reloading takes no_on_activation. Dependents are written
    // straight into the grid, so a yes/no cell changed here does not run its own rule in turn.
    const bool yes = figure(rule.section, rule.row, rule.col) == one;
    const Dependents what = yes ? rule.yes : toggled ? rule.no_on_toggle : rule.no_on_activation;
    const int n = rule.section;
    for (const CellSpan& d : rule.dependents)
        for (int r = d.r1; r <= d.r2; ++r)
            for (int c = d.c1; c <= d.c2; ++c) {
                const std::size_t i = cell(n, r, c);
                // Computed afresh each time, so a later "yes" can reopen what a "no" closed.
                // Hidden cells and switched-off rows stay closed whatever the rule says.
                closed_[index(n)][i] = what != Dependents::Open || hidden(n, r, c) || switched_off(n, r);
                // Effects other than Clear and SetYes end here: they change whether the cell is
                // open but keep its figure.
                if (what != Dependents::Clear && what != Dependents::SetYes) continue;
                Figure f = what == Dependents::SetYes ? one : Figure();
                Figure& at = grids_[index(n)].at(r, c);
                // An empty cell is rewritten even if its figure already matches, so that it stops
                // counting as empty.
                if (at != f || blank_[index(n)][i]) {
                    at = f;
                    blank_[index(n)][i] = 0;
                    // What the user's answer clears is an entry; what opening sets is not.
                    if (toggled) dirty_ = true;
                }
            }
}

// Rules run in the order of the form's list, so a later rule sees the answers an earlier one has
// set or cleared.
void PrimaryDocument::apply_rules_on_activation() {
    if (mode_ == EditMode::Summary) return;
    for (const DependencyRule& rule : editor_.def().rules) apply_rule(rule, false);
}

// ---------------------------------------------------------------- loading and storing

Result PrimaryDocument::load() {
    if (const auto& own = editor_.def().store) {
        // The form's own loader fills a copy, so a failure keeps the present figures, marks and
        // dirty state.
        std::vector<Grid> loaded = grids_;
        if (Result r = own->load(db_, ctx_, mode_ == EditMode::Summary, loaded); !r) return r;
        grids_ = std::move(loaded);
        for (auto& b : blank_) std::fill(b.begin(), b.end(), 0);
        dirty_ = false;
        return {};
    }
    if (editor_.def().district_document) return load_district_document();
    if (Result r = load_primary_document(db_, ctx_, editor_, mode_ == EditMode::Summary, grids_); !r) return r;
    for (auto& b : blank_) std::fill(b.begin(), b.end(), 0);
    ctx_.current_raz = Get_razdel_str(section_count());
    dirty_ = false;
    return {};
}

// The district's document, or the region's total over its districts, each
// stored row in the grid row its code names.
Result PrimaryDocument::load_district_document() {
    // The section code changes on a copy of the context; ctx_ moves to the last section only after
    // all of them have been read.
    Context c = ctx_;
    try {
        // One read transaction spans the loop, so that all sections come from the same state of
        // the database.
        ReadTransaction read(db_);
        for (int n = 1; n <= section_count(); ++n) {
            c.current_raz = Get_razdel_str(n);
            auto stored = mode_ == EditMode::Summary ? Load_Summary_Allforms(db_, c) : Load_Allforms(db_, c);
            grids_[index(n)] = grid_of(stored, this->rows(n), cols(n));
            std::fill(blank_[index(n)].begin(), blank_[index(n)].end(), 0);
        }
    } catch (const DbError& e) {
        return Result::failure(e.what());
    }
    ctx_.current_raz = Get_razdel_str(section_count());
    dirty_ = false;
    return {};
}

// Does not set the dirty mark: these zeros are not the user's entry and reach the database only
// with the next store.
void PrimaryDocument::zero_switched_off_rows() {
    for (const auto& [n, r] : switched_off_)
        for (int c = 1; c <= cols(n); ++c) grids_[index(n)].at(r, c) = Figure();
}

// The rules run before the check, so that the colours are those of the figures shown.
Result PrimaryDocument::open() {
    // A new document is neither loaded nor checked here, and visible_correction_ stays false until
    // a save that runs the check.
    if (mode_ == EditMode::New) {
        apply_rules_on_activation();
        return {};
    }
    if (Result r = reload(); !r) return r;
    visible_correction_ = true;
    protocol_enabled_ = true;
    return {};
}

Result PrimaryDocument::reload() {
    if (mode_ == EditMode::New) return {};
    if (Result r = load(); !r) return r;
    // Must follow load(), which would bring the stored figures back, and precede the rules and the
    // check, which read the zeros.
    if (mode_ == EditMode::Edit) zero_switched_off_rows();
    apply_rules_on_activation();
    correction();
    return {};
}

// Each failure returns before dirty_ is cleared, so unsaved changes remain marked.
Result PrimaryDocument::safe() {
    if (mode_ == EditMode::Summary) return Result::failure("Сводные данные по региону не сохраняются.");
    if (const auto& own = editor_.def().store) {
        if (Result r = own->store(db_, ctx_, grids_); !r) return r;
        dirty_ = false;
        return {};
    }
    const bool district = editor_.def().district_document;
    if (Result r = district ? Store_Allforms_document(db_, ctx_, grids_) : Store_Performs_document(db_, ctx_, grids_); !r)
        return r;
    ctx_.current_raz = Get_razdel_str(section_count());
    dirty_ = false;
    return {};
}

Result PrimaryDocument::save_clicked() {
    if (!safe_enabled()) return Result::failure("Сохранение недоступно.");
    if (Result r = safe(); !r) return r;
    // Such a form stays in the mode it had and gets no check on saving; only the protocol button
    // is enabled.
    if (!editor_.def().save_checks) {
        protocol_enabled_ = true;
        return {};
    }
    // Has to run before the mode changes: check() turns empty cells into 0 only in mode "new", and
    // after the switch they would stay marked empty.
    correction();
    mode_ = EditMode::Edit;
    visible_correction_ = true;
    protocol_enabled_ = true;
    return {};
}

// A failed store returns before the printed check, leaving the previous protocol in place.
Result PrimaryDocument::protocol_prelude() {
    if (mode_ != EditMode::Summary)
        if (Result r = safe(); !r) return r;
    print_correction();
    return {};
}

// ---------------------------------------------------------------- checks

void PrimaryDocument::check(bool printed) {
    if (mode_ == EditMode::New && editor_.def().blanks_to_zero) per_razdel_str_to_dig();
    // Messages are read at the first printed run and kept for the life of the document. If reading
    // fails, an empty set is kept instead, so the check still runs and the read is not tried
    // again.
    if (printed && !messages_) {
        try {
            // A prototype shows the messages of the form it is opened for.
            messages_ = load_document_messages(db_, editor_, cross_code_,
                                               editor_.def().prototype ? ctx_.current_form : std::string());
        } catch (const DbError&) {
            messages_ = DocumentMessages{};
        }
    }
    run_document_check(editor_, grids_, printed ? &*messages_ : nullptr, run_, check::Texts::Failed,
                       ctx_.current_type_of_place, cross_code_);
    ctx_.current_raz = last_checked(editor_, cross_code_);
}

const DocumentCheck& PrimaryDocument::correction() {
    check(false);
    return run_;
}

const DocumentCheck& PrimaryDocument::print_correction() {
    check(true);
    // Copied because the next on-screen run writes into run_ again, while the last printed
    // protocol should remain available.
    protocol_ = run_.protocol;
    return run_;
}

// ---------------------------------------------------------------- captions

std::string PrimaryDocument::caption() const {
    if (!editor_.def().caption.empty()) return editor_.def().caption;
    if (editor_.def().district_document) return trim(ctx_.current_name_of_form) + " - " + trim(ctx_.current_name_of_subreg);
    return trim(ctx_.current_name_of_form) + " - " + trim(ctx_.current_name_of_subreg) + " (" +
           trim(ctx_.current_name_of_teachunit) + ")";
}

std::optional<std::string> PrimaryDocument::page_caption(int n) const {
    if (n < 1 || n > section_count() + 1) return std::nullopt;
    // The command page lies one past the last section: with three sections, page 4 takes
    // command_caption, as there is no section 4 to ask.
    const PageCaption kind = n > section_count() ? editor_.def().command_caption : editor_.section(n).caption;
    if (kind == PageCaption::None) return std::nullopt;
    std::string s = trim(ctx_.current_name_of_form);
    if (kind == PageCaption::WithSection) s += " Раздел " + std::to_string(n);
    return s + " - " + trim(ctx_.current_name_of_teachunit) + " (" + trim(ctx_.current_name_of_subreg) + ")";
}

}  // namespace tesk
