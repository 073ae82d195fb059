// The window edit_unit: the institutions of the current district in a register, one at a time,
// changed and saved or deleted.
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "registers/register_dialogs.h"
#include "registers/registers_windows.h"
#include "registers/subreg_store.h"
#include "registers/unit_chooser.h"
#include "registers/unit_form.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// Keeps rows_ in the same order as the lines of the form's list, with current_ as the line whose
// data the form shows. While a question about unsaved changes is open, the list may already stand
// on another line, so code that needs the edited institution goes through current_ and not through
// the list's own selection.
class edit_unit_window : public QDialog {
public:
    edit_unit_window(QWidget* parent, application& app, const UnitRegisterDef& def)
        : QDialog(parent), app_(app), def_(def) {
        set_register_window(this, "edit_unit", edit_unit_window_caption(app_.ctx));
        auto* layout = new QVBoxLayout(this);
        form_ = new UnitForm(this, app_.db(), def_);
        layout->addWidget(form_);
        auto* buttons = new QHBoxLayout;
        auto button = [&](const char* caption, const char* name) {
            auto* b = new QPushButton(caption, this);
            b->setObjectName(name);
            b->setAutoDefault(false);
            buttons->addWidget(b);
            return b;
        };
        QPushButton* save = button("Сохранить", "add");
        QPushButton* cancel = button("Выход", "cancel");
        QPushButton* remove = button("Удалить", "delete");
        layout->addLayout(buttons);
        connect(save, &QPushButton::clicked, this, [this] { save_click(current_number()); });
        connect(cancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
        connect(remove, &QPushButton::clicked, this, [this] { delete_click(); });
        // Marks the entries as changed; load_unit() clears the mark once it has filled the form.
        form_->on_user_change = [this](int) { need_save_ = true; };
        connect(form_->units(), &QListWidget::currentRowChanged, this, [this](int row) { selection_changed(row); });
        exist_ok_ = exist_unit();
    }

    // The opening activation: false when the district has no institution in the register.
    bool activate(const std::string& number = {}) {
        // Tests the count left by the last exist_unit() call, so that call has to come first: in
        // the constructor, after a save and after a deletion.
        if (exist_ok_ == 0) {
            message_box(this, Icon::Warning, "Сообщение", no_units_message);
            // The qualified call is needed because reject() is overridden below to do nothing.
            QDialog::reject();
            return false;
        }
        fill_list(number);
        form_->units()->setFocus();
        return true;
    }

    // QDialog sends Escape and close requests through reject(), so the empty override leaves the
    // window open for them. Code here that does close it calls QDialog::reject() directly.
    void reject() override {}

    bool need_save() const { return need_save_; }

private:
    int exist_unit() {
        try {
            rows_ = units_of_district(app_.db(), def_, app_.ctx.current_reg, app_.ctx.current_subreg, UnitOrder::ByName);
        } catch (const DbError& e) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(e.what()));
            // A failed read counts as zero institutions, so the next activate() warns and closes
            // the window.
            rows_.clear();
        }
        return static_cast<int>(rows_.size());
    }

    std::string current_number() const {
        // An empty string means that no institution is current; load_unit(), save_click() and
        // delete_click() test for it.
        return current_ >= 0 && current_ < static_cast<int>(rows_.size())
                   ? rows_[static_cast<std::size_t>(current_)].num_of_unit
                   : std::string();
    }

    // The list anew, on the institution of the number (the first when it is not listed), loaded.
    void fill_list(const std::string& number) {
        QListWidget* list = form_->units();
        // Clearing and refilling would emit currentRowChanged, and selection_changed() could then
        // ask about unsaved changes in the middle of the rebuild. With signals blocked,
        // load_unit() has to be called explicitly at the end.
        QSignalBlocker quiet(list);
        list->clear();
        int at = 0;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            list->addItem(qs(trim(rows_[i].name_of_unit)));
            // With numbers 5, 7, 9 in the rows and 7 asked for, `at` becomes 1; with 8 it stays 0,
            // the first line.
            if (rows_[i].num_of_unit == number) at = static_cast<int>(i);
        }
        list->setCurrentRow(rows_.empty() ? -1 : at);
        current_ = rows_.empty() ? -1 : at;
        load_unit();
    }

    void load_unit() {
        std::optional<UnitRow> row;
        try {
            // The tesk:: qualifier is required, since the member of the same name hides the
            // store's function. An empty number or a database error leaves `row` empty, and the
            // form then shows its defaults.
            if (!current_number().empty()) row = tesk::load_unit(app_.db(), def_, current_number());
        } catch (const DbError& e) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(e.what()));
        }
        if (row)
            form_->show_row(*row);
        else
            form_->restore_default();
        // Cleared last, so a change reported while the form is being filled does not count as the
        // user's edit.
        need_save_ = false;
    }

    // Moving to another institution with changes not saved asks first; Cancel stays.
    void selection_changed(int row) {
        if (row == current_) return;
        const std::string target =
            row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].num_of_unit : "";
        if (need_save_) {
            auto answer = ask_yes_no_cancel(this, QMessageBox::Warning, "Внимание",
                                            "Измененные характеристики не сохранены! Сохранить?");
            if (answer == QMessageBox::Yes) {
                // current_ still names the line left behind, so the entries are saved under their
                // own institution. On success save_click() has already put the list on the target;
                // on failure the selection goes back to the entries that were kept.
                if (!save_click(current_number(), target)) back_to_current();
                return;
            }
            if (answer != QMessageBox::No) {
                back_to_current();
                return;
            }
        }
        // Reached with nothing unsaved or after the answer No; loading the new institution then
        // overwrites the unsaved entries.
        current_ = row;
        load_unit();
    }

    void back_to_current() {
        // Just the selection moves back: the form still holds the entries of current_, and they
        // must not be loaded again.
        QSignalBlocker quiet(form_->units());
        form_->units()->setCurrentRow(current_);
    }

    // "Сохранить"; then the list anew on `then` (the institution saved when
    // empty). False when nothing could be written and the entries are kept.
    bool save_click(const std::string& number, const std::string& then = {}) {
        // With no institution there is nothing to write, which counts as success.
        if (number.empty()) return true;
        WriteOutcome out = save_unit(app_.db(), def_, number, form_->entry());
        // Just Failed leaves early, with the entries and need_save_ untouched. After the other
        // outcomes the rows are read again and the form is reloaded from the register, so refused
        // entries are replaced by the stored ones.
        switch (out.kind) {
            case Written::Stored: message_box(this, Icon::Information, qs(app_.caption()), qs(out.message)); break;
            case Written::Refused:
            case Written::Vanished: message_box(this, Icon::Warning, qs(app_.caption()), qs(out.message)); break;
            case Written::Failed:
                message_box(this, Icon::Critical, qs(app_.caption()), qs(out.message));
                return false;
        }
        exist_ok_ = exist_unit();
        if (exist_ok_ == 0) {
            // The last institution is gone: activate() warns and closes the window. True is
            // returned because there is no line to go back to.
            activate();
            return true;
        }
        fill_list(then.empty() ? number : then);
        form_->units()->setFocus();
        return true;
    }

    void delete_click() {
        const std::string number = current_number();
        // Taken from the form's name box, so it is the name as it stands there, including an edit
        // not yet saved.
        const std::string name = ss(form_->name()->text().trimmed());
        if (number.empty()) return;
        // The refusal is worked out before the call, while the deletion is passed as a function
        // that runs after the answer Yes. Capturing by reference is enough because the function is
        // used within this call.
        Deletion d = delete_after_questions(this, qs(app_.caption()),
                                            unit_deletion_refusal(app_.db(), app_.ctx.current_reg, number, name), name,
                                            [&] { return delete_unit(app_.db(), def_, app_.ctx.current_reg, number, name); });
        if (d != Deletion::Finished) return;
        // The count must be fresh before activate() tests it. Called without a number, activate()
        // returns to the first institution, also when the user declined the deletion.
        exist_ok_ = exist_unit();
        activate();
    }

    application& app_;
    // Kept as a reference, so the definition has to outlive the window.
    const UnitRegisterDef& def_;
    UnitForm* form_ = nullptr;
    std::vector<UnitListed> rows_;
    int current_ = -1;
    int exist_ok_ = 0;
    bool need_save_ = false;
};

}  // namespace

void open_edit_unit(QWidget* parent, application& app, const std::string& form, int /*mode: 1, editing*/) {
    const UnitRegisterDef& def = unit_register_of(form);
    if (!def.editable) {
        message_box(parent, Icon::Warning, "Сообщение",
                    qs("Справочник учреждений формы " + trim(form) + " не редактируется."));
        return;
    }
    edit_unit_window w(parent, app, def);
    // Run before exec(), so an empty register ends with its warning and the window is not shown.
    if (!w.activate()) return;
    w.exec();
}

}  // namespace tesk::ui
