// A section page: the picture of the printed section with an entry cell over
// each figure, or, when the picture is missing, a drawn grid with row and
// column numbers in its place.
#pragma once

#include <QPainter>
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

// The grid drawn in place of a missing picture: headings with the row and
// column numbers, the cells closed to entry shaded.
void paint_cell_grid(QPainter& p, const QRect& area, const CellGeometry& g, int rows, int cols,
                     const std::function<bool(int, int)>& open_to_entry);

// The picture file `name` in `folder`, as named or in lower case; empty when neither exists.
QString find_section_picture(const QString& folder, const std::string& name);
// The same beside the program.
QString section_picture(const std::string& name);

class section_canvas : public QWidget {
    Q_OBJECT
public:
    // `picture` is the file of the printed section, or empty for the drawn grid.
    section_canvas(int rows, int cols, const QString& picture, QWidget* parent = nullptr);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    stattext* cell(int r, int c) const;
    bool has_picture() const { return !picture_.isNull(); }
    const CellGeometry& geometry_of_cells() const { return geometry_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int rows_, cols_;
    CellGeometry geometry_;
    QPixmap picture_;
    std::vector<stattext*> cells_;
};

}  // namespace tesk::ui
