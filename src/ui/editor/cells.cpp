#include "editor/cells.h"

#include <algorithm>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>

#include "editor/colours.h"
#include "editor/notice.h"

namespace tesk::ui {

CellHost* host_of(const QWidget* w) { return w ? dynamic_cast<CellHost*>(w->window()) : nullptr; }

int widest_figure_width(const QFontMetrics& fm) {
    QChar digit = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QString(8, QLatin1Char(d))) > fm.horizontalAdvance(QString(8, digit))) digit = QLatin1Char(d);
    auto with = [&](char mark) { return fm.horizontalAdvance(QString(13, digit) + QLatin1Char(mark) + QString(2, digit)); };
    return std::max(with('.'), with(','));
}

namespace {

// Focus lost to another window or to a pop-up is not leaving the cell.
bool leaves_cell(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

std::optional<Figure> figure_of(const QString& text) { return Figure::parse(text.toStdString()); }

QString text_of(Figure f) {
    if (f.hundredths() % 100 == 0) return QString::number(f.hundredths() / 100);
    return QString::fromStdString(f.text2());
}

}  // namespace

// The texts a cell takes: a sign, `digits` digits and two decimals. A change
// it refuses that was not one key typed (a paste, a drop) is told to the cell.
class FigureValidator : public QRegularExpressionValidator {
public:
    FigureValidator(int digits, stattext* cell)
        : QRegularExpressionValidator(QRegularExpression(QString("-?\\d{0,%1}([.,]\\d{0,2})?").arg(digits)), cell),
          cell_(cell) {}
    State validate(QString& input, int& pos) const override {
        State s = QRegularExpressionValidator::validate(input, pos);
        if (s == Invalid && !cell_->typing_) cell_->refused_change();
        return s;
    }

private:
    stattext* cell_;
};

stattext::stattext(int row, int col, QWidget* parent) : QLineEdit(parent), row_(row), col_(col) {
    setObjectName(name_of(row, col));
    // Thirteen digits and a sign; the two decimals of a stored figure stay editable.
    setValidator(new FigureValidator(13, this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setForeColor(0);
    base_font_ = font();
    connect(this, &QLineEdit::textEdited, this, &stattext::take_text);
}

void stattext::set_digits(int digits) {
    const QValidator* before = validator();
    setValidator(new FigureValidator(digits, this));
    delete before;
}

QString stattext::name_of(int row, int col) { return "text" + QString::number(row) + "_" + QString::number(col); }

bool stattext::parse_name(const QString& name, int* row, int* col) {
    if (!name.startsWith("text")) return false;
    qsizetype bar = name.indexOf('_', 4);
    if (bar < 0) return false;
    bool ok_r = false, ok_c = false;
    int r = name.mid(4, bar - 4).toInt(&ok_r);
    int c = name.mid(bar + 1).toInt(&ok_c);
    if (!ok_r || !ok_c) return false;
    *row = r;
    *col = c;
    return true;
}

void stattext::setValue(Figure f) {
    value_ = f;
    taken_text_ = text_of(f);
    setText(taken_text_);
}

void stattext::clearValue() {
    value_ = Figure();
    taken_text_.clear();
    clear();
}

void stattext::setForeColor(int bgr) {
    fore_color_ = bgr;
    QPalette p = palette();
    p.setColor(QPalette::Text, colour_of(bgr));
    setPalette(p);
}

bool stattext::takes(const QString& text) const {
    auto f = figure_of(text);
    return f && *f >= Figure();
}

void stattext::take_text(const QString& text) {
    if (!takes(text)) return;
    value_ = *figure_of(text);
    taken_text_ = text;
    emit valueChanged(row_, col_, value_);
}

bool stattext::Valid() {
    if (takes(text())) return true;
    show_notice(this, "Недопустимое значение!");
    return false;
}

// Told from within the line edit's validation: the notice comes once it is over.
void stattext::refused_change() {
    QTimer::singleShot(0, this, [this] { show_notice(this, "Недопустимое значение!"); });
}

void stattext::close_to_entry() {
    setEnabled(false);
    hide();
}

void stattext::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // After the click that brought the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
}

void stattext::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (refocusing_ || !leaves_cell(e->reason()) || !window()->isVisible()) return;
    if (!Valid()) {
        keep_focus();
        return;
    }
    if (CellHost* h = host_of(this); h && h->visible_correction()) h->correction();
}

// The focus comes back to the refused cell, to its page first.
void stattext::keep_focus() {
    refocusing_ = true;
    QTimer::singleShot(0, this, [this] {
        for (QWidget* w = this; w; w = w->parentWidget()) {
            auto* pages = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            if (pages && pages->indexOf(w) >= 0) {
                pages->setCurrentWidget(w);
                break;
            }
        }
        setFocus(Qt::OtherFocusReason);
        selectAll();
        refocusing_ = false;
    });
}

void stattext::keyPressEvent(QKeyEvent* e) {
    bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
        if (Valid()) move_vertically(e->key() == Qt::Key_Up);
        e->accept();
        return;
    }
    // Enter goes on as Tab does; leaving the cell checks its text.
    if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        focusNextPrevChild(true);
        return;
    }
    // Escape on a text the cell does not take cancels the edit; on one it
    // takes, it goes on to the window.
    if (plain && e->key() == Qt::Key_Escape && !takes(text())) {
        e->accept();
        setText(taken_text_);
        selectAll();
        return;
    }
    // One character typed beyond what the cell takes is dropped without a word.
    const bool one_character = e->text().size() == 1 && e->text().at(0).isPrint() && !e->matches(QKeySequence::Paste);
    typing_ = one_character;
    QLineEdit::keyPressEvent(e);
    typing_ = false;
}

