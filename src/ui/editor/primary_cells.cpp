/*
 * Implements the yes/no and spinner cells, which report a user's change by row and column and
 * leave it to the window to apply. Figures set by the window go in with signals blocked, so they
 * do not come back as user changes. The spinner also lets some figures outside its bounds be typed
 * and settles them when the focus leaves.
 */
#include "editor/primary_cells.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "editor/colours.h"
#include "editor/notice.h"

namespace tesk::ui {

namespace {

// The role differs by control: the tick box draws its caption in WindowText, the spinner its
// figure in Text.
void paint_text(QWidget* w, int bgr, QPalette::ColorRole role) {
    QPalette p = w->palette();
    p.setColor(role, colour_of(bgr));
    w->setPalette(p);
}

}  // namespace

statanswer::statanswer(int row, int col, QWidget* parent) : statcheck(parent), row_(row), col_(col) {
    setObjectName(stattext::name_of(row, col));
    // The window applies the answer: its dependent cells first, then the check.
    disconnect(this, &QCheckBox::toggled, this, nullptr);
    // Connected after the disconnect above, which would otherwise remove this connection too.
    connect(this, &QCheckBox::toggled, this, [this](bool on) { emit answered(row_, col_, on ? 1 : 0); });
    setForeColor(0);
}

void statanswer::show_figure(Figure f) {
    QSignalBlocker quiet(this);
    setChecked(!f.is_zero());
    // Set by hand, because with signals blocked no toggled slot can do it.
    set_caption(f.is_zero() ? 0 : 1);
}

void statanswer::setForeColor(int bgr) {
    fore_color_ = bgr;
    paint_text(this, bgr, QPalette::WindowText);
}

statspinner::statspinner(int row, int col, int low, int high, QString refusal, QWidget* parent, int outside)
    : QSpinBox(parent), row_(row), col_(col), refusal_(std::move(refusal)), outside_(outside) {
    setObjectName(stattext::name_of(row, col));
    // The range is set before the connection below: with a low bound of 1 the starting 0 becomes 1
    // without a spun signal.
    setRange(low, high);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QSpinBox::valueChanged, this, [this](int v) { emit spun(row_, col_, v); });
    setForeColor(0);
}

void statspinner::show_figure(Figure f) {
    QSignalBlocker quiet(this);
    // Rounded to a whole number, then held by setValue to the nearest bound if it lies outside the
    // range.
    setValue(static_cast<int>(f.rounded()));
}

void statspinner::setForeColor(int bgr) {
    fore_color_ = bgr;
    paint_text(this, bgr, QPalette::Text);
}

// A typed figure outside the bounds is not taken: the spinner says so and
// takes its value for figures outside, or shows its own value again.
void statspinner::focusOutEvent(QFocusEvent* e) {
    // The text is read before the base handler runs, as that handler puts an acceptable value back
    // and the typed figure would be lost. With bounds 1 to 12, a typed 45 is seen here and
    // refused.
    bool ok = false;
    int typed = lineEdit()->text().toInt(&ok);
    if (!lineEdit()->text().isEmpty() && (!ok || typed < minimum() || typed > maximum())) {
        if (!refusal_.isEmpty()) show_notice(this, refusal_);
        // The default, the smallest int, lies below any higher minimum, so the spinner's own value
        // then stays and the base handler shows it again.
        if (outside_ >= minimum() && outside_ <= maximum()) {
            setValue(outside_);
            lineEdit()->setText(textFromValue(outside_));
        }
    }
    QSpinBox::focusOutEvent(e);
}

QValidator::State statspinner::validate(QString& text, int& pos) const {
    // Only a refusal by the base is reconsidered. With a maximum of 12, "45" becomes Intermediate
    // and may stand until the focus leaves; "123" is longer than the maximum and "4a" is not all
    // digits, so both stay Invalid.
    QValidator::State state = QSpinBox::validate(text, pos);
    if (state != QValidator::Invalid) return state;
    const int widest = static_cast<int>(QString::number(maximum()).size());
    bool digits = !text.isEmpty() && text.size() <= widest;
    for (QChar ch : text) digits = digits && ch.isDigit();
    return digits ? QValidator::Intermediate : state;
}

}  // namespace tesk::ui
