/*
 * Lays heading pictures over a scrolled page in two ways, both driven by the scroll bars'
 * valueChanged signals. A picture on the viewport stays still by itself and is moved to travel
 * with the columns; pictures on the canvas travel by themselves and are moved to stay in view.
 */
#include "editor/header_picture.h"

#include <QScrollBar>

#include "editor/section_area.h"

#include <memory>

namespace tesk::ui {

QLabel* pin_header_picture(QScrollArea* page, const QPixmap& picture) {
    auto* image = new QLabel(page->viewport());
    image->setObjectName("Image1");
    image->setPixmap(picture);
    image->resize(picture.size());
    QScrollBar* across = page->horizontalScrollBar();
    auto follow = [image](int left) { image->move(-left, 0); };
    // Called once by hand, since the page may already be scrolled and no signal comes until the
    // next change. At a sideways scroll of 120 the picture stands at x = -120.
    follow(across->value());
    QObject::connect(across, &QScrollBar::valueChanged, image, follow);
    image->raise();
    image->show();
    // The cells the keyboard reaches come into view below it.
    if (auto* area = qobject_cast<section_area*>(page)) area->keep_top_clear(picture.height());
    return image;
}

std::vector<QLabel*> pin_pictures(QScrollArea* page, QWidget* canvas, const std::vector<PinnedPicture>& pictures,
                                  const std::function<QString(const std::string&)>& find) {
    struct Laid {
        QLabel* image;
        PinnedPicture rule;
    };
    // Shared, because the two connections below each keep a copy of the slot and use the list long
    // after this call has returned.
    auto laid = std::make_shared<std::vector<Laid>>();
    std::vector<QLabel*> out;
    for (const PinnedPicture& p : pictures) {
        const QString file = find(p.file);
        QPixmap picture;
        if (file.isEmpty() || !picture.load(file)) continue;
        auto* image = new QLabel(canvas);
        image->setObjectName(QString::fromStdString(p.name));
        image->setPixmap(picture);
        image->setGeometry(p.left, p.top, picture.width(), picture.height());
        image->raise();  // above the cells and the pictures before it
        image->show();
        laid->push_back({image, p});
        out.push_back(image);
    }
    // With no picture laid there is nothing to move, so no slot is connected.
    if (laid->empty()) return out;
    QScrollBar* down = page->verticalScrollBar();
    QScrollBar* across = page->horizontalScrollBar();
    // Every scroll, either way, sets every coordinate that has a rule.
    auto scrolled = [laid, down, across] {
        for (const Laid& l : *laid) {
            // Starts from the present place, so a coordinate without a rule is kept. With a top
            // rule of 10 and a scroll of 200, y becomes 210 on the canvas, which is 10 in the
            // visible area.
            QPoint at = l.image->pos();
            if (l.rule.top_rule) at.setY(down->value() + *l.rule.top_rule);
            if (l.rule.left_rule) at.setX(across->value() + *l.rule.left_rule);
            l.image->move(at);
        }
    };
    QObject::connect(down, &QScrollBar::valueChanged, canvas, scrolled);
    QObject::connect(across, &QScrollBar::valueChanged, canvas, scrolled);
    return out;
}

}  // namespace tesk::ui
