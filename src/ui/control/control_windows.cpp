/*
 * Runs the control checks for a window and shows what they found. A handler runs its check to the
 * end, then either reports a failure in an error box or turns the rows into ReportRow and shows
 * them in a preview. A failed run opens no preview. The handlers that return bool give the check's
 * correction_ok once the preview has returned, and false when the check could not be done;
 * Correction_all_click hands back the whole run and shows nothing in batch mode.
 */
#include "control/control_windows.h"

#include <QMessageBox>

#include "control/form_level.h"
#include "control/protocol_report.h"
#include "proc/store.h"

namespace tesk::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The window lives on the stack and exec holds the caller until it is closed, so the rows need to
// last only for this call.
void preview(QWidget* parent, const QString& caption, const std::vector<ReportRow>& rows, bool with_sections) {
    ProtocolPreview window(parent, caption, QStringLiteral("Протокол контроля"), rows, with_sections);
    window.exec();
}

void tell(QWidget* parent, const Result& r) {
    QMessageBox::critical(parent, QStringLiteral("Ошибка"), q(r.message()));
}

}  // namespace

std::vector<ReportRow> report_rows(const std::vector<ControlRow>& rows) {
    std::vector<ReportRow> out;
    for (const auto& r : rows) out.push_back({q(r.cmust), q(r.cis), q(r.craz)});
    return out;
}

// The third field stays empty here and for YearRow; only the ControlRow overload fills it, from
// craz.
std::vector<ReportRow> report_rows(const std::vector<check::ProtocolRow>& rows) {
    std::vector<ReportRow> out;
    for (const auto& r : rows) out.push_back({q(r.cmust), q(r.cis), {}});
    return out;
}

std::vector<ReportRow> report_rows(const std::vector<YearRow>& rows) {
    std::vector<ReportRow> out;
    for (const auto& r : rows) out.push_back({q(r.cmust), q(r.cis), {}});
    return out;
}

// The one protocol shown with sections; the other previews pass false.
void show_control_protocol(QWidget* parent, const std::vector<ControlRow>& rows) {
    preview(parent, QStringLiteral("ВЕРП"), report_rows(rows), true);
}

void show_check_protocol(QWidget* parent, const std::vector<check::ProtocolRow>& rows) {
    preview(parent, QStringLiteral("Протокол контроля"), report_rows(rows), false);
}

void show_year_comparison(QWidget* parent, const std::vector<YearRow>& rows) {
    preview(parent, QStringLiteral("Сравнение с предыдущим годом"), report_rows(rows), false);
}

ControlRun Correction_all_click(QWidget* parent, const Database& db, Context& ctx,
                                const std::filesystem::path& protocol_folder) {
    RunMode mode = RunMode::Interactive;
    try {
        // The mode is settled before the run because it decides whether windows may appear, and
        // finding it reads the database, which can throw.
        mode = control_run_mode(ctx.current_status, setup_visible(db));
    } catch (const DbError& e) {
        ControlRun failed;
        failed.status = Result::failure(e.what());
        // The mode is unknown after an exception, so the status itself decides: 0 shows the box,
        // another value leaves the failure to the caller.
        if (ctx.current_status == 0) tell(parent, failed.status);
        return failed;
    }
    ControlRun run = Correction_all(db, ctx, mode, protocol_folder);
    if (mode == RunMode::Batch) return run;  // the file is the only output; the batch run reports failures
    if (!run.status) tell(parent, run.status);
    else show_control_protocol(parent, run.cRep_of_cor);
    return run;
}

bool Correction_click(QWidget* parent, const Database& db, Context& ctx) {
    const FormLevelMember* member = find_form_level_member(ctx.current_form);
    // A form without a member here ends quietly: no check runs, no message appears and current_raz
    // keeps its value.
    if (!member) return false;
    FormLevelRun run = run_form_level(db, ctx, *member);
    // Set before the status is looked at, so a failed run leaves "01" in the context too.
    ctx.current_raz = "01";
    if (!run.status) {
        tell(parent, run.status);
        return false;
    }
    show_check_protocol(parent, run.cRep_of_cor);
    return run.correction_ok;
}

bool compare_click(QWidget* parent, const Database& db, Context& ctx, const std::filesystem::path& data_folder) {
    YearComparison run;
    try {
        // Without a previous database the comparison is still called, with a null pointer. An
        // opened one is closed at the end of this block, before the preview appears.
        std::optional<Database> prev = open_prev_data(data_folder);
        run = inter_year(db, prev ? &*prev : nullptr, ctx);
    } catch (const DbError& e) {
        // An exception becomes a failed status, so the code below handles both kinds of failure in
        // one place.
        run.status = Result::failure(e.what());
    }
    ctx.current_raz = "01";
    if (!run.status) {
        tell(parent, run.status);
        return false;
    }
    show_year_comparison(parent, run.cRep_of_cor);
    return run.correction_ok;
}

// The context is const, so unlike the two handlers above this one leaves current_raz as it was.
bool between_form_correction_click(QWidget* parent, const Database& db, const Context& ctx) {
    BetweenFormsRun run = between_form_correction(db, ctx);
    if (!run.status) {
        tell(parent, run.status);
        return false;
    }
    preview(parent, QStringLiteral("Межформенный контроль"), report_rows(run.cRep_of_cor), false);
    return run.correction_ok;
}

}  // namespace tesk::ui