void stattext::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    fit_widest_figure();
}

void stattext::changeEvent(QEvent* e) {
    QLineEdit::changeEvent(e);
    if (e->type() != QEvent::FontChange || fitting_) return;
    base_font_ = font();
    fit_widest_figure();
}

// The font as given when the widest figure fits the cell, else made smaller
// until it does.
void stattext::fit_widest_figure() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // The line edit keeps two pixels on each side, and one for the cursor.
    const int room = contents.width() - 5;
    QFont f = base_font_;
    const bool points = f.pointSizeF() > 0;
    qreal size = points ? f.pointSizeF() : f.pixelSize();
    const qreal smallest = points ? 5.0 : 7.0;
    while (room > 0 && size > smallest && widest_figure_width(QFontMetrics(f)) > room) {
        size -= points ? 0.5 : 1.0;
        if (points)
            f.setPointSizeF(size);
        else
            f.setPixelSize(static_cast<int>(size));
    }
    if (f == font()) return;
    fitting_ = true;
    setFont(f);
    fitting_ = false;
}

stattext* stattext::sibling(int row, int col) const {
    QWidget* page = parentWidget();
    return page ? page->findChild<stattext*>(name_of(row, col), Qt::FindDirectChildrenOnly) : nullptr;
}

// Up and Down go to the open cell nearest above or below in the same column;
// in a section of one row or one column, in the first row (Up), in the last
// row (Down), or with no open cell that way, to the previous or next cell of
// the entry order.
void stattext::move_vertically(bool up) {
    CellHost* h = host_of(this);
    SectionSize s = h ? h->section_size(parentWidget()) : SectionSize{};
    if (s.rows > 1 && s.cols > 1) {
        int step = up ? -1 : 1;
        for (int r = row_ + step; r >= 1 && r <= s.rows; r += step) {
            if (stattext* t = sibling(r, col_); t && t->open_to_entry()) {
                t->setFocus(up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                return;
            }
        }
    }
    focusNextPrevChild(!up);
}

statcheck::statcheck(QWidget* parent) : QCheckBox("Нет", parent) {
    connect(this, &QCheckBox::toggled, this, [this](bool on) {
        set_caption(on ? 1 : 0);
        if (CellHost* h = host_of(this); h && h->visible_correction()) h->correction();
    });
}

void statcheck::set_caption(int value) { setText(value != 0 ? "Да" : "Нет"); }

void statcheck::focusOutEvent(QFocusEvent* e) {
    QCheckBox::focusOutEvent(e);
    if (!leaves_cell(e->reason())) return;
    if (CellHost* h = host_of(this); h && h->visible_correction()) h->correction();
}

statlabel::statlabel(QWidget* parent) : QLabel("Label1", parent) { setWordWrap(true); }

statcombo::statcombo(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMinimumWidth(220);
}

void statcombo::set_rows(const QList<QPair<QString, QString>>& rows) {
    clear();
    for (const auto& [shown, hidden] : rows) addItem(shown, hidden);
    setCurrentIndex(rows.isEmpty() ? -1 : 0);
}

}  // namespace tesk::ui
