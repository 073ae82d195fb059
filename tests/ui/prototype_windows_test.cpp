// The prototype editors of ОШ-1 (seventeen pages) and ОШ-5 (nine pages) driven offscreen: their pages,
// cells, labels and captions, the command page ("Сохранить" that only stores in the one, goes on
// editing in the other; "Отчет" enabled from the start), the checks live or not, and the region's total.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

#include "editor/notice.h"
#include "editor/primary_form_window.h"
#include "proc/rows.h"
#include "support/context.h"
#include "ui/primary_window_fixture.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

using test::click;
using test::key;
using test::leave;

// The form code is padded with spaces to six characters, as the tables hold it, so callers pass
// "osh1  " and not "osh1".
Context unit(const std::string& form, const std::string& code, const std::string& name_of_form) {
    Context k = tesk::test::context("001", "001001", form, "1", "01");
    k.current_teachunit = code;
    k.current_name_of_form = name_of_form;
    k.current_name_of_subreg = "Первый район";
    k.current_name_of_teachunit = "Школа № 5";
    return k;
}

// The answers and the hidden cells are counted among the cells as well.
struct Counted {
    int cells = 0, answers = 0, hidden = 0;
};
// Goes through every place of every section, hidden ones included. A cell that is not there fails
// the check and is skipped, so the count goes on without touching a null pointer.
Counted count_cells(primary_form_window& w, const PrimaryEditor& e) {
    Counted k;
    for (int n = 1; n <= e.section_count(); ++n)
        for (int r = 1; r <= e.rows(n); ++r)
            for (int c = 1; c <= e.cols(n); ++c) {
                QWidget* cell = w.cell(n, r, c);
                EXPECT_NE(cell, nullptr) << n << " " << r << "," << c;
                if (!cell) continue;
                EXPECT_EQ(cell->objectName(), QString("text%1_%2").arg(r).arg(c));
                ++k.cells;
                if (w.answer(n, r, c)) ++k.answers;
                // Asked relative to the page, since isVisible() would be false for every cell of a
                // page that is not the current one. A hidden cell must also be disabled.
                if (!cell->isVisibleTo(w.page(n))) {
                    ++k.hidden;
                    EXPECT_FALSE(cell->isEnabled());
                }
            }
    return k;
}

class StatformWindow : public test::PrimaryWindowFixture {
protected:
    StatformWindow() : PrimaryWindowFixture("stat.statform", unit("osh1  ", "001001000001", "Форма № Ош-1")) {}
    // Hides the fixture's overloads of open() in these tests. The fixture's own steps, such as
    // expect_leaving_asks, still call theirs.
    std::unique_ptr<primary_form_window> open(EditMode mode) { return PrimaryWindowFixture::open(mode, {}); }
};

TEST_F(StatformWindow, PagesCellsCaptionsAndTheCommandPage) {
    auto w = open(EditMode::New);
    EXPECT_EQ(w->objectName(), "stat.statform");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    QTabWidget& pages = w->Pageframe1();
    // Seventeen section pages and the command page. Tabs count from 0 and sections from 1, so
    // index 13 below is section 14 and index 17 the command page.
    ASSERT_EQ(pages.count(), 18);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(pages.tabText(i), "Стр." + QString::number(i + 1));
    EXPECT_EQ(pages.tabText(17), "Сохр.");
    Counted k = count_cells(*w, editor);
    EXPECT_EQ(k.cells, 536);
    EXPECT_EQ(k.answers, 12);
    EXPECT_EQ(k.hidden, 92);
    EXPECT_FALSE(w->cell(4, 1, 4)->isVisibleTo(w->page(4)));
    EXPECT_TRUE(w->cell(4, 18, 6)->isVisibleTo(w->page(4)));
    EXPECT_NE(w->answer(11, 1, 1), nullptr);
    EXPECT_EQ(w->answer(11, 1, 1)->text(), "Нет");
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NE(w->label(i), nullptr);
        EXPECT_EQ(w->label(i)->objectName(), "Label" + QString::number(i));
        EXPECT_EQ(w->label(i)->text(), "0");
        // All three labels stand on page 13.
        EXPECT_EQ(w->label(i)->parentWidget(), w->page(13));
    }
    EXPECT_TRUE(w->Safe()->isEnabled());
    EXPECT_EQ(w->Cancel()->text(), "Отмена");
    EXPECT_FALSE(w->Correction()->isEnabled());
    ASSERT_NE(w->Command1(), nullptr);
    EXPECT_EQ(w->Command1()->text(), "Отчет");
    EXPECT_TRUE(w->Command1()->isEnabled());

    // The caption set on opening puts the district first and the institution in brackets. The
    // first change of page turns them round and adds the section; the command page has no section
    // to name.
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-1 - Первый район (Школа № 5)");
    pages.setCurrentIndex(13);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-1 Раздел 14 - Школа № 5 (Первый район)");
    pages.setCurrentIndex(17);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-1 - Школа № 5 (Первый район)");
    pages.setCurrentIndex(11);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-1 Раздел 12 - Школа № 5 (Первый район)");
    // "Отчет" before anything is stored prints what is stored.
    click(*w, w->Command1());
    // Section 12 was on show, yet the caption passed has no "Раздел 12": click() goes to the
    // command page before it presses the button, and that changes the caption.
    EXPECT_EQ(reported, "Форма № Ош-1 - Школа № 5 (Первый район)");
}

