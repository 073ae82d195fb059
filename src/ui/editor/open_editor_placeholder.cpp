// Stands in for the section editor window until it is part of the build: says so and opens nothing.
#include <QMessageBox>

#include "check/section.h"
#include "editor/open_editor.h"

namespace tesk::ui {

bool open_section_editor(QWidget* parent, const Database&, const Context& ctx, EditMode, const ChooserState&) {
    QString name = QString::fromStdString(editor_name(ctx.current_form, ctx.current_raz));
    QMessageBox::information(parent, "Редактор раздела",
                             "Окно редактора раздела " + name + " в данной сборке программы ещё не реализовано.");
    return false;
}

}  // namespace tesk::ui
