#include "editor/section_area.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace tesk::ui {

namespace {
const QColor heading_colour(235, 235, 235);
const QColor line_colour(120, 120, 120);
}  // namespace

section_heading::section_heading(Qt::Orientation orientation, int count, int step, QWidget* parent)
    : QWidget(parent), orientation_(orientation), count_(count), step_(step) {
    setObjectName(orientation == Qt::Horizontal ? "column_numbers" : "row_numbers");
    setAutoFillBackground(false);
}

void section_heading::set_first_number(int first) {
    first_ = first;
    update();
}

int section_heading::number_at(int along) const {
    if (step_ <= 0) return 0;
    int at = along + offset_;
    if (at < 0) return 0;
    int n = at / step_ + 1;
    return n <= count_ ? n + first_ - 1 : 0;
}

void section_heading::set_offset(int offset) {
    if (offset == offset_) return;
    offset_ = offset;
    update();
}

void section_heading::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), heading_colour);
    const bool across = orientation_ == Qt::Horizontal;
    const int length = across ? width() : height();
    int first = std::max(1, offset_ / std::max(step_, 1) + 1);
    for (int n = first; n <= count_; ++n) {
        int start = (n - 1) * step_ - offset_;
        if (start > length) break;
        QRect box = across ? QRect(start, 0, step_, height()) : QRect(0, start, width(), step_);
        p.setPen(line_colour);
        if (across)
            p.drawLine(box.left(), 0, box.left(), height());
        else
            p.drawLine(0, box.top(), width(), box.top());
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, QString::number(n + first_ - 1));
    }
    int end = count_ * step_ - offset_;
    p.setPen(line_colour);
    if (across) {
        if (end <= length) p.drawLine(end, 0, end, height());
        p.drawLine(0, height() - 1, width(), height() - 1);
    } else {
        if (end <= length) p.drawLine(0, end, width(), end);
        p.drawLine(width() - 1, 0, width() - 1, height());
    }
}

section_area::section_area(section_canvas* canvas, QWidget* parent) : QScrollArea(parent), canvas_(canvas) {
    setWidget(canvas);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A cell reached by the keyboard comes into view.
    focus_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow_focus(now); });
    if (canvas->has_picture()) return;
    const CellGeometry& g = canvas->geometry_of_cells();
    heading_ = heading_size(canvas->font(), canvas->rows());
    columns_ = new section_heading(Qt::Horizontal, canvas->cols(), g.width, this);
    rows_ = new section_heading(Qt::Vertical, canvas->rows(), g.height, this);
    corner_ = new QWidget(this);
    corner_->setObjectName("heading_corner");
    corner_->setAutoFillBackground(true);
    QPalette pal = corner_->palette();
    pal.setColor(QPalette::Window, heading_colour);
    corner_->setPalette(pal);
    setViewportMargins(heading_.width(), heading_.height(), 0, 0);
    place_headings();
}

section_area::~section_area() { disconnect(focus_); }

void section_area::set_first_column_number(int first) {
    if (columns_) columns_->set_first_number(first);
}

QSize section_area::whole_size() const {
    int frame = 2 * frameWidth();
    return canvas_->size() + heading_ + QSize(frame, frame);
}

void section_area::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    place_headings();
    // A page shown for the first time gets its size after its first cell took
    // the focus; a window made smaller keeps the cell being typed in view.
    follow_focus(QApplication::focusWidget());
}

void section_area::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    if (!columns_) return;
    columns_->set_offset(horizontalScrollBar()->value());
    rows_->set_offset(verticalScrollBar()->value());
}

void section_area::place_headings() {
    if (!columns_) return;
    QRect vp = viewport()->geometry();
    const int w = heading_.width(), h = heading_.height();
    columns_->setGeometry(vp.left(), vp.top() - h, vp.width(), h);
    rows_->setGeometry(vp.left() - w, vp.top(), w, vp.height());
    corner_->setGeometry(vp.left() - w, vp.top() - h, w, h);
    columns_->set_offset(horizontalScrollBar()->value());
    rows_->set_offset(verticalScrollBar()->value());
}

// Tab and Shift+Tab move the focus as any widget does; the cell reached is
// brought into view by follow_focus (QScrollArea's own would bring only a line
// edit's text cursor into view).
bool section_area::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

void section_area::keep_top_clear(int height) { top_cover_ = std::max(0, height); }

void section_area::follow_focus(QWidget* now) {
    // The cell itself, or the cell a part of which took the focus (a spinner's text).
    QWidget* cell = now;
    while (cell && cell->parentWidget() != canvas_) cell = cell->parentWidget();
    if (cell) show_whole(cell->geometry());
}

namespace {

// The first position of a view `length` long, now at `at`, that shows
// [from, to) whole, or from its start when it is longer than the view.
int scrolled_to_show(int at, int length, int from, int to) {
    if (to - from >= length || from < at) return from;
    if (to > at + length) return to - length;
    return at;
}

}  // namespace

void section_area::show_whole(const QRect& box) {
    // The cell with its grid lines, clear of what covers the top of the view.
    const QRect lined = box.adjusted(-1, -1, 1, 1);
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    const int height = viewport()->height() - top_cover_;
    across->setValue(scrolled_to_show(across->value(), viewport()->width(), lined.left(), lined.right() + 1));
    down->setValue(scrolled_to_show(down->value() + top_cover_, height, lined.top(), lined.bottom() + 1) - top_cover_);
}

}  // namespace tesk::ui
