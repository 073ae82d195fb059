#include "shell/caption_fit.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>

namespace tesk::ui {

namespace {

// The width a message box keeps free for its caption.
class CaptionSpacer : public QSpacerItem {
public:
    CaptionSpacer() : QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum) {}
};

// A message box fixes its own size to its text each time it is shown, over any
// width set on it before; a spacer as wide as the caption needs, spanning its
// grid, makes that size wide enough. The box may build its grid anew, so the
// spacer is looked for in the grid it has now.
void widen_for_caption(QMessageBox* box, int need) {
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (!grid) return;
    CaptionSpacer* spacer = nullptr;
    for (int i = 0; i < grid->count() && !spacer; ++i) spacer = dynamic_cast<CaptionSpacer*>(grid->itemAt(i));
    if (!spacer) {
        spacer = new CaptionSpacer;
        grid->addItem(spacer, 0, 0, 1, std::max(1, grid->columnCount()));
    }
    const QMargins m = grid->contentsMargins();
    spacer->changeSize(std::max(0, need - m.left() - m.right()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    grid->invalidate();
}

class CaptionFit : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::WindowTitleChange)
            if (o->isWidgetType()) fit_caption(static_cast<QWidget*>(o));
        return false;
    }
};

}  // namespace

int caption_width(const QString& caption) {
    // Title bars set their captions somewhat larger and bolder than the
    // windows' text; the icon and three buttons stand beside them.
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * 1.1);
    QFontMetrics fm(font);
    return fm.horizontalAdvance(caption) + 4 * fm.height() + 96;
}

void fit_caption(QWidget* w) {
    if (!w || !w->isWindow()) return;
    const Qt::WindowType type = w->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return;
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QString caption = w->windowTitle();
    const int need = caption.isEmpty() ? 0 : caption_width(caption);
    if (auto* box = qobject_cast<QMessageBox*>(w)) widen_for_caption(box, need);
    if (need == 0) return;
    if (w->minimumWidth() >= need || w->maximumWidth() < need) return;
    w->setMinimumWidth(need);
    if (w->width() < need) w->resize(need, w->height());
}

void keep_captions_whole() {
    static CaptionFit* filter = nullptr;
    if (filter || !qApp) return;
    filter = new CaptionFit(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace tesk::ui
