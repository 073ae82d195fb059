// A section page of a primary-form editor: the section's canvas with a cell of its kind over each
// figure (entry cell, yes/no cell or spinner) and the captions the form puts beside its rows.
#pragma once

#include <vector>

#include "editor/cells.h"
#include "editor/primary_cells.h"
#include "editor/primary_def.h"
#include "editor/section_canvas.h"

namespace tesk::ui {

class primary_page : public section_canvas {
    Q_OBJECT
public:
    // Section `n` of the editor, its cells by kind, hidden ones hidden and
    // closed; the editor's labels of this section beside their rows, each
    // named "Statlabel" + its number unless the form names it.
    primary_page(const PrimaryEditor& editor, int n, const QString& picture, QWidget* parent = nullptr);

    int section() const { return n_; }
    stattext* number(int r, int c) const { return cell(r, c); }
    statanswer* answer(int r, int c) const { return qobject_cast<statanswer*>(widget_at(r, c)); }
    statspinner* spinner(int r, int c) const { return qobject_cast<statspinner*>(widget_at(r, c)); }
    // The captions on the page, in the order of their numbers.
    const std::vector<statlabel*>& labels() const { return labels_; }

private:
    int n_;
    std::vector<statlabel*> labels_;
};

}  // namespace tesk::ui
