// While the program works (a job in the office, a wait for the database): the busy cursor, and windows that refuse
// what the user types or clicks.
#pragma once

class QWidget;

namespace tesk::ui {

// While one lives, the windows are busy: the busy cursor shows, and what the
// user types, clicks, scrolls, drops or closes from a window's frame is
// refused: no window handles it, now or later. Only the windows let through
// (the wait window with its "Отмена") take it. The windows repaint, and
// timers and the program's own events go on. A mouse button held down when
// the windows became busy is let go where it was pressed. When the last one
// ends, what the user did meanwhile that has not reached the windows yet is
// refused too, so that none of it is carried out afterwards.
class BusyWindows {
public:
    BusyWindows();
    ~BusyWindows();
    BusyWindows(const BusyWindows&) = delete;
    BusyWindows& operator=(const BusyWindows&) = delete;

    // Lets input reach `window` and its children while the windows are busy.
    static void let_through(QWidget* window);
};

}  // namespace tesk::ui
