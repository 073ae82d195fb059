// The ОШ-9 editor window driven offscreen: its three section pages and the command page, the
// captions, the arrow keys within each page, keying in, Ctrl+S, "Сохранить", the live check, the
// protocol, the region's total and the opening by name.
#include <gtest/gtest.h>

#include <memory>

#include "editor/notice.h"
#include "editor/open_primary_editor.h"
#include "support/context.h"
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

// Runs the osh9 editor on three grids of 147, 146 and 2 rows and a command page, from opening
// through keying, storing and checking to closing. The fixture base carries the shared db, c and
// editor, and the protocol rows caught in previewed. A new document is not checked until it is
// first stored, so its cells must stay blue until then; afterwards leaving a cell runs the check
// again. The check also moves the section in the context, and the arrow keys must go on working by
// the page shown.
class Osh9Window : public test::PrimaryWindowFixture {
protected:
    Osh9Window()
        : PrimaryWindowFixture("osh9", [] {
              Context k = test::context("001", "001001", "osh9  ", "1", "01");
              k.current_teachunit = "001001000001";
              // The form name ends with a blank and the school name begins with one. The captions
              // expected below have neither, so the window must trim the names before joining
              // them.
              k.current_name_of_form = "Форма № Ош-9 ";
              k.current_name_of_subreg = "Первый район";
              k.current_name_of_teachunit = " Школа № 1";
              return k;
          }()) {}
    std::unique_ptr<primary_form_window> open(EditMode mode) { return PrimaryWindowFixture::open(mode, {}); }
    using PrimaryWindowFixture::stored;
};

TEST_F(Osh9Window, PagesCellsAndCaptions) {
    auto w = open(EditMode::New);
    EXPECT_EQ(w->objectName(), "osh9");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);  // only "Выход" closes it
    ASSERT_EQ(w->Pageframe1().count(), 4);
    const char* tabs[] = {"Раздел 1", "Раздел 2", "Раздел 3", "Сохранить"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w->Pageframe1().tabText(i), tabs[i]);
        EXPECT_EQ(w->Pageframe1().widget(i)->objectName(), "Page" + QString::number(i + 1));
    }
    // Every position of the three grids is an open, empty entry cell.
    int cells = 0;
    for (int n = 1; n <= 3; ++n)
        for (int r = 1; r <= editor.rows(n); ++r)
            for (int col = 1; col <= editor.cols(n); ++col) {
                stattext* t = w->number(n, r, col);
                ASSERT_NE(t, nullptr) << n << ": " << r << "," << col;
                EXPECT_EQ(t->objectName(), "text" + QString::number(r) + "_" + QString::number(col));
                EXPECT_TRUE(t->isEnabled());
                EXPECT_TRUE(t->isVisibleTo(w->page(n)));
                EXPECT_EQ(t->text(), "");
                ++cells;
            }
    // That is 1029 + 146 + 14 = 1189. Section 2 has a single column, which is why its column 2
    // gives null below.
    EXPECT_EQ(cells, 147 * 7 + 146 + 2 * 7);
    EXPECT_EQ(w->number(2, 1, 2), nullptr);

    // Captions: district before institution at opening, the other way round with a page's section.
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-9 - Первый район (Школа № 1)");
    w->Pageframe1().setCurrentIndex(1);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-9 Раздел 2 - Школа № 1 (Первый район)");
    w->Pageframe1().setCurrentIndex(0);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-9 Раздел 1 - Школа № 1 (Первый район)");
    w->Pageframe1().setCurrentIndex(2);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-9 Раздел 3 - Школа № 1 (Первый район)");
    // The command page has no section of its own and keeps the caption of the page shown before
    // it, here section 3.
    w->Pageframe1().setCurrentIndex(3);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-9 Раздел 3 - Школа № 1 (Первый район)");

    EXPECT_TRUE(w->Safe()->isEnabled());
    EXPECT_TRUE(w->Cancel()->isEnabled());
    EXPECT_FALSE(w->Correction()->isEnabled());
    EXPECT_FALSE(w->Command1()->isEnabled());
}

TEST_F(Osh9Window, UpAndDownStayWithinTheGridOfThePage) {
    auto w = open(EditMode::New);
    // Kept in a list because it is run twice. At the edge of a grid a vertical key becomes a step
    // along the row: Down from row 147, column 4 goes to column 5, Up from row 1, column 3 to
    // column 2.
    const std::vector<Move> moves = {
        {1, 1, 1, Qt::Key_Down, "text2_1"},     {1, 2, 7, Qt::Key_Up, "text1_7"},
        {1, 146, 4, Qt::Key_Down, "text147_4"}, {1, 1, 3, Qt::Key_Up, "text1_2"},
        {1, 147, 4, Qt::Key_Down, "text147_5"}, {2, 5, 1, Qt::Key_Up, "text4_1"},
        {2, 1, 1, Qt::Key_Down, "text2_1"},     {3, 1, 4, Qt::Key_Down, "text2_4"},
        {3, 1, 1, Qt::Key_Down, "text2_1"},     {3, 2, 7, Qt::Key_Up, "text1_7"},
        {3, 2, 1, Qt::Key_Up, "text1_1"},       {3, 1, 3, Qt::Key_Up, "text1_2"},
        {3, 2, 5, Qt::Key_Down, "text2_6"},
    };
    expect_moves(*w, moves);
    // After a store and its check, whatever section they left current.
    click(*w, w->Safe());
    // Precondition for the second run: the context now names section 3, whose grid has two rows.
    // If the keys took their grid from the context, row 10 of page 1 could not reach row 11.
    ASSERT_EQ(w->model().context().current_raz, "03");
    expect_moves(*w, moves);
    expect_moves(*w, {{1, 10, 2, Qt::Key_Down, "text11_2"}});
}

