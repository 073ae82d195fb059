// The editor windows of 83-РИК первичная, ОШ-2 and 1-ИНФО driven offscreen: their pages and command
// buttons, keying in, Ctrl+S, "Сохранить", the live check, the protocol, the column heads of
// 83-РИК первичная kept in view, the yes/no cells and the code spinner of ОШ-2, 1-ИНФО's page "Сохр.".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "editor/notice.h"
#include "editor/primary_form_window.h"
#include "editor/section_area.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "ui/primary_window_fixture.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

using test::click;
using test::key;
using test::leave;

// Drives the editor windows of three primary forms as a user would and compares what the window
// shows with what the model and the database hold. Each test opens a new document, keys figures
// in, saves, and then reads cell colours, tooltips, the previewed protocol and the stored rows.
// The order matters: the check starts colouring cells only after the first store, so colours are
// read after saving. The fixture collects previews and report captions in `previews`, `previewed`
// and `reported`, which the tests read after pressing a command.
class PrimaryWindows : public test::PrimaryWindowFixture {
protected:
    // The fixture is set up with the context of 83rikp, though the tests also open osh2 and info1
    // by name. The lookup result is dereferenced at once, so the name has to be in the list of
    // primary editors.
    PrimaryWindows() : PrimaryWindowFixture("83rikp", test::institution_context(*find_primary_editor("83rikp"))) {}
};

// ---------------------------------------------------------------- 83-РИК первичная

TEST_F(PrimaryWindows, Rik83pOnePageWithItsCommandsUnderTheCells) {
    auto w = open("83rikp", EditMode::New);
    EXPECT_EQ(w->objectName(), "83rikp");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_EQ(w->Pageframe1().count(), 1);
    EXPECT_EQ(w->Pageframe1().tabText(0), "Раздел 1");
    QWidget* page = w->Pageframe1().widget(0);
    EXPECT_EQ(page->objectName(), "Page1");
    for (QPushButton* b : {w->Safe(), w->Cancel(), w->Correction(), w->Command1()}) EXPECT_TRUE(page->isAncestorOf(b));
    EXPECT_EQ(w->Cancel()->text(), "Выход");
    // 48 rows of 28 columns make 1344 cells. The anchored pattern counts only widgets named as
    // grid cells.
    EXPECT_EQ(page->findChildren<stattext*>(QRegularExpression("^text\\d+_\\d+$")).size(), 1344);
    int hidden = 0;
    // `isVisibleTo` ignores scrolling, so a cell outside the view does not count as hidden. A
    // closed cell must also be disabled, or the keyboard could still reach it.
    for (stattext* t : page->findChildren<stattext*>())
        if (!t->isVisibleTo(w.get())) {
            ++hidden;
            EXPECT_FALSE(t->isEnabled());
        }
    EXPECT_EQ(hidden, 216);
    EXPECT_TRUE(w->number(1, 41, 1)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->number(1, 41, 2)->isVisibleTo(w.get()));
    // Nothing is stored yet, so there is neither a protocol nor a report to ask for.
    EXPECT_FALSE(w->Correction()->isEnabled());
    EXPECT_FALSE(w->Command1()->isEnabled());
    EXPECT_EQ(w->windowTitle(), "Форма 83rikp - Первый район (Школа № 1)");
}

