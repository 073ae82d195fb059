#include "office/input_hold.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

namespace tesk::ui {

namespace {

// What the user does: typing, clicking, scrolling, dragging, touching, and
// closing a window from its frame. Moving the mouse over a window is not:
// it only highlights.
bool user_input(const QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent*>(e)->buttons() != Qt::NoButton;
    case QEvent::Close:
        return e->spontaneous();
    default:
        return false;
    }
}

// The widget an event for this receiver acts in: the receiver itself, or for
// a shortcut the widget it belongs to; none for an action of a menu.
QWidget* widget_of(QObject* receiver) {
    if (receiver->isWidgetType()) return static_cast<QWidget*>(receiver);
    if (receiver->isWindowType()) return nullptr;
    QObject* parent = receiver->parent();
    return parent && parent->isWidgetType() ? static_cast<QWidget*>(parent) : nullptr;
}

}  // namespace

InputHold::InputHold() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

InputHold::~InputHold() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
    for (auto& [receiver, event] : held_) {
        if (!receiver) continue;
        if (event->type() == QEvent::Close) {
            // A window closed from its frame is closed as its frame would.
            if (receiver->isWidgetType())
                QMetaObject::invokeMethod(static_cast<QWidget*>(receiver.data()), &QWidget::close, Qt::QueuedConnection);
            continue;
        }
        QCoreApplication::postEvent(receiver, event.release());
    }
}

void InputHold::let_through(QWidget* window) { through_.emplace_back(window); }

bool InputHold::passes(QObject* receiver) const {
    // A window's own events lead to those of its widgets, which are decided on.
    if (receiver->isWindowType()) return true;
    QWidget* w = widget_of(receiver);
    if (!w) return false;
    const QWidget* window = w->window();
    return std::any_of(through_.begin(), through_.end(),
                       [&](const QPointer<QWidget>& t) { return t && (t == window || t->isAncestorOf(w)); });
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event) {
    if (!user_input(event) || passes(receiver)) return false;
    held_.emplace_back(receiver, event->clone());
    // A window closed from its frame stays open until the job has ended.
    if (event->type() == QEvent::Close) event->ignore();
    return true;
}

}  // namespace tesk::ui
