// The user's input as the window system hands it to the program: queued for a window, and taken when the program
// next handles its events.
#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSpontaneKeyEvent>
#include <QString>
#include <QWidget>
#include <QWindow>

namespace tesk::test {

inline void queue(QWidget* window, QEvent* e) {
    QSpontaneKeyEvent::setSpontaneous(e);
    QCoreApplication::postEvent(window->windowHandle(), e);
}

// A click with the left button at the widget's centre.
inline void queue_click(QWidget* w) {
    const QPointF p = w->mapTo(w->window(), w->rect().center());
    const QPointF g = w->mapToGlobal(w->rect().center());
    queue(w->window(), new QMouseEvent(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    queue(w->window(), new QMouseEvent(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// Keys typed, as text, to the window's focused widget.
inline void queue_keys(QWidget* window, const QString& text) {
    for (QChar c : text) {
        queue(window, new QKeyEvent(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c)));
        queue(window, new QKeyEvent(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c)));
    }
}

// The window closed from its frame.
inline void queue_close(QWidget* window) { queue(window, new QCloseEvent); }

}  // namespace tesk::test
