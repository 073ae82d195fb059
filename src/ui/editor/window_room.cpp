#include "editor/window_room.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace tesk::ui {

namespace {
// What a window manager adds around a window: borders and the title bar.
const QSize frame_allowance(12, 40);
}  // namespace

QSize window_room(const QWidget* window) {
    QScreen* s = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize free = s ? s->availableGeometry().size() : QSize(1024, 768);
    return (free - frame_allowance).expandedTo(QSize(200, 150));
}

void fit_to_screen(QWidget* window, QSize least) {
    const QSize room = window_room(window);
    QSize want = window->sizeHint().expandedTo(least);
    // Cells that scroll one way take a scroll bar's room the other way.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    if (want.width() > room.width()) want.rheight() += bar;
    if (want.height() > room.height()) want.rwidth() += bar;
    window->resize(want.boundedTo(room));
}

}  // namespace tesk::ui
