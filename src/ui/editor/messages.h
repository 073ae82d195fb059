// The message boxes of the editor windows, with the system's icons and titles.
#pragma once

#include <QMessageBox>
#include <QString>

#include <string>

namespace tesk::ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// "Внимание" with the critical or the warning icon; "Сообщение" with the information icon.
void critical(QWidget* parent, const QString& text);
void warning(QWidget* parent, const QString& text);
void information(QWidget* parent, const QString& text);
// A question with Yes, No and Cancel under "Внимание"; Cancel when closed otherwise.
QMessageBox::StandardButton ask_yes_no_cancel(QWidget* parent, const QString& text);

}  // namespace tesk::ui
