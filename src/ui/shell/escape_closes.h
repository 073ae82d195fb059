// Escape closes a plain window as a dialog's Escape closes the dialog.
#pragma once

class QWidget;

namespace tesk::ui {

// From now on Escape in the window (or in any control of it that does not take
// the key itself) closes it as its close box does.
void close_on_escape(QWidget* window);

}  // namespace tesk::ui
