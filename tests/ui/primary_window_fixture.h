// What the tests of the primary-form editor windows share: a database in a temporary folder, the
// document's context, and keying in, leaving a cell, clicking a command and Ctrl+S as the user does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "editor/primary_form_window.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"

namespace tesk::test {

using ui::primary_form_window;
using ui::stattext;

// An arrow key pressed in cell (r, c) of page n, and the cell it must land on.
struct Move {
    int n, r, c;
    Qt::Key key;
    const char* to;
};

class PrimaryWindowFixture : public ::testing::Test {
protected:
    // The institution 001001000001 of district 001001, year 2010, place 1, of `form`.
    explicit PrimaryWindowFixture(const std::string& form) : c(context("001", "001001", form, "1", "01")) {
        c.current_teachunit = "001001000001";
    }

    TempFolder dir;
    Database db = open_tesk(dir.path());
    Context c;
    // What the window's "Коррекция" previewed last, how often, and the caption "Отчет" was given.
    std::vector<check::ProtocolRow> previewed;
    int previews = 0;
    std::string reported;

    // The window of the context's document, activated and shown.
    std::unique_ptr<primary_form_window> open_window(const PrimaryEditor& editor, EditMode mode,
                                                     const std::vector<std::string>& args = {}) {
        auto w = std::make_unique<primary_form_window>(db, c, editor, mode, args);
        w->preview = [this](QWidget*, const QString&, const std::vector<check::ProtocolRow>& rows) {
            previewed = rows;
            ++previews;
        };
        w->open_report = [this](QWidget*, const std::string& caption) { reported = caption; };
        EXPECT_TRUE(w->Activate().ok());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }

    long long count(const std::string& sql) {
        auto st = db.prepare(sql);
        st.step();
        return st.integer(0);
    }
    // The stored figure of (r, col) of section n of the context's document.
    Figure stored(const PrimaryEditor& editor, int n, int r, int col) {
        Context k = c;
        k.current_raz = Get_razdel_str(n);
        return grid_of(Load_Performs1(db, k, 0), editor.rows(n), editor.cols(n)).at(r, col);
    }
    static void key(primary_form_window& w, int n, int r, int col, const char* text) {
        w.Pageframe1().setCurrentIndex(n - 1);
        stattext* t = w.number(n, r, col);
        t->setFocus(Qt::TabFocusReason);
        t->selectAll();
        QTest::keyClicks(t, text);
    }
    // Leaving the cell at hand for the next one.
    static void leave() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    static void click(primary_form_window& w, QPushButton* b) {
        w.Pageframe1().setCurrentIndex(w.Pageframe1().count() - 1);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Each move lands on its cell, on the same page.
    static void expect_moves(primary_form_window& w, const std::vector<Move>& moves) {
        for (const Move& m : moves) {
            SCOPED_TRACE(std::to_string(m.n) + ": " + std::to_string(m.r) + "," + std::to_string(m.c));
            w.Pageframe1().setCurrentIndex(m.n - 1);
            QWidget* from = w.cell(m.n, m.r, m.c);
            from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(from, m.key);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), m.to);
            EXPECT_EQ(QApplication::focusWidget()->parentWidget(), w.page(m.n));
        }
    }
    static void ctrl_s() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }
};

}  // namespace tesk::test
