// The picture of a section's column headings kept in view over its page.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

namespace tesk::ui {

// Lays the picture over the top of the page's visible area: it moves with the
// page when the page scrolls sideways and stays at the top when it scrolls up
// or down. The picture control is named "Image1".
QLabel* pin_header_picture(QScrollArea* page, const QPixmap& picture);

}  // namespace tesk::ui
