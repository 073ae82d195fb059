// The pictures of a section's headings kept in view over its page.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

#include <functional>
#include <string>
#include <vector>

#include "check/section.h"

namespace tesk::ui {

// Lays the picture over the top of the page's visible area: it moves with the
// page when the page scrolls sideways and stays at the top when it scrolls up
// or down. The picture control is named "Image1".
QLabel* pin_header_picture(QScrollArea* page, const QPixmap& picture);

// Lays the pictures over `canvas`, the widget `page` scrolls, in their order,
// each above the cells and the pictures before it, at their design places;
// after every scroll of the page each coordinate with a rule becomes the
// scroll position plus its offset. `find` gives a picture's file ("" when it
// is missing); a missing or unreadable picture is left out. Returns the
// pictures laid, in their order.
std::vector<QLabel*> pin_pictures(QScrollArea* page, QWidget* canvas, const std::vector<PinnedPicture>& pictures,
                                  const std::function<QString(const std::string&)>& find);

}  // namespace tesk::ui