TEST_F(Osh9Window, KeyInStoreCheckAndProtocol) {
    auto w = open(EditMode::New);
    // Column 1 is the row's total, so a 1 in column 2 makes 1 the expected figure in column 1.
    key(*w, 1, 5, 2, "1");
    leave();
    // No check before the first store.
    EXPECT_EQ(w->number(1, 5, 1)->foreColor(), check::colour_blue);
    EXPECT_TRUE(w->number(1, 5, 1)->toolTip().isEmpty());
    // 295 equals the rows of the three grids together: 147 + 146 + 2.
    expect_ctrl_s_stores_the_new_document(*w, 295);
    EXPECT_EQ(w->number(1, 5, 1)->text(), "");

    expect_saving_makes_it_edited(*w);
    EXPECT_EQ(w->number(1, 5, 1)->text(), "0");
    // Row 5's total and head row 3's group in column 2.
    EXPECT_EQ(w->number(1, 5, 1)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(1, 5, 7)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(1, 3, 2)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(1, 7, 2)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(1, 3, 1)->foreColor(), check::colour_blue);
    EXPECT_EQ(w->number(1, 5, 1)->toolTip(), "Ожидается 1");
    EXPECT_EQ(w->number(1, 3, 2)->toolTip(), "Ожидается 1");
    // The expected figure is also set on cells that agree, so a tooltip alone is no sign of an
    // error.
    EXPECT_EQ(w->number(2, 1, 1)->toolTip(), "Ожидается 0");
    EXPECT_EQ(w->model().context().current_raz, "03");

    // The live check follows every cell left.
    key(*w, 1, 5, 2, "0");
    leave();
    EXPECT_EQ(w->number(1, 5, 1)->foreColor(), check::colour_blue);
    EXPECT_EQ(w->number(1, 3, 2)->foreColor(), check::colour_blue);
    EXPECT_EQ(w->number(1, 5, 1)->toolTip(), "Ожидается 0");
    // 3 in row 40 against 0 in row 39 breaks an equality, so both cells turn red; the protocol
    // shows it as 0=3=3.
    key(*w, 2, 40, 1, "3");
    leave();
    EXPECT_EQ(w->number(2, 39, 1)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(2, 40, 1)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(2, 1, 1)->foreColor(), check::colour_blue);

    // "Коррекция" stores, then previews formula 6 of section 2 under its own message.
    expect_correction_stores_and_previews(*w, 2, 40, 1, 3, "0=3=3");
    // The message is read from the table and not written out here, so the test follows its
    // wording. The form code carries its two closing blanks, as in the context.
    auto st = db.prepare("SELECT comment FROM correct WHERE code_of_form = 'osh9  ' AND razdel = '02' AND "
                         "num_of_formula = 6");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(previewed.at(0).cmust, st.text(0));
    expect_correction_after_zero(*w, 2, 40, 1);
    EXPECT_EQ(previewed.at(0).cis, "Ошибок нет");

    // A figure keyed and not stored is asked about before the window closes.
    key(*w, 3, 2, 7, "4");
    leave();
    BoxSeen box;
    // Set up before the click, because the box holds it until answered. No closes the window and
    // drops the 4, so the stored figure stays the default one.
    ModalAnswer answer(answer_box(box, QMessageBox::No));
    click(*w, w->Cancel());
    EXPECT_TRUE(box.seen);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(stored(3, 2, 7), Figure());
}

TEST_F(Osh9Window, TheRegionsTotal) {
    std::vector<Grid> doc = empty_document();
    // doc[2] is section 3. Over the two documents column 1 sums to 2 + 2 = 4 and column 4 to 2 + 1
    // = 3, so the total shows 4 where 3 is expected.
    doc[2].at(1, 1) = Figure::from_whole(2);
    doc[2].at(1, 4) = Figure::from_whole(2);
    std::vector<Grid> second = doc;
    second[2].at(1, 4) = Figure::from_whole(1);
    view_the_regions_total(doc, second, "Первая область");
    auto w = open(EditMode::Summary);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-9 - Первая область ()");
    w->Pageframe1().setCurrentIndex(1);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-9 Раздел 2 -  (Первая область)");
    EXPECT_FALSE(w->Safe()->isEnabled());
    EXPECT_TRUE(w->Correction()->isEnabled());
    EXPECT_TRUE(w->Command1()->isEnabled());
    EXPECT_EQ(w->number(3, 1, 1)->text(), "4");
    EXPECT_EQ(w->number(3, 1, 4)->text(), "3");
    EXPECT_EQ(w->number(3, 1, 1)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(3, 1, 1)->toolTip(), "Ожидается 3");
    // Brings column 4 level with the 4 in column 1.
    key(*w, 3, 1, 4, "4");
    expect_the_total_stores_nothing(*w, 295);
    EXPECT_EQ(previewed.at(0).cmust, "По всем формулам коррекции");
    EXPECT_EQ(count("SELECT SUM(col_06) FROM performs WHERE razdel = '03'"), 300);
    click(*w, w->Cancel());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Osh9Window, OpenedByNameLikeTheChoosersDo) {
    std::string caption;
    // The call below does not return while the modal window is open, so the callback has to take
    // the caption and close it.
    ModalAnswer answer([&](QWidget* m) {
        caption = m->windowTitle().toStdString();
        m->close();
    });
    EXPECT_TRUE(open_primary_editor(nullptr, db, c, "osh9", {"edit"}, {}));
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(caption, "Форма № Ош-9 - Первый район (Школа № 1)");
    EXPECT_EQ(c.current_raz, "03");
}

}  // namespace
}  // namespace tesk::ui
