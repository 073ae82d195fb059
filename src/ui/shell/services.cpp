/*
 * Builds the table of replaceable functions through which the shell starts windows, procedures and
 * system dialogs. The table is created on first use and then shared by the whole process, so a
 * function replaced in it stays replaced until the table is reset. Most entries are thin adapters
 * that take the database, the context or the data folder from the application at the moment of the
 * call. The entries for primary editors and menu commands also decide which procedure runs, and
 * some of them call back through the table, so that a replacement takes effect there too.
 */
#include "shell/services.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include "control/control_windows.h"
#include "control/printed_page.h"
#include "exchange/import.h"
#include "exchange/statistics_export.h"
#include "editor/open_editor.h"
#include "editor/open_primary_editor.h"
#include "editor/primary_def.h"
#include "forms/primary_editors_list.h"
#include "loading/loading_windows.h"
#include "office/current_office.h"
#include "report/ch_report.h"
#include "report/sections.h"
#include "report/ot_group.h"
#include "registers/registers_windows.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "shell/windows.h"
#include "transfer/conversion_window.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// Returns an empty path when the dialog is cancelled; callers have to treat that as no file
// chosen.
std::filesystem::path choose_workbook_dialog(QWidget* parent, const QString& name_filter) {
    QFileDialog d(parent, "Выбор файла для загрузки данных");
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilter(name_filter);
    // The labels set below are applied by Qt's own dialog, while a native one may ignore them.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setLabelText(QFileDialog::FileName, "Имя файла");
    d.setLabelText(QFileDialog::Accept, "Выбрать");
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().front().toStdString();
}

