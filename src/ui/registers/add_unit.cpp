// The window add_unit: one institution after another into the register of a primary form.
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "registers/register_dialogs.h"
#include "registers/registers_windows.h"
#include "registers/unit_form.h"
#include "shell/application.h"
#include "shell/messages.h"
#include "util/text.h"

namespace tesk::ui {

namespace {

// Modal dialog for entering institutions in a row: each one stored is followed by a fresh list of
// the district's units and a form reset for the next. Region and district are read from the
// application context at each use, and def_ picks the register.
class add_unit_window : public QDialog {
public:
    add_unit_window(QWidget* parent, application& app, const std::string& form)
        : QDialog(parent), app_(app), def_(unit_register_of(form)) {
        set_register_window(this, "add_unit", unit_window_caption(app_.ctx));
        auto* layout = new QVBoxLayout(this);
        form_ = new UnitForm(this, app_.db(), def_);
        layout->addWidget(form_);
        auto* buttons = new QHBoxLayout;
        auto* add = new QPushButton("Добавить", this);
        add->setObjectName("add");
        auto* cancel = new QPushButton("Выход", this);
        cancel->setObjectName("cancel");
        buttons->addWidget(add);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        connect(add, &QPushButton::clicked, this, [this] { add_click(); });
        // Calls the base class by name, since the override below does nothing; this is what ends
        // exec().
        connect(cancel, &QPushButton::clicked, this, [this] { QDialog::reject(); });
        form_->restore_default();
        // An empty name selects nothing in the list.
        read_list("");
        form_->name()->setFocus();
    }

    // Only "Выход" closes the window.
    void reject() override {}

private:
    // Refills the list and makes the first item that exactly matches the given name current. The
    // units are fetched before the first one is added, so a database error leaves an empty list,
    // not a partial one.
    void read_list(const std::string& name) {
        QListWidget* list = form_->units();
        list->clear();
        try {
            for (const UnitListed& u : units_of_district(app_.db(), def_, app_.ctx.current_reg, app_.ctx.current_subreg,
                                                         UnitOrder::ByName))
                list->addItem(qs(trim(u.name_of_unit)));
        } catch (const DbError& e) {
            message_box(this, Icon::Critical, qs(app_.caption()), qs(e.what()));
        }
        const auto found = list->findItems(qs(name), Qt::MatchExactly);
        if (!name.empty() && !found.isEmpty()) list->setCurrentItem(found.front());
    }

    // Both Stored and Refused go on to refresh the list and reset the form; other outcomes return
    // early.
    void add_click() {
        const UnitEntry entry = form_->entry();
        WriteOutcome out = add_unit(app_.db(), def_, app_.ctx.current_reg, app_.ctx.current_subreg, entry);
        switch (out.kind) {
            case Written::Stored: message_box(this, Icon::Information, qs(app_.caption()), qs(out.message)); break;
            case Written::Refused: message_box(this, Icon::Warning, qs(app_.caption()), qs(out.message)); break;
            default:
                // Not stored: what was typed stays for another try.
                message_box(this, Icon::Critical, qs(app_.caption()), qs(out.message));
                return;
        }
        // entry is a copy taken before the form is reset, so the name just entered can still be
        // looked up in the new list.
        read_list(entry.name_of_unit);
        form_->restore_default();
        form_->name()->setFocus();
    }

    application& app_;
    // A reference, so the definition must outlive the window.
    const UnitRegisterDef& def_;
    UnitForm* form_ = nullptr;
};

}  // namespace

void open_add_unit(QWidget* parent, application& app, const std::string& form) {
    add_unit_window w(parent, app, form);
    w.exec();
}

}  // namespace tesk::ui
