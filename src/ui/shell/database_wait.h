// While another copy holds the database and the program waits for it: a wait
// cursor, a line over the active window that says so, and windows that repaint.
#pragma once

#include <functional>

#include "db/database.h"

class QLabel;
class QObject;

namespace tesk::ui {

// Makes every wait of this connection for another copy shown. The windows
// repaint during the wait; the keyboard and the mouse wait with the program.
// A wait on another thread (a job in the office) is shown by the windows'
// thread while it handles its events.
void show_database_waits(Database& db);

// The line shown while the program waits, or nullptr when it does not wait.
QLabel* database_wait_line();

// Runs `work` now, or, while a wait is in progress (the windows repaint from
// inside it, where the connection must not be used), once the wait is over;
// not at all when `context` is gone by then. For what a window does with the
// database when it becomes active again.
void when_not_waiting(QObject* context, std::function<void()> work);

}  // namespace tesk::ui