TEST_F(PrimaryWindows, Rik83pKeyInStoreCheckAndProtocol) {
    auto w = open("83rikp", EditMode::New);
    key(*w, 1, 1, 3, "7");
    leave();
    EXPECT_TRUE(w->number(1, 1, 3)->toolTip().isEmpty());  // no check before the first store
    expect_ctrl_s_stores_the_new_document(*w, 48);

    expect_saving_makes_it_edited(*w);
    EXPECT_EQ(w->model().context().current_raz, "01");
    // Formula 3 (column 3 of row 1 against its rows) and 399 ((1,1) at least (1,3)).
    EXPECT_EQ(w->number(1, 1, 3)->foreColor(), check::colour_red);
    // (1,1) was left empty and counts as 0, so the rule that it be at least (1,3) fails as 0 >= 7
    // and turns this cell red as well.
    EXPECT_EQ(w->number(1, 1, 1)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(1, 1, 3)->toolTip(), "Ожидается 0");
    EXPECT_EQ(w->number(1, 48, 28)->foreColor(), check::colour_blue);
    // Cells never typed into read "0" once the document is saved.
    EXPECT_EQ(w->number(1, 2, 1)->text(), "0");

    click(*w, w->Correction());
    EXPECT_EQ(previews, 1);
    ASSERT_EQ(previewed.size(), 2u);
    // The typed 7 stands first, then the four rows it should total, then their sum 0, which is
    // also the figure the tooltip expects.
    EXPECT_EQ(previewed[0].cis, "7=0+0+0+0=0");
    EXPECT_EQ(previewed[1].cis, "0>=7");
    // With 0 both rules hold (0 = 0 and 0 >= 0), so the cell turns blue without another save. The
    // new figure stays unstored, which is what makes the report ask its question below.
    key(*w, 1, 1, 3, "0");
    leave();
    EXPECT_EQ(w->number(1, 1, 3)->foreColor(), check::colour_blue);
    // "Отчет" prints what is stored: it asks first about the figure not stored.
    test::BoxSeen box;
    // The answer has to be in place before the click, because the message box is modal and the
    // click does not return until it is closed. Answering No still lets the report go ahead.
    test::ModalAnswer answer(test::answer_box(box, QMessageBox::No));
    click(*w, w->Command1());
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(reported, "Форма 83rikp - Первый район (Школа № 1)");
}

