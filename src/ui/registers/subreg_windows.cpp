// The windows of the district register: add_subreg adds districts, edit_subreg renames and deletes them.
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "registers/register_dialogs.h"
#include "registers/registers_windows.h"
#include "registers/subreg_store.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// What both windows share: modal, a list, a name box that trims itself and a
// row of buttons; the close box, Alt+F4 and Escape close it as "Выход" does.
class SubregDialog : public QDialog {
public:
    // Creates the shared widgets but places none of them. Each derived constructor adds list,
    // label, box and buttons to layout_ in its own order, and has to add buttons_ once its buttons
    // are made.
    SubregDialog(QWidget* parent, application& app, const char* name, const QString& caption, const QString& label)
        : QDialog(parent), app_(app) {
        set_register_window(this, name, caption);
        // Must follow set_register_window(), whose flags leave out the close box; this call
        // replaces them as a whole.
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        layout_ = new QVBoxLayout(this);
        list_ = new QListWidget(this);
        list_->setObjectName("List1");
        text_ = new QLineEdit(this);
        text_->setObjectName("Text1");
        // Runs when Enter is pressed in the box or it loses focus. typed() trims again, so the
        // value used does not depend on this having run.
        connect(text_, &QLineEdit::editingFinished, this, [this] {
            const QString t = text_->text().trimmed();
            if (t != text_->text()) text_->setText(t);
        });
        label_ = new QLabel(label, this);
        label_->setWordWrap(true);
        label_->setBuddy(text_);
        buttons_ = new QHBoxLayout;
    }

protected:
    QPushButton* button(const char* caption, const char* name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Keeps Enter in the name box from pressing a button, which for these windows could mean
        // saving or deleting.
        b->setAutoDefault(false);
        buttons_->addWidget(b);
        return b;
    }
    // After an error the result is an empty list, so a caller cannot tell a failed read from a
    // region without districts.
    std::vector<District> read(SubregOrder order) {
        try {
            return subregs_of(app_.db(), app_.ctx.current_reg, order);
        } catch (const DbError& e) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(e.what()));
            return {};
        }
    }
    std::string typed() const { return ss(text_->text().trimmed()); }

    application& app_;
    QVBoxLayout* layout_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* text_ = nullptr;
    QLabel* label_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
};

// The list here is for information: adding uses just the typed name, and the selection merely
// shows where that name stands after the list is read again.
class add_subreg_window : public SubregDialog {
public:
    add_subreg_window(QWidget* parent, application& app)
        : SubregDialog(parent, app, "add_subreg", "Добавление нового административно-территориального образования",
                       "Наименование нового административно-территориального образования или учреждения:") {
        layout_->addWidget(label_);
        layout_->addWidget(text_);
        layout_->addWidget(list_, 1);
        QPushButton* add = button("Добавить", "add");
        QPushButton* exit = button("Выход", "exit");
        layout_->addLayout(buttons_);
        connect(add, &QPushButton::clicked, this, [this] { add_click(); });
        connect(exit, &QPushButton::clicked, this, [this] { QDialog::reject(); });
        read_list("");
        text_->setFocus();
    }

private:
    void read_list(const std::string& name) {
        list_->clear();
        for (const District& d : read(SubregOrder::AsStored)) list_->addItem(qs(trim(d.name_of_subreg)));
        // The search is for the exact text, so it relies on both sides being trimmed: the lines
        // when added, and the name by typed(). Among equal names the first is selected; an empty
        // name selects nothing.
        const auto found = list_->findItems(qs(name), Qt::MatchExactly);
        if (!name.empty() && !found.isEmpty()) list_->setCurrentItem(found.front());
    }

    void add_click() {
        const std::string name = typed();
        WriteOutcome out = add_subreg_named(app_.db(), app_.ctx.current_reg, name);
        switch (out.kind) {
            case Written::Stored: message_box(this, Icon::Information, "Внимание", qs(out.message)); break;
            // A refusal goes on like a success: the list is read again, the same name is looked up
            // in it and the box is emptied.
            case Written::Refused: message_box(this, Icon::Warning, "Сообщение", qs(out.message)); break;
            default:
                // Not stored: the name stays in the box for another try.
                message_box(this, Icon::Critical, qs(app_.caption()), qs(out.message));
                return;
        }
        read_list(name);
        text_->clear();
        text_->setFocus();
    }
};

