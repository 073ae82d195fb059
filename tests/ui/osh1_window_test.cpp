// The ОШ-1 editor window driven offscreen: its pages and cells, keying in, Ctrl+S, "Сохранить", the
// live check, the yes/no cells and their dependent cells, the protocol, "Отчет" and the questions
// before figures not stored are left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QTest>

#include <memory>

#include "editor/notice.h"
#include "editor/open_primary_editor.h"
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
using test::toggle;

// Opens the osh1 editor in its New, Edit and Summary modes, works it as a user would through key,
// toggle, click and leave, and compares the cells with the model and the database. The fixture
// base holds what a test shares with its window: the context c, the database db and the caption
// caught in reported. A keyed figure reaches the live check when its cell is left, so leave()
// stands between key() and the colours read after it. A question box needs its answer set up
// before the action that raises it.
const std::vector<std::string> eight = {"Татарский", "Чувашский", "Мордовский", "Марийский",
                                        "Удмуртский", "Коми",      "Башкирский", "Якутский"};

class Osh1Window : public test::PrimaryWindowFixture {
protected:
    // The lambda is called on the spot because the base class needs a finished Context as its
    // argument. The captions expected in the tests are built from the names set here.
    Osh1Window()
        : PrimaryWindowFixture("osh1", [] {
              Context k = tesk::test::context("001", "001001", "osh1  ", "1", "01");
              k.current_teachunit = "001001000001";
              k.current_name_of_form = "Форма № Ош-1";
              k.current_name_of_subreg = "Первый район";
              k.current_name_of_teachunit = "Школа № 1";
              return k;
          }()) {}
    // Hides the base method to supply eight as the default; without the qualified name the call
    // would recurse into itself.
    std::unique_ptr<primary_form_window> open(EditMode mode, const std::vector<std::string>& names = eight) {
        return PrimaryWindowFixture::open(mode, names);
    }
};

TEST_F(Osh1Window, PagesCellsAndCaptions) {
    auto w = open(EditMode::New, {"Татарский"});
    EXPECT_EQ(w->objectName(), "osh1");
    // Twenty-two section pages and the command page. ASSERT stops the test here because the lines
    // below index pages up to 22.
    ASSERT_EQ(w->Pageframe1().count(), 23);
    EXPECT_EQ(w->Pageframe1().tabText(0), "01");
    EXPECT_EQ(w->Pageframe1().tabText(21), "22");
    EXPECT_EQ(w->Pageframe1().tabText(22), "Сохранить");
    EXPECT_EQ(w->Pageframe1().widget(3)->objectName(), "Page4");
    int cells = 0;
    // findChildren also searches nested widgets, and the anchored pattern counts number and yes/no
    // cells alike, shown or hidden, by names such as text5_1.
    for (int n = 1; n <= 22; ++n) cells += static_cast<int>(w->Pageframe1().widget(n - 1)->findChildren<QWidget*>(QRegularExpression("^text\\d+_\\d+$")).size());
    EXPECT_EQ(cells, 1706);
    EXPECT_NE(w->answer(8, 5, 1), nullptr);
    EXPECT_NE(w->answer(13, 66, 1), nullptr);
    EXPECT_NE(w->number(13, 62, 1), nullptr);
    EXPECT_EQ(w->number(13, 65, 1), nullptr);
    EXPECT_FALSE(w->number(3, 5, 2)->isVisible());
    EXPECT_FALSE(w->number(3, 5, 2)->isEnabled());
    // The language captions; rows 3–6 switched off but shown.
    EXPECT_EQ(w->label(1)->text(), "Татарский");
    // isVisibleTo leaves aside whether the window itself is on screen. Label 2 has no language and
    // is hidden, while label 4 stays although one name was given.
    EXPECT_FALSE(w->label(2)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->label(4)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->number(1, 3, 1)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->number(1, 3, 1)->isEnabled());
    EXPECT_TRUE(w->number(1, 7, 1)->isEnabled());
    // Captions at opening and on selecting a page.
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-1 - Первый район (Школа № 1)");
    w->Pageframe1().setCurrentIndex(6);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-1 Раздел 7 - Школа № 1 (Первый район)");
    w->Pageframe1().setCurrentIndex(17);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-1 - Школа № 1 (Первый район)");
    w->Pageframe1().setCurrentIndex(22);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-1 - Школа № 1 (Первый район)");
    // A new document: nothing shown, the dependent cells closed at 0.
    EXPECT_EQ(w->number(2, 1, 1)->text(), "");
    EXPECT_EQ(w->number(13, 16, 1)->text(), "0");
    EXPECT_FALSE(w->number(13, 16, 1)->isEnabled());
    EXPECT_EQ(w->answer(13, 27, 1)->text(), "Нет");
    EXPECT_TRUE(w->answer(13, 27, 1)->isEnabled());
    EXPECT_TRUE(w->Safe()->isEnabled());
    EXPECT_FALSE(w->Correction()->isEnabled());
    EXPECT_FALSE(w->Command1()->isEnabled());
    EXPECT_TRUE(w->Cancel()->isEnabled());
}

