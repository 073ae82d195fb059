#include "util/busy_windows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace tesk::ui {

namespace {

// What the user does: typing, clicking, scrolling, dragging, dropping,
// touching, and closing a window from its frame. Moving the mouse over a
// window is not: it only highlights.
bool user_input(const QObject* receiver, const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseMove:
        return static_cast<const QMouseEvent*>(e)->buttons() != Qt::NoButton;
    case QEvent::Close:
        // The window system's close of a window, which the program's own close
        // goes through too, comes to the widget as spontaneous only when the
        // user closed the window.
        return e->spontaneous() && receiver->isWidgetType();
    default:
        return false;
    }
}

// The application's filter of events while the windows are busy.
class Refusal final : public QObject {
public:
    int depth = 0;  // of the BusyWindows that live
    // Mouse buttons held down since before the windows became busy, and not
    // pressed again since: their release, and dragging with them, end where
    // they began.
    Qt::MouseButtons held;
    std::vector<QPointer<QWidget>> through;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!user_input(receiver, event) || lets_through(receiver)) return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (held & static_cast<QMouseEvent*>(event)->button()) return false;
            break;
        case QEvent::MouseMove: {
            const Qt::MouseButtons b = static_cast<QMouseEvent*>(event)->buttons();
            if ((b & held) == b) return false;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            held &= ~static_cast<QMouseEvent*>(event)->button();
            break;
        case QEvent::Close:
            event->ignore();  // the window stays open
            break;
        default:
            break;
        }
        return true;
    }

private:
    // Whether the receiver is a window let through, one of its widgets, or an
    // action or shortcut of one of them.
    bool lets_through(QObject* receiver) const {
        if (receiver->isWindowType())
            return std::any_of(through.begin(), through.end(),
                               [&](const QPointer<QWidget>& t) { return t && t->windowHandle() == receiver; });
        QObject* owner = receiver->isWidgetType() ? receiver : receiver->parent();
        if (!owner || !owner->isWidgetType()) return false;
        const QWidget* window = static_cast<QWidget*>(owner)->window();
        return std::any_of(through.begin(), through.end(),
                           [&](const QPointer<QWidget>& t) { return t && t == window; });
    }
};

// Never destroyed: a wait may still be busy while the statics end.
Refusal& refusal() {
    static Refusal* r = new Refusal;
    return *r;
}

}  // namespace

BusyWindows::BusyWindows() {
    Refusal& r = refusal();
    if (r.depth++ > 0) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    r.held = QGuiApplication::mouseButtons();
    app->installEventFilter(&r);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyWindows::~BusyWindows() {
    Refusal& r = refusal();
    QCoreApplication* app = QCoreApplication::instance();
    // What came meanwhile and has not reached the windows yet (the program
    // handled no events, or only those that are not the user's), refused.
    if (r.depth == 1 && app) QCoreApplication::processEvents();
    if (--r.depth > 0) return;
    r.through.clear();
    if (!app) return;
    app->removeEventFilter(&r);
    QApplication::restoreOverrideCursor();
}

void BusyWindows::let_through(QWidget* window) { refusal().through.emplace_back(window); }

}  // namespace tesk::ui
