// The section page: headings that stay in view while the cells scroll, and
// cells that show every figure they take whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "check/section.h"
#include "editor/section_area.h"
#include "editor/svod_stat_form.h"
#include "editor/section_editor.h"
#include "proc/codes.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "ui/cell_in_view.h"

namespace tesk::ui {
namespace {

// Whether the line edit shows its whole text: from its first character to its
// last the cursor moves by the text's whole width, nothing scrolled away.
bool shows_whole(stattext* t) {
    auto x_at = [t](int pos) {
        t->setCursorPosition(pos);
        t->repaint();  // the line edit scrolls its text as it paints
        return t->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int start = x_at(0), end = x_at(static_cast<int>(t->text().size()));
    const int width = t->fontMetrics().horizontalAdvance(t->text());
    return std::abs(end - start - width) <= 1 && t->rect().contains(QPoint(start, 1)) &&
           t->rect().contains(QPoint(end, 1));
}

// Dark pixels of a widget's picture: its numbers are drawn.
int ink(QWidget* w) {
    QImage img = w->grab().toImage();
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 80;
    return dark;
}

class SectionArea : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context c = test::context("001", "001001", "76rik ", "1", "04");

    std::unique_ptr<svod_stat_form> open(const SectionEditorDef& def) {
        auto w = std::make_unique<svod_stat_form>(db, c, def, EditMode::New, ChooserState{});
        EXPECT_TRUE(w->Activate().ok());
        w->resize(720, 480);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        return w;
    }
    static section_area* area_of(svod_stat_form& w) { return w.findChild<section_area*>(); }
};

TEST_F(SectionArea, HeadingsStayInViewWhileTheCellsScrollBothWays) {
    // The column numbers are the графы as the form prints them: data column
    // 1 is графа 3 (Д-11's section 1: графа 4).
    struct Size {
        int rows, cols;
        const char* form;
        const char* raz;
        int first;
    } sizes[] = {{46, 28, "76rik ", "04", 3}, {64, 12, "d11   ", "01", 4}, {35, 31, "76rik ", "04", 3}};
    for (Size s : sizes) {
        SCOPED_TRACE(std::to_string(s.rows) + "x" + std::to_string(s.cols) + " " + s.form);
        c.current_form = s.form;
        c.current_raz = s.raz;
        auto def = plain_section_editor("t", s.form, s.raz, s.rows, s.cols);
        auto w = open(*def);
        section_area* area = area_of(*w);
        ASSERT_NE(area, nullptr);
        section_heading* columns = area->column_heading();
        section_heading* rows = area->row_heading();
        ASSERT_NE(columns, nullptr);
        ASSERT_NE(rows, nullptr);
        QScrollBar* across = area->horizontalScrollBar();
        QScrollBar* down = area->verticalScrollBar();
        ASSERT_GT(across->maximum(), 0);
        ASSERT_GT(down->maximum(), 0);
        const QRect columns_at = columns->geometry(), rows_at = rows->geometry();

        for (QPoint to : {QPoint(across->maximum(), down->maximum()), QPoint(across->maximum() / 2, 0),
                          QPoint(0, down->maximum() / 2)}) {
            across->setValue(to.x());
            down->setValue(to.y());
            QApplication::processEvents();
            // The headings stand where they stood, above and beside the cells.
            EXPECT_EQ(columns->geometry(), columns_at);
            EXPECT_EQ(rows->geometry(), rows_at);
            EXPECT_TRUE(columns->isVisible());
            EXPECT_TRUE(rows->isVisible());
            EXPECT_LE(columns->geometry().bottom(), area->viewport()->geometry().top());
            EXPECT_LE(rows->geometry().right(), area->viewport()->geometry().left());
            EXPECT_GT(ink(columns), 0);
            EXPECT_GT(ink(rows), 0);
            // Over and beside each cell in view stand its column's and its row's numbers.
            for (QPoint probe : {QPoint(10, 10), QPoint(area->viewport()->width() - 10, area->viewport()->height() - 10)}) {
                QWidget* hit = area->viewport()->childAt(probe);
                QWidget* under = hit ? hit : nullptr;
                while (under && !qobject_cast<stattext*>(under)) under = under->parentWidget();
                auto* t = qobject_cast<stattext*>(under);
                ASSERT_NE(t, nullptr) << probe.x() << "," << probe.y();
                EXPECT_EQ(columns->number_at(probe.x()), t->col() + s.first - 1);
                EXPECT_EQ(rows->number_at(probe.y()), t->row());
            }
        }
        // The last cell, reached by the keyboard, comes into view.
        across->setValue(0);
        down->setValue(0);
        stattext* last = w->cell(s.rows, s.cols);
        last->setFocus();
        QApplication::processEvents();
        QRect shown(last->mapTo(area->viewport(), QPoint(0, 0)), last->size());
        EXPECT_TRUE(area->viewport()->rect().contains(shown));
    }
}

// The cell the user types into stands whole in view, beside the strips of
// numbers, whichever way the focus comes to it: on opening, Tab past a row's
// end, Shift+Tab back across the section, Enter, the arrows, a click on a
// cell half in view.
TEST_F(SectionArea, TheFocusedCellStandsWholeInViewWhicheverWayTheFocusMoves) {
    struct Section {
        const char* form;
        const char* raz;
    } sections[] = {{"83rik ", "01"}, {"d9    ", "01"}, {"76rik ", "04"}};
    for (Section s : sections) {
        SCOPED_TRACE(std::string(s.form) + s.raz);
        c.current_form = s.form;
        c.current_raz = s.raz;
        const SectionEditorDef* def = editor_for(db, s.form, s.raz);
        ASSERT_NE(def, nullptr);
        std::unique_ptr<SectionEditorDef> plain;
        if (def->cols() < 12) def = (plain = plain_section_editor("t", s.form, s.raz, 30, 24)).get();
        auto w = open(*def);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        section_area* area = area_of(*w);
        ASSERT_NE(area, nullptr);
        ASSERT_GT(area->horizontalScrollBar()->maximum(), 0);
        const int first = Get_razdel_dig(printed_col_number(s.form, s.raz, 1));
        EXPECT_TRUE(test::focused_cell_whole(area, first)) << "on opening";
        const int cols = def->cols();
        test::press_and_follow(area, Qt::Key_Tab, 2 * cols + 2, Qt::NoModifier, first);
        test::press_and_follow(area, Qt::Key_Tab, 2 * cols + 2, Qt::ShiftModifier, first);
        test::press_and_follow(area, Qt::Key_Return, cols + 2, Qt::NoModifier, first);
        test::press_and_follow(area, Qt::Key_Down, 12, Qt::NoModifier, first);
        test::press_and_follow(area, Qt::Key_Up, 6, Qt::NoModifier, first);
        // A click on a cell whose left part lies beyond the right edge of the view.
        QScrollBar* across = area->horizontalScrollBar();
        across->setValue(0);
        QApplication::processEvents();
        QWidget* half = nullptr;
        for (int y = 5; !half && y < area->viewport()->height(); y += 10) {
            half = area->viewport()->childAt(area->viewport()->width() - 3, y);
            while (half && half->parentWidget() != area->canvas()) half = half->parentWidget();
            if (half && !half->isEnabled()) half = nullptr;
        }
        ASSERT_NE(half, nullptr);
        ASSERT_GT(half->mapTo(area->viewport(), QPoint(half->width(), 0)).x(), area->viewport()->width());
        QTest::mouseClick(half, Qt::LeftButton, Qt::NoModifier, QPoint(half->width() - 2, 4));
        QApplication::processEvents();
        EXPECT_EQ(test::focused_cell(area), half);
        EXPECT_TRUE(test::focused_cell_whole(area, first)) << "after a click";
    }
}

// An area that goes while one of its cells has the focus: the focus leaves
// the cell as the cell goes, after the area's own destructor has run, and
// nothing may call into the area then (the undefined-behaviour sanitizer tells).
TEST_F(SectionArea, AnAreaGoingWithAFocusedCellIsNotCalledAfterItsEnd) {
    QWidget page;
    auto* area = new section_area(new section_canvas(4, 3, QString()), &page);
    page.resize(500, 300);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    area->canvas()->cell(2, 2)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), area->canvas()->cell(2, 2));
    delete area;
    EXPECT_TRUE(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == &page);
}

