// A section page: the picture of the printed section with an entry cell over
// each figure, or, when the picture is missing, a drawn grid of the cells
// whose row and column numbers the section area keeps in view beside it.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "editor/cells.h"

namespace tesk::ui {

// The places of the cells: a heading column and a heading row, then one box
// per cell, row by row. The pictures of the printed sections are drawn to
// this grid, so the same places serve both.
struct CellGeometry {
    int left = 44;    // width of the heading column
    int top = 26;     // height of the heading row
    int width = 92;   // one cell
    int height = 22;
    QRect place(int r, int c) const { return {left + (c - 1) * width, top + (r - 1) * height, width, height}; }
};

// The drawn grid in `font`: no headings inside it (they stand beside it, see
// section_area), each cell wide enough for the widest figure a cell takes.
CellGeometry drawn_cell_geometry(const QFont& font);
// The width and height of the headings beside a drawn grid of `rows` rows.
QSize heading_size(const QFont& font, int rows);

// The picture file `name` in `folder`, as named or in lower case; empty when neither exists.
QString find_section_picture(const QString& folder, const std::string& name);
// The same beside the program.
QString section_picture(const std::string& name);

class section_canvas : public QWidget {
    Q_OBJECT
public:
    // Makes the control of cell (r, c) on the canvas.
    using CellMaker = std::function<QWidget*(int r, int c, QWidget* canvas)>;

    // `picture` is the file of the printed section, or empty for the drawn grid.
    section_canvas(int rows, int cols, const QString& picture, QWidget* parent = nullptr);
    // The same with cells of other kinds than the entry cell where `make` says so.
    section_canvas(int rows, int cols, const QString& picture, const CellMaker& make, QWidget* parent = nullptr);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // The entry cell of (r, c), or nullptr when the cell is of another kind.
    stattext* cell(int r, int c) const;
    // The cell of (r, c) whatever its kind.
    QWidget* widget_at(int r, int c) const;
    // The first cell of the entry order that takes entry; nullptr when none does.
    QWidget* first_open() const;
    bool has_picture() const { return !picture_.isNull(); }
    const CellGeometry& geometry_of_cells() const { return geometry_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void paint_grid(QPainter& p);

    int rows_, cols_;
    QPixmap picture_;
    CellGeometry geometry_;
    std::vector<QWidget*> cells_;
};

}  // namespace tesk::ui
