// The scrolling page of a section: its cells scroll both ways while the row
// of column numbers above them and the column of row numbers beside them stay
// in view. Every section editor shows its section through one.
#pragma once

#include <QScrollArea>

#include "editor/section_canvas.h"

namespace tesk::ui {

// One strip of heading numbers: the column numbers (Qt::Horizontal) or the
// row numbers (Qt::Vertical), each over or beside its cells, moved with them.
class section_heading : public QWidget {
    Q_OBJECT
public:
    section_heading(Qt::Orientation orientation, int count, int step, QWidget* parent);
    Qt::Orientation orientation() const { return orientation_; }
    // The number shown over (beside) the first cells; the others count on from it.
    void set_first_number(int first);
    // The number shown at a position of the strip, 0 where none stands.
    int number_at(int along) const;
    void set_offset(int offset);
    int offset() const { return offset_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Qt::Orientation orientation_;
    int count_, step_, offset_ = 0, first_ = 1;
};

class section_area : public QScrollArea {
    Q_OBJECT
public:
    // Takes the canvas. A section shown by its picture carries its own
    // headings: then the area has none.
    explicit section_area(section_canvas* canvas, QWidget* parent = nullptr);
    ~section_area() override;

    section_canvas* canvas() const { return canvas_; }
    // The графа of the first figure column, as the form numbers it (1 unless set).
    void set_first_column_number(int first);
    section_heading* column_heading() const { return columns_; }
    section_heading* row_heading() const { return rows_; }
    // The size that shows the whole section with its headings.
    QSize whole_size() const;
    // The area would show the whole section (a window gives what its screen can).
    QSize sizeHint() const override { return whole_size(); }
    // A picture kept over the top `height` pixels of the view: a cell brought
    // into view comes below it.
    void keep_top_clear(int height);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    void place_headings();
    // The cell that takes the focus, however it came there, is brought whole
    // into view: its box on the canvas scrolled within the view.
    void follow_focus(QWidget* now);
    void show_whole(const QRect& box);

    section_canvas* canvas_;
    section_heading* columns_ = nullptr;
    section_heading* rows_ = nullptr;
    QWidget* corner_ = nullptr;
    QSize heading_;
    int top_cover_ = 0;
    // The application's focus changes while the area stands (its cells lose
    // the focus as they go, after this area's own destructor has run).
    QMetaObject::Connection focus_;
};

}  // namespace tesk::ui
