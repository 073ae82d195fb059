// While another copy holds the database and the program waits for it: the busy
// cursor, a line over the active window that says so, windows that repaint and
// refuse what the user types or clicks.
#pragma once

#include <functional>

#include "db/database.h"

class QLabel;
class QObject;

namespace tesk::ui {

// Makes every wait of this connection for another copy shown. The windows
// repaint during the wait and refuse the user's input (BusyWindows) until the
// program is back in its event loop; none of the user's input is handled
// while the connection waits. A wait on another thread (a job in the office)
// is shown by the windows' thread while it handles its events.
void show_database_waits(Database& db);

// Shows the waits in `row`, a row of a window's own layout, while that window
// is visible, instead of in a line over the active window, which would cover
// it (the office's wait window, its text and its button). The row is hidden
// while there is no wait.
void show_database_waits_in(QLabel* row);

// What shows the wait while the program waits (the line, or the row of
// show_database_waits_in), or nullptr when it does not wait.
QLabel* database_wait_line();

// Runs `work` now, or, while a wait is in progress (the windows repaint from
// inside it, where the connection must not be used), once the wait is over;
// not at all when `context` is gone by then. For what a window does with the
// database when it becomes active again.
void when_not_waiting(QObject* context, std::function<void()> work);

}  // namespace tesk::ui