// On cancel getExistingDirectory gives a null string, which becomes an empty path here.
std::filesystem::path choose_source_folder_dialog(QWidget* parent, const QString& caption) {
    const QString folder = QFileDialog::getExistingDirectory(
        parent, caption, QDir::currentPath(), QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    return folder.toStdString();
}

// The document and the printer live on this stack frame, and the paint handler holds the document
// by reference. That holds because exec() does not return until the preview is closed.
void preview_dialog(QWidget* parent, const QString& title, const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    QPrinter printer(QPrinter::HighResolution);
    // The page is set before the preview is made from this printer, so the first rendering already
    // uses that layout.
    set_protocol_page(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(title);
    // The preview emits this signal whenever it needs its pages drawn, and again for real
    // printing, so the handler has to be repeatable.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&doc](QPrinter* p) { print_on_page(doc, p); });
    preview.showMaximized();
    preview.exec();
}

ShellServices defaults() {
    ShellServices s;
    s.open_editor = &open_section_editor;
    s.correction_all = [](QWidget* w, application& app) {
        // The working directory is read when the control starts, not when the table is built; the
        // comparison below takes the application's data folder instead.
        Correction_all_click(w, app.db(), app.ctx, std::filesystem::current_path());
    };
    s.form_level_check = [](QWidget* w, application& app) { Correction_click(w, app.db(), app.ctx); };
    s.inter_year = [](QWidget* w, application& app) { compare_click(w, app.db(), app.ctx, app.data_folder()); };
    s.ch_report = [](QWidget* w, application& app, const ReportRequest& r) {
        // The group number becomes a code of at least two digits, and 0 means no group: 0 gives an
        // empty string, 5 gives "05" and 12 gives "12".
        std::string group = r.group ? std::to_string(r.group) : "";
        if (group.size() == 1) group.insert(0, "0");
        open_ch_report(w, app, {r.selection, r.form, r.title, group, r.name, r.batch, r.region_total});
    };
    s.imp_excel = [](QWidget* w, application& app, const batch::ImportRequest& r) {
        ImportOutcome out = Imp_excel(app.db(), batch::imp_excel_args(r), app.ctx.current_status, asker(w));
        // The import decides whether there is anything to tell the user; its result is returned
        // either way, so a caller can act on it without a message having appeared.
        if (out.show)
            message_box(w, out.icon == 64 ? Icon::Information : Icon::Critical, qs(app.caption()), qs(out.text()));
        return out.result;
    };
    s.ch_unit = &open_ch_unit;
    s.add_unit = &open_add_unit;
    s.edit_unit = &open_edit_unit;
    s.ch_place = &open_ch_place;
    s.ot_group = [](QWidget* w, application& app, const std::string& kind) { open_ot_group(w, app, kind); };
    s.print_all_performs = [](QWidget* w, application& app, const std::string& mode, const std::string& form) {
        print_waiting(w, app, [&](const OfficePlace& place) {
            return Print_All_PerForms(place, app.db(), app.ctx, mode, form);
        });
    };
    s.between_form_correction = [](QWidget* w, application& app) {
        between_form_correction_click(w, app.db(), app.ctx);
    };
    s.load_list = &open_load_list;
    s.export_to_goskomstat = &export_to_goskomstat_click;
    s.primary_editor = [](QWidget* w, application& app, const std::string& editor,
                          const std::vector<std::string>& args) {
        // The editor is looked up by name, and an unknown name ends in the "not built yet" message
        // before any definition is read.
        const PrimaryEditor* def = find_primary_editor(editor);
        if (!def) {
            not_built_yet(w, "Редактор первичной формы " + editor);
            return;
        }
        // In mode "summary" the window shows the region's total.
        const bool summary = !args.empty() && args.front() == "summary";
        // Forms with a district document take this branch and return, so their report kind is
        // never consulted.
        if (def->def().district_document) {
            // "Отчет" prints the district's document the window shows (in mode
            // "summary" the region's total) into a workbook.
            const std::string csum = summary ? "summary" : "";
            // The print callback keeps its own copy of the mode, since it is called later from the
            // editor window, but refers to the application, so the form is the one current at
            // printing time.
            open_primary_editor(w, app.db(), app.ctx, editor, args, [&app, csum](QWidget* parent, const std::string&) {
                print_waiting(parent, app, [&](const OfficePlace& place) {
                    return Print_All_AllForms(place, app.db(), app.ctx, csum, app.ctx.current_form);
                });
            });
            return;
        }
        // In mode "summary" the region's total is printed, titled for the territory.
        const PrimaryReport kind = def->def().report_kind;
        // Two separate decisions: any kind except ReportWindow goes to the full printout, but the
        // region's total is asked for only with WholeForm in mode "summary". A third kind in that
        // mode is therefore still printed in full, with an empty mode.
        const bool whole = kind != PrimaryReport::ReportWindow;
        // The stored document is printed as it is stored, whatever the window shows.
        const bool region = summary && kind == PrimaryReport::WholeForm;
        open_primary_editor(w, app.db(), app.ctx, editor, args,
                            [&app, region, summary, whole](QWidget* parent, const std::string& caption) {
                                // The context is read when the report is requested, so the form
                                // and names are those current then, not those at the opening of
                                // the editor.
                                const Context& c = app.ctx;
                                if (whole) {
                                    // Calling through the table rather than the procedure itself
                                    // keeps a replaced printing service in effect for this window.
                                    shell_services().print_all_performs(parent, app, region ? "region" : "",
                                                                        c.current_form);
                                    return;
                                }
                                ReportRequest r{"Terr", c.current_form, caption, 0,
                                                summary ? c.current_name_of_subreg : c.current_name_of_teachunit};
                                r.region_total = summary;
                                shell_services().ch_report(parent, app, r);
                            });
    };
    // The commands are tried in order. Each run_ helper that returns bool reports whether it took
    // the command, and false passes it on to the next; what nobody takes ends in the message with
    // the trimmed menu text.
    s.menu_command = [](QWidget* w, application& app, Command command, const MenuChoice& choice) {
        if (command == Command::ExportPt) return export_vocational_click(w, app);
        if (command == Command::ReportOfConsist) return show_report_of_consist(w, app);
        if (run_loading_command(w, app, command, choice)) return;
        if (run_registers_command(w, app, command, choice)) return;
        if (command == Command::Conversion) return run_conversion_command(w, app, choice);
        not_built_yet(w, trim(choice.prompt));
    };
    s.section_export = [](application& app, const std::filesystem::path& chosen) {
        return section_export_workbook(office_place(app.data_folder()), app.db(), app.ctx, chosen);
    };
    s.choose_workbook = &choose_workbook_dialog;
    s.choose_folder = &choose_export_folder;
    s.choose_source_folder = &choose_source_folder_dialog;
    s.preview_report = &preview_dialog;
    s.open_url = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    return s;
}

}  // namespace

// The local static is built by the first call, and later calls return the same object, so callers
// can assign to its members to replace a service.
ShellServices& shell_services() {
    static ShellServices s = defaults();
    return s;
}

// Assigns into the existing object, so references obtained earlier from shell_services() stay
// valid and see the restored functions.
void reset_shell_services() { shell_services() = defaults(); }

}  // namespace tesk::ui
