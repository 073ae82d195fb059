// What the register windows share: their frame, the questions before a change or a deletion,
// and the deletion's questions and messages.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QMessageBox>
#include <QString>

#include "registers/write_outcome.h"

class QDialog;

namespace tesk::ui {

// Modal, without a close box, named and captioned.
void set_register_window(QDialog* d, const char* name, const QString& caption);

// The answer to a question before a change or a deletion (`icon` warning or critical).
QMessageBox::StandardButton ask_yes_no_cancel(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                              const QString& text);

enum class Deletion {
    Refused,   // the guard refused: nothing changed, the window stays as it is
    Failed,    // the database refused after the question: nothing changed
    Finished,  // deleted, or not asked for: the window reads its list anew
};
// "Удалить": the guard's refusal, the empty name, the question, then `remove` and its message.
Deletion delete_after_questions(QWidget* parent, const QString& main_caption,
                                const std::optional<std::string>& refusal, const std::string& name,
                                const std::function<WriteOutcome()>& remove);

}  // namespace tesk::ui
