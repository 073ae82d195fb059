#include "shell/status_line.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace tesk::ui {

status_line::status_line(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // The window is not made wider for the text: the text fits the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void status_line::set_text(const QString& text, const QString& path) {
    whole_ = text;
    path_ = path;
    fit();
}

QSize status_line::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void status_line::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    fit();
}

void status_line::fit() {
    const QFontMetrics fm(font());
    const int room = contentsRect().width() - 2 * margin() - 2 * indent() - 1;
    QString shown = whole_;
    if (room > 0 && fm.horizontalAdvance(whole_) > room) {
        const qsizetype at = path_.isEmpty() ? -1 : whole_.lastIndexOf(path_);
        const QString before = at < 0 ? QString() : whole_.left(at);
        const QString after = at < 0 ? QString() : whole_.mid(at + path_.size());
        const QString last = path_.section('/', -1, -1, QString::SectionSkipEmpty);
        const int for_path = room - fm.horizontalAdvance(before + after);
        // The folders nearest the data give way last, each whole; where not
        // even the folder's own name fits beside the rest, the text's end stays.
        if (at >= 0 && for_path >= fm.horizontalAdvance("…/" + last)) {
            QString folders = path_;
            for (qsizetype i = 0; i >= 0 && fm.horizontalAdvance(folders) > for_path;)
                if ((i = path_.indexOf('/', i + 1)) >= 0) folders = "…" + path_.mid(i);
            shown = before + folders + after;
        } else {
            shown = fm.elidedText(whole_, Qt::ElideLeft, room);
        }
    }
    setText(shown);
    setToolTip(shown == whole_ ? QString() : whole_);
}

}  // namespace tesk::ui
