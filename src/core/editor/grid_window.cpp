/*
 * Loads one section's rows into memory, takes typed changes, runs the section's formulas over them
 * and writes them back. Loading depends on the window's kind and mode: either directory names are
 * joined with stored figures, or stored rows are kept where a name exists. Checking turns the rows
 * into a numeric grid addressed by row code and hands it to the shared rule set. Closing stores
 * first and then checks what the database holds, so the recorded result describes stored figures
 * and not the screen.
 */
#include "editor/grid_window.h"

#include <map>

#include "db/schema.h"
#include "proc/codes.h"
#include "proc/journals.h"
#include "proc/rows.h"

namespace tesk {

// The context is copied, so form and section can be overwritten here without touching the
// caller's. The database and the definition are held by reference and must outlive the model. The
// rules pointer stays null for an entry window, and correction() then returns its empty protocol.
GridWindowModel::GridWindowModel(const Database& db, const Context& ctx, const GridWindowDef& def, std::string mode)
    : db_(db), ctx_(ctx), def_(def), edit_form_(std::move(mode)) {
    ctx_.current_form = def.form;
    ctx_.current_raz = def.section;
    if (editor())
        if (const SectionEditorDef* e = find_section_editor(def.checks)) rules_ = &e->rules();
}

// Entry windows go to the directory whatever mode was passed, because the editor test comes first.
// The rows are cleared before loading, so a failed or unknown mode leaves an empty grid.
Result GridWindowModel::open() {
    rows_.clear();
    dirty_ = false;
    if (!editor() || edit_form_ == "new") return load_directory();
    if (edit_form_ == "edit") return load_stored(false);
    if (edit_form_ == "summary") return load_stored(true);
    return {};
}

namespace {

// The map points into the vector passed in, which must outlive it and stay unchanged. If a code
// occurs twice, emplace keeps the first row.
std::map<std::string, const AllformsRow*> by_code(const std::vector<AllformsRow>& rows) {
    std::map<std::string, const AllformsRow*> m;
    for (const AllformsRow& r : rows) m.emplace(r.num_of_row, &r);
    return m;
}

// A named row with the first `figures` figures of its stored row, or zeros.
GridRow grid_row(const RowName& n, const AllformsRow* stored, int figures) {
    // The vector starts with default figures, so a row with nothing stored needs no further work.
    // Figures count from 1 and the vector from 0: figure 1 (col_03) lands at index 0.
    GridRow row{n.name_of_row, n.num_of_row, std::vector<Figure>(static_cast<std::size_t>(figures))};
    if (stored)
        for (int j = 1; j <= figures; ++j) row.figures[static_cast<std::size_t>(j - 1)] = stored->figure(j);
    return row;
}

}  // namespace

// The order of the result follows the names, not the stored rows. A name without a stored row is
// skipped, and so is a stored row without a name.
std::vector<GridRow> GridWindowModel::named_rows(const std::vector<AllformsRow>& stored,
                                                 const std::vector<RowName>& names) const {
    auto figures = by_code(stored);
    std::vector<GridRow> out;
    for (const RowName& n : names)
        if (auto it = figures.find(n.num_of_row); it != figures.end())
            out.push_back(grid_row(n, it->second, def_.figures));
    return out;
}

Result GridWindowModel::load_stored(bool summary) {
    // Both loads finish before rows_ is assigned, so a database error leaves the grid empty as
    // open() made it.
    try {
        auto stored = summary ? Load_Summary_Allforms(db_, ctx_) : Load_Allforms(db_, ctx_);
        rows_ = named_rows(stored, Load_Row(db_, ctx_));
    } catch (const DbError& e) {
        return Result::failure(e.what());
    }
    return {};
}

// The directory's rows in row-code order, each with what is stored under its code.
Result GridWindowModel::load_directory() {
    try {
        std::vector<RowName> names;
        if (editor()) {
            names = Load_Row(db_, ctx_);
        } else {
            // A table name cannot be a bound parameter and is joined into the SQL text, so it has
            // to be one of the schema's known tables first.
            if (!is_known_table(def_.directory))
                return Result::failure("Справочник строк " + def_.directory + " отсутствует в базе данных.");
            auto st = db_.prepare("SELECT name_of_row, num_of_row FROM " + def_.directory +
                                  " WHERE deleted = 0 ORDER BY num_of_row");
            while (st.step()) names.push_back({def_.form, def_.section, st.text(1), st.text(0)});
        }
        auto stored = Load_Allforms(db_, ctx_);
        auto figures = by_code(stored);
        for (const RowName& n : names) {
            // Unlike named_rows, a name with nothing stored still gives a row, with zeros, so that
            // it can be keyed in.
            auto it = figures.find(n.num_of_row);
            rows_.push_back(grid_row(n, it == figures.end() ? nullptr : it->second, def_.figures));
        }
    } catch (const DbError& e) {
        rows_.clear();
        return Result::failure(e.what());
    }
    return {};
}

// A row out of range is ignored. The dirty flag is left alone because store_rows writes codes and
// figures, not names.
void GridWindowModel::set_name(int row, std::string name) {
    if (row >= 1 && row <= static_cast<int>(rows_.size()))
        rows_[static_cast<std::size_t>(row - 1)].name_of_row = std::move(name);
}

// Returns false, changing nothing, for a position outside the grid or a figure that does not fit.
// Typing the value already there returns true but does not make the grid dirty.
bool GridWindowModel::set_figure(int row, int col, Figure f) {
    if (row < 1 || row > static_cast<int>(rows_.size()) || col < 1 || col > def_.figures || !f.fits()) return false;
    Figure& at = rows_[static_cast<std::size_t>(row - 1)].figures[static_cast<std::size_t>(col - 1)];
    if (at != f) {
        at = f;
        dirty_ = true;
    }
    return true;
}

Grid GridWindowModel::check_grid(const std::vector<GridRow>& rows) const {
    Grid g(rules_->rows(), rules_->cols());
    for (const GridRow& row : rows) {
        int r = Get_row_dig(row.num_of_row);
        // The code must survive the trip to a number and back; otherwise two different spellings
        // could land on the same grid row. Rows beyond the grid the formulas expect are left out
        // as well.
        if (Get_row_str(r) != row.num_of_row || !g.contains(r, 1)) continue;
        for (int j = 1; j <= g.cols() && j <= static_cast<int>(row.figures.size()); ++j)
            g.at(r, j) = row.figures[static_cast<std::size_t>(j - 1)];
    }
    return g;
}

// Needs rules_ to be set: correction() tests it, and release() returns for entry windows before it
// reaches check_stored().
check::CheckResult GridWindowModel::run(const std::vector<GridRow>& rows, const check::Messages* messages) const {
    return rules_->run(check_grid(rows), check::CellMask(rules_->rows(), rules_->cols()), messages, def_.width);
}

const std::vector<check::ProtocolRow>& GridWindowModel::correction() {
    if (!rules_) return protocol_;
    check::Messages messages;
    try {
        messages = load_messages(db_, ctx_.current_form, ctx_.current_raz);
    } catch (const DbError&) {
        // Without the messages the failures still count; they are not listed.
    }
    check::CheckResult res = run(rows_, &messages);
    correction_ok_ = res.correction_ok;
    protocol_ = std::move(res.protocol);
    return protocol_;
}

// Reads the section again from the database instead of using rows_, which may hold unsaved figures
// after a No. No messages are passed, since only the pass or fail result is used.
bool GridWindowModel::check_stored() {
    std::vector<GridRow> stored = named_rows(Load_Allforms(db_, ctx_), Load_Row(db_, ctx_));
    return run(stored, nullptr).correction_ok;
}

bool GridWindowModel::stores() const { return !editor() || edit_form_ == "edit" || edit_form_ == "new"; }

Result GridWindowModel::store_rows(bool journal) {
    AllformsKey key{ctx_.current_year, ctx_.current_reg, ctx_.current_subreg, ctx_.current_form,
                    ctx_.current_type_of_place, ctx_.current_raz};
    // Every key is checked before the transaction opens, so one bad row code stops the save before
    // anything is written.
    for (const GridRow& row : rows_)
        if (auto bad = check_allforms_key(key, row.num_of_row); !bad) return bad;
    Result r = in_transaction(db_, [&] {
        for (const GridRow& row : rows_) write_allforms_row(db_, key, {row.num_of_row, row.figures});
        if (journal) write_jornform_row(db_, ctx_);
    });
    // After a failed transaction the grid stays dirty, because its figures are still not stored.
    if (r) dirty_ = false;
    return r;
}

SaveOutcome GridWindowModel::release(bool yes) {
    if (!stores()) return {};
    if (yes) {
        if (rows_.empty()) return {};  // an empty directory: nothing to store or to record
        if (Result r = store_rows(!editor() || edit_form_ == "new"); !r) return {r, {}};
    } else if (edit_form_ != "edit") {
        // Only mode "edit" goes on after a No: its section may already be stored, so the check of
        // it is still recorded.
        return {};  // nothing stored, nothing to record
    }
    if (!editor()) return {};
    bool ok = false;
    try {
        ok = check_stored();
    } catch (const DbError& e) {
        // The figures are already stored or were declined at this point, so the failure goes into
        // the second result and the first stays a success.
        return {{}, Result::failure(check_not_recorded(yes, e.cause()))};
    }
    return {{}, record_stored_check(db_, ctx_, ok, yes)};
}

HiddenRun run_hidden_grid(const Database& db, const Context& ctx, const GridWindowDef& def, Result* journal) {
    GridWindowModel w(db, ctx, def, "edit");
    Result r = w.open();
    HiddenRun out;
    if (r) {
        out.protocol = w.correction();
        out.correction_ok = w.correction_ok();
        // The model's own context is used because it carries the form and section of the
        // definition, which the caller's context may not. This result replaces that of open(), so
        // the journal pointer receives whichever step failed.
        r = Write_jorncorr(db, w.context(), out.correction_ok);
    } else {
        out.correction_ok = false;
    }
    if (journal) *journal = r;
    return out;
}

}  // namespace tesk
