/*
 * Asks a modal question and returns the button pressed; plain text keeps markup characters in
 * names literal, and Enter declines because No is the default.
 */
#include "registers/questions.h"

namespace tesk::ui {

QMessageBox::StandardButton ask_yes_no_cancel(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                              const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace tesk::ui
