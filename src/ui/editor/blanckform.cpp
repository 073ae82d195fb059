/*
 * Builds a bare top-level window whose icon is looked up in the program's folder.
 */
#include "editor/blanckform.h"

#include <QCoreApplication>
#include <QIcon>

#include "editor/section_canvas.h"

namespace tesk::ui {

QIcon program_icon() {
    const QString file = find_section_picture(QCoreApplication::applicationDirPath(), "tesk.ico");
    return file.isEmpty() ? QIcon() : QIcon(file);
}

// Qt::Window keeps it a separate window even with a parent.
blanckform::blanckform(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("blanckform");
    setWindowTitle("Form");
    setWindowIcon(program_icon());
}

}  // namespace tesk::ui