// Without the pictures the drawn column numbers stay over the cells; with
// them the printed heads lie over the top of the view.
TEST_F(PrimaryWindows, Rik83pColumnHeadsStayInViewWhileTheRowsScroll) {
    {
        // The inner scope destroys this window before the pictures are written, so the second
        // window is the only one opened with them.
        auto w = open("83rikp", EditMode::New);
        auto* area = w->Pageframe1().widget(0)->findChild<section_area*>();
        ASSERT_NE(area, nullptr);
        ASSERT_NE(area->column_heading(), nullptr);
        const QPoint top = area->column_heading()->pos();
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        EXPECT_GT(area->verticalScrollBar()->value(), 0);
        EXPECT_EQ(area->column_heading()->pos(), top);
        // The heading widget itself never moves. Only its offset follows the sideways scroll, so
        // scrolling down leaves it at 0 and scrolling across by 120 makes it 120.
        EXPECT_EQ(area->column_heading()->offset(), 0);
        area->horizontalScrollBar()->setValue(120);
        EXPECT_EQ(area->column_heading()->offset(), 120);
    }
    const QDir beside(QCoreApplication::applicationDirPath());
    const QString section = beside.filePath("83rikp01.bmp"), heads = beside.filePath("83rik01_1.bmp");
    // Removes the pictures even when a failed ASSERT leaves the test early; left behind, they
    // would change how later windows open. It is declared before the second window, so it is
    // destroyed after that window.
    struct Remove {
        QStringList files;
        ~Remove() {
            for (const QString& f : files) QFile::remove(f);
        }
    } remove{{section, heads}};
    QImage picture(3000, 1200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(section, "BMP"));
    // The heads are as wide as the section picture, so both can shift sideways by the same amount.
    QImage printed_heads(3000, 60, QImage::Format_RGB32);
    printed_heads.fill(Qt::gray);
    ASSERT_TRUE(printed_heads.save(heads, "BMP"));

    auto w = open("83rikp", EditMode::New);
    auto* area = w->Pageframe1().widget(0)->findChild<section_area*>();
    ASSERT_NE(area, nullptr);
    auto* image = area->viewport()->findChild<QLabel*>("Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pos(), QPoint(0, 0));
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    EXPECT_EQ(image->pos(), QPoint(0, 0));
    area->horizontalScrollBar()->setValue(150);
    // The picture moves left by exactly the scroll value, which keeps each printed head over its
    // own column.
    EXPECT_EQ(image->pos(), QPoint(-150, 0));
    // A cell the focus comes to, from below, stands under the picture, not beneath it.
    QWidget* cell = nullptr;
    // Takes the first open cell of column 1 from row 10 down. The view is still scrolled to the
    // bottom, so focusing that cell makes the area scroll upwards, the direction in which the cell
    // could end up behind the picture.
    for (int r = 10; !cell && r <= w->section_size(area->canvas()).rows; ++r)
        if (QWidget* t = w->cell(1, r, 1); t && t->isEnabled() && t->isVisible()) cell = t;
    ASSERT_NE(cell, nullptr);
    cell->setFocus(Qt::BacktabFocusReason);
    QApplication::processEvents();
    // Mapped to the viewport, the cell can be compared with the picture, which covers the top from
    // 0 to its height. Lying inside the viewport is not enough; the cell's top must also clear
    // that strip.
    const QRect shown(cell->mapTo(area->viewport(), QPoint(0, 0)), cell->size());
    EXPECT_TRUE(area->viewport()->rect().contains(shown));
    EXPECT_GE(shown.top(), image->height());
}

// ---------------------------------------------------------------- ОШ-2

TEST_F(PrimaryWindows, Osh2PagesAnswersAndTheCodeSpinner) {
    auto w = open("osh2", EditMode::New);
    ASSERT_EQ(w->Pageframe1().count(), 7);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);  // only "Выход" closes it
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w->Pageframe1().tabText(i), QString::number(i + 1));
    EXPECT_TRUE(w->Pageframe1().widget(6)->isAncestorOf(w->Safe()));
    // Row 4 is left out because it holds the code spinner instead of a yes/no cell.
    for (int r : {1, 2, 3, 5}) {
        ASSERT_NE(w->answer(1, r, 1), nullptr) << r;
        EXPECT_EQ(w->answer(1, r, 1)->text(), "Нет");
    }
    auto* spinner = qobject_cast<statspinner*>(w->cell(1, 4, 1));
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->value(), 3);
    // Page 3 is not current here, so `isVisible` would be false for all its cells. `isHidden`
    // reads the cell's own state and tells the closed row 23 from the open row 22.
    EXPECT_TRUE(w->number(3, 23, 2)->isHidden());
    EXPECT_FALSE(w->number(3, 23, 2)->isEnabled());
    EXPECT_FALSE(w->number(3, 22, 2)->isHidden());
    w->Pageframe1().setCurrentIndex(2);
    EXPECT_EQ(w->windowTitle(), "Форма osh2 Раздел 3 - Школа № 1 (Первый район)");
    // The seventh page still belongs to section 3, so the caption's section number is not the page
    // number.
    w->Pageframe1().setCurrentIndex(6);
    EXPECT_EQ(w->windowTitle(), "Форма osh2 Раздел 3 - Школа № 1 (Первый район)");

    // A code outside 1 … 4 typed into the spinner: refused, and 4 stands.
    for (const char* typed : {"0", "7"}) {
        SCOPED_TRACE(typed);
        w->Pageframe1().setCurrentIndex(0);
        // Starting from 2 proves that the 4 comes from the refusal, since the first pass already
        // leaves 4 behind. Selecting all makes the typed digit replace the 2 instead of joining
        // it.
        spinner->setValue(2);
        spinner->setFocus(Qt::TabFocusReason);
        spinner->selectAll();
        QTest::keyClicks(spinner, typed);
        leave();
        ASSERT_NE(current_notice(), nullptr);
        EXPECT_EQ(current_notice()->text(), "Неверный код!");
        EXPECT_EQ(spinner->value(), 4);
        EXPECT_EQ(w->model().figure(1, 4, 1), Figure::from_whole(4));
    }

    click(*w, w->Safe());
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 64);
    EXPECT_EQ(w->model().context().current_raz, "00");
    // A yes/no cell changed reruns the whole check, though no formula reads section 1.
    ASSERT_TRUE(w->model().set_figure(2, 2, 1, Figure::from_whole(5)));
    EXPECT_EQ(w->number(2, 2, 1)->foreColor(), check::colour_blue);
    w->Pageframe1().setCurrentIndex(0);
    w->answer(1, 1, 1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->answer(1, 1, 1), Qt::Key_Space);
    EXPECT_EQ(w->answer(1, 1, 1)->text(), "Да");
    EXPECT_EQ(w->number(2, 2, 1)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(2, 2, 1)->toolTip(), "Ожидается 0");

    click(*w, w->Correction());
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(previewed.empty());
    // The document's own context stands at "00", so a copy is pointed at section 1 to load it.
    // "Да" is stored as 1. It was chosen after the save, so finding it here shows that the change
    // reached the database without pressing `Safe` again.
    Context k = w->model().context();
    k.current_raz = "01";
    EXPECT_EQ(grid_of(Load_Performs1(db, k, 0), 5, 1).at(1, 1), Figure::from_whole(1));
    EXPECT_EQ(grid_of(Load_Performs1(db, k, 0), 5, 1).at(4, 1), Figure::from_whole(4));
}

