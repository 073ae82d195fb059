/*
 * Shows the editor windows' message boxes through one helper, which blocks until the user answers
 * and returns the button pressed. The plain messages drop that answer; the question narrows it to
 * three values.
 */
#include "editor/messages.h"

namespace tesk::ui {

namespace {

QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton fallback) {
    QMessageBox box(icon, title, text, buttons, parent);
    // Escape or the title bar's close button counts as this button, so a question closed without a
    // choice comes back as Cancel and not as Yes or No.
    box.setEscapeButton(fallback);
    int answer = box.exec();
    return static_cast<QMessageBox::StandardButton>(answer);
}

}  // namespace

void critical(QWidget* parent, const QString& text) {
    show(parent, QMessageBox::Critical, "Внимание", text, QMessageBox::Ok, QMessageBox::Ok);
}

void warning(QWidget* parent, const QString& text) {
    show(parent, QMessageBox::Warning, "Внимание", text, QMessageBox::Ok, QMessageBox::Ok);
}

void information(QWidget* parent, const QString& text) {
    show(parent, QMessageBox::Information, "Сообщение", text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton ask_yes_no_cancel(QWidget* parent, const QString& text) {
    auto answer = show(parent, QMessageBox::Warning, "Внимание", text,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    // Whatever is not a plain Yes or No becomes Cancel, so callers need to handle just these
    // three.
    return answer == QMessageBox::Yes || answer == QMessageBox::No ? answer : QMessageBox::Cancel;
}

}  // namespace tesk::ui
