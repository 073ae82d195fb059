#include "editor/primary_page.h"

#include <QPainter>

namespace tesk::ui {

namespace {
constexpr int label_width = 220;
}

primary_page::primary_page(const PrimaryEditor& editor, int n, const QString& picture, QWidget* parent)
    : QWidget(parent), n_(n), rows_(editor.rows(n)), cols_(editor.cols(n)) {
    setObjectName("section");
    if (!picture.isEmpty()) picture_.load(picture);
    bool any_label = false;
    for (const PageLabel& l : editor.def().labels) any_label = any_label || l.section == n;
    QSize grid(geometry_.left + cols_ * geometry_.width + 1 + (any_label ? label_width + 8 : 0),
               geometry_.top + rows_ * geometry_.height + 1);
    setFixedSize(has_picture() ? grid.expandedTo(picture_.size()) : grid);

    // Created row by row: that is the entry order.
    cells_.reserve(static_cast<std::size_t>(rows_ * cols_));
    for (int r = 1; r <= rows_; ++r)
        for (int c = 1; c <= cols_; ++c) {
            QWidget* w = nullptr;
            switch (editor.kind(n, r, c)) {
                case CellKind::Number: {
                    auto* t = new stattext(r, c, this);
                    t->setFrame(false);
                    w = t;
                    break;
                }
                case CellKind::YesNo: w = new statanswer(r, c, this); break;
                case CellKind::Spinner: {
                    const SpinnerCell* s = editor.spinner(n, r, c);
                    w = new statspinner(r, c, s->low, s->high, QString::fromStdString(s->refusal), this);
                    break;
                }
            }
            w->setGeometry(geometry_.place(r, c).adjusted(1, 1, 0, 0));
            if (editor.hidden(n, r, c)) {
                w->setEnabled(false);
                w->hide();
            }
            cells_.push_back(w);
        }

    int number = 0;
    for (const PageLabel& l : editor.def().labels) {
        ++number;
        if (l.section != n) continue;
        auto* label = new statlabel(this);
        label->setObjectName("Statlabel" + QString::number(number));
        label->setText({});
        label->setWordWrap(l.wrap);
        label->setGeometry(geometry_.left + cols_ * geometry_.width + 8, geometry_.top + (l.row - 1) * geometry_.height,
                           label_width, geometry_.height * (l.wrap ? 2 : 1));
        labels_.push_back(label);
    }
}

QWidget* primary_page::cell(int r, int c) const {
    if (r < 1 || r > rows_ || c < 1 || c > cols_) return nullptr;
    return cells_[static_cast<std::size_t>((r - 1) * cols_ + c - 1)];
}

void primary_page::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (has_picture()) {
        p.fillRect(rect(), Qt::white);
        p.drawPixmap(0, 0, picture_);
        return;
    }
    paint_cell_grid(p, rect(), geometry_, rows_, cols_, [this](int r, int c) {
        QWidget* w = cell(r, c);
        return w->isVisibleTo(this) && w->isEnabled();
    });
}

}  // namespace tesk::ui