// ---------------------------------------------------------------- 1-ИНФО

TEST_F(PrimaryWindows, Info1PagesTheCommandPageAndItsCross1) {
    auto w = open("info1", EditMode::New);
    ASSERT_EQ(w->Pageframe1().count(), 6);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);  // only "Отмена" closes it
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w->Pageframe1().tabText(i), "Раздел " + QString::number(i + 1));
    EXPECT_EQ(w->Pageframe1().tabText(5), "Сохр.");
    EXPECT_EQ(w->Cancel()->text(), "Отмена");
    EXPECT_EQ(w->Command1()->text(), "Отчет");
    EXPECT_TRUE(w->Correction()->isHidden());
    int cells = 0;
    // Only the first five pages hold sections; the sixth carries the commands and is left out of
    // the count.
    for (int i = 0; i < 5; ++i)
        cells += static_cast<int>(
            w->Pageframe1().widget(i)->findChildren<stattext*>(QRegularExpression("^text\\d+_\\d+$")).size());
    EXPECT_EQ(cells, 104);
    w->Pageframe1().setCurrentIndex(5);
    EXPECT_EQ(w->windowTitle(), "Форма info1 Раздел 6 - Школа № 1 (Первый район)");

    key(*w, 1, 1, 1, "7");
    leave();
    click(*w, w->Safe());
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 43);
    EXPECT_TRUE(w->Correction()->isEnabled());
    // Saving enables the button but does not show it: this form never offers the protocol to the
    // user.
    EXPECT_TRUE(w->Correction()->isHidden());
    EXPECT_EQ(w->number(1, 1, 1)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(4, 1, 2)->text(), "0");
    EXPECT_EQ(w->number(4, 1, 2)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(3, 1, 1)->toolTip(), "Ожидается 0");
    EXPECT_EQ(w->number(1, 4, 1)->foreColor(), check::colour_blue);
    // Rows 5–10 of page 1 keep the desktop's colours.
    EXPECT_EQ(w->number(1, 5, 1)->foreColor(), 0);
    // The 7 on page 1 is checked against this cell on page 4, which is why both were red while it
    // held 0. Entering 7 here clears the first page's cell too, so the live check reaches across
    // pages.
    key(*w, 4, 1, 2, "7");
    leave();
    EXPECT_EQ(w->number(1, 1, 1)->foreColor(), check::colour_blue);
    EXPECT_TRUE(w->model().correction_ok());
    test::BoxSeen box;
    // Yes stores the pending figure before the report, so the 7 keyed into page 4 after the save
    // is found in section "04" below.
    test::ModalAnswer answer(test::answer_box(box, QMessageBox::Yes));
    click(*w, w->Command1());
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(reported, "Форма info1 Раздел 6 - Школа № 1 (Первый район)");  // the caption of "Сохр."
    Context k = w->model().context();
    k.current_raz = "04";
    EXPECT_EQ(grid_of(Load_Performs1(db, k, 0), 5, 6).at(1, 2), Figure::from_whole(7));
}

}  // namespace
}  // namespace tesk::ui
