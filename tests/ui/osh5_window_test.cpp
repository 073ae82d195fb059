// The ОШ-5 editor window driven offscreen: its fourteen pages and their cells, the language labels,
// the narrow cells of section 08, keying in, Ctrl+S, "Сохранить", the live check, the protocol, the
// yes/no cells of section 07, "Выход" with figures not stored, and the region's total.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

#include "editor/notice.h"
#include "editor/primary_form_window.h"
#include "ui/primary_window_fixture.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

using test::answer_box;
using test::BoxSeen;
using test::click;
using test::key;
using test::leave;
using test::ModalAnswer;

// Checks the osh5 editor by opening it in New, Edit and Summary modes, counting its cells against
// the grid sizes in editor, then keying, toggling and storing. A figure passes from its cell to
// the model when the cell is left, on to the live check once the document has been stored, and to
// the database through Ctrl+S, "Сохранить" or "Коррекция". The fixture's db and c outlive a single
// window, so rows stored early in a test are still there for the next window it opens.
const std::vector<std::string> two = {"Русский", "Татарский"};

class Osh5Window : public test::PrimaryWindowFixture {
protected:
    Osh5Window()
        : PrimaryWindowFixture("osh5", [] {
              Context k = tesk::test::context("001", "001001", "osh5  ", "1", "01");
              k.current_teachunit = "001001000005";
              k.current_name_of_form = "Форма № Ош-5";
              k.current_name_of_subreg = "Первый район";
              k.current_name_of_teachunit = "Вечерняя школа";
              return k;
          }()) {}
    // Hides the base method to make the two languages the default; the qualified call avoids
    // endless recursion.
    std::unique_ptr<primary_form_window> open(EditMode mode, const std::vector<std::string>& names = two) {
        return PrimaryWindowFixture::open(mode, names);
    }
    // Fixes the section at 7 so that callers give the row alone. The test:: prefix is needed
    // because this member hides the helper of the same name.
    static void toggle(primary_form_window& w, int r) { test::toggle(w, 7, r); }
};

TEST_F(Osh5Window, PagesCellsLabelsAndCaption) {
    auto w = open(EditMode::New);
    EXPECT_EQ(w->objectName(), "osh5");
    QTabWidget& pages = w->Pageframe1();
    ASSERT_EQ(pages.count(), 14);
    EXPECT_EQ(pages.tabText(0), "Стр. 01");
    EXPECT_EQ(pages.tabText(1), "Стр.  02");
    EXPECT_EQ(pages.tabText(10), "Стр.  11");
    EXPECT_EQ(pages.tabText(11), "Спр.3");
    EXPECT_EQ(pages.tabText(12), "Спр.4");
    EXPECT_EQ(pages.tabText(13), "Сохранить");
    // Tabs 11 and 12 are the two that cannot be selected; their cells are still built and are
    // counted below.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(pages.isTabEnabled(i), i != 11 && i != 12) << i;
    int cells = 0, answers = 0, hidden = 0;
    for (int n = 1; n <= 13; ++n)
        for (int r = 1; r <= editor.rows(n); ++r)
            for (int col = 1; col <= editor.cols(n); ++col) {
                QWidget* cell = w->cell(n, r, col);
                ASSERT_NE(cell, nullptr) << n << " " << r << "," << col;
                EXPECT_EQ(cell->objectName(), QString("text%1_%2").arg(r).arg(col));
                ++cells;
                if (w->answer(n, r, col)) ++answers;
                // Measured against the page, because cells on a page that is not current would
                // otherwise count as hidden. A hidden cell must be disabled as well, so that it
                // takes no input.
                if (!cell->isVisibleTo(w->page(n))) {
                    ++hidden;
                    EXPECT_FALSE(cell->isEnabled());
                }
            }
    EXPECT_EQ(cells, 1731);
    EXPECT_EQ(answers, 33);
    EXPECT_EQ(hidden, 431);
    EXPECT_FALSE(w->number(3, 6, 5)->isVisibleTo(w->page(3)));
    EXPECT_TRUE(w->number(3, 6, 4)->isVisibleTo(w->page(3)));
    EXPECT_FALSE(w->number(11, 3, 4)->isVisibleTo(w->page(11)));
    EXPECT_TRUE(w->number(9, 46, 1)->isVisibleTo(w->page(9)));
    EXPECT_EQ(w->label(1)->text(), "Русский");
    EXPECT_EQ(w->label(2)->text(), "Татарский");
    // The caption stays on every page.
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-5 - Первый район (Вечерняя школа)");
    pages.setCurrentIndex(6);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-5 - Первый район (Вечерняя школа)");
    // A new document: empty cells, the area of section 08 at 0, the dependent cells of section 07 set.
    EXPECT_EQ(w->number(9, 1, 1)->text(), "");
    EXPECT_EQ(w->number(8, 2, 1)->text(), "");
    EXPECT_EQ(w->number(8, 2, 2)->text(), "0");
    for (int r : {16, 17, 23, 25}) {
        EXPECT_EQ(w->number(7, r, 1)->text(), "0") << r;
        EXPECT_FALSE(w->number(7, r, 1)->isEnabled()) << r;
    }
    // Row 44 opens when row 43 is "Да", row 27 closes when row 26 is "Да". Both governing rows
    // start at "Нет", so one cell is closed and the other open.
    EXPECT_FALSE(w->answer(7, 44, 1)->isEnabled());
    EXPECT_TRUE(w->answer(7, 27, 1)->isEnabled());
    EXPECT_EQ(w->answer(7, 27, 1)->text(), "Нет");
    EXPECT_TRUE(w->Safe()->isEnabled());
    EXPECT_FALSE(w->Correction()->isEnabled());
    EXPECT_FALSE(w->Command1()->isEnabled());
    // One language twice shows it once.
    auto once = open(EditMode::New, {"Русский", "Русский"});
    EXPECT_EQ(once->label(2)->text(), "");
}

