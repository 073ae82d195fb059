/*
 * Shows a small window that never takes the focus and closes itself through an event filter on the
 * whole application. At most one notice is kept as the current one: showing another closes the one
 * before it.
 */
#include "editor/notice.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace tesk::ui {

namespace {
// A closed notice deletes itself, and this guarded pointer then turns null instead of dangling.
QPointer<Notice> shown;
}

Notice::Notice(const QString& text) : QLabel(text, nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName("notice");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(8);
    setAutoFillBackground(true);
    qApp->installEventFilter(this);
}

bool Notice::eventFilter(QObject*, QEvent* event) {
    // The key or click that dismisses the notice still goes where it was meant.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
        qApp->removeEventFilter(this);
        close();
    }
    return false;
}

Notice* show_notice(QWidget* over, const QString& text) {
    // Closing does not delete at once, so the old notice may still exist while the new one is
    // built.
    if (shown) shown->close();
    auto* n = new Notice(text);
    n->adjustSize();
    QWidget* w = over ? over->window() : nullptr;
    if (over && !over->isWindow()) {
        // Just below the control it speaks of, kept on its screen.
        QPoint at = over->mapToGlobal(QPoint(0, over->height() + 2));
        QScreen* screen = over->screen() ? over->screen() : QGuiApplication::primaryScreen();
        QRect room = screen->availableGeometry();
        // No room below, so it goes above the control. With the screen ending at 1039, a control
        // at 1010 of height 20 gives 1032; a notice 30 high would reach 1062, so it moves to 1010
        // - 30 - 2 = 978.
        if (at.y() + n->height() > room.bottom()) at.setY(over->mapToGlobal(QPoint(0, 0)).y() - n->height() - 2);
        // The inner max keeps the upper bound from falling under the lower one, which clamp
        // requires, when the notice is wider than the screen.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - n->width())));
        n->move(at);
    } else {
        QRect area = w ? w->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
        n->move(area.right() - n->width() - 16, area.top() + 16);
    }
    n->show();
    shown = n;
    return n;
}

// Visibility is tested too, because a notice just closed lives on until the event loop deletes it.
Notice* current_notice() { return shown && shown->isVisible() ? shown.data() : nullptr; }

}  // namespace tesk::ui