TEST_F(StatformWindow, ANewDocumentIsCheckedOnlyByCorrection) {
    auto w = open(EditMode::New);
    key(*w, 4, 3, 2, "5");
    key(*w, 4, 3, 3, "7");
    leave();
    EXPECT_TRUE(w->number(4, 18, 3)->toolTip().isEmpty());  // no check ran
    click(*w, w->Safe());
    // One record for each row of all seventeen sections, though figures were keyed on page 4
    // alone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 154);
    EXPECT_EQ(stored(4, 3, 3), Figure::from_whole(7));
    EXPECT_TRUE(w->Correction()->isEnabled());
    // Saving enables "Коррекция" but leaves the document new, unlike the ОШ-5 editor, where saving
    // moves on to editing.
    EXPECT_EQ(w->model().mode(), EditMode::New);
    EXPECT_TRUE(w->number(4, 18, 3)->toolTip().isEmpty());  // no check ran
    key(*w, 4, 18, 2, "5");
    leave();
    EXPECT_TRUE(w->number(4, 18, 3)->toolTip().isEmpty());  // nor does leaving a cell run one
    EXPECT_EQ(w->number(4, 1, 1)->text(), "");

    // Leaves formula 9 of section 04 as the form's one entry in the table, with a known text,
    // which the preview must then show in cmust.
    db.exec("DELETE FROM correct WHERE code_of_form = 'osh1  '");
    db.exec("INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES ('osh1  ', '04', 9, 'стр. 3')");
    click(*w, w->Correction());
    EXPECT_EQ(previews, 1);
    // This 5 was keyed after the save, so "Коррекция" must have stored the document before
    // checking it.
    EXPECT_EQ(stored(4, 18, 2), Figure::from_whole(5));
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0].cmust, "стр. 3");
    // The figures of row 3, 7 in column 3 and 5 in column 2, are what the failing formula
    // compares.
    EXPECT_EQ(previewed[0].cis, "7<5");
    EXPECT_EQ(w->number(4, 3, 3)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(4, 3, 4)->foreColor(), check::colour_blue);
    EXPECT_EQ(w->number(4, 1, 1)->text(), "");  // empty cells stay empty
    // The hint expects the 7 keyed in row 3, the one figure in column 3. The preview still has a
    // single line, formula 9's.
    EXPECT_EQ(w->number(4, 18, 3)->toolTip(), "Ожидается 7");

    ctrl_s();
    ASSERT_NE(current_notice(), nullptr);
    EXPECT_EQ(current_notice()->text(), "Данные сохранены");
    // Runs on windows of its own, opened for editing over an emptied table, so the rows stored
    // above do not count. Only "Да" may leave 154.
    expect_leaving_asks({}, 4, 1, 1, 154);
}

