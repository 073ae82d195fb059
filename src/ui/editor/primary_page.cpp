/*
 * Builds a section page in two steps. The base canvas first lays out the cells, with a maker
 * choosing a widget by the editor's cell kind; the constructor body then hides or limits cells by
 * position and adds captions placed from the canvas's geometry.
 */
#include "editor/primary_page.h"

namespace tesk::ui {

namespace {

constexpr int label_width = 220;

// The returned maker refers to the editor rather than copying it, so it must not be called after
// the editor is gone.
section_canvas::CellMaker maker(const PrimaryEditor& editor, int n) {
    return [&editor, n](int r, int c, QWidget* canvas) -> QWidget* {
        switch (editor.kind(n, r, c)) {
            case CellKind::Number: return nullptr;  // the canvas's own entry cell
            case CellKind::YesNo: return new statanswer(r, c, canvas);
            case CellKind::Spinner: {
                const SpinnerCell* s = editor.spinner(n, r, c);
                return new statspinner(r, c, s->low, s->high, QString::fromStdString(s->refusal), canvas, s->outside);
            }
        }
        return nullptr;
    };
}

}  // namespace

primary_page::primary_page(const PrimaryEditor& editor, int n, const QString& picture, QWidget* parent)
    : section_canvas(editor.rows(n), editor.cols(n), picture, maker(editor, n), parent), n_(n) {
    for (int r = 1; r <= rows(); ++r)
        for (int c = 1; c <= cols(); ++c) {
            if (editor.hidden(n, r, c)) {
                QWidget* w = widget_at(r, c);
                w->setEnabled(false);
                w->hide();
            }
            // A count of 13 digits or more leaves the cell's own limit as it is.
            if (stattext* t = number(r, c); t && editor.digits(n, r, c) < 13) t->set_digits(editor.digits(n, r, c));
        }

    // The captions stand to the right of the cells, each beside its row.
    const CellGeometry& g = geometry_of_cells();
    int number = 0;
    for (const PageLabel& l : editor.def().labels) {
        // Counted before the section test, so numbers run across the whole form: if two labels of
        // section 1 precede one of section 2, page 2 names it "Statlabel3".
        ++number;
        if (l.section != n) continue;
        auto* label = new statlabel(this);
        label->setObjectName(l.name.empty() ? "Statlabel" + QString::number(number) : QString::fromStdString(l.name));
        label->setText({});
        label->setWordWrap(l.wrap);
        label->setGeometry(g.left + cols() * g.width + 8, g.top + (l.row - 1) * g.height, label_width,
                           g.height * (l.wrap ? 2 : 1));
        labels_.push_back(label);
    }
    // The 16 is the 8-pixel gap before the captions plus 8 after them.
    if (!labels_.empty()) setFixedWidth(std::max(width(), g.left + cols() * g.width + label_width + 16));
}

}  // namespace tesk::ui
