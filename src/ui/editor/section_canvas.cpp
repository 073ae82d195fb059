#include "editor/section_canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace tesk::ui {

QString find_section_picture(const QString& folder, const std::string& name) {
    if (name.empty()) return {};
    QString n = QString::fromStdString(name);
    for (const QString& candidate : {n, n.toLower(), n.toUpper()}) {
        QString path = QDir(folder).filePath(candidate);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

QString section_picture(const std::string& name) {
    return find_section_picture(QCoreApplication::applicationDirPath(), name);
}

section_canvas::section_canvas(int rows, int cols, const QString& picture, QWidget* parent)
    : QWidget(parent), rows_(rows), cols_(cols) {
    setObjectName("section");
    if (!picture.isEmpty()) picture_.load(picture);
    QSize grid(geometry_.left + cols * geometry_.width + 1, geometry_.top + rows * geometry_.height + 1);
    setFixedSize(has_picture() ? grid.expandedTo(picture_.size()) : grid);
    cells_.reserve(static_cast<std::size_t>(rows * cols));
    // Created row by row: that is the entry order.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            auto* t = new stattext(r, c, this);
            t->setGeometry(geometry_.place(r, c).adjusted(1, 1, 0, 0));
            t->setFrame(false);
            cells_.push_back(t);
        }
}

stattext* section_canvas::cell(int r, int c) const {
    if (r < 1 || r > rows_ || c < 1 || c > cols_) return nullptr;
    return cells_[static_cast<std::size_t>((r - 1) * cols_ + c - 1)];
}

void section_canvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (has_picture()) {
        p.fillRect(rect(), Qt::white);
        p.drawPixmap(0, 0, picture_);
        return;
    }
    paint_cell_grid(p, rect(), geometry_, rows_, cols_, [this](int r, int c) { return cell(r, c)->open_to_entry(); });
}

void paint_cell_grid(QPainter& p, const QRect& area, const CellGeometry& g, int rows, int cols,
                     const std::function<bool(int, int)>& open_to_entry) {
    p.fillRect(area, Qt::white);
    QColor heading(235, 235, 235);
    p.fillRect(QRect(0, 0, area.width(), g.top), heading);
    p.fillRect(QRect(0, 0, g.left, area.height()), heading);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            if (!open_to_entry(r, c)) p.fillRect(g.place(r, c), QColor(200, 200, 200));
    p.setPen(QColor(120, 120, 120));
    int right = g.left + cols * g.width, bottom = g.top + rows * g.height;
    for (int r = 0; r <= rows; ++r) p.drawLine(0, g.top + r * g.height, right, g.top + r * g.height);
    for (int c = 0; c <= cols; ++c) p.drawLine(g.left + c * g.width, 0, g.left + c * g.width, bottom);
    p.drawLine(0, 0, right, 0);
    p.drawLine(0, 0, 0, bottom);
    p.setPen(Qt::black);
    for (int c = 1; c <= cols; ++c)
        p.drawText(QRect(g.left + (c - 1) * g.width, 0, g.width, g.top), Qt::AlignCenter, QString::number(c));
    for (int r = 1; r <= rows; ++r)
        p.drawText(QRect(0, g.top + (r - 1) * g.height, g.left, g.height), Qt::AlignCenter, QString::number(r));
}

}  // namespace tesk::ui
