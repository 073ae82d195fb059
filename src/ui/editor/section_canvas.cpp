/*
 * Lays out one cell widget per figure in row order and paints what lies behind them, either the
 * printed section's picture or a plain ruled grid. The choice is made once in the constructor: a
 * picture that loads keeps the fixed default geometry, otherwise the geometry is measured from the
 * font. Widget placing, the canvas size and the painting all read that one geometry, so cells and
 * lines agree. The lookups and the painting go through the same row-ordered vector.
 */
#include "editor/section_canvas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tesk::ui {

CellGeometry drawn_cell_geometry(const QFont& font) {
    QFontMetrics fm(font);
    CellGeometry g;
    g.left = 0;
    // A widest figure of 80 pixels gives a cell of 100; one of 60 gives 80, which the minimum
    // raises to 92.
    g.top = 0;
    // The line edit's own margins, the cursor and a little air on each side.
    g.width = std::max(92, widest_figure_width(fm) + 20);
    g.height = std::max(22, fm.height() + 8);
    return g;
}

QSize heading_size(const QFont& font, int rows) {
    QFontMetrics fm(font);
    // The row count itself is measured, as no row number has more digits; zero rows are measured
    // as 1.
    return {std::max(44, fm.horizontalAdvance(QString::number(std::max(rows, 1))) + 16), std::max(26, fm.height() + 10)};
}

QString find_section_picture(const QString& folder, const std::string& name) {
    if (name.empty()) return {};
    QString n = QString::fromStdString(name);
    // Three spellings are tried in order, which matters where file names are case-sensitive:
    // "Pic.bmp", "pic.bmp", "PIC.BMP".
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
    : section_canvas(rows, cols, picture, {}, parent) {}

section_canvas::section_canvas(int rows, int cols, const QString& picture, const CellMaker& make, QWidget* parent)
    : QWidget(parent), rows_(rows), cols_(cols) {
    setObjectName("section");
    // A file that cannot be loaded leaves the pixmap null, so the canvas falls back to the drawn
    // grid just as with an empty path.
    if (!picture.isEmpty()) picture_.load(picture);
    // The picture is drawn to the fixed places; the drawn grid fits its figures.
    if (!has_picture()) geometry_ = drawn_cell_geometry(font());
    const CellGeometry& g = geometry_;
    // The extra pixel holds the closing line: three columns of 92 from 0 put the last line at x =
    // 276, so the width must be 277.
    QSize grid(g.left + cols * g.width + 1, g.top + rows * g.height + 1);
    setFixedSize(has_picture() ? grid.expandedTo(picture_.size()) : grid);
    cells_.reserve(static_cast<std::size_t>(rows * cols));
    // Created row by row: that is the entry order.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) {
            // A maker may return null for a cell it has no special control for; that cell becomes
            // an ordinary entry cell.
            QWidget* w = make ? make(r, c, this) : nullptr;
            if (!w) {
                auto* t = new stattext(r, c, this);
                t->setFrame(false);
                w = t;
            }
            // Only the left and top edges move in by one pixel, leaving the grid line there
            // uncovered; the right and bottom lines belong to the next cells.
            w->setGeometry(g.place(r, c).adjusted(1, 1, 0, 0));
            cells_.push_back(w);
        }
}

QWidget* section_canvas::widget_at(int r, int c) const {
    if (r < 1 || r > rows_ || c < 1 || c > cols_) return nullptr;
    // Cells count from 1, the vector from 0: with 5 columns, cell (2, 3) is at index 1 * 5 + 3 - 1
    // = 7.
    return cells_[static_cast<std::size_t>((r - 1) * cols_ + c - 1)];
}

// isHidden() tells of an explicit hide only, so this also works before the window is on screen.
QWidget* section_canvas::first_open() const {
    for (QWidget* w : cells_)
        if (!w->isHidden() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) return w;
    return nullptr;
}

stattext* section_canvas::cell(int r, int c) const { return qobject_cast<stattext*>(widget_at(r, c)); }

void section_canvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (has_picture()) {
        p.fillRect(rect(), Qt::white);
        p.drawPixmap(0, 0, picture_);
        return;
    }
    paint_grid(p);
}

void section_canvas::paint_grid(QPainter& p) {
    const CellGeometry& g = geometry_;
    p.fillRect(rect(), Qt::white);
    // The grey boxes go first, because each covers the pixels of its own left and top lines, which
    // are drawn afterwards.
    for (int r = 1; r <= rows_; ++r)
        for (int c = 1; c <= cols_; ++c)
            if (QWidget* w = widget_at(r, c); w->isHidden() || !w->isEnabled())
                p.fillRect(g.place(r, c), QColor(200, 200, 200));
    p.setPen(QColor(120, 120, 120));
    int right = g.left + cols_ * g.width, bottom = g.top + rows_ * g.height;
    for (int r = 0; r <= rows_; ++r) p.drawLine(g.left, g.top + r * g.height, right, g.top + r * g.height);
    for (int c = 0; c <= cols_; ++c) p.drawLine(g.left + c * g.width, g.top, g.left + c * g.width, bottom);
}

}  // namespace tesk::ui
