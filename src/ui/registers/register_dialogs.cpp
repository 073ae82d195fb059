/*
 * Gives the register windows a common frame, a three-button question and one course for deletions.
 * A deletion passes the guard's refusal, the empty-name test and the question before the caller's
 * `remove` runs. The returned Deletion tells the window whether to read its list again.
 */
#include "registers/register_dialogs.h"

#include <QDialog>

#include "registers/subreg_store.h"
#include "shell/messages.h"

namespace tesk::ui {

void set_register_window(QDialog* d, const char* name, const QString& caption) {
    d->setObjectName(name);
    d->setModal(true);
    // Replaces the whole set of flags; with CustomizeWindowHint just the hints named here apply,
    // so there is no close box.
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setWindowTitle(caption);
}

QMessageBox::StandardButton ask_yes_no_cancel(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                              const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

Deletion delete_after_questions(QWidget* parent, const QString& main_caption,
                                const std::optional<std::string>& refusal, const std::string& name,
                                const std::function<WriteOutcome()>& remove) {
    if (refusal) {
        message_box(parent, Icon::Warning, "Сообщение", qs(*refusal));
        return Deletion::Refused;
    }
    if (name.empty()) {
        message_box(parent, Icon::Warning, "Сообщение", empty_name_message);
        return Deletion::Finished;
    }
    // Anything but Yes, including Escape, which counts as Cancel, leaves the register unchanged.
    if (ask_yes_no_cancel(parent, QMessageBox::Critical, "Внимание",
                          qs("Вы хотите удалить объект - " + name + ". " + "Продолжать? ")) != QMessageBox::Yes)
        return Deletion::Finished;
    WriteOutcome out = remove();
    if (out.kind == Written::Failed) {
        message_box(parent, Icon::Critical, main_caption, qs(out.message));
        return Deletion::Failed;
    }
    // An outcome that is neither Stored nor Failed is shown as a warning but still ends as
    // Finished, so the window reads its list again.
    const bool done = out.kind == Written::Stored;
    message_box(parent, done ? Icon::Information : Icon::Warning, done ? "Внимание" : "Сообщение", qs(out.message));
    return Deletion::Finished;
}

}  // namespace tesk::ui