TEST_F(SectionArea, EveryFigureACellTakesIsShownWhole) {
    auto def = plain_section_editor("t", "76rik ", "04", 4, 3);
    auto w = open(*def);
    const QFont window_font = w->font();
    for (const char* figure : {"1234567890123", "9999999999999.99", "8888888888888,88"}) {
        stattext* t = w->cell(1, 1);
        t->setFocus();
        t->clear();
        QTest::keyClicks(t, figure);
        EXPECT_EQ(t->text(), figure);
        EXPECT_TRUE(shows_whole(t)) << figure;
    }
    // The drawn grid is made wide enough: its cells keep the window's font.
    EXPECT_EQ(w->cell(1, 1)->font().pointSizeF(), window_font.pointSizeF());

    // A cell placed narrower (over a picture of the printed section) makes its font smaller.
    QWidget page;
    auto* narrow = new stattext(1, 1, &page);
    narrow->setFrame(false);
    narrow->setGeometry(CellGeometry{}.place(1, 1).adjusted(1, 1, 0, 0));
    narrow->setText("9999999999999.99");
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_LT(narrow->font().pointSizeF(), window_font.pointSizeF());
    EXPECT_TRUE(shows_whole(narrow));
    // Made wide again, it takes its font back.
    narrow->resize(400, 22);
    EXPECT_EQ(narrow->font().pointSizeF(), page.font().pointSizeF());
}

}  // namespace
}  // namespace tesk::ui