TEST_F(StatformWindow, AStoredDocumentIsCheckedAtOnceAndTheRegionsTotalNeverStored) {
    std::vector<Grid> doc;
    for (int n = 1; n <= 17; ++n) doc.emplace_back(editor.rows(n), editor.cols(n));
    // The vector counts from 0, so doc[13] is section 14, doc[10] section 11 and doc[14] section
    // 15.
    doc[13].at(2, 1) = Figure::from_whole(4);
    doc[13].at(2, 2) = Figure::from_whole(5);
    doc[10].at(1, 1) = Figure::from_whole(1);
    doc[14].at(3, 3) = Figure::from_whole(9);
    store(c, doc);
    auto w = open(EditMode::Edit);
    EXPECT_TRUE(w->Correction()->isEnabled());
    // Red as soon as the window opens: column 2 holds 5 against 4 in column 1. The 3 keyed below
    // clears it once the cell is left.
    EXPECT_EQ(w->number(14, 2, 2)->foreColor(), check::colour_red);
    EXPECT_EQ(w->answer(11, 1, 1)->text(), "Да");
    EXPECT_EQ(w->number(15, 3, 3)->text(), "9");  // hidden, loaded all the same
    EXPECT_EQ(w->number(15, 1, 3)->toolTip(), "Ожидается 0");
    key(*w, 14, 2, 2, "3");
    leave();
    EXPECT_EQ(w->number(14, 2, 2)->foreColor(), check::colour_blue);
    click(*w, w->Safe());
    EXPECT_EQ(stored(14, 2, 2), Figure::from_whole(3));
    // Saving writes hidden cells back with the figure they were loaded with; otherwise each save
    // would wipe the 9.
    EXPECT_EQ(stored(15, 3, 3), Figure::from_whole(9));
    click(*w, w->Command1());
    EXPECT_EQ(reported, w->windowTitle().toStdString());

    Context other = c;
    other.current_subreg = "001002";
    other.current_teachunit = "001002000001";
    store(other, doc);
    auto total = open(EditMode::Summary);
    EXPECT_FALSE(total->Safe()->isEnabled());
    EXPECT_TRUE(total->Correction()->isEnabled());
    EXPECT_TRUE(total->Command1()->isEnabled());
    // 4 from each of the two institutions. The answer below is 1 + 1 and must still read "Да".
    EXPECT_EQ(total->number(14, 2, 1)->text(), "8");
    EXPECT_EQ(total->answer(11, 1, 1)->text(), "Да");
    key(*total, 14, 2, 1, "1");
    leave();
    ctrl_s();
    EXPECT_EQ(current_notice(), nullptr);
    click(*total, total->Correction());
    EXPECT_EQ(previews, 1);
    // Figures are kept in hundredths, so 4 is 400, and column 1 of the section is col_03. Both
    // records still have it after 1 was keyed into the total.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '14' AND num_of_row = '0002' AND col_03 = 400"), 2);
    // No answer to a question is prepared here: the total must close without asking, although a
    // figure in it was changed.
    click(*total, total->Cancel());
    EXPECT_FALSE(total->isVisible());
}

class PerformsWindow : public test::PrimaryWindowFixture {
protected:
    PerformsWindow() : PrimaryWindowFixture("stat.performs", unit("osh5  ", "001001000005", "Форма № Ош-5")) {}
    // The names become the texts of the window's two labels, in the same order.
    std::unique_ptr<primary_form_window> open(EditMode mode,
                                              const std::vector<std::string>& names = {"Русский", "Татарский"}) {
        return PrimaryWindowFixture::open(mode, names);
    }
};

TEST_F(PerformsWindow, PagesCellsLabelsAndTheCommandPage) {
    auto w = open(EditMode::New);
    EXPECT_EQ(w->objectName(), "stat.performs");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    QTabWidget& pages = w->Pageframe1();
    ASSERT_EQ(pages.count(), 10);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(pages.tabText(i), "Стр." + QString::number(i + 1));
    EXPECT_EQ(pages.tabText(9), "Сохранить");
    Counted k = count_cells(*w, editor);
    // One term for each section, in page order; the hidden cells below come from three of them.
    EXPECT_EQ(k.cells, 2 + 2 + 120 + 96 + 20 + 4 + 2 + 16 + 6);
    EXPECT_EQ(k.answers, 0);
    EXPECT_EQ(k.hidden, 57 + 77 + 4);
    EXPECT_EQ(w->label(1)->text(), "Русский");
    EXPECT_EQ(w->label(2)->text(), "Татарский");
    EXPECT_EQ(w->label(1)->objectName(), "Statlabel1");
    // A new document: empty cells, but the two of page 7 and column 2 of rows 1–3 of page 8.
    EXPECT_EQ(w->number(7, 1, 1)->text(), "0");
    EXPECT_EQ(w->number(7, 2, 1)->text(), "0");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(w->number(8, r, 2)->text(), "0") << r;
    EXPECT_EQ(w->number(8, 4, 2)->text(), "");
    EXPECT_EQ(w->number(9, 1, 2)->text(), "");
    EXPECT_EQ(w->number(3, 1, 1)->text(), "");
    EXPECT_FALSE(w->Correction()->isEnabled());
    EXPECT_TRUE(w->Command1()->isEnabled());
    EXPECT_EQ(w->Cancel()->text(), "Отмена");
    // The caption stays whatever page is chosen.
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-5 - Первый район (Школа № 5)");
    pages.setCurrentIndex(4);
    pages.setCurrentIndex(9);
    EXPECT_EQ(w->windowTitle(), "Форма № Ош-5 - Первый район (Школа № 5)");
    key(*w, 8, 1, 2, "12345678901");
    // Ten characters are the limit: the eleventh digit typed is dropped.
    EXPECT_EQ(w->number(8, 1, 2)->text(), "1234567890");
}

