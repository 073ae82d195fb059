// The questions of the register windows: Yes, No and Cancel with No the default.
#pragma once

#include <QMessageBox>
#include <QString>

namespace tesk::ui {

// The answer to a question before a change or a deletion (`icon` 48 or 16).
QMessageBox::StandardButton ask_yes_no_cancel(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                              const QString& text);

}  // namespace tesk::ui
