// The institution chooser ch_unit.
#include <QListWidget>
#include <QPushButton>

#include "registers/registers_windows.h"
#include "registers/unit_chooser.h"
#include "shell/application.h"
#include "shell/chooser_dialog.h"
#include "shell/messages.h"
#include "shell/services.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// Works on two reads of the same register: the constructor keeps one in source_ and shows its
// rows, and exist_unit() reads again to test for an empty district. choose() puts the picked
// institution into the shared context and then branches on current_pr_: 1 opens ch_place, 2
// imports a workbook, and other values go to the primary editor.
class ch_unit : public ChooserDialog {
public:
    ch_unit(QWidget* parent, application& app, const std::string& form, int purpose)
        : ChooserDialog(parent, "ch_unit"), app_(app), current_form_(form), current_pr_(purpose) {
        const Context& ctx = app_.ctx;
        setWindowTitle(qs(ctx.current_name_of_form + " " + ctx.current_name_of_subreg));
        add_list("List_of_region");
        add_buttons();
        choose_button_->setText("Выбрать");
        source_ = read_source();
        // Lines are added in the order of source_.rows, and choose() uses the line number as an
        // index into those rows. Sorting or filtering the list alone would pick the wrong
        // institution.
        for (const ChUnitRow& r : source_.rows) list_->addItem(qs(r.name_of_unit));
        if (!source_.rows.empty()) list_->setCurrentRow(0);
    }

    // The empty-register test: false, after the message, when the district has no institution.
    bool exist_unit() {
        if (ch_unit_count(read_source(), app_.ctx.current_reg, app_.ctx.current_subreg) > 0) return true;
        // Set before the message opens, so an activated() call that comes while it is shown or
        // afterwards returns at once instead of repeating the test and the message.
        closing_ = true;
        message_box(this, Icon::Warning, "Сообщение", no_units_message);
        return false;
    }

private:
    // A database error is shown here and becomes an empty source, so callers go on with no rows
    // instead of handling an exception.
    ChUnitSource read_source() {
        try {
            return ch_unit_source(app_.db(), current_form_, app_.ctx.current_subreg);
        } catch (const DbError& e) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(e.what()));
            return {};
        }
    }

    void activated() override {
        if (closing_) return;
        if (!exist_unit()) {
            QDialog::reject();
            return;
        }
        list_->setFocus();
    }

    void choose() override {
        int at = list_->currentRow();
        // currentRow() is -1 when no line is selected; the test also keeps the cast to an unsigned
        // index below within range.
        if (at < 0 || at >= static_cast<int>(source_.rows.size())) return;
        // The reference stays valid through the nested dialogs because source_ is filled once, in
        // the constructor; exist_unit() works on a temporary.
        const ChUnitRow& row = source_.rows[static_cast<std::size_t>(at)];
        Context& ctx = app_.ctx;
        // The context is filled first because unit_document_exists() and the branches below take
        // the institution from it. It keeps the new values even when the database check fails.
        ctx.current_teachunit = row.num_of_unit;
        ctx.current_name_of_teachunit = trim(row.name_of_unit);
        ShellServices& s = shell_services();
        try {
            edit_form_ = unit_document_exists(app_.db(), ctx) ? "edit" : "new";
        } catch (const DbError& e) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(e.what()));
            return;
        }
        // Hidden after the last early return of this method, so the ordinary way out reaches the
        // lines at the end that show and refresh it again.
        app_.set_statusbar_visible(false);
        if (current_pr_ == 1) {
            s.ch_place(this, app_, "per", current_form_, ctx.current_name_of_form, "1");
        } else if (current_pr_ == 2) {
            std::filesystem::path file = s.choose_workbook(this, "xls (*.xls)");
            const int imported =
                s.imp_excel(this, app_,
                            batch::ImportRequest{2, ctx.current_year, ctx.current_reg, ctx.current_subreg,
                                                 ctx.current_teachunit, ctx.current_form, "1", ctx.current_name_of_subreg,
                                                 ctx.current_name_of_teachunit, ctx.current_name_of_form, file, 0});
            if (imported == batch::import_done) check_imported(row);
        } else {
            const MenuChoice& last = app_.last_choice;
            std::optional<PrimaryEditorCall> call;
            // Without a choice from PR_FORMS, or when the lookup finds no editor, `call` stays
            // empty and the warning below is shown instead.
            if (last.popup == "PR_FORMS") call = primary_editor_call(app_.db(), last.bar, edit_form_, row);
            if (call)
                s.primary_editor(this, app_, call->editor, call->args);
            else
                message_box(this, Icon::Warning, "Сообщение",
                            qs("Для формы " + trim(ctx.current_name_of_form) + " редактор не определен."));
        }
        app_.set_statusbar_visible(true);
        app_.refresh_statusbar();
    }

    // A 1-ДО or 1-ОД document just imported is checked by its editor as at
    // the single-chooser start: the protocol is previewed and the editor closes.
    void check_imported(const ChUnitRow& row) {
        std::optional<PrimaryEditorCall> call;
        try {
            call = import_check_call(app_.db(), current_form_, row);
        } catch (const DbError& e) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(e.what()));
            return;
        }
        if (!call) return;
        Context& ctx = app_.ctx;
        // The status is 9 just for the length of the editor call; the value saved here is put back
        // afterwards, so later work sees the status it had before.
        const int status = ctx.current_status;
        ctx.current_status = 9;
        shell_services().primary_editor(this, app_, call->editor, call->args);
        ctx.current_status = status;
    }

    application& app_;
    std::string current_form_;
    int current_pr_ = 0;
    std::string edit_form_;
    ChUnitSource source_;
    bool closing_ = false;
};

}  // namespace

void open_ch_unit(QWidget* parent, application& app, const std::string& form, int purpose) {
    ch_unit w(parent, app, form, purpose);
    // Tested before exec(), so an empty district gets the message and no chooser window.
    if (!w.exist_unit()) return;
    w.exec();
}

}  // namespace tesk::ui