TEST_F(Osh1Window, UpAndDownStayWithinTheSectionOfThePage) {
    auto w = open(EditMode::New);
    // An entry is page, row, column, key and the name of the cell reached. On page 18 the move
    // keeps its column: Down from row 5, column 2 gives text6_2.
    expect_moves(*w, {
        {13, 5, 1, Qt::Key_Down, "text6_1"},  // one column: the next cell
        {13, 6, 1, Qt::Key_Up, "text5_1"},
        {18, 5, 1, Qt::Key_Up, "text4_1"},
        {18, 5, 2, Qt::Key_Down, "text6_2"},
        {15, 4, 1, Qt::Key_Down, "text6_1"},  // over the hidden R5C1
        {4, 15, 3, Qt::Key_Up, "text14_3"},
    });
}

TEST_F(Osh1Window, KeyInStoreCheckAndProtocol) {
    auto w = open(EditMode::New);
    key(*w, 3, 1, 1, "2");
    leave();
    // No check runs before the first store.
    EXPECT_EQ(w->number(3, 4, 1)->foreColor(), check::colour_blue);
    EXPECT_TRUE(w->number(3, 4, 1)->toolTip().isEmpty());
    expect_ctrl_s_stores_the_new_document(*w, 299);
    // Ctrl+S stores without checking or filling the empty cells. That comes with "Сохранить"
    // below, after which the same cell reads 0 and turns red.
    EXPECT_EQ(w->number(3, 4, 1)->text(), "");
    EXPECT_EQ(w->number(3, 4, 1)->foreColor(), check::colour_blue);

    expect_saving_makes_it_edited(*w);
    EXPECT_EQ(w->number(3, 4, 1)->text(), "0");
    EXPECT_EQ(w->number(3, 4, 1)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(3, 4, 1)->toolTip(), "Ожидается 2");
    EXPECT_EQ(w->number(3, 1, 1)->foreColor(), check::colour_red);  // also above section 04's rows 1–6
    EXPECT_EQ(w->number(2, 1, 1)->foreColor(), check::colour_blue);
    EXPECT_EQ(w->model().context().current_raz, "00");

    // The live check follows every cell left.
    key(*w, 3, 1, 1, "0");
    leave();
    EXPECT_EQ(w->number(3, 4, 1)->foreColor(), check::colour_blue);
    EXPECT_EQ(w->number(3, 1, 1)->foreColor(), check::colour_blue);
    // The tooltip keeps the expected figure even when the cell agrees, so the colour is what marks
    // an error.
    EXPECT_EQ(w->number(3, 4, 1)->toolTip(), "Ожидается 0");
    // Row 20 must be at least row 21: 0 against 5 fails, and the protocol shows it as 0>=5.
    key(*w, 2, 21, 1, "5");
    leave();
    EXPECT_EQ(w->number(2, 20, 1)->foreColor(), check::colour_red);

    expect_correction_stores_and_previews(*w, 2, 21, 1, 5, "0>=5");
    EXPECT_FALSE(w->model().dirty());
    expect_correction_after_zero(*w, 2, 21, 1);
}

TEST_F(Osh1Window, AYesNoCellAppliesItsRuleThenTheCheck) {
    auto w = open(EditMode::Edit);
    EXPECT_FALSE(w->number(12, 2, 1)->isEnabled());
    // "Да" in row 1 opens row 2; going back to "Нет" closes it again and discards the 7 keyed
    // there.
    toggle(*w, 12, 1);
    EXPECT_EQ(w->answer(12, 1, 1)->text(), "Да");
    EXPECT_TRUE(w->number(12, 2, 1)->isEnabled());
    key(*w, 12, 2, 1, "7");
    leave();
    toggle(*w, 12, 1);
    EXPECT_EQ(w->answer(12, 1, 1)->text(), "Нет");
    EXPECT_EQ(w->number(12, 2, 1)->text(), "0");
    EXPECT_FALSE(w->number(12, 2, 1)->isEnabled());
    EXPECT_EQ(w->model().figure(12, 2, 1), Figure());
    // Section 13: row 43 "Да" without its kind fails formula 11 at once.
    toggle(*w, 13, 43);
    EXPECT_EQ(w->answer(13, 43, 1)->foreColor(), check::colour_red);
    EXPECT_TRUE(w->answer(13, 44, 1)->isEnabled());
    toggle(*w, 13, 44);
    EXPECT_EQ(w->answer(13, 44, 1)->text(), "Да");
    EXPECT_TRUE(w->model().dirty());
}

