// The room an editor window takes on its screen: as much as its pages need to
// show their cells whole, up to what the screen gives.
#pragma once

#include <QSize>

class QWidget;

namespace tesk::ui {

// The most a window may measure on its screen (the screen's free area, less
// the window manager's frame and title bar).
QSize window_room(const QWidget* window);

// Sizes `window` to its content (section pages ask for their whole size), but
// no larger than window_room and no smaller than `least`: the pages scroll
// within what the screen does not give.
void fit_to_screen(QWidget* window, QSize least = {});

}  // namespace tesk::ui
