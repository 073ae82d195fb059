/*
 * Runs the two statistics exports from a click. Each handler first gets a folder from
 * shell_services(), then calls its export with the database and the context's current year. The
 * outcome goes through one message helper, which picks the icon by success or failure. The
 * Goskomstat handler shows every outcome, while the vocational one speaks only of a failed export.
 */
#include "exchange/statistics_export.h"

#include <QFileDialog>

#include "exchange/statistics/dispatch.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "shell/services.h"

namespace tesk::ui {

namespace {

void say(QWidget* parent, application& app, const ExportOutcome& out) {
    message_box(parent, out.result ? Icon::Information : Icon::Critical, qs(app.caption()), qs(out.text()));
}

}  // namespace

std::filesystem::path choose_export_folder(QWidget* parent) {
    QFileDialog dlg(parent, "Выбор каталога для экспорта данных");
    dlg.setObjectName("export_folder");
    dlg.setFileMode(QFileDialog::Directory);
    // A native dialog may ignore the button text set below; Qt's own dialog shows it.
    dlg.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dlg.setLabelText(QFileDialog::Accept, "Выбрать");
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().front().toStdString();
}

void export_to_goskomstat_click(QWidget* parent, application& app, const GoskomstatRequest& r) {
    const std::filesystem::path folder = shell_services().choose_folder(parent);
    GoskomstatArgs args{app.ctx.current_year, r.form, r.place, r.boarding_schools, r.region, r.institution_type};
    say(parent, app, export_to_goskomstat(app.db(), args, folder));
}

void export_vocational_click(QWidget* parent, application& app) {
    const std::filesystem::path folder = shell_services().choose_folder(parent);
    if (folder.empty()) return;  // nothing written, nothing said
    // There is no request here: the region comes from the context, as the year does.
    ExportOutcome out = export_vocational_forms(app.db(), app.ctx.current_year, app.ctx.current_reg, folder);
    if (!out.result) say(parent, app, out);
}

}  // namespace tesk::ui
