// The application object of a run with windows, and what the program says where no display
// can be opened.
#pragma once

#include <memory>
#include <string>

class QApplication;

namespace tesk::ui {

// What the program says on standard error when it cannot open a display: that
// its windows need a graphical desktop, and what runs without one.
std::string no_display_message();

// The application object of a run with windows. Where no display can be opened
// (none named, or the one named does not answer), says no_display_message() on
// standard error and ends the program at once with exit_no_display, before
// anything else is done. What the platform said while the display was opened
// is passed on as usual once it is open.
std::unique_ptr<QApplication> windowed_application(int& argc, char** argv);

}  // namespace tesk::ui