TEST_F(Osh5Window, UpAndDownNeverLandOnAHiddenCell) {
    auto w = open(EditMode::New);
    // An entry is page, row, column, key and the name of the cell reached. A hidden cell is passed
    // over within its column: from row 7, column 5 of page 3, Up skips row 6 and stops at row 5.
    expect_moves(*w, {
        {9, 40, 1, Qt::Key_Up, "text39_1"},
        {9, 39, 1, Qt::Key_Up, "text38_1"},
        {9, 38, 1, Qt::Key_Down, "text39_1"},
        {9, 38, 5, Qt::Key_Down, "text38_6"},  // nothing open below: on to the next cell
        {11, 1, 2, Qt::Key_Down, "text3_2"},   // over the hidden r2c2
        {11, 1, 4, Qt::Key_Down, "text2_4"},
        {3, 7, 5, Qt::Key_Up, "text5_5"},      // over the hidden r6c5
        {7, 5, 1, Qt::Key_Down, "text6_1"},    // one column: the next cell
    });
}

TEST_F(Osh5Window, TheAreaOfSection08TakesTenDigits) {
    auto w = open(EditMode::New);
    // Eleven digits are keyed and the last is dropped, giving 1234567890. Thirteen fit in column
    // 1, so the limit belongs to the area column.
    key(*w, 8, 1, 2, "12345678901");
    EXPECT_EQ(w->number(8, 1, 2)->text(), "1234567890");
    key(*w, 8, 1, 1, "1234567890123");
    EXPECT_EQ(w->number(8, 1, 1)->text(), "1234567890123");
    leave();
    EXPECT_EQ(w->model().figure(8, 1, 2), Figure::from_whole(1234567890));
}

TEST_F(Osh5Window, KeyInStoreCheckAndProtocol) {
    auto w = open(EditMode::New);
    key(*w, 3, 1, 2, "15");
    leave();
    EXPECT_EQ(w->number(3, 1, 6)->foreColor(), check::colour_blue);
    EXPECT_TRUE(w->number(3, 1, 6)->toolTip().isEmpty());
    expect_ctrl_s_stores_the_new_document(*w, 168);

    expect_saving_makes_it_edited(*w);
    EXPECT_EQ(w->number(3, 1, 6)->text(), "0");
    EXPECT_EQ(w->number(3, 1, 6)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(3, 1, 6)->toolTip(), "Ожидается 15");
    EXPECT_EQ(w->number(9, 1, 1)->foreColor(), check::colour_blue);
    EXPECT_EQ(w->model().context().current_raz, "00");

    // The live check follows every cell left: row 1 and column 2 made whole.
    key(*w, 3, 1, 6, "15");
    leave();
    key(*w, 3, 7, 2, "15");
    leave();
    // Row 1, column 2 and their corner in row 7, column 6 must carry the same 15 before both
    // totals agree. A cell may be red in between, so the colours are read after the last step.
    key(*w, 3, 7, 6, "15");
    leave();
    EXPECT_EQ(w->number(3, 1, 6)->foreColor(), check::colour_blue);
    EXPECT_EQ(w->number(3, 7, 6)->toolTip(), "Ожидается 15");
    EXPECT_FALSE(w->number(7, 17, 1)->isEnabled());  // closed: row 14 is "Нет"
    key(*w, 5, 4, 1, "3");
    leave();
    EXPECT_EQ(w->number(5, 4, 1)->foreColor(), check::colour_red);

    expect_correction_stores_and_previews(*w, 5, 4, 1, 3, "0>=3");
    EXPECT_FALSE(w->model().dirty());
    expect_correction_after_zero(*w, 5, 4, 1);
    // "Коррекция" stored the whole document, not just the cell keyed last.
    EXPECT_EQ(stored(3, 7, 6), Figure::from_whole(15));
}

