// A summary section's editor without its window: modes, loading, storing, checks and journals.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "check/engine.h"
#include "check/section.h"
#include "db/database.h"
#include "db/grid.h"
#include "proc/context.h"

namespace tesk {

enum class EditMode { New, Edit, Summary, Hide };
std::optional<EditMode> edit_mode_from(std::string_view text);  // "new", "edit", "summary", "hide"
const char* edit_mode_name(EditMode m);

// What the open section chooser tells an editor when it opens it.
struct ChooserState {
    std::string type_event;  // "summary" disables storing
    bool ok_edit = false;    // the protocol buttons start enabled
};

// The messages of a section's formulas, first row of a number winning.
check::Messages load_messages(const Database& db, const std::string& form, const std::string& razdel);

// The section as captions show it: "1.1" for section "01" of 76-РИК, the code otherwise.
std::string shown_section(const std::string& form, const std::string& razdel);

// What a store by an editor did. The figures and their entry-journal row are
// written together or not at all: `stored` fails when nothing was written.
// The check of what was stored is recorded after them: `recorded` fails when
// it could not be, the figures staying stored.
struct SaveOutcome {
    Result stored;
    Result recorded;
    bool ok() const { return stored.ok() && recorded.ok(); }
    explicit operator bool() const { return ok(); }
    // What went wrong, for the user; "" when nothing did.
    const std::string& message() const { return stored ? recorded.message() : stored.message(); }
};

// What opening an editor did. The window opens once the figures are read
// (`loaded`); the check of what it read is recorded after them: `recorded`
// fails when it could not be, the window opening with its figures all the same.
struct OpenOutcome {
    Result loaded;
    Result recorded;
    bool ok() const { return loaded.ok() && recorded.ok(); }
    explicit operator bool() const { return ok(); }
    // What went wrong, for the user; "" when nothing did.
    const std::string& message() const { return loaded ? recorded.message() : loaded.message(); }
};

class SectionEditor {
public:
    // The context names the document: year, region, district, form, place and
    // section; in mode "summary" the region's total is shown.
    SectionEditor(const Database& db, const Context& ctx, const SectionEditorDef& def, EditMode mode,
                  ChooserState chooser = {});

    const SectionEditorDef& def() const { return def_; }
    const Database& database() const { return db_; }
    const Context& context() const { return ctx_; }
    EditMode mode() const { return mode_; }
    int rows() const { return def_.rows(); }
    int cols() const { return def_.cols(); }

    // "76-рик. Раздел 1.1 - Первый район" and "Раздел 1.1".
    std::string caption() const;
    std::string page_caption() const;

    // What the window does when it is first shown: per mode, load the section
    // (or the region's total), check it and record the result (modes "edit"
    // and "hide"). A check not recorded leaves the figures read and checked;
    // the next opening or store records it.
    OpenOutcome open();

    const Grid& figures() const { return figures_; }
    Figure figure(int r, int c) const { return figures_.at(r, c); }
    // A figure keyed into a cell. Negative figures and closed cells are refused (false).
    bool set_figure(int r, int c, Figure f);
    // Figures keyed and not stored yet.
    bool dirty() const { return dirty_; }
    // Leaving a cell reruns the check once the section is loaded.
    bool visible_correction() const { return visible_correction_; }

    // The check run on the figures as they stand: colours, tool tips, result.
    const check::CheckResult& correction();
    // The same run that also rebuilds the protocol (cRep_of_cor).
    const check::CheckResult& print_correction();
    const check::CheckResult& last_run() const { return run_; }
    bool correction_ok() const { return run_.correction_ok; }
    const std::vector<check::ProtocolRow>& cRep_of_cor() const { return protocol_; }

    // Stores every row of the section and records it in the entry journal,
    // in one transaction: both or neither. Nothing is stored in mode "summary".
    Result safe();

    // "Сохранить": store, reload what was stored, check, switch to "edit",
    // enable the protocol buttons and record the check. Once the figures are
    // stored the editor is in mode "edit" whether the check is recorded or not.
    SaveOutcome save_clicked();
    // What "Коррекция", "Экспорт" and "Текст" do before they show the
    // protocol: store (not in mode "summary"), then build the protocol from
    // the figures on screen.
    SaveOutcome protocol_prelude();

    bool safe_enabled() const { return safe_enabled_; }
    bool protocol_enabled() const { return protocol_enabled_; }

private:
    Result load();
    SaveOutcome store_and_record();
    // The latest check's result into the control journal, unless the editor
    // keeps none; `just_stored`: the check of figures it has just stored.
    // Its failure says what was not recorded, never that nothing was written.
    Result record_check(bool just_stored);

    const Database& db_;
    Context ctx_;
    const SectionEditorDef& def_;
    EditMode mode_;
    Grid figures_;
    bool dirty_ = false;
    bool visible_correction_ = false;
    bool safe_enabled_ = true;
    bool protocol_enabled_ = false;
    check::CheckResult run_;
    std::vector<check::ProtocolRow> protocol_;
    std::optional<check::Messages> messages_;
};

// The hidden run of the whole-document control: load the stored section,
// check it with its protocol and record the result in the control journal.
struct HiddenRun {
    bool correction_ok = true;
    std::vector<check::ProtocolRow> protocol;
};
// A section that the editor hands to a plain grid window is checked as that window checks it.
HiddenRun run_hidden(const Database& db, const Context& ctx, const SectionEditorDef& def, Result* journal = nullptr);

// The section editor's definition for a section: the registered editor the
// section chooser's rule names, or one of the common pattern sized from the
// directory. Nothing when the directory lacks the section.
const SectionEditorDef* editor_for(const Database& db, const std::string& form, const std::string& razdel);

// The protocol as plain text, one line per row: the message and the values text.
std::string protocol_text(const std::vector<check::ProtocolRow>& rows);
// "Текст": writes the protocol to "MyFile.txt" in the folder, replacing it; whole or not at all.
Result write_protocol_file(const std::filesystem::path& folder, const std::vector<check::ProtocolRow>& rows);

}  // namespace tesk
