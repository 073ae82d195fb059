// Message boxes of the shell: the system's icons and titles, questions, and the notice of functions not built yet.
#pragma once

#include <string>

#include <QString>

#include "exchange/import.h"

class QWidget;

namespace tesk::ui {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// The system's icons: 16 failure, 48 warning, 64 information.
enum class Icon { Critical = 16, Warning = 48, Information = 64 };
void message_box(QWidget* parent, Icon icon, const QString& title, const QString& text);

// A question that confirms a choice: Yes and No, No the default, title "Внимание".
bool ask_yes_no(QWidget* parent, const QString& text);

// The question of the core's asker in a message box: Yes, No and Cancel, the
// warning icon, No the default.
Reply ask_yes_no_cancel(QWidget* parent, const Question& q);
YesNoCancelAsker asker(QWidget* parent);

// The notice shown by an entry or button whose work this build does not hold yet.
void not_built_yet(QWidget* parent, const std::string& what);
QString not_built_yet_text(const std::string& what);

// The question before the primary forms of a territory are converted into
// summary forms: Yes, No and Cancel, No the default; 1 for Yes, else 0.
int Warning_Message(QWidget* parent, const std::string& primary_form, const std::string& summary_forms,
                    const std::string& territory, int spare1 = 0, int spare2 = 0);

}  // namespace tesk::ui
