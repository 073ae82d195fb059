#include "shell/caption_fit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QWidget>

namespace tesk::ui {

namespace {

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
    if (caption.isEmpty()) return;
    const int need = caption_width(caption);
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
