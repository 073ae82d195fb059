/*
 * Gives the window an Escape shortcut that it owns, active while that window is, and ties it to
 * close().
 */
#include "shell/escape_closes.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace tesk::ui {

void close_on_escape(QWidget* window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [window] { window->close(); });
}

}  // namespace tesk::ui
