// What the tests of a primary-form editor window share: the window opened offscreen on a
// document of the context, its protocol preview and report recorded, and the user's keys.
#pragma once

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "editor/primary_form_window.h"
#include "support/primary_fixture.h"
#include "ui/ui_support.h"

namespace tesk::test {

class PrimaryWindowFixture : public PrimaryFixture {
protected:
    PrimaryWindowFixture(std::string_view editor_name, Context ctx) : PrimaryFixture(editor_name), c(std::move(ctx)) {}

    Context c;
    std::vector<check::ProtocolRow> previewed;  // the protocol "Коррекция" previewed last
    int previews = 0;
    std::string reported;  // the caption "Отчет" passed last

    std::unique_ptr<ui::primary_form_window> open(EditMode mode, const std::vector<std::string>& args) {
        auto w = std::make_unique<ui::primary_form_window>(db, c, editor, mode, args);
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
    using PrimaryFixture::stored;
    // The stored figure of the window's document.
    Figure stored(int n, int r, int col) const { return stored(c, n, r, col); }

    // Types into the entry cell (r, col) of page n, its text replaced.
    static void key(ui::primary_form_window& w, int n, int r, int col, const char* text) {
        w.Pageframe1().setCurrentIndex(n - 1);
        ui::stattext* t = w.number(n, r, col);
        t->setFocus(Qt::TabFocusReason);
        t->selectAll();
        QTest::keyClicks(t, text);
    }
    // Leaving the cell at hand for the next one.
    static void leave() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    // The space bar on the yes/no cell of row r of the one-column page n.
    static void toggle(ui::primary_form_window& w, int n, int r) {
        w.Pageframe1().setCurrentIndex(n - 1);
        ui::statanswer* a = w.answer(n, r, 1);
        a->setFocus(Qt::TabFocusReason);
        QTest::keyClick(a, Qt::Key_Space);
    }
    static void click(ui::primary_form_window& w, QPushButton* b) {
        w.Pageframe1().setCurrentIndex(w.Pageframe1().count() - 1);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // "Выход" after a figure keyed into (r, col) of page n of a document opened
    // for editing with `args`: the question "Внимание" comes; "Отмена" keeps the
    // window, "Нет" closes it with nothing stored, "Да" stores the document's `rows` rows first.
    void expect_leaving_asks(const std::vector<std::string>& args, int n, int r, int col, long long rows) {
        struct Step {
            const char* what;
            QMessageBox::StandardButton answer;
            bool closes, stores;
        } steps[] = {
            {"cancel", QMessageBox::Cancel, false, false},
            {"no", QMessageBox::No, true, false},
            {"yes", QMessageBox::Yes, true, true},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            db.exec("DELETE FROM performs");
            auto w = open(EditMode::Edit, args);
            key(*w, n, r, col, "4");
            leave();
            BoxSeen box;
            ModalAnswer answer(answer_box(box, s.answer));
            click(*w, w->Cancel());
            ASSERT_TRUE(box.seen);
            EXPECT_EQ(box.title, "Внимание");
            EXPECT_EQ(w->isVisible(), !s.closes);
            EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), s.stores ? rows : 0);
        }
    }

    // Up or Down in the cell (r, c) of page n takes the focus to the cell named `to` of that page.
    struct Move {
        int n, r, c;
        Qt::Key key;
        const char* to;
    };
    static void expect_moves(ui::primary_form_window& w, const std::vector<Move>& moves) {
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