TEST_F(Osh5Window, TheYesNoCellsOfSection07) {
    auto w = open(EditMode::New);
    // Before the first store no check runs.
    toggle(*w, 43);
    EXPECT_EQ(w->answer(7, 43, 1)->text(), "Да");
    EXPECT_EQ(w->answer(7, 43, 1)->foreColor(), check::colour_blue);
    for (int r = 44; r <= 50; ++r) EXPECT_TRUE(w->answer(7, r, 1)->isEnabled()) << r;
    toggle(*w, 44);
    EXPECT_EQ(w->answer(7, 44, 1)->text(), "Да");
    // Closing the group resets it: the "Да" just given in row 44 is lost.
    toggle(*w, 43);
    for (int r = 44; r <= 50; ++r) {
        EXPECT_FALSE(w->answer(7, r, 1)->isEnabled()) << r;
        EXPECT_EQ(w->answer(7, r, 1)->text(), "Нет") << r;
    }
    // Row 26 works the other way: its "Да" closes rows 27–29 and sets them to "Да". Taking it back
    // opens them but leaves "Да" in place, so the former "Нет" does not return.
    toggle(*w, 26);
    for (int r = 27; r <= 29; ++r) {
        EXPECT_FALSE(w->answer(7, r, 1)->isEnabled()) << r;
        EXPECT_EQ(w->answer(7, r, 1)->text(), "Да") << r;
    }
    toggle(*w, 26);
    for (int r = 27; r <= 29; ++r) {
        EXPECT_TRUE(w->answer(7, r, 1)->isEnabled()) << r;
        EXPECT_EQ(w->answer(7, r, 1)->text(), "Да") << r;
    }
    click(*w, w->Safe());
    // Live now: row 43 "Да" without its kind fails formula 11 at once.
    toggle(*w, 43);
    EXPECT_EQ(w->answer(7, 43, 1)->foreColor(), check::colour_red);
    toggle(*w, 45);
    toggle(*w, 48);
    key(*w, 7, 51, 1, "1");
    leave();
    key(*w, 7, 36, 1, "1");
    leave();
    EXPECT_EQ(w->answer(7, 43, 1)->foreColor(), check::colour_blue);
    EXPECT_TRUE(w->model().dirty());
}

TEST_F(Osh5Window, FiguresNotStoredAreAskedAboutOnLeaving) {
    expect_leaving_asks(two, 9, 40, 1, 168);
    // What the opening rules set is no figure of the user's: nothing is asked.
    std::vector<Grid> doc = empty_document();
    // doc[6] is section 7. Row 23 holds 2 while row 22 stays empty, so the opening rule shows 0 in
    // row 23.
    doc[6].at(23, 1) = Figure::from_whole(2);
    // Clears the rows left by the helper above, so that the document stored next is the one the
    // window opens.
    db.exec("DELETE FROM performs");
    ASSERT_TRUE(Store_Performs_document(db, c, doc).ok());
    auto quiet = open(EditMode::Edit);
    EXPECT_EQ(quiet->number(7, 23, 1)->text(), "0");
    BoxSeen none;
    // Set up though no box should come: if one did, it would be answered and none.seen would fail
    // the test, instead of the click waiting for an answer.
    ModalAnswer unexpected(answer_box(none, QMessageBox::No));
    click(*quiet, quiet->Cancel());
    EXPECT_FALSE(none.seen);
    EXPECT_FALSE(quiet->isVisible());
    EXPECT_EQ(stored(7, 23, 1), Figure::from_whole(2));
}

TEST_F(Osh5Window, TheRegionsTotal) {
    std::vector<Grid> doc = empty_document();
    // The document counts twice: row 22 gives 1 + 1 = 2 and row 23 gives 3 + 3 = 6. As row 22 is
    // not zero, row 23 keeps its figure and stays open.
    doc[6].at(22, 1) = Figure::from_whole(1);
    doc[6].at(23, 1) = Figure::from_whole(3);
    view_the_regions_total(doc, doc, "Учебная область");
    auto w = open(EditMode::Summary, {});
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-5 - Учебная область ()");
    EXPECT_EQ(w->label(1)->text(), "");
    EXPECT_FALSE(w->Safe()->isEnabled());
    EXPECT_TRUE(w->Correction()->isEnabled());
    EXPECT_TRUE(w->Command1()->isEnabled());
    EXPECT_EQ(w->model().figure(7, 22, 1), Figure::from_whole(2));
    EXPECT_EQ(w->number(7, 23, 1)->text(), "6");
    EXPECT_TRUE(w->number(7, 23, 1)->isEnabled());
    key(*w, 10, 1, 1, "9");
    leave();
    expect_the_total_stores_nothing(*w, 168);
    // No answer is prepared, as a total has nothing to store. The reported heading differs from
    // the window caption by the blank before the brackets.
    click(*w, w->Command1());
    EXPECT_EQ(reported, "Форма № Ош-5 - Учебная область ()");
    click(*w, w->Cancel());
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
}  // namespace tesk::ui