TEST_F(PerformsWindow, CtrlSOnlyStoresSaveGoesOnEditing) {
    auto w = open(EditMode::New);
    key(*w, 3, 1, 2, "4");
    leave();
    ctrl_s();
    ASSERT_NE(current_notice(), nullptr);
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 48);
    EXPECT_EQ(w->model().mode(), EditMode::New);
    EXPECT_FALSE(w->Correction()->isEnabled());
    EXPECT_TRUE(w->number(3, 1, 6)->toolTip().isEmpty());

    click(*w, w->Safe());
    // Still 48 after a second store: the rows are replaced, not added again.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 48);
    EXPECT_EQ(w->model().mode(), EditMode::Edit);
    EXPECT_TRUE(w->Correction()->isEnabled());
    // Empty until now, the cell shows 0 once the document is being edited, and the checks start at
    // the same moment: column 2 of the row holds 4, so 4 is expected here.
    EXPECT_EQ(w->number(3, 1, 6)->text(), "0");
    EXPECT_EQ(w->number(3, 1, 6)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(3, 1, 6)->toolTip(), "Ожидается 4");
    // Live from now on.
    key(*w, 3, 1, 6, "4");
    leave();
    EXPECT_EQ(w->number(3, 1, 6)->foreColor(), check::colour_red);  // now column 6 is unbalanced
    EXPECT_EQ(w->number(3, 7, 6)->foreColor(), check::colour_red);
    // Row 7 has to carry the totals. Its column 2 takes the 4 of row 1, and then its column 6
    // settles both row 7 and column 6.
    key(*w, 3, 7, 2, "4");
    leave();
    key(*w, 3, 7, 6, "4");
    leave();
    EXPECT_EQ(w->number(3, 1, 6)->foreColor(), check::colour_blue);
    // Cross-section formula 2, (7,6) of section 03 against (1,1) of section 05,
    // is not checked on screen; the printed check finds it.
    EXPECT_EQ(w->number(3, 7, 6)->foreColor(), check::colour_blue);
    EXPECT_EQ(w->number(5, 1, 1)->foreColor(), check::colour_blue);
    EXPECT_TRUE(w->model().correction_ok());
    // The full check compares the 4 in (7,6) of section 03 with the 0 in (1,1) of section 05 and
    // turns both red.
    click(*w, w->Correction());
    EXPECT_EQ(w->number(3, 7, 6)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(5, 1, 1)->foreColor(), check::colour_red);
    EXPECT_FALSE(w->model().correction_ok());
    key(*w, 5, 1, 1, "4");
    leave();
    key(*w, 5, 1, 2, "4");
    leave();
    // The red goes as the cells are left, without another "Коррекция", once section 05 has its 4
    // in both columns.
    EXPECT_EQ(w->number(3, 7, 6)->foreColor(), check::colour_blue);
    EXPECT_TRUE(w->model().correction_ok());
    click(*w, w->Correction());
    // One line does not mean one error here: with nothing to report, the preview holds a single
    // line saying so.
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0].cis, "Ошибок нет");
    // Keyed after the last "Коррекция" and never saved by hand, so the second one stored it.
    EXPECT_EQ(stored(5, 1, 2), Figure::from_whole(4));
}

}  // namespace
}  // namespace tesk::ui
