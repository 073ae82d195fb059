// A plain grid window without its window: one section's rows named from a directory, their figures,
// checks and storing.
#pragma once

#include <string>
#include <vector>

#include "check/engine.h"
#include "db/database.h"
#include "editor/grid_window_def.h"
#include "editor/section_editor.h"
#include "proc/context.h"
#include "proc/rows.h"

namespace tesk {

// One grid row: its name, its four-digit row code, its figures col_03 onward.
struct GridRow {
    std::string name_of_row;
    std::string num_of_row;
    std::vector<Figure> figures;
};

class GridWindowModel {
public:
    // The window keeps the document of `ctx` it was opened for (year, region,
    // district, place) and its own form and section, whatever the context
    // holds later. `mode` is an editor's opening parameter: "edit" (the
    // district's stored section), "summary" (the region's total), "new" (a
    // section not stored yet, keyed in from the directory's rows); any other
    // value opens an empty grid that stores and records nothing. Entry windows
    // take no mode.
    GridWindowModel(const Database& db, const Context& ctx, const GridWindowDef& def, std::string mode = {});

    const GridWindowDef& def() const { return def_; }
    const Context& context() const { return ctx_; }
    const std::string& edit_form() const { return edit_form_; }

    // Fills the rows. Entry windows and mode "new" take the directory's rows
    // with the figures stored under them (zeros where nothing is stored);
    // modes "edit" and "summary" the stored rows, or the region's total, that
    // have a name in the directory `row`, in row-code order.
    Result open();

    const std::vector<GridRow>& rows() const { return rows_; }
    // A name typed over (never stored) and a figure keyed in (any value,
    // negative ones included). Rows and figure columns count from 1.
    void set_name(int row, std::string name);
    bool set_figure(int row, int col, Figure f);
    bool dirty() const { return dirty_; }

    // "Коррекция": the check run over the figures as they stand, stored or
    // not; rows are addressed by their row codes, a missing row reads as zeros.
    const std::vector<check::ProtocolRow>& correction();
    bool correction_ok() const { return correction_ok_; }
    const std::vector<check::ProtocolRow>& cRep_of_cor() const { return protocol_; }
    bool checks() const { return rules_ != nullptr; }

    // Whether "Выход" answered Yes stores the grid, in this kind and mode.
    bool stores() const;
    // "Выход" answered Yes (`yes`) or No. Yes stores every grid row (col_03 …
    // of the row; other columns and rows of the section are left as they
    // are) and, in an entry window and in mode "new", records the section in
    // jornform, all in one transaction. Then an editor in mode "edit" (Yes or
    // No) and in mode "new" (Yes) records in jorncorr the check of the
    // figures that are stored now. A grid without rows stores and records
    // nothing. When nothing could be stored the window should stay open;
    // when only the check could not be recorded, the figures are stored.
    SaveOutcome release(bool yes);

private:
    // The check of the section as stored now, rows taken as mode "edit"
    // takes them. Throws DbError.
    bool check_stored();
    Result load_directory();
    Result load_stored(bool summary);
    Grid check_grid(const std::vector<GridRow>& rows) const;
    check::CheckResult run(const std::vector<GridRow>& rows, const check::Messages* messages) const;
    std::vector<GridRow> named_rows(const std::vector<AllformsRow>& stored, const std::vector<RowName>& names) const;
    // Every grid row and, with `journal`, the section's jornform row, in one transaction.
    Result store_rows(bool journal);
    bool editor() const { return def_.kind == GridWindowKind::Editor; }

    const Database& db_;
    Context ctx_;
    const GridWindowDef& def_;
    std::string edit_form_;
    const check::Rules* rules_ = nullptr;
    std::vector<GridRow> rows_;
    bool dirty_ = false;
    bool correction_ok_ = false;
    std::vector<check::ProtocolRow> protocol_;
};

// The hidden run of a grid editor for the whole-document control: the stored
// section as mode "edit" opens it, checked with its protocol, recorded in jorncorr.
HiddenRun run_hidden_grid(const Database& db, const Context& ctx, const GridWindowDef& def, Result* journal = nullptr);

}  // namespace tesk
