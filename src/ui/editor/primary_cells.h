// The cells of a primary-form page besides the entry cell: the yes/no cell
// whose changes the window handles, and the spinner.
#pragma once

#include <QSpinBox>

#include <limits>

#include "editor/cells.h"

namespace tesk::ui {

// A yes/no cell named "text" + row + "_" + column. The user's change is
// reported (answered) for the window to apply, before any check runs; a
// figure set by the window changes only the tick and the caption ("Да" for
// any figure but 0, as in a region's total).
class statanswer : public statcheck {
    Q_OBJECT
public:
    statanswer(int row, int col, QWidget* parent = nullptr);
    int row() const { return row_; }
    int col() const { return col_; }
    void show_figure(Figure f);
    void setForeColor(int bgr);
    int foreColor() const { return fore_color_; }

signals:
    void answered(int row, int col, int value);

private:
    int row_, col_;
    int fore_color_ = 0;
};

// A spinner cell named "text" + row + "_" + column: a whole number between
// its bounds; a typed value outside them is refused with `refusal` and, when
// `outside` lies within the bounds, replaced by it (otherwise the value stays).
class statspinner : public QSpinBox {
    Q_OBJECT
public:
    statspinner(int row, int col, int low, int high, QString refusal, QWidget* parent = nullptr,
                int outside = std::numeric_limits<int>::min());
    int row() const { return row_; }
    int col() const { return col_; }
    void show_figure(Figure f);
    void setForeColor(int bgr);
    int foreColor() const { return fore_color_; }

signals:
    void spun(int row, int col, int value);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    // A digit outside the bounds may be typed, to be refused on leaving.
    QValidator::State validate(QString& text, int& pos) const override;

private:
    int row_, col_;
    int fore_color_ = 0;
    QString refusal_;
    int outside_;
};

}  // namespace tesk::ui
