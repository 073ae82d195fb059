// A section page of a primary-form editor: the picture of the printed section with a cell of its kind
// over each figure (or the drawn grid when the picture is missing) and the captions beside rows.
#pragma once

#include <QWidget>

#include <vector>

#include "editor/cells.h"
#include "editor/primary_cells.h"
#include "editor/primary_def.h"
#include "editor/section_canvas.h"

namespace tesk::ui {

class primary_page : public QWidget {
    Q_OBJECT
public:
    // Section `n` of the editor, its cells by kind, hidden ones hidden and
    // closed; the editor's labels of this section beside their rows, each
    // named "Statlabel" + its number.
    primary_page(const PrimaryEditor& editor, int n, const QString& picture, QWidget* parent = nullptr);

    int section() const { return n_; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool has_picture() const { return !picture_.isNull(); }

    // The cell of (r, c): a stattext, a statanswer or a statspinner.
    QWidget* cell(int r, int c) const;
    stattext* number(int r, int c) const { return qobject_cast<stattext*>(cell(r, c)); }
    statanswer* answer(int r, int c) const { return qobject_cast<statanswer*>(cell(r, c)); }
    statspinner* spinner(int r, int c) const { return qobject_cast<statspinner*>(cell(r, c)); }
    // The captions on the page, in the order of their numbers.
    const std::vector<statlabel*>& labels() const { return labels_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int n_, rows_, cols_;
    CellGeometry geometry_;
    QPixmap picture_;
    std::vector<QWidget*> cells_;
    std::vector<statlabel*> labels_;
};

}  // namespace tesk::ui
