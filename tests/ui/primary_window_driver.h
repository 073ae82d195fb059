// Driving a primary-form editor window as the user does: keying into a cell, leaving it,
// answering a yes/no cell, pressing a button of the command page.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "editor/primary_form_window.h"

namespace tesk::test {

using ui::primary_form_window;
using ui::stattext;
using ui::statanswer;

inline void key(primary_form_window& w, int n, int r, int col, const char* text) {
    w.Pageframe1().setCurrentIndex(n - 1);
    stattext* t = w.number(n, r, col);
    t->setFocus(Qt::TabFocusReason);
    t->selectAll();
    QTest::keyClicks(t, text);
}
// Leaving the cell at hand for the next one.
inline void leave() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
inline void toggle(primary_form_window& w, int n, int r) {
    w.Pageframe1().setCurrentIndex(n - 1);
    statanswer* a = w.answer(n, r, 1);
    a->setFocus(Qt::TabFocusReason);
    QTest::keyClick(a, Qt::Key_Space);
}
inline void click(primary_form_window& w, QPushButton* b) {
    w.Pageframe1().setCurrentIndex(w.Pageframe1().count() - 1);
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace tesk::test
