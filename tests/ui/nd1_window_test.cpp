// The 1-НД window driven offscreen: its pages and commands, keying in and
// "Сохранить", loading once on opening, the region's total, "Отчет", and the
// question before figures not stored are dropped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "editor/primary_form_window.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "ui/cell_in_view.h"
#include "ui/primary_window_fixture.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

using test::answer_box;
using test::BoxSeen;
using test::click;
using test::key;
using test::leave;
using test::ModalAnswer;

class Nd1Window : public test::PrimaryWindowFixture {
protected:
    // No institution is named, so the captions built from this context end with the district and
    // have no brackets.
    Nd1Window()
        : PrimaryWindowFixture("nd1", [] {
              Context k = test::context("001", "001001", "nd1   ", "1", "01");
              k.current_name_of_form = "Форма № 1-НД";
              k.current_name_of_subreg = "Первый район";
              return k;
          }()) {}
    std::unique_ptr<primary_form_window> open(EditMode mode) { return PrimaryWindowFixture::open(mode, {}); }
};

TEST_F(Nd1Window, PagesCommandsAndANewDocumentStored) {
    auto w = open(EditMode::New);
    EXPECT_EQ(w->objectName(), "nd1");
    EXPECT_EQ(w->windowTitle(), "Форма № 1-НД - Первый район");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_EQ(w->Pageframe1().count(), 4);
    const char* tabs[] = {"Раздел 1", "Раздел 2_1", "Раздел 2_2", "4"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->Pageframe1().tabText(i), tabs[i]);
    EXPECT_EQ(w->Cancel()->text(), "Отмена");
    EXPECT_EQ(w->Command1()->text(), "Отчет");
    EXPECT_FALSE(w->Correction()->isEnabled());
    EXPECT_FALSE(w->Command1()->isEnabled());
    w->Pageframe1().setCurrentIndex(2);
    // isVisible() says something about a cell only once its page is current, hence the switch to
    // index 2 first. Column 8 of the same row proves that the page is shown, yet column 7 is
    // hidden.
    EXPECT_FALSE(w->number(3, 12, 7)->isVisible());
    EXPECT_FALSE(w->number(3, 12, 7)->isEnabled());
    EXPECT_TRUE(w->number(3, 12, 8)->isVisible());
    EXPECT_EQ(w->number(1, 1, 1)->text(), "");

    key(*w, 2, 3, 4, "12");
    leave();
    click(*w, w->Safe());
    EXPECT_EQ(w->model().mode(), EditMode::Edit);
    EXPECT_TRUE(w->Correction()->isEnabled());
    EXPECT_TRUE(w->Command1()->isEnabled());
    EXPECT_EQ(w->number(1, 1, 1)->text(), "0");
    // One database row for each row of the three grids: 10 in section 1 and 18 in section 3, which
    // leaves 15 for section 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE code_of_form = 'nd1   '"), 43);
    // Figures are stored in hundredths, and a grid column sits two further on in the table: the 12
    // keyed into column 4 becomes 1200 in col_06.
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE razdel = '02' AND num_of_row = '0003' AND col_06 = 1200"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE code_of_form = 'nd1   '"), 3);

    click(*w, w->Correction());
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed.front().cis, "Ошибок нет");
    click(*w, w->Command1());
    EXPECT_EQ(reported, "Форма № 1-НД - Первый район");
}

TEST_F(Nd1Window, LoadsOnOpeningOnlyAndAsksBeforeDroppingFigures) {
    Context s = c;
    // The store writes one section, the one named by current_raz; it is set on a copy so that c
    // stays unchanged for the window.
    s.current_raz = "01";
    Grid g(10, 9);
    g.at(1, 1) = Figure::from_whole(5);
    ASSERT_TRUE(Store_Allforms_section(db, s, g));
    auto w = open(EditMode::Edit);
    EXPECT_EQ(w->number(1, 1, 1)->text(), "5");
    EXPECT_TRUE(w->Command1()->isEnabled());
    key(*w, 1, 1, 1, "8");
    leave();
    // Another window comes and goes: the figure keyed in stays.
    {
        // The 8 is on screen only and the database still has 5, so a window that loaded again on
        // being activated would show 5 below. The short waits let the activation events arrive.
        QWidget other;
        other.show();
        other.activateWindow();
        QTest::qWait(20);
    }
    w->activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(w->number(1, 1, 1)->text(), "8");
    // "Отмена" asks first; "Нет" drops the figures and closes.
    BoxSeen box;
    // It must stand ready before the click, because the question is modal and holds the click up
    // until it is answered.
    ModalAnswer answer(answer_box(box, QMessageBox::No));
    click(*w, w->Cancel());
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(box.seen);
    EXPECT_FALSE(w->isVisible());
    // The stored 5 reads 500 in hundredths; 800 would mean that the dropped 8 had been stored.
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE razdel = '01' AND num_of_row = '0001' AND col_03 = 500"), 1);
}

TEST_F(Nd1Window, TheRegionsTotalCannotBeStored) {
    // Both districts get 4 in the last cell of section 3, so the total shows 4 + 4 = 8.
    for (const char* district : {"001001", "001002"}) {
        Context s = c;
        s.current_subreg = district;
        s.current_raz = "03";
        Grid g(18, 11);
        g.at(18, 11) = Figure::from_whole(4);
        ASSERT_TRUE(Store_Allforms_section(db, s, g));
    }
    auto w = open(EditMode::Summary);
    EXPECT_EQ(w->number(3, 18, 11)->text(), "8");
    EXPECT_FALSE(w->Safe()->isEnabled());
    EXPECT_TRUE(w->Correction()->isEnabled());
    click(*w, w->Correction());
    // 36 is two districts with 18 rows each, all from the loop above: checking the total added
    // none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE code_of_form = 'nd1   '"), 36);
}

// On each section page of a window narrower than its cells, Tab past a row's
// end, Shift+Tab back across the page and Enter leave the cell being typed
// into whole in view, beside the row and column numbers.
TEST_F(Nd1Window, TheCellBeingTypedStandsWholeInViewOnEveryPage) {
    auto w = open(EditMode::New);
    w->resize(560, 420);
    QApplication::processEvents();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        w->Pageframe1().setCurrentIndex(n - 1);
        QApplication::processEvents();
        auto* area = w->findChild<section_area*>("Page" + QString::number(n));
        if (!area) area = w->Pageframe1().widget(n - 1)->findChild<section_area*>();
        ASSERT_NE(area, nullptr);
        // Without a scroll range the whole width would fit and the key presses below would prove
        // nothing.
        ASSERT_GT(area->horizontalScrollBar()->maximum(), 0);
        const int first = area->column_heading()->number_at(0);
        EXPECT_TRUE(test::focused_cell_whole(area, first)) << "on opening the page";
        const int cols = w->section_size(area->canvas()).cols;
        // Two rows' worth of presses and two more carry the focus past a row's end wherever it
        // starts: with the 9 columns of section 1 that is 20 Tabs, 20 Shift+Tabs back, then 11
        // Enters.
        test::press_and_follow(area, Qt::Key_Tab, 2 * cols + 2, Qt::NoModifier, first);
        test::press_and_follow(area, Qt::Key_Tab, 2 * cols + 2, Qt::ShiftModifier, first);
        test::press_and_follow(area, Qt::Key_Return, cols + 2, Qt::NoModifier, first);
    }
}

}  // namespace
}  // namespace tesk::ui
