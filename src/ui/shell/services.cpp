#include "shell/services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include "control/control_windows.h"
#include "control/printed_page.h"
#include "exchange/import.h"
#include "editor/open_editor.h"
#include "office/current_office.h"
#include "report/ch_report.h"
#include "report/ot_group.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

std::filesystem::path choose_workbook_dialog(QWidget* parent, const QString& name_filter) {
    QFileDialog d(parent, "Выбор файла для загрузки данных");
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilter(name_filter);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setLabelText(QFileDialog::FileName, "Имя файла");
    d.setLabelText(QFileDialog::Accept, "Выбрать");
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().front().toStdString();
}

void preview_dialog(QWidget* parent, const QString& title, const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    QPrinter printer(QPrinter::HighResolution);
    set_protocol_page(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&doc](QPrinter* p) { print_on_page(doc, p); });
    preview.showMaximized();
    preview.exec();
}

ShellServices defaults() {
    ShellServices s;
    s.open_editor = &open_section_editor;
    s.correction_all = [](QWidget* w, application& app) {
        Correction_all_click(w, app.db(), app.ctx, std::filesystem::current_path());
    };
    s.form_level_check = [](QWidget* w, application& app) { Correction_click(w, app.db(), app.ctx); };
    s.inter_year = [](QWidget* w, application& app) { compare_click(w, app.db(), app.ctx, app.data_folder()); };
    s.ch_report = [](QWidget* w, application& app, const ReportRequest& r) {
        std::string group = r.group ? std::to_string(r.group) : "";
        if (group.size() == 1) group.insert(0, "0");
        open_ch_report(w, app, {r.selection, r.form, r.title, group, r.name, r.batch});
    };
    s.imp_excel = [](QWidget* w, application& app, const batch::ImportRequest& r) {
        YesNoCancelAsker ask = [w](const Question& q) {
            QMessageBox box(QMessageBox::Warning, qs(q.title), qs(q.text),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, w);
            box.setTextFormat(Qt::PlainText);
            box.setDefaultButton(QMessageBox::No);
            int b = box.exec();
            return b == QMessageBox::Yes ? Reply::Yes : b == QMessageBox::No ? Reply::No : Reply::Cancel;
        };
        ImportOutcome out = Imp_excel(app.db(), batch::imp_excel_args(r), app.ctx.current_status, ask);
        if (out.show)
            message_box(w, out.icon == 64 ? Icon::Information : Icon::Critical, qs(app.caption()), qs(out.text()));
        return out.result;
    };
    s.ch_unit = [](QWidget* w, application&, const std::string&, int) { not_built_yet(w, "Выбор учреждения"); };
    s.add_unit = [](QWidget* w, application&, const std::string&) { not_built_yet(w, "Добавление учреждения"); };
    s.edit_unit = [](QWidget* w, application&, const std::string&, int) {
        not_built_yet(w, "Редактирование учреждений");
    };
    s.ch_place = [](QWidget* w, application&, const std::string&, const std::string&, const std::string&,
                    const std::string&) { not_built_yet(w, "Загрузка документов"); };
    s.ot_group = [](QWidget* w, application& app, const std::string& kind) { open_ot_group(w, app, kind); };
    s.print_all_performs = [](QWidget* w, application&, const std::string&, const std::string&) {
        not_built_yet(w, "Свод первичных форм");
    };
    s.between_form_correction = [](QWidget* w, application&) { not_built_yet(w, "Межформенный контроль"); };
    s.load_list = [](QWidget* w, application&, const std::string&, const std::string&) {
        not_built_yet(w, "Загрузка справочников и документов");
    };
    s.export_to_goskomstat = [](QWidget* w, application&, const GoskomstatRequest&) {
        not_built_yet(w, "Выгрузка данных для Госкомстата");
    };
    s.primary_editor = [](QWidget* w, application&, const std::string& editor, const std::vector<std::string>&) {
        not_built_yet(w, "Редактор первичной формы " + editor);
    };
    s.menu_command = [](QWidget* w, application&, Command, const MenuChoice& choice) {
        not_built_yet(w, trim(choice.prompt));
    };
    s.section_export = [](application& app, const std::filesystem::path& chosen) {
        return section_export_workbook(office_place(app.data_folder()), app.db(), app.ctx, chosen);
    };
    s.choose_workbook = &choose_workbook_dialog;
    s.preview_report = &preview_dialog;
    s.open_url = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    return s;
}

}  // namespace

ShellServices& shell_services() {
    static ShellServices s = defaults();
    return s;
}

void reset_shell_services() { shell_services() = defaults(); }

}  // namespace tesk::ui
