/*
 * Takes one section of a summary form through loading, entry, checking and storing, and records
 * check results in the control journal. Opening loads, checks and then records; saving stores,
 * reads back, runs the printed check and then records. Both check runs write to run_, and
 * recording takes its result from there, so a check must come first. The free functions run the
 * same editor without a window, find or build a section's definition, and turn a protocol into
 * text.
 */
#include "editor/section_editor.h"

#include <memory>

#include "editor/messages_cache.h"
#include "editor/grid_window.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "util/files.h"
#include "util/text.h"

namespace tesk {

// The match is exact and case-sensitive; any other text gives nothing, leaving the caller to
// decide. edit_mode_name is the reverse mapping.
std::optional<EditMode> edit_mode_from(std::string_view t) {
    if (t == "new") return EditMode::New;
    if (t == "edit") return EditMode::Edit;
    if (t == "summary") return EditMode::Summary;
    if (t == "hide") return EditMode::Hide;
    return std::nullopt;
}

const char* edit_mode_name(EditMode m) {
    switch (m) {
        case EditMode::New: return "new";
        case EditMode::Edit: return "edit";
        case EditMode::Summary: return "summary";
        case EditMode::Hide: return "hide";
    }
    return "";
}

check::Messages load_messages(const Database& db, const std::string& form, const std::string& razdel) {
    check::Messages m;
    // The rowid order settles duplicates: emplace keeps an entry already present, so of two rows
    // for formula 5 the one with the lower rowid supplies the text.
    auto& st = db.cached(
        "SELECT num_of_formula, comment FROM correct WHERE code_of_form = ?1 AND razdel = ?2 ORDER BY num_of_formula, "
        "rowid");
    st.bind(1, form).bind(2, razdel);
    while (st.step()) m.emplace(static_cast<int>(st.integer(0)), st.text(1));
    return m;
}

std::string shown_section(const std::string& form, const std::string& razdel) {
    // ОО-1 and ОО-2 show their sections' numbers, the rest their codes.
    if (prints_sections_by_exception(form) || starts_with(form, "oo1s") || starts_with(form, "oo2s"))
        return printed_section(form, Get_razdel_dig(razdel));
    return razdel;
}

SectionEditor::SectionEditor(const Database& db, const Context& ctx, const SectionEditorDef& def, EditMode mode,
                             ChooserState chooser)
    : db_(db), ctx_(ctx), def_(def), mode_(mode), figures_(def.rows(), def.cols()) {
    // Either the chooser's event or the mode is enough to disable storing. The flag is set only
    // here, so it does not follow later mode changes.
    safe_enabled_ = chooser.type_event != "summary" && mode != EditMode::Summary;
    protocol_enabled_ = chooser.ok_edit;
    run_.colours.assign(static_cast<std::size_t>(def.rows() * def.cols()), check::colour_blue);
}

std::string SectionEditor::caption() const {
    return trim(ctx_.current_name_of_form) + ". Раздел " + shown_section(ctx_.current_form, ctx_.current_raz) +
           " - " + trim(ctx_.current_name_of_subreg);
}

std::string SectionEditor::page_caption() const {
    return "Раздел " + shown_section(ctx_.current_form, ctx_.current_raz);
}

// Modes other than "summary" all read the stored section, which lets store_and_record use this
// while the mode is still "new". A database error arises before the assignment, so the figures and
// the dirty mark stay as they were.
Result SectionEditor::load() {
    try {
        if (mode_ == EditMode::Summary) {
            figures_ = grid_of(Load_Summary_Allforms(db_, ctx_, cols()), rows(), cols());
        } else {
            auto stored = load_section_grid(db_, ctx_, ctx_.current_raz, rows(), cols());
            // A section with nothing stored is no error: it becomes a fresh grid of the
            // definition's size.
            figures_ = stored ? std::move(*stored) : Grid(rows(), cols());
        }
    } catch (const DbError& e) {
        return Result::failure(e.what());
    }
    dirty_ = false;
    return {};
}

// The figures once read are shown and checked whether their check can be
// recorded or not: another copy holding the database only leaves the control
// journal as it was.
OpenOutcome SectionEditor::open() {
    // A new section has nothing to read or record, so both results are successes and live checking
    // stays off until the first save.
    if (mode_ == EditMode::New) return {};
    if (Result r = load(); !r) return {r, {}};
    visible_correction_ = true;
    if (mode_ == EditMode::Summary) {
        correction();
        return {};  // the region's total is never recorded
    }
    // The hidden run hands its protocol on to the caller, so it needs the printed check; mode
    // "edit" needs only the colours and the result.
    if (mode_ == EditMode::Hide) print_correction();
    else correction();
    return {{}, record_check(false)};
}

// A refused figure changes nothing, and keying the figure a cell already holds is accepted without
// making the section dirty.
bool SectionEditor::set_figure(int r, int c, Figure f) {
    if (f < Figure() || !f.fits() || !figures_.contains(r, c) || def_.hidden(r, c)) return false;
    if (figures_.at(r, c) != f) {
        figures_.at(r, c) = f;
        dirty_ = true;
    }
    return true;
}

const check::CheckResult& SectionEditor::correction() {
    check::RunOptions on_screen;
    on_screen.place = ctx_.current_type_of_place;
    def_.rules().run(figures_, def_.mask(), on_screen, run_);
    return run_;
}

const check::CheckResult& SectionEditor::print_correction() {
    // Read once, at the first printed run. After a database error an empty set takes their place
    // and is kept, so the protocol is still built.
    if (!messages_) {
        try {
            messages_ = cached_messages(db_, ctx_.current_form, ctx_.current_raz);
        } catch (const DbError&) {
            messages_ = check::Messages{};
        }
    }
    check::RunOptions printed;
    printed.messages = &*messages_;
    printed.place = ctx_.current_type_of_place;
    def_.rules().run(figures_, def_.mask(), printed, run_);
    // A copy, because on-screen runs reuse run_ and the last printed protocol has to outlive them.
    protocol_ = run_.protocol;
    return run_;
}

Result SectionEditor::safe() {
    if (mode_ == EditMode::Summary) return Result::failure("Сводные данные по региону не сохраняются.");
    // The early return keeps dirty_ set, so a failed store still shows as unsaved changes.
    if (auto r = Store_Allforms_section_and_jornform(db_, ctx_, figures_); !r) return r;
    dirty_ = false;
    return {};
}

// After a store the window shows what was stored, checked, and the check is
// recorded. Should the stored section not be read back, the figures on screen
// are those that were stored: they are checked, and the check is not recorded.
SaveOutcome SectionEditor::store_and_record() {
    SaveOutcome out{safe(), {}};
    if (!out.stored) return out;
    const Result reread = load();
    // Runs whether the reread succeeded or not, since load() keeps the figures on failure, and
    // before record_check, which reads the result from run_.
    print_correction();
    out.recorded = reread ? record_check(true) : Result::failure(check_not_recorded(true, reread.message()));
    return out;
}

Result SectionEditor::record_check(bool just_stored) {
    // An editor without a control journal reports success, so that the outcome of its open or save
    // does not look failed.
    if (!def_.def().control_journal) return {};
    return record_stored_check(db_, ctx_, run_.correction_ok, just_stored);
}

SaveOutcome SectionEditor::save_clicked() {
    if (!safe_enabled_) return {Result::failure("Сохранение недоступно."), {}};
    SaveOutcome out = store_and_record();
    // Leaves before the mode switch: when the store fails, a new section remains in mode "new" and
    // its buttons stay as they were.
    if (!out.stored) return out;
    mode_ = EditMode::Edit;
    visible_correction_ = true;
    protocol_enabled_ = true;
    return out;
}

SaveOutcome SectionEditor::protocol_prelude() {
    // The region's total is neither stored nor recorded; its protocol is built from the figures on
    // screen, and both results count as successes.
    if (mode_ != EditMode::Summary) return store_and_record();
    print_correction();
    return {};
}

HiddenRun run_hidden(const Database& db, const Context& ctx, const SectionEditorDef& def, Result* journal) {
    // The grid window's definition takes precedence over the section editor. A window name that is
    // not registered yields a failed check with an empty protocol, so the section cannot pass
    // unchecked.
    if (auto it = def.def().grid_windows.find(ctx.current_raz); it != def.def().grid_windows.end()) {
        if (const GridWindowDef* grid = find_grid_window(it->second)) return run_hidden_grid(db, ctx, *grid, journal);
        if (journal) *journal = Result::failure("Окно " + it->second + " не зарегистрировано.");
        return {false, {}};
    }
    SectionEditor e(db, ctx, def, EditMode::Hide);
    const OpenOutcome r = e.open();
    // A loading failure is reported ahead of the journal's result, since without figures there is
    // no check to record. `journal` may be null when the caller does not need the reason.
    if (journal) *journal = r.loaded ? r.recorded : r.loaded;
    return {e.correction_ok(), e.cRep_of_cor()};
}

const SectionEditorDef* editor_for(const Database& db, const std::string& form, const std::string& razdel) {
    std::string name = editor_name(form, razdel);
    // A registered editor wins without consulting the directory; only the common pattern needs the
    // row and column counts.
    if (const SectionEditorDef* e = find_section_editor(name)) return e;
    int rows = Get_count_of_str_on_razdel(db, form, razdel);
    int cols = Get_count_of_col_on_razdel(db, form, razdel);
    if (rows <= 0 || cols <= 0) return nullptr;
    // Editors of the common pattern, made once per section and kept for the run.
    static std::map<std::string, std::unique_ptr<SectionEditorDef>> plain;
    // The size is part of the key: if the directory's count goes from 10x4 to 12x4, a second
    // definition is made. The earlier one stays in the map, so pointers already handed out remain
    // valid.
    std::string key = form + "|" + razdel + "|" + std::to_string(rows) + "x" + std::to_string(cols);
    auto& slot = plain[key];
    if (!slot) slot = plain_section_editor(name, form, razdel, rows, cols);
    return slot.get();
}

std::string protocol_text(const std::vector<check::ProtocolRow>& rows) {
    // Columns are separated by tabs, and the heading is written even for an empty protocol, so the
    // text is never empty.
    std::string s = "Формула проверки\tРезультат проверки\n";
    for (const auto& r : rows) s += r.cmust + "\t" + r.cis + "\n";
    return s;
}

Result write_protocol_file(const std::filesystem::path& folder, const std::vector<check::ProtocolRow>& rows) {
    return write_file_whole(folder / "MyFile.txt", protocol_text(rows));
}

}  // namespace tesk