TEST_F(Osh1Window, FiguresNotStoredAreAskedAbout) {
    expect_leaving_asks(eight, 2, 5, 1, 299);
    // A close from the window manager (Alt+F4) asks the same; with nothing keyed nothing is asked.
    auto w = open(EditMode::Edit);
    key(*w, 2, 5, 1, "5");
    leave();
    BoxSeen box;
    // Set up before close(), because the question box holds that call until it is answered. No
    // still lets the window close.
    ModalAnswer answer(answer_box(box, QMessageBox::No));
    w->close();
    EXPECT_TRUE(box.seen);
    EXPECT_FALSE(w->isVisible());
    auto quiet = open(EditMode::Edit);
    click(*quiet, quiet->Cancel());
    EXPECT_FALSE(quiet->isVisible());
}

TEST_F(Osh1Window, TheReportIsMadeFromWhatIsStored) {
    auto w = open(EditMode::Edit);
    key(*w, 2, 5, 1, "4");
    leave();
    {
        BoxSeen box;
        // No makes the report from the stored rows; the 4 stays in its cell and out of the table.
        ModalAnswer answer(answer_box(box, QMessageBox::No));
        click(*w, w->Command1());
        EXPECT_TRUE(box.seen);
    }
    EXPECT_EQ(reported, "Форма № Ош-1 Раздел 2 - Школа № 1 (Первый район)");  // the caption as it stands
    // The table is empty, so neither opening in Edit mode nor the answer No wrote a row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 0);
    EXPECT_EQ(w->number(2, 5, 1)->text(), "4");  // nothing reloaded
    reported.clear();
    {
        BoxSeen box;
        ModalAnswer answer(answer_box(box, QMessageBox::Yes));
        click(*w, w->Command1());
    }
    EXPECT_FALSE(reported.empty());
    EXPECT_EQ(stored(2, 5, 1), Figure::from_whole(4));
}

TEST_F(Osh1Window, TheRegionsTotal) {
    std::vector<Grid> doc = empty_document();
    // Grids count from 0 and sections from 1, so doc[11] is section 12. The same document goes in
    // twice: row 1 totals 1 + 1 = 2 and row 2 totals 3 + 3 = 6.
    doc[11].at(1, 1) = Figure::from_whole(1);
    doc[11].at(2, 1) = Figure::from_whole(3);
    view_the_regions_total(doc, doc, "Первая область");
    auto w = open(EditMode::Summary, {});
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-1 - Первая область ()");
    EXPECT_FALSE(w->Safe()->isEnabled());
    EXPECT_TRUE(w->Correction()->isEnabled());
    // A total of 2 still reads "Да", and that keeps row 2 open.
    EXPECT_EQ(w->answer(12, 1, 1)->text(), "Да");
    EXPECT_EQ(w->model().figure(12, 1, 1), Figure::from_whole(2));
    EXPECT_EQ(w->number(12, 2, 1)->text(), "6");
    EXPECT_TRUE(w->number(12, 2, 1)->isEnabled());
    key(*w, 12, 2, 1, "9");
    expect_the_total_stores_nothing(*w, 299);
    // Nothing to store, nothing asked.
    click(*w, w->Cancel());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Osh1Window, OpenedByNameLikeTheChoosersDo) {
    std::string caption;
    bool done = false;
    // The editor is modal and the call below returns after it closes, so the callback must take
    // the caption and close the window from inside.
    ModalAnswer answer([&](QWidget* m) {
        caption = m->windowTitle().toStdString();
        m->close();
    });
    done = open_primary_editor(nullptr, db, c, "osh1", {"edit", "Татарский"}, {});
    EXPECT_TRUE(done);
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(caption, "Форма № Ош-1 - Первый район (Школа № 1)");
    EXPECT_EQ(c.current_raz, "00");
    BoxSeen box;
    ModalAnswer refused(answer_box(box, QMessageBox::Ok));
    // The word hide is refused with a message box and a false result, so the box needs its answer
    // ready here too.
    EXPECT_FALSE(open_primary_editor(nullptr, db, c, "osh1", {"hide"}, {}));
    EXPECT_TRUE(box.seen);
}

}  // namespace
}  // namespace tesk::ui
