// The section chooser raz_ch (window razdel_choose).
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include "proc/codes.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "report/ch_report.h"
#include "report/chooser/printouts.h"
#include "report/exports.h"
#include "shell/application.h"
#include "shell/chooser_dialog.h"
#include "shell/choosers.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/services.h"
#include "shell/windows.h"
#include "util/busy_windows.h"
#include "util/text.h"

namespace tesk::ui {

class razdel_choose : public ChooserDialog {
    Q_OBJECT
public:
    razdel_choose(QWidget* parent, application& app)
        : ChooserDialog(parent, "raz_ch"), app_(app), state_(app.last_choice, app.ctx.version) {
        Context& ctx = app_.ctx;
        setWindowTitle(qs(ctx.current_name_of_form + " " + ctx.current_name_of_subreg));
        setWindowIcon(app_.main_window() ? app_.main_window()->windowIcon() : QIcon());
        state_.load(app_.db(), ctx);
        add_list("List_of_razdel");
        for (const std::string& e : state_.entries()) list_->addItem(qs(e));
        if (list_->count() > 0) list_->setCurrentRow(0);
        add_buttons();
        auto* row = new QHBoxLayout;
        check_ = add_button(row, "Проверка", "Correction");
        report_ = add_button(row, "Отчет", "Otchet");
        compare_ = add_button(row, "Сравнение", "compare");
        correction_ = add_button(row, "Коррекция", "Correction_all");
        layout_->addLayout(row);
        connect(check_, &QPushButton::clicked, this, [this] { button(&ShellServices::form_level_check); });
        connect(compare_, &QPushButton::clicked, this, [this] { button(&ShellServices::inter_year); });
        connect(correction_, &QPushButton::clicked, this, [this] { button(&ShellServices::correction_all); });
        connect(report_, &QPushButton::clicked, this, [this] {
            shell_services().ch_report(this, app_,
                                       {"Terr", app_.ctx.current_form, ss(windowTitle()), 0,
                                        app_.ctx.current_name_of_subreg});
            activated();
        });
        enable_buttons();
    }

    // In the batch run and at the single-chooser start the chooser only runs
    // the whole-document control and closes.
    bool unattended() const { return app_.ctx.current_status != 0 || app_.setup().visible == 9; }

    void run_unattended() {
        shell_services().correction_all(this, app_);
        app_.ctx.current_raz = "01";
    }

    // otchet_ + a form code, called by name on the open chooser: that
    // printout of the chooser's district document; a name without a
    // printout is declined with a message. The context stays as it was.
    Q_INVOKABLE void otchet(const QString& name) {
        print_waiting(this, app_, [&](const OfficePlace& place) {
            return call_chooser_printout(place, app_.db(), app_.ctx, ss(name), app_.last_choice.bar);
        });
    }

private:
    void activated() override {
        state_.activate(app_.db(), app_.ctx);
        enable_buttons();
    }

    void enable_buttons() {
        RazChButtons b = state_.buttons(app_.ctx.current_form);
        check_->setEnabled(b.check);
        compare_->setEnabled(b.compare);
        report_->setEnabled(b.report);
        correction_->setEnabled(b.correction);
    }

    // "Проверка", "Сравнение" and "Коррекция": the procedure, then section "01".
    void button(std::function<void(QWidget*, application&)> ShellServices::*which) {
        (shell_services().*which)(this, app_);
        app_.ctx.current_raz = "01";
        activated();
    }

    void choose() override {
        int row = list_->currentRow();
        if (row < 0) return;
        RazCh::Choice c = state_.choose(app_.db(), app_.ctx, row + 1);
        if (c.export_workbook) {
            if (!section_export_workbook()) return;
        } else {
            app_.set_statusbar_visible(false);
            shell_services().open_editor(this, app_.db(), app_.ctx, c.mode, c.chooser);
            app_.set_statusbar_visible(true);
        }
        app_.refresh_statusbar();
        activated();
    }

    // "Выгрузка в формат ЖРН": the region's total of the section into a workbook
    // made from the chosen file; the user is told where it is, or why nothing
    // was written. False when the status bar is not to be reset.
    bool section_export_workbook() {
        std::filesystem::path file = shell_services().choose_workbook(this, "xlsx (*.xlsx)");
        SectionExportOutcome out;
        {
            BusyWindows busy;
            out = shell_services().section_export(app_, file);
        }
        if (out.kind == SectionExport::Done) {
            message_box(this, Icon::Information, qs(app_.caption()), qs(out.note));
            return true;
        }
        message_box(this, Icon::Critical, qs(app_.caption()), qs(out.result.message()));
        return out.kind == SectionExport::NoFile;
    }

    application& app_;
    RazCh state_;
    QPushButton* check_ = nullptr;
    QPushButton* report_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* correction_ = nullptr;
};

void open_raz_ch(QWidget* parent, application& app) {
    razdel_choose w(parent, app);
    if (w.unattended()) {
        // Nothing is shown: the control runs and the chooser is gone.
        w.run_unattended();
        return;
    }
    w.exec();
}

}  // namespace tesk::ui

#include "raz_ch.moc"
