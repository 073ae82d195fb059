// What every window on the primary-form frame does alike, driven offscreen: only its own command
// closes it, and the keys typed as soon as it opens, or as soon as a page is chosen, go into the
// first cell of the page that takes entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <memory>
#include <string>

#include "editor/primary_form_window.h"
#include "forms/primary_editors_list.h"
#include "ui/primary_window_fixture.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

class PrimaryFrame : public test::PrimaryWindowFixture {
protected:
    PrimaryFrame() : PrimaryWindowFixture("osh1", test::institution_context(*find_primary_editor("osh1"))) {}

    // The user's keys, to whichever control has the focus.
    static void type(const char* keys) {
        QApplication::processEvents();  // a cell given the focus selects its text on its next turn
        QTest::keyClicks(static_cast<QWidget*>(nullptr), keys);
    }
    static void tab() { QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab); }
    static void choose_page(primary_form_window& w, int n) {
        QTabBar* tabs = w.Pageframe1().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(n - 1).center());
        ASSERT_EQ(w.Pageframe1().currentIndex(), n - 1);
    }
};

// The windows of the primary forms and of 1-НД are closed through "Выход" (or
// "Отмена") alone: no close box, no maximise or minimise button. The sample
// window of a summary section keeps its close box.
TEST_F(PrimaryFrame, OnlyItsCommandClosesTheWindow) {
    struct Window {
        const char* name;
        bool close_box;
    } windows[] = {
        {"osh1", false},  {"osh2", false},   {"osh5", false},  {"osh9", false}, {"do1pr", false},
        {"od1pr", false}, {"83rikp", false}, {"info1", false}, {"nd1", false},  {"sv_st_form", true},
    };
    for (const Window& x : windows) {
        SCOPED_TRACE(x.name);
        const PrimaryEditor& e = *find_primary_editor(x.name);
        primary_form_window w(db, test::institution_context(e), e, EditMode::New);
        EXPECT_EQ(bool(w.windowFlags() & Qt::WindowCloseButtonHint), x.close_box);
        EXPECT_EQ(bool(w.windowFlags() & Qt::WindowSystemMenuHint), x.close_box);
        EXPECT_FALSE(w.windowFlags() & Qt::WindowMinMaxButtonsHint);
        EXPECT_TRUE(w.isModal());
    }
}

// Figures typed as soon as the window has opened go into the first cell of
// its first page that takes entry (an answer is changed by Space).
TEST_F(PrimaryFrame, KeysTypedAtOnceGoIntoTheFirstOpenCell) {
    struct Window {
        const char* name;
        int r, c;  // the first open cell of page 1
        const char* keys;
        const char* shows;
    } windows[] = {
        {"osh1", 1, 1, "45", "45"},   {"osh2", 1, 1, " ", "Да"},     {"osh5", 1, 1, "45", "45"},
        {"osh9", 1, 1, "45", "45"},   {"do1pr", 3, 1, " ", "Да"},    {"od1pr", 1, 1, " ", "Да"},
        {"83rikp", 1, 1, "45", "45"}, {"info1", 1, 1, "45", "45"}, {"nd1", 1, 1, "45", "45"},
    };
    for (const Window& x : windows) {
        SCOPED_TRACE(x.name);
        auto w = open(x.name, EditMode::New);
        ASSERT_EQ(w->Pageframe1().currentIndex(), 0);
        QWidget* first = w->cell(1, x.r, x.c);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), first) << QApplication::focusWidget()->objectName().toStdString();
        type(x.keys);
        if (stattext* t = w->number(1, x.r, x.c)) EXPECT_EQ(t->text(), QString(x.shows));
        else EXPECT_EQ(w->answer(1, x.r, x.c)->text(), QString(x.shows));
    }
}

// Tab goes on to the next open cell; choosing a page puts the focus on its
// first open cell, also on a page left before from another cell.
TEST_F(PrimaryFrame, ChoosingAPageFocusesItsFirstOpenCell) {
    // ОШ-1: row 1 of section 1 shows columns 1 and 5–8.
    auto osh1 = open("osh1", EditMode::New);
    type("45");
    tab();
    type("7");
    EXPECT_EQ(osh1->number(1, 1, 1)->text(), "45");
    EXPECT_EQ(osh1->number(1, 1, 5)->text(), "7");
    osh1.reset();

    // 1-НД: row 1 of page 3 lacks columns 1–3.
    auto w = open("nd1", EditMode::New);
    choose_page(*w, 3);
    EXPECT_EQ(QApplication::focusWidget(), w->cell(3, 1, 4));
    type("8");
    tab();
    EXPECT_EQ(QApplication::focusWidget(), w->cell(3, 1, 5));
    choose_page(*w, 1);
    type("9");
    EXPECT_EQ(w->number(1, 1, 1)->text(), "9");
    choose_page(*w, 3);
    EXPECT_EQ(QApplication::focusWidget(), w->cell(3, 1, 4));
    type("6");
    EXPECT_EQ(w->number(3, 1, 4)->text(), "6");
    EXPECT_EQ(w->number(3, 1, 5)->text(), "");
    // The command page has no cells: the focus stays where the page frame puts it.
    choose_page(*w, 4);
    EXPECT_FALSE(qobject_cast<stattext*>(QApplication::focusWidget()));
}

}  // namespace
}  // namespace tesk::ui
