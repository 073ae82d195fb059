// While another copy holds the database and the program waits for it: a wait
// cursor, a line over the active window that says so, and windows that repaint.
#pragma once

#include "db/database.h"

class QLabel;

namespace tesk::ui {

// Makes every wait of this connection for another copy shown. The windows
// repaint during the wait; the keyboard and the mouse wait with the program.
void show_database_waits(Database& db);

// The line shown while the program waits, or nullptr when it does not wait.
QLabel* database_wait_line();

}  // namespace tesk::ui
