// Colour numbers as the forms and the check engine give them: blue | green << 8 | red << 16 reversed (BGR).
#pragma once

#include <QColor>

namespace tesk::ui {

// 255 is red, 16711680 is blue.
inline QColor colour_of(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
inline int colour_number(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace tesk::ui