// rows_ and the list lines share one order, so the selected line gives the district's code through
// selected(). The name box serves both commands: it holds the new name for a rename and the name
// passed on for a deletion.
class edit_subreg_window : public SubregDialog {
public:
    edit_subreg_window(QWidget* parent, application& app)
        : SubregDialog(parent, app, "edit_subreg",
                       "Редактирование справочника муниципальных административно-территориальных образований",
                       "Наименование административно-территориального образования:") {
        layout_->addWidget(list_, 1);
        layout_->addWidget(label_);
        layout_->addWidget(text_);
        QPushButton* save = button("Сохранить", "save");
        QPushButton* exit = button("Выход", "exit");
        QPushButton* remove = button("Удалить", "delete");
        layout_->addLayout(buttons_);
        connect(save, &QPushButton::clicked, this, [this] { update_cortege(); });
        connect(exit, &QPushButton::clicked, this, [this] { QDialog::reject(); });
        connect(remove, &QPushButton::clicked, this, [this] { delete_click(); });
        connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { load_subreg(row); });
        // Fills the list and the count that activate() tests first, so the caller can run
        // activate() right after construction.
        exist_ok_ = exist_unit();
    }

    // The activation: closes, after the warning, a region without districts;
    // otherwise the list anew on its first line.
    bool activate() {
        // Tests the count from the previous read, then reads again. The callers that change the
        // register therefore refresh exist_ok_ beforehand.
        if (exist_ok_ == 0) {
            message_box(this, Icon::Warning, "Сообщение", no_subregs_message);
            QDialog::reject();
            return false;
        }
        exist_ok_ = exist_unit();
        if (!rows_.empty()) list_->setCurrentRow(0);
        // Called explicitly because currentRowChanged is emitted just when the row changes; the
        // box is thus filled in any case, and emptied when there is no row.
        load_subreg(list_->currentRow());
        return true;
    }

private:
    int exist_unit() {
        rows_ = read(SubregOrder::ByName);
        // rows_ is already new while the list still holds the old lines. Without the block,
        // clearing would call load_subreg() with row numbers that do not match and overwrite the
        // name box.
        QSignalBlocker quiet(list_);
        list_->clear();
        for (const District& d : rows_) list_->addItem(qs(trim(d.name_of_subreg)));
        return static_cast<int>(rows_.size());
    }

    void load_subreg(int row) {
        // A row of -1, as when nothing is selected, empties the box.
        text_->setText(row >= 0 && row < static_cast<int>(rows_.size())
                           ? qs(trim(rows_[static_cast<std::size_t>(row)].name_of_subreg))
                           : QString());
    }

    // Gives the district's code, or an empty string when no line is selected; both commands then
    // do nothing.
    std::string selected() const {
        int row = list_->currentRow();
        return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].num_of_subreg
                                                                 : std::string();
    }

    void update_cortege() {
        const std::string code = selected();
        if (code.empty()) return;
        // The district is found by its code, so the old name is not needed. An empty box is not
        // stopped here but passed on, and the outcome decides the message.
        WriteOutcome out = rename_subreg(app_.db(), code, typed());
        switch (out.kind) {
            case Written::Stored: message_box(this, Icon::Information, "Внимание", qs(out.message)); break;
            case Written::Failed:
                message_box(this, Icon::Critical, qs(app_.caption()), qs(out.message));
                return;  // the typed name stays
            // Outcomes other than Stored and Failed warn and go on to the fresh list, which
            // replaces the typed name with the stored one.
            default: message_box(this, Icon::Warning, "Сообщение", qs(out.message)); break;
        }
        exist_ok_ = exist_unit();
        // Goes to the first line, not back to the renamed district, whose place in the order by
        // name may have changed.
        activate();
    }

    void delete_click() {
        // Code and name are copied before any dialog opens, so the question and the deletion work
        // with the same values.
        const std::string code = selected();
        const std::string name = typed();
        if (code.empty()) return;
        Deletion d = delete_after_questions(this, qs(app_.caption()),
                                            subreg_deletion_refusal(app_.db(), app_.ctx.current_reg, code, name), name,
                                            [&] { return delete_subreg(app_.db(), app_.ctx.current_reg, code, name); });
        // Refused and Failed leave the list, the selection and the typed text as they were.
        if (d != Deletion::Finished) return;
        // After the only district is deleted this gives 0, and activate() warns and closes the
        // window. Without it the old count of 1 would pass the test and leave an empty window
        // open.
        exist_ok_ = exist_unit();
        activate();
    }

    std::vector<District> rows_;
    int exist_ok_ = 0;
};

}  // namespace

// There is no test for an empty region, so the first district can be added here.
void open_add_subreg(QWidget* parent, application& app) {
    add_subreg_window w(parent, app);
    w.exec();
}

void open_edit_subreg(QWidget* parent, application& app, int /*form*/, int /*mode: 1, editing*/) {
    edit_subreg_window w(parent, app);
    // A region without districts gets its warning here, before exec(), and no window.
    if (!w.activate()) return;
    w.exec();
}

}  // namespace tesk::ui
