#include "editor/header_picture.h"

#include <QScrollBar>

namespace tesk::ui {

QLabel* pin_header_picture(QScrollArea* page, const QPixmap& picture) {
    auto* image = new QLabel(page->viewport());
    image->setObjectName("Image1");
    image->setPixmap(picture);
    image->resize(picture.size());
    QScrollBar* across = page->horizontalScrollBar();
    auto follow = [image](int left) { image->move(-left, 0); };
    follow(across->value());
    QObject::connect(across, &QScrollBar::valueChanged, image, follow);
    image->raise();
    image->show();
    return image;
}

}  // namespace tesk::ui
