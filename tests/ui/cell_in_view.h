// Whether the cell being typed into stands whole in view: inside its page's
// view, clear of the strips of row and column numbers, under its own numbers.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <string>

#include "editor/cells.h"
#include "editor/section_area.h"

namespace tesk::test {

// The cell of the area's canvas that holds the focus (the focus may lie in a
// part of it, as in a spinner's text), or nullptr.
inline QWidget* focused_cell(ui::section_area* area) {
    QWidget* w = QApplication::focusWidget();
    while (w && w->parentWidget() != area->canvas()) w = w->parentWidget();
    return w;
}

// Fails unless the focused cell of the area lies whole in its view, beside the
// row and column strips, and the strips' numbers beside it are its row's and
// its графа's (`first_column`: the графа of data column 1).
inline ::testing::AssertionResult focused_cell_whole(ui::section_area* area, int first_column = 1) {
    QWidget* cell = focused_cell(area);
    if (!cell) return ::testing::AssertionFailure() << "no cell of the page has the focus";
    const QString name = cell->objectName();
    const QRect shown(cell->mapTo(area->viewport(), QPoint(0, 0)), cell->size());
    const QRect view = area->viewport()->rect();
    if (!view.contains(shown))
        return ::testing::AssertionFailure() << name.toStdString() << " at " << shown.x() << "," << shown.y() << " "
                                             << shown.width() << "x" << shown.height() << " outside the view "
                                             << view.width() << "x" << view.height();
    const QRect in_area(cell->mapTo(area, QPoint(0, 0)), cell->size());
    for (ui::section_heading* strip : {area->column_heading(), area->row_heading()})
        if (strip && in_area.intersects(strip->geometry()))
            return ::testing::AssertionFailure() << name.toStdString() << " under a strip of numbers";
    if (auto* t = qobject_cast<ui::stattext*>(cell); t && area->column_heading()) {
        const int col = area->column_heading()->number_at(shown.center().x());
        const int row = area->row_heading()->number_at(shown.center().y());
        if (col != t->col() + first_column - 1 || row != t->row())
            return ::testing::AssertionFailure() << name.toStdString() << " beside the numbers " << row << ", "
                                                 << col;
    }
    return ::testing::AssertionSuccess();
}

// Presses `key` (with `mods`) on the focused widget `times` times, as the user
// does, and after each press expects the cell then focused whole in view.
inline void press_and_follow(ui::section_area* area, Qt::Key key, int times,
                             Qt::KeyboardModifiers mods = Qt::NoModifier, int first_column = 1) {
    for (int i = 0; i < times; ++i) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        QTest::keyClick(at, key, mods);
        QApplication::processEvents();
        EXPECT_TRUE(focused_cell_whole(area, first_column)) << "after press " << i + 1 << " from " << at->objectName().toStdString();
    }
}

}  // namespace tesk::test
