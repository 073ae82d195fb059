/*
 * Shows the shell's notices and questions in modal message boxes and turns the pressed button into
 * a value the caller can branch on. The texts are set as plain text, and the questions have No as
 * default button, so Enter alone does not confirm. asker() packs the three-button question into a
 * function object, which lets code without a widget at hand put questions to the user.
 */
#include "shell/messages.h"

#include <QMessageBox>

#include "shell/application.h"
#include "shell/status_reports.h"

namespace tesk::ui {

namespace {

QMessageBox::Icon icon_of(Icon icon) {
    switch (icon) {
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::Warning: return QMessageBox::Warning;
        case Icon::Information: return QMessageBox::Information;
    }
    // Reached just by a value outside the three enumerators, as a cast could give; the box then
    // has no icon.
    return QMessageBox::NoIcon;
}

// Empty while there is no application object, so a notice can be shown even then.
QString main_title() {
    application* app = application::instance();
    return app ? qs(app->caption()) : QString();
}

}  // namespace

void message_box(QWidget* parent, Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon_of(icon), title, text, QMessageBox::Ok, parent);
    // By default Qt guesses whether a text is rich text; a name with tag-like characters would
    // then be shown as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool ask_yes_no(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, "Внимание", text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    // Anything but Yes, closing the box included, counts as a refusal.
    return box.exec() == QMessageBox::Yes;
}

Reply ask_yes_no_cancel(QWidget* parent, const Question& q) {
    QMessageBox box(QMessageBox::Warning, qs(q.title), qs(q.text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    const int b = box.exec();
    return b == QMessageBox::Yes ? Reply::Yes : b == QMessageBox::No ? Reply::No : Reply::Cancel;
}

// The function keeps the bare pointer, so the parent must outlive every use of it.
YesNoCancelAsker asker(QWidget* parent) {
    return [parent](const Question& q) { return ask_yes_no_cancel(parent, q); };
}

QString not_built_yet_text(const std::string& what) {
    return qs(what) + ": эта функция в данной сборке программы ещё не реализована.";
}

void not_built_yet(QWidget* parent, const std::string& what) {
    message_box(parent, Icon::Information, main_title(), not_built_yet_text(what));
}

// No and Cancel both give 0, so a caller cannot tell them apart. The two unnamed numbers are
// ignored.
int Warning_Message(QWidget* parent, const std::string& primary_form, const std::string& summary_forms,
                    const std::string& territory, int, int) {
    QMessageBox box(QMessageBox::Warning, "Внимание", qs(warning_message_text(primary_form, summary_forms, territory)),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? 1 : 0;
}

}  // namespace tesk::ui
