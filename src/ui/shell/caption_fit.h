// Windows as wide as their captions: no window's caption is cut off by its own width.
#pragma once

#include <QString>

class QWidget;

namespace tesk::ui {

// The width a window needs to show `caption` whole in its title bar, with the
// icon and the buttons beside it.
int caption_width(const QString& caption);

// From now on every window and dialog, when it is shown and when its caption
// changes, is made at least as wide as its caption needs (unless its width is
// fixed below that); a message box, which fixes its size to its text, sizes
// itself to its caption too. Installing it again changes nothing.
void keep_captions_whole();

// The same once, for one window.
void fit_caption(QWidget* window);

}  // namespace tesk::ui
