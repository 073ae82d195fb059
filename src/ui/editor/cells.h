// The controls of the editor windows: the entry cell `stattext`, the yes/no
// cell `statcheck`, the caption `statlabel` and the drop-down list `statcombo`.
#pragma once

#include <QCheckBox>
#include <QFontMetrics>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>

#include "db/figure.h"

namespace tesk::ui {

struct SectionSize {
    int rows = 0, cols = 0;
};

// What the cells ask of the window that holds them.
class CellHost {
public:
    virtual ~CellHost() = default;
    // Live checking: once on, leaving a cell reruns the check.
    virtual bool visible_correction() const = 0;
    // The check run on the figures on screen, painted.
    virtual void correction() = 0;
    // The rows and columns of the section whose cells `page` holds.
    virtual SectionSize section_size(const QWidget* page) const = 0;
};

// The window of a control as a cell host, when it is one.
CellHost* host_of(const QWidget* w);

// The width of the widest figure a cell takes (thirteen digits, a decimal
// mark and two decimals) in these metrics.
int widest_figure_width(const QFontMetrics& fm);

// A figure cell named "text" + row + "_" + column: at most 13 digits (and two
// decimals); a negative figure is refused with "Недопустимое значение!" and
// the focus stays, and so is a pasted text the cell cannot take whole; Escape
// on a text the cell does not take puts back the figure it holds; Up and Down
// move along the column, Enter goes on to the next cell as Tab does. Every
// figure it takes is shown whole: where the cell is too narrow for the widest
// one, its font is made smaller.
class stattext : public QLineEdit {
    Q_OBJECT
public:
    stattext(int row, int col, QWidget* parent = nullptr);

    static QString name_of(int row, int col);
    // Row and column read from a name "text<r>_<c>"; false for any other name.
    static bool parse_name(const QString& name, int* row, int* col);

    int row() const { return row_; }
    int col() const { return col_; }

    // The figure last taken: an empty cell holds 0; a refused text changes nothing.
    Figure value() const { return value_; }
    // Shows a figure ("0" for zero) or leaves the cell empty.
    void setValue(Figure f);
    void clearValue();

    void setForeColor(int bgr);
    int foreColor() const { return fore_color_; }

    // A narrower cell: at most `digits` digits (and two decimals) can be typed.
    void set_digits(int digits);

    // Whether the text is a figure the cell takes; when not, says so and keeps the focus.
    bool Valid();

    // Hidden and closed to entry; the figure is still loaded and stored.
    void close_to_entry();
    bool open_to_entry() const { return !isHidden() && isEnabled(); }

signals:
    // A figure keyed by the user that the cell took.
    void valueChanged(int row, int col, tesk::Figure value);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class FigureValidator;
    void fit_widest_figure();
    void take_text(const QString& text);
    // Whether the text is a figure the cell takes (an empty one is).
    bool takes(const QString& text) const;
    // A change the cell refused that was not one key typed: said at once.
    void refused_change();
    void move_vertically(bool up);
    void keep_focus();
    stattext* sibling(int row, int col) const;

    int row_, col_;
    Figure value_{};
    int fore_color_ = 0;
    bool refocusing_ = false;
    bool fitting_ = false;
    bool typing_ = false;  // within a key press that types one character
    QString taken_text_;   // the text of the figure last taken
    QFont base_font_;  // the font before it was made smaller
};

// A yes/no cell: caption "Да" when checked, "Нет" otherwise; a change or
// leaving it reruns the window's check when live checking is on.
class statcheck : public QCheckBox {
    Q_OBJECT
public:
    explicit statcheck(QWidget* parent = nullptr);
    void set_caption(int value);
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

// A caption whose words wrap.
class statlabel : public QLabel {
    Q_OBJECT
public:
    explicit statlabel(QWidget* parent = nullptr);
};

// A drop-down list of two columns: the first shown, the second hidden and
// kept with each row; the first row is chosen at the start.
class statcombo : public QComboBox {
    Q_OBJECT
public:
    explicit statcombo(QWidget* parent = nullptr);
    void set_rows(const QList<QPair<QString, QString>>& rows);
    // The number of the row chosen, from 1 (0 when none).
    int value() const { return currentIndex() + 1; }
    // The hidden second column of the row chosen.
    QString hidden_column() const { return currentData().toString(); }
};

}  // namespace tesk::ui
