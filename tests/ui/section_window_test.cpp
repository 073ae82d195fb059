/*
 * Drives the section editor window with key presses, mouse clicks and answered dialogs, and checks
 * the result on screen, in the window's model and in the database tables. A SectionWindow test
 * usually stores figures straight into the database, opens a window over the shared context, keys
 * into cells on page one and presses a button on page two. Where a button raises a modal dialog,
 * the object that answers it must exist before the click, because the click does not return until
 * the dialog has closed. The context decides which form and section a window works on, so tests
 * change it before opening. The plain tests near the end exercise the result grid and the header
 * pictures without a database.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <fstream>
#include <memory>
#include <sstream>

#include "db/database_wait.h"
#include "editor/correct_report.h"
#include "editor/header_picture.h"
#include "editor/notice.h"
#include "editor/open_editor.h"
#include "editor/section_area.h"
#include "editor/svod_stat_form.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/database_hooks.h"
#include "support/temp_folder.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

using test::answer_box;
using test::BoxSeen;
using test::ModalAnswer;

// The members depend on their order: the database lies in dir, and def is looked up through db.
// Destruction runs the other way, so the database is closed before its folder goes. GoogleTest
// builds a new fixture for each test, so stored rows and changes to c do not carry over.
class SectionWindow : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context c = named(test::context("001", "001001", "76rik ", "1", "04"));
    const SectionEditorDef& def = *editor_for(db, "76rik ", "04");  // 4 rows × 3 columns

    static Context named(Context ctx) {
        ctx.current_name_of_form = "Форма № 76-рик";
        ctx.current_name_of_subreg = "Первый район";
        return ctx;
    }

    // Opens a window on whatever c holds at the moment of the call; a null d means def. Activate
    // runs before show, so the figures are loaded by the time the window appears. The checks are
    // EXPECT and not ASSERT, because ASSERT returns nothing and cannot stand in a function that
    // returns a value.
    std::unique_ptr<svod_stat_form> open(EditMode mode, ChooserState chooser = {"", true},
                                         const SectionEditorDef* d = nullptr) {
        auto w = std::make_unique<svod_stat_form>(db, c, d ? *d : def, mode, chooser);
        EXPECT_TRUE(w->Activate().ok());
        w->show();
        // Key presses go to the application's focus widget, and there is none until the window is
        // active, so the tests cannot type before this.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }

    // Reads the first column of the first row without looking at what step returned, so the query
    // must yield a row, as SELECT COUNT(*) does.
    long long count(const std::string& sql) {
        auto st = db.prepare(sql);
        st.step();
        return st.integer(0);
    }
    // Reads one figure of section 04 past the window. Column c_ lies in the table column numbered
    // two higher: stored(4, 1) reads col_03 of row "0004". Figures are kept in hundredths, so 1000
    // comes back as 10 and a fraction is dropped. The result is -1 when the row is not there. The
    // names are padded for one digit, so r may go up to 9 and c_ up to 7.
    long long stored(int r, int c_) {
        auto st = db.prepare("SELECT " + std::string("col_0") + std::to_string(c_ + 2) +
                             " FROM allforms WHERE razdel = '04' AND num_of_row = ?1");
        st.bind(1, "000" + std::to_string(r));
        return st.step() ? st.integer(0) / 100 : -1;
    }
    // Writes section 04 without opening a window; rows must hold four rows of three figures. Grid
    // counts from 1, hence the + 1. A failed ASSERT here leaves this helper but not the test that
    // called it. In the passing set below, columns 1 and 2 add up to column 3 and rows 1 to 3 add
    // up to row 4: 3 + 1 = 4 across and 2 + 2 + 0 = 4 down.
    void store(const std::vector<std::vector<int>>& rows) {
        Grid g(4, 3);
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 3; ++k) g.at(r + 1, k + 1) = Figure::from_whole(rows[r][k]);
        ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
    }
    // A section whose checks pass.
    void store_passing() { store({{1, 1, 2}, {2, 0, 2}, {0, 0, 0}, {3, 1, 4}}); }

    // Replaces the text of a cell as a user would. Page one comes to the front first, since a cell
    // on a hidden page cannot take the focus, and selectAll makes the typed text replace the old
    // one. A figure the cell takes reaches the model while it is typed, but the cell is not left,
    // so whatever happens on leaving needs another key press.
    static void key(svod_stat_form& w, int r, int col, const char* text) {
        stattext* t = w.cell(r, col);
        w.Pageframe1()->setCurrentIndex(0);
        t->setFocus();
        t->selectAll();
        QTest::keyClicks(t, text);
    }
    // The command bar stands on page two, so that page is shown first. The click is handled before
    // this returns, including any dialog it opens.
    static void click(svod_stat_form& w, QPushButton* b) {
        w.Pageframe1()->setCurrentIndex(1);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Gives an empty string when no widget has the focus, so a comparison fails with a readable
    // message and no null pointer is followed.
    static QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""; }
};

// Cells are named text<row>_<column>. A closed cell still exists as a child, hidden and disabled,
// while a cell past the last row is not created: text24_2 is found, text34_1 is not.
TEST_F(SectionWindow, LayoutCaptionsAndHiddenCells) {
    const SectionEditorDef& s12 = *editor_for(db, "76rik ", "02");
    c.current_raz = "02";
    auto w = open(EditMode::New, {}, &s12);
    EXPECT_EQ(w->windowTitle(), "Форма № 76-рик. Раздел 1.2 - Первый район");
    ASSERT_EQ(w->Pageframe1()->count(), 2);
    EXPECT_EQ(w->Pageframe1()->tabText(0), "Раздел 1.2");
    EXPECT_EQ(w->Pageframe1()->tabText(1), "Страница 2");
    EXPECT_NE(w->findChild<stattext*>("text33_1"), nullptr);
    stattext* hidden = w->findChild<stattext*>("text24_2");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(hidden->isEnabled());
    EXPECT_TRUE(w->findChild<stattext*>("text23_6")->isVisible());
    EXPECT_EQ(w->findChild<stattext*>("text34_1"), nullptr);
    // No picture beside the test program: the grid is drawn.
    EXPECT_FALSE(w->section()->has_picture());
    w->Pageframe1()->setCurrentIndex(1);
    auto* grid = w->findChild<statgrid*>("Statgrid1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Формула проверки");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Результат проверки");
    // Each of the two columns takes half of the visible width; the division is in whole pixels.
    EXPECT_EQ(grid->columnWidth(0), grid->viewport()->width() / 2);
}

// Up and Down look for the nearest open cell in the same column. When the column has none in that
// direction, the focus goes to the previous or the next cell in reading order, so text5_2 with
// Down lands on text5_3.
TEST_F(SectionWindow, UpAndDownMoveAlongTheColumn) {
    auto five_by_three = plain_section_editor("t", "76rik ", "04", 5, 3);
    auto one_column = plain_section_editor("t", "76rik ", "04", 4, 1);
    // A 3 × 3 section whose middle cell (2,2) is closed, so that a move along column 2 has
    // something to pass over.
    SectionEditorDef hole({"t", {"76rik "}, {"04"}, 3, 3, {{2, 2, 2, 2}}, {}, ""});
    const SectionEditorDef& s12 = *editor_for(db, "76rik ", "02");  // rows 24-33: column 1 only
    struct Step {
        const SectionEditorDef* def;
        const char* from;
        Qt::Key key;
        const char* to;
    } steps[] = {
        {five_by_three.get(), "text3_3", Qt::Key_Up, "text2_3"},
        {five_by_three.get(), "text3_1", Qt::Key_Down, "text4_1"},
        {five_by_three.get(), "text1_2", Qt::Key_Up, "text1_1"},    // first row: previous cell
        {five_by_three.get(), "text5_2", Qt::Key_Down, "text5_3"},  // last row: next cell
        {one_column.get(), "text3_1", Qt::Key_Up, "text2_1"},
        {one_column.get(), "text2_1", Qt::Key_Down, "text3_1"},
        {&hole, "text1_2", Qt::Key_Down, "text3_2"},  // over the hidden cell
        {&hole, "text3_2", Qt::Key_Up, "text1_2"},
        {&s12, "text23_1", Qt::Key_Down, "text24_1"},
        {&s12, "text25_1", Qt::Key_Up, "text24_1"},
        {&s12, "text23_2", Qt::Key_Down, "text23_3"},  // nothing open below: next cell
        {&s12, "text24_1", Qt::Key_Up, "text23_1"},
    };
    // A new window for each step: the definitions differ, and the focus left by one step cannot
    // help the next.
    for (const auto& s : steps) {
        auto w = open(EditMode::New, {}, s.def);
        auto* from = w->findChild<stattext*>(s.from);
        ASSERT_NE(from, nullptr) << s.from;
        from->setFocus();
        // Without this a key could go to some other widget and the failure below would point at
        // the wrong thing.
        ASSERT_EQ(focused(), s.from);
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(focused(), s.to) << s.from << (s.key == Qt::Key_Up ? " Up" : " Down");
    }
}

// Figures typed as soon as the window is open go to its first open cell.
TEST_F(SectionWindow, OpensWithTheFocusOnTheFirstOpenCell) {
    // Closes (1,1) and (1,2), so the first open cell is (1,3).
    SectionEditorDef first_closed({"t", {"76rik "}, {"04"}, 3, 3, {{1, 1, 1, 2}}, {}, ""});
    const SectionEditorDef& s12 = *editor_for(db, "76rik ", "02");
    struct Case {
        const SectionEditorDef* def;
        EditMode mode;
        const char* first;
    } cases[] = {
        {&def, EditMode::New, "text1_1"},
        {&def, EditMode::Edit, "text1_1"},
        {&first_closed, EditMode::New, "text1_3"},
        {&s12, EditMode::New, "text1_1"},
    };
    // The Edit case needs a stored section to open, and its first cell then holds 1 and not an
    // empty text.
    store_passing();
    for (const Case& k : cases) {
        auto w = open(k.mode, {"", true}, k.def);
        EXPECT_EQ(focused(), k.first) << k.def->def().name << " " << edit_mode_name(k.mode);
        // Nothing is selected by the test. In Edit mode the cell already shows 1, so getting 47
        // and not 147 or 471 proves that opening the window leaves the old text ready to be
        // replaced.
        QTest::keyClicks(QApplication::focusWidget(), "47");
        int r = 0, col = 0;
        // Takes row and column back out of the cell's name: text1_3 gives 1 and 3.
        ASSERT_TRUE(stattext::parse_name(k.first, &r, &col));
        EXPECT_EQ(w->model().figure(r, col), Figure::from_whole(47)) << k.first;
    }
}

// Follows figures from the keyboard to the table and back: keyed into a new section, stored, read
// by SQL, then shown by a second window.
TEST_F(SectionWindow, KeyedFiguresAreStoredAndFoundAgain) {
    {
        auto w = open(EditMode::New, {"", false});
        w->cell(1, 1)->setFocus();
        // Goes down column 1 and back up again. Row 3 is keyed twice, and the second 2 must
        // replace the first: if moving into a cell did not select its text, the row would end as
        // 22. The column adds up, 5 + 3 + 2 = 10.
        struct Entry { const char* text; Qt::Key then; const char* lands; } entries[] = {
            {"5", Qt::Key_Down, "text2_1"}, {"3", Qt::Key_Down, "text3_1"}, {"2", Qt::Key_Down, "text4_1"},
            {"10", Qt::Key_Up, "text3_1"},  {"2", Qt::Key_Up, "text2_1"},
        };
        for (const auto& e : entries) {
            QTest::keyClicks(QApplication::focusWidget(), e.text);
            QTest::keyClick(QApplication::focusWidget(), e.then);
            ASSERT_EQ(focused(), e.lands);
        }
        EXPECT_TRUE(w->model().dirty());
        click(*w, w->Statcommandgroup1()->Safe);
        // Storing turns the new section into a stored one, so the window goes on in Edit mode.
        EXPECT_EQ(w->model().mode(), EditMode::Edit);
        EXPECT_FALSE(w->model().dirty());
        // Stored: nothing asked on the way out.
        click(*w, w->Statcommandgroup1()->Cancel);
        EXPECT_FALSE(w->isVisible());
    }
    // The first window is gone by now, so this figure and the second window can come only from the
    // database.
    EXPECT_EQ(stored(4, 1), 10);
    auto again = open(EditMode::Edit);
    // Cells that were not keyed come back as "0", because the whole section is stored and not just
    // the keyed cells.
    const char* expected[4][3] = {{"5", "0", "0"}, {"3", "0", "0"}, {"2", "0", "0"}, {"10", "0", "0"}};
    for (int r = 1; r <= 4; ++r)
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(again->cell(r, k)->text(), expected[r - 1][k - 1]) << r << "," << k;
}

TEST_F(SectionWindow, AFailingRunPaintsItsCellsAndToolTips) {
    // Column 1 sums to 9 against 10 in row 4; so does column 3; column 2 holds.
    store({{2, 0, 2}, {3, 0, 3}, {4, 0, 4}, {10, 0, 10}});
    // Built by hand and not through open(), because the tool tips must be in place before
    // Activate, which runs the check that overwrites some of them.
    auto w = std::make_unique<svod_stat_form>(db, c, def, EditMode::Edit, ChooserState{"", true});
    w->cell(4, 1)->setToolTip("старая");
    w->cell(2, 2)->setToolTip("своя");
    ASSERT_TRUE(w->Activate().ok());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Takes the focus out of the cells, so that a selection or a caret does not mix with the inks
    // counted below.
    w->Pageframe1()->setFocus();
    // A formula paints its total and its terms, and gives the tool tip with the expected figure to
    // the total. Column 1 fails (2 + 3 + 4 = 9 against 10), so (1,1) turns red without a tip. Cell
    // (4,3) fails in its column, then holds in its row (10 + 0 = 10): it takes the row's tip but
    // keeps the red, since a formula that holds does not clear the colour of one that failed.
    struct Cell { int r, c; int colour; const char* tip; } cells[] = {
        {4, 1, check::colour_red, "Ожидается 9"},
        {1, 1, check::colour_red, ""},
        {4, 3, check::colour_red, "Ожидается 10"},  // the later formula's tip
        {1, 3, check::colour_red, "Ожидается 2"},  // a term of the failing column
        {4, 2, check::colour_blue, "Ожидается 0"},
        {2, 2, check::colour_blue, "своя"},  // no run's tip: it stays
    };
    for (const auto& x : cells) {
        stattext* t = w->cell(x.r, x.c);
        EXPECT_EQ(t->foreColor(), x.colour) << x.r << "," << x.c;
        EXPECT_EQ(t->toolTip(), QString(x.tip)) << x.r << "," << x.c;
        // Looks at the painted cell as well as at its colour property, so a colour that is set but
        // not drawn is caught.
        test::Inks ink = test::inks_of(t);
        if (x.colour == check::colour_red) {
            EXPECT_GT(ink.red, 0) << x.r << "," << x.c;
            EXPECT_EQ(ink.blue, 0) << x.r << "," << x.c;
        } else {
            EXPECT_GT(ink.blue, 0) << x.r << "," << x.c;
            EXPECT_EQ(ink.red, 0) << x.r << "," << x.c;
        }
    }
    // The tool tip as the user sees it.
    stattext* total = w->cell(4, 1);
    QPoint p = total->rect().center();
    // Sent straight to the cell, so the test does not depend on the mouse position or the hover
    // delay. The event carries the same point in cell and in screen coordinates.
    QHelpEvent help(QEvent::ToolTip, p, total->mapToGlobal(p));
    QApplication::sendEvent(total, &help);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), "Ожидается 9");
    QToolTip::hideText();

    // Putting column 1 right and leaving the cell reruns the check: row 4
    // now fails instead, (4,3) = (4,1) + (4,2) expecting 9.
    key(*w, 4, 1, "9");
    // Leaving the cell is what runs the check in Edit mode; typing the 9 alone does not repaint
    // the others.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(w->cell(1, 1)->foreColor(), check::colour_blue);
    // Column 1 holds now, 2 + 3 + 4 = 9, yet (4,1) is also a term of row 4, where 9 + 0 does not
    // give 10, so it stays red while (1,1) turns blue.
    EXPECT_EQ(w->cell(4, 1)->foreColor(), check::colour_red);
    EXPECT_EQ(w->cell(4, 3)->foreColor(), check::colour_red);
    EXPECT_EQ(w->cell(4, 3)->toolTip(), "Ожидается 9");
}

// The keyed 7 would fail as the total of an empty column. In a new section leaving the cell must
// not show that, because the rest is still to be keyed. Colour 0 means that no check has painted
// the cell.
TEST_F(SectionWindow, ANewSectionIsNotCheckedWhileKeying) {
    auto w = open(EditMode::New, {"", false});
    key(*w, 4, 1, "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(w->cell(4, 1)->foreColor(), 0);
    EXPECT_EQ(w->cell(4, 1)->toolTip(), "");
}

// A negative figure can be typed, since the minus sign is let through; it is refused when the user
// tries to leave the cell. Until it is put right the focus stays there and the model keeps the
// earlier figure.
TEST_F(SectionWindow, NegativeFiguresAreRefused) {
    store_passing();
    for (EditMode mode : {EditMode::New, EditMode::Edit}) {
        auto w = open(mode);
        // The figure to compare with differs by mode: 2 from the stored section in Edit, the value
        // of an unkeyed cell in New.
        Figure before = w->model().figure(2, 1);
        key(*w, 2, 1, "-5");
        EXPECT_EQ(w->cell(2, 1)->text(), "-5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(focused(), "text2_1") << edit_mode_name(mode);
        ASSERT_NE(current_notice(), nullptr) << edit_mode_name(mode);
        EXPECT_EQ(current_notice()->text(), "Недопустимое значение!");
        // The notice stands at the cell, just below it.
        QPoint under_cell = w->cell(2, 1)->mapToGlobal(QPoint(0, w->cell(2, 1)->height()));
        // The horizontal and vertical distances are added, so the notice may stand off by 8 pixels
        // in total.
        EXPECT_LE((current_notice()->pos() - under_cell).manhattanLength(), 8) << edit_mode_name(mode);
        // A click elsewhere: the focus comes back.
        QTest::mouseClick(w->cell(3, 2), Qt::LeftButton);
        // Waited for, because the click may first move the focus away and the return then needs
        // the event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == "text2_1"; })) << edit_mode_name(mode);
        EXPECT_EQ(w->model().figure(2, 1), before);
        // A refused text is no change: leaving now would have nothing to store.
        EXPECT_FALSE(w->model().dirty());
        // Put right, the cell lets the focus go.
        w->cell(2, 1)->selectAll();
        QTest::keyClicks(w->cell(2, 1), "6");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(focused(), "text3_1");
        EXPECT_EQ(w->model().figure(2, 1), Figure::from_whole(6));
    }
}

TEST_F(SectionWindow, EnterGoesOnToTheNextCellAsTabDoes) {
    struct Case {
        int row, col;
        const char* typed;
        Qt::Key key;
        const char* to;
    } cases[] = {
        {2, 1, "5", Qt::Key_Return, "text2_2"},
        {2, 3, "6", Qt::Key_Enter, "text3_1"},   // the keypad's Enter; the row's last cell
        {3, 2, "-1", Qt::Key_Return, "text3_2"},  // refused: the focus stays
    };
    // One window serves all three cases. The refused one must come last, since it holds the focus
    // in its cell and leaves the notice that is checked at the end.
    auto w = open(EditMode::New, {"", false});
    for (const Case& k : cases) {
        key(*w, k.row, k.col, k.typed);
        // Qt tells the two Enter keys apart by code, and the one on the keypad also carries the
        // keypad modifier, so both are sent as a keyboard sends them.
        QTest::keyClick(QApplication::focusWidget(), k.key, k.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == k.to; }, 500)) << k.typed << " " << focused().toStdString();
    }
    EXPECT_EQ(w->model().figure(2, 1), Figure::from_whole(5));
    EXPECT_EQ(w->model().figure(2, 3), Figure::from_whole(6));
    EXPECT_NE(current_notice(), nullptr);
}

// Keys that would break the format are dropped one at a time and the rest stays: the fourteenth
// digit, the third decimal, a letter, a second minus sign. A comma is kept as typed and counts as
// the decimal sign.
TEST_F(SectionWindow, TheCellTakesThirteenDigitsAndTwoDecimals) {
    auto w = open(EditMode::New, {"", false});
    struct Case { const char* typed; const char* shown; } cases[] = {
        {"12345678901234", "1234567890123"},
        {"12,345", "12,34"},
        {"7a8", "78"},
        {"1.5", "1.5"},
        {"--3", "-3"},
    };
    for (const auto& k : cases) {
        stattext* t = w->cell(1, 2);
        t->setFocus();
        t->clear();
        QTest::keyClicks(t, k.typed);
        EXPECT_EQ(t->text(), k.shown) << k.typed;
    }
    // The last text, -3, is not taken as a figure, and clearing the cell from code does not write
    // to the model. It therefore still holds the 1.5 of the case before, which is 150 hundredths.
    EXPECT_EQ(w->model().figure(1, 2), Figure::from_hundredths(150));
}

// Escape in a cell whose text the cell does not take puts back the figure it
// holds and leaves the window open; with a figure it takes, Escape leaves the
// window as "Выход" does.
TEST_F(SectionWindow, EscapeCancelsTheEditOfARefusedCell) {
    store_passing();
    // What comes back depends on the mode: the stored 2 in Edit, an empty cell in New. A lone
    // minus sign is no figure either, so Escape treats it like a negative one.
    struct Case {
        EditMode mode;
        const char* typed;
        bool leave_first;  // tried to leave the cell (refused) before Escape
        const char* back;
    } cases[] = {
        {EditMode::Edit, "-5", false, "2"},
        {EditMode::Edit, "-5", true, "2"},
        {EditMode::New, "-", false, ""},
        {EditMode::New, "-7", true, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(edit_mode_name(k.mode)) + " " + k.typed + (k.leave_first ? " left" : ""));
        auto w = open(k.mode, {"", true});
        key(*w, 2, 1, k.typed);
        if (k.leave_first) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            ASSERT_NE(current_notice(), nullptr);
            ASSERT_TRUE(QTest::qWaitFor([] { return focused() == "text2_1"; }));
        }
        // No question is expected. The answer is prepared all the same, so that a box that did
        // appear would be recorded and closed and could not hold up the test.
        BoxSeen box;
        ModalAnswer answer(answer_box(box, QMessageBox::Cancel));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Gives a box or a close that comes late the time to happen before the checks that neither
        // did.
        QTest::qWait(50);
        EXPECT_FALSE(box.seen);
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(w->cell(2, 1)->text(), k.back);
        EXPECT_EQ(focused(), "text2_1");
        EXPECT_FALSE(w->model().dirty());
        // The cell lets the focus go now.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(QTest::qWaitFor([] { return focused() == "text3_1"; }, 500));
        // A figure the cell takes: Escape leaves the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The model is unchanged here, so the window closes without asking about figures not
        // stored.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, 500));
    }
}

// A pasted text the cell cannot take whole (more than thirteen digits, or no
// figure) is refused with "Недопустимое значение!" and the cell keeps its
// figure; one it takes is taken as if typed.
TEST_F(SectionWindow, APastedFigureTooLongIsRefused) {
    auto w = open(EditMode::New, {"", false});
    // Pasting is stricter than typing. Typed, 12,345 loses its last digit and becomes 12,34;
    // pasted, it is refused as a whole, so that a shortened figure does not slip in unnoticed.
    // Both ways of pasting, by keys and by the menu's command, must follow the same rule.
    struct Case {
        const char* pasted;
        bool by_menu;
        const char* shown;
        bool refused;
    } cases[] = {
        {"12345678901234", false, "5", true},
        {"1234567890123", false, "1234567890123", false},
        {"12345678901234", true, "5", true},
        {"12,345", false, "5", true},
        {"дом", false, "5", true},
        {"987.65", true, "987.65", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.pasted) + (k.by_menu ? " menu" : " keys"));
        stattext* t = w->cell(1, 2);
        t->setFocus();
        // Each case starts from 5, selected, so an accepted paste replaces it and a refused one
        // has a known figure to fall back to.
        t->setValue(Figure::from_whole(5));
        t->selectAll();
        QApplication::clipboard()->setText(k.pasted);
        if (k.by_menu) {
            t->paste();  // what the context menu's "Вставить" does
        } else {
            QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(t->text(), k.shown);
        if (k.refused) {
            // The notice may appear only after control is back in the event loop, so it is waited
            // for; where none is expected, a short wait gives it the chance to show up wrongly.
            EXPECT_TRUE(QTest::qWaitFor([] { return current_notice() != nullptr; }, 500));
            ASSERT_NE(current_notice(), nullptr);
            EXPECT_EQ(current_notice()->text(), "Недопустимое значение!");
            EXPECT_EQ(t->value(), Figure::from_whole(5));
        } else {
            QTest::qWait(20);
            EXPECT_EQ(current_notice(), nullptr);
            // The parsed value is used without a test for absence, so an accepted case must hold a
            // text that Figure can parse.
            EXPECT_EQ(w->model().figure(1, 2), *Figure::parse(k.pasted));
        }
        // Closes the notice of this case and lets the event loop finish with it, otherwise the
        // next case would find it and take it for its own.
        if (current_notice()) current_notice()->close();
        QTest::qWait(10);
    }
}

TEST_F(SectionWindow, TheCommandBarPerMode) {
    store_passing();
    // Storing is open in New and Edit but not in a summary. The three protocol buttons follow the
    // chooser's ok_edit, and a new section, opened here without it, has them closed until it is
    // stored.
    struct Case {
        EditMode mode;
        ChooserState chooser;
        bool safe, protocol;
    } cases[] = {
        {EditMode::New, {"", false}, true, false},
        {EditMode::Edit, {"", true}, true, true},
        {EditMode::Edit, {"", false}, true, false},
        {EditMode::Summary, {"summary", true}, false, true},
        {EditMode::Summary, {"summary", false}, false, false},
    };
    for (const auto& k : cases) {
        // The context is changed just for opening the summary and put back at once, so the next
        // case starts from the district again.
        Context at = c;
        if (k.mode == EditMode::Summary) c.current_subreg = "001";
        auto w = open(k.mode, k.chooser);
        c = at;
        statcommandgroup* bar = w->findChild<statcommandgroup*>("Statcommandgroup1");
        ASSERT_NE(bar, nullptr);
        std::string what = std::string(edit_mode_name(k.mode)) + (k.chooser.ok_edit ? " ok_edit" : "");
        EXPECT_EQ(bar->findChild<QPushButton*>("Safe")->isEnabled(), k.safe) << what;
        for (const char* name : {"Correction", "Export", "Command4"})
            EXPECT_EQ(bar->findChild<QPushButton*>(name)->isEnabled(), k.protocol) << what << " " << name;
        EXPECT_TRUE(bar->findChild<QPushButton*>("Cancel")->isEnabled()) << what;
        QStringList captions;
        // The captions are compared in the order of the bar's children, so a reordered bar fails
        // here even when every button is present.
        for (auto* b : bar->findChildren<QPushButton*>()) captions << b->text();
        EXPECT_EQ(captions, QStringList({"Сохранить", "Коррекция", "Экспорт", "Текст", "Выход"}));
    }
    // "Сохранить" in a new section opens the protocol buttons and fills the grid.
    c.current_raz = "03";
    auto w = open(EditMode::New, {"", false}, editor_for(db, "76rik ", "03"));
    key(*w, 1, 1, "4");
    w->Pageframe1()->setCurrentIndex(1);
    EXPECT_EQ(w->Statgrid1()->model()->rowCount(), 0);  // nothing built before the first store
    click(*w, w->Statcommandgroup1()->Safe);
    EXPECT_TRUE(w->Statcommandgroup1()->Correction->isEnabled());
    EXPECT_TRUE(w->Statcommandgroup1()->Command4->isEnabled());
    EXPECT_GT(w->Statgrid1()->model()->rowCount(), 0);
    // Storing also records the check: one jorncorr row for the section, with correction_ok at 0
    // because the single keyed 4 breaks a formula.
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr WHERE num_of_raz = '03' AND correction_ok = 0"), 1);
}

// Turning to page two checks the figures on screen and shows the result, but writes nothing. The
// table keeps the old figure and no check is recorded.
TEST_F(SectionWindow, PageTwoShowsTheProtocolOfTheFiguresOnScreen) {
    store_passing();
    auto w = open(EditMode::Edit);
    // Opening a stored section records its check, so the journal is emptied first; a row found
    // later could only come from turning the page.
    db.exec("DELETE FROM jorncorr");
    key(*w, 4, 1, "9");  // not stored
    w->Pageframe1()->setCurrentIndex(1);
    ProtocolModel* m = w->Statgrid1()->protocol();
    ASSERT_GE(m->rowCount(), 1);
    // The text reads as the figure found, the terms of the formula and their sum: 9 in row 4
    // against 1 + 2 + 0 = 3.
    EXPECT_EQ(m->index(0, 1).data().toString(), "9=1+2+0=3");
    EXPECT_EQ(m->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(stored(4, 1), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr"), 0);
    // Put right again: blue, one row "Ошибок нет".
    key(*w, 4, 1, "3");
    w->Pageframe1()->setCurrentIndex(1);
    // The grid keeps the same model object and refills it, so the pointer taken earlier still
    // serves.
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, 1).data().toString(), "Ошибок нет");
    EXPECT_EQ(m->index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
}

TEST_F(SectionWindow, BecomingActiveAgainReloadsNothing) {
    store_passing();
    auto w = open(EditMode::Edit);
    // Serves as a tripwire: if becoming active ran the opening steps again, the check would be
    // recorded and a row would appear.
    db.exec("DELETE FROM jorncorr");
    // Not stored, so loading the section again would put the stored 0 back and lose the 8.
    key(*w, 2, 2, "8");
    // A second top-level window takes the activation away, so that the editor really loses it and
    // gets it back.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.close();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(w->cell(2, 2)->text(), "8");
    EXPECT_EQ(w->model().figure(2, 2), Figure::from_whole(8));
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr"), 0);
}

// The button stores first and then shows the protocol, so the preview and the table agree on the 9
// that was only on screen before.
TEST_F(SectionWindow, CorrectionStoresAndPreviewsTheProtocolOnScreen) {
    store_passing();
    auto w = open(EditMode::Edit);
    key(*w, 4, 1, "9");
    int pages = 0;
    QString title;
    bool maximised = false;
    // Runs while the click below is held in the preview's own event loop. It gathers what it needs
    // while the dialog exists and then closes whatever is modal, since the click would not return
    // otherwise.
    ModalAnswer preview([&](QWidget* m) {
        if (m->objectName() == "correct") {
            title = m->windowTitle();
            maximised = m->windowState() & Qt::WindowMaximized;
            if (auto* pw = m->findChild<QPrintPreviewWidget*>()) pages = pw->pageCount();
        }
        m->close();
    });
    click(*w, w->Statcommandgroup1()->Correction);
    EXPECT_TRUE(preview.answered());
    EXPECT_GE(pages, 1);
    EXPECT_TRUE(maximised);  // as every protocol opens
    EXPECT_EQ(title, w->windowTitle());
    EXPECT_EQ(stored(4, 1), 9);
    ASSERT_FALSE(w->model().cRep_of_cor().empty());
    // In a protocol row cis is the text with the figures and cmust the wording of the formula; the
    // report must print both.
    EXPECT_EQ(w->model().cRep_of_cor()[0].cis, "9=1+2+0=3");
    EXPECT_EQ(w->model().mode(), EditMode::Edit);
    // The report prints both texts of every row under its headings.
    QString report = correct_document(title, w->model().cRep_of_cor())->toPlainText().remove(QChar(0x200B));
    // The zero-width spaces (U+200B) were taken out of the report text above, because one inside a
    // formula would hide it from a plain search.
    for (const char* part : {"Формула проверки", "Результат проверки", "9=1+2+0=3"})
        EXPECT_TRUE(report.contains(part)) << part;
    EXPECT_TRUE(report.contains(QString::fromStdString(w->model().cRep_of_cor()[0].cmust)));
    EXPECT_TRUE(report.contains(title));
}

TEST_F(SectionWindow, ExportWithoutAnOfficeProgramSaysWhatIsMissing) {
    store_passing();
    // The run's office reads its settings once, on the first export.
    test::TempFolder settings_dir;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the export reads it.
    std::ofstream(settings_dir / "settings.ini") << "office_program = /nonexistent/soffice.bin\n";
    qputenv("TESK_SETTINGS", QByteArray::fromStdString((settings_dir / "settings.ini").string()));
    auto w = open(EditMode::Edit);
    BoxSeen box;
    ModalAnswer answer(answer_box(box, QMessageBox::Ok));
    click(*w, w->Statcommandgroup1()->Export);
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    // The message must name the configured path, so that the user can see which program was looked
    // for.
    EXPECT_TRUE(box.text.contains("/nonexistent/soffice.bin")) << box.text.toStdString();
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SectionWindow, TextWritesTheProtocolIntoTheChosenFolder) {
    store_passing();
    auto w = open(EditMode::Edit);
    key(*w, 4, 1, "9");
    test::TempFolder target;
    QString caption, accept;
    // Fills in the folder dialog while the click waits for it. A modal widget of another kind is
    // closed, so the test fails on its checks and does not hang.
    ModalAnswer choose([&](QWidget* m) {
        auto* dlg = qobject_cast<QFileDialog*>(m);
        if (!dlg) {
            m->close();
            return;
        }
        caption = dlg->windowTitle();
        accept = dlg->labelText(QFileDialog::Accept);
        dlg->setDirectory(QString::fromStdString(target.path().string()));
        // QFileDialog makes accept protected, while QDialog has it public, so the call goes
        // through the base class; being virtual, it still runs the file dialog's own version.
        static_cast<QDialog*>(dlg)->accept();  // as the button "Выбрать" does
    });
    click(*w, w->Statcommandgroup1()->Command4);
    ASSERT_TRUE(choose.answered());
    EXPECT_EQ(caption, "Выбор каталога для экспорта листа согласования в текстовый файл");
    EXPECT_EQ(accept, "Выбрать");
    std::ifstream in(target / "MyFile.txt");
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("9=1+2+0=3"), std::string::npos);
    // This button stores the figures too: the file and the table both have the 9.
    EXPECT_EQ(stored(4, 1), 9);

    // Cancelled: nothing written.
    test::TempFolder other;
    // The other folder is set even though the dialog is then rejected, so a file written despite
    // the cancel would be found there.
    ModalAnswer cancel([&](QWidget* m) {
        if (auto* dlg = qobject_cast<QFileDialog*>(m)) dlg->setDirectory(QString::fromStdString(other.path().string()));
        static_cast<QDialog*>(m)->reject();
    });
    click(*w, w->Statcommandgroup1()->Command4);
    ASSERT_TRUE(cancel.answered());
    EXPECT_FALSE(std::filesystem::exists(other / "MyFile.txt"));
}

TEST_F(SectionWindow, LeavingWithFiguresNotStoredAsks) {
    store_passing();
    // Cancel keeps the window and the keyed 7, and the table stays at 2. No closes and drops the
    // 7. Yes stores it and then closes.
    struct Case {
        QMessageBox::StandardButton answer;
        bool still_open;
        long long stored_after;
    } cases[] = {
        {QMessageBox::Cancel, true, 2},
        {QMessageBox::No, false, 2},
        {QMessageBox::Yes, false, 7},
    };
    // "Выход", or the window's close box (the window manager's Alt+F4 too).
    for (bool close_box : {false, true})
    for (const auto& k : cases) {
        SCOPED_TRACE(close_box ? "close box" : "Выход");
        // The Yes case leaves 7 in the table, so the section is stored afresh before each run.
        store_passing();
        auto w = open(EditMode::Edit);
        key(*w, 2, 1, "7");
        BoxSeen box;
        ModalAnswer answer(answer_box(box, k.answer));
        if (close_box)
            w->close();
        else
            click(*w, w->Statcommandgroup1()->Cancel);
        ASSERT_TRUE(box.seen) << k.answer;
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_EQ(box.title, "Внимание");
        EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(w->isVisible(), k.still_open) << k.answer;
        EXPECT_EQ(stored(2, 1), k.stored_after) << k.answer;
        if (k.still_open) {
            EXPECT_EQ(w->cell(2, 1)->text(), "7");
        }
    }
    // Nothing keyed, or the region's total: no question.
    for (bool summary : {false, true}) {
        Context at = c;
        if (summary) c.current_subreg = "001";
        auto w = open(summary ? EditMode::Summary : EditMode::Edit, {summary ? "summary" : "", true});
        c = at;
        // The region's total is not a section to be stored, so keys pressed in it must not raise
        // the question either.
        if (summary) key(*w, 2, 1, "7");
        BoxSeen box;
        ModalAnswer answer(answer_box(box, QMessageBox::Cancel));
        click(*w, w->Statcommandgroup1()->Cancel);
        EXPECT_FALSE(w->isVisible()) << summary;
        // A question that came late would still be caught here.
        QTest::qWait(50);
        EXPECT_FALSE(box.seen) << summary;
    }
}

TEST_F(SectionWindow, AFailedStoreSaysSoAndKeepsTheFigures) {
    // The SQLite trigger aborts each insert into allforms, so the store fails inside the database
    // while the window and its figures are in order.
    db.exec("CREATE TRIGGER no_store BEFORE INSERT ON allforms BEGIN SELECT RAISE(ABORT, 'диск заполнен'); END;");
    auto w = open(EditMode::New, {"", false});
    key(*w, 2, 1, "7");
    BoxSeen box;
    ModalAnswer answer(answer_box(box, QMessageBox::Ok));
    click(*w, w->Statcommandgroup1()->Safe);
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, "Внимание");
    EXPECT_TRUE(box.text.contains("Не удалось сохранить"));
    EXPECT_EQ(current_notice(), nullptr);
    EXPECT_EQ(w->cell(2, 1)->text(), "7");
    // The window stays as it was before the attempt: figures not stored, still a new section,
    // protocol buttons closed. The user can therefore try again without keying anything twice.
    EXPECT_TRUE(w->model().dirty());
    EXPECT_EQ(w->model().mode(), EditMode::New);
    EXPECT_FALSE(w->Statcommandgroup1()->Correction->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE razdel = '04'"), 0);
}

// Another copy takes the database once the figures are stored, before their
// check is recorded: the window tells that the figures are stored and only the
// check is not recorded, and goes on as after a save.
TEST_F(SectionWindow, ACheckNotRecordedAfterTheStoreSaysTheFiguresAreStored) {
    // Keeps the wait for the locked database short, so the expected failure comes quickly.
    db.set_lock_wait(std::chrono::milliseconds(100));
    auto w = open(EditMode::New, {"", false});
    key(*w, 1, 1, "3");
    // Set up before the save, so that the lock falls between the two steps of it: the figures are
    // already in the table and the check still has to be recorded.
    test::HoldWhenRun other(db, "SELECT num_of_row", "FROM allforms");
    BoxSeen box;
    ModalAnswer answer(answer_box(box, QMessageBox::Ok));
    click(*w, w->Statcommandgroup1()->Safe);
    // If the lock had not been taken the save would simply succeed, and the messages checked below
    // would prove nothing.
    ASSERT_TRUE(other.held());
    other.release();
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_TRUE(box.text.contains("Данные раздела сохранены")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("не записан в журнал контроля")) << box.text.toStdString();
    EXPECT_FALSE(box.text.contains("запись не выполнена")) << box.text.toStdString();
    EXPECT_FALSE(box.text.contains("Не удалось сохранить")) << box.text.toStdString();
    EXPECT_EQ(stored(1, 1), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_raz = '04'"), 1);
    // The two journals differ on purpose: the section is entered in jornform with its figures,
    // while the check is missing from jorncorr.
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr"), 0);
    EXPECT_FALSE(w->model().dirty());
    EXPECT_EQ(w->model().mode(), EditMode::Edit);
    EXPECT_TRUE(w->Statcommandgroup1()->Correction->isEnabled());
}

// Another copy holds the database as the user opens a stored section: the
// window opens with the stored figures, checked, and says above itself only
// that the check is not recorded; once the other copy has let go, "Сохранить"
// records it.
TEST_F(SectionWindow, AStoredSectionOpensWhileAnotherCopyHoldsTheDatabase) {
    // Column 1 sums to 9 against 10 in row 4.
    store({{2, 0, 2}, {3, 0, 3}, {4, 0, 4}, {10, 0, 10}});
    db.set_lock_wait(std::chrono::milliseconds(100));
    // A second connection to the same file plays the other copy of the program.
    Database other = Database::open(db.file());
    // BEGIN IMMEDIATE takes SQLite's write lock at once but leaves reading open. The stored
    // figures can therefore be loaded, and only the recording of the check fails.
    other.exec("BEGIN IMMEDIATE");
    BoxSeen box;
    // Filled in by the timer while the call to open_section_editor is blocked, and checked after
    // it returns. The -1 values tell a count that was not taken from a count of 0.
    struct Seen {
        bool window_shown = false, answered = false;
        QString total;
        int colour = 0;
        long long rows_while_held = -1, rows_after_save = -1;
    } seen;
    // The warning first, answered; then the window under it.
    QTimer user;
    user.setInterval(10);
    int ticks = 0;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        auto* w = qobject_cast<svod_stat_form*>(m);
        // 500 ticks of 10 ms give about five seconds before the test gives up, so a dialog that
        // does not come cannot block it for good.
        if (++ticks > 500) {  // never came: close whatever is up
            user.stop();
            if (m) m->close();
            return;
        }
        if (!seen.answered) {
            if (!qobject_cast<QMessageBox*>(m) || !m->isVisible()) return;
            // The warning's parent tells whether the editor was already on screen when the warning
            // came up over it.
            auto* editor = qobject_cast<svod_stat_form*>(m->parentWidget());
            seen.window_shown = editor && editor->isVisible();
            // Set before the box is answered, so a later tick goes on to the window and does not
            // answer a second time.
            seen.answered = true;
            answer_box(box, QMessageBox::Ok)(m);
            return;
        }
        if (!w) return;
        // Stopped before the click, because the click may run an event loop and the next tick
        // would then enter this block again.
        user.stop();
        seen.total = w->cell(4, 1)->text();
        seen.colour = w->cell(4, 1)->foreColor();
        seen.rows_while_held = count("SELECT COUNT(*) FROM jorncorr");
        // Lets go of the lock first, so that the save that follows can write both the figures and
        // the check.
        other.exec("ROLLBACK");
        click(*w, w->Statcommandgroup1()->Safe);
        seen.rows_after_save = count("SELECT COUNT(*) FROM jorncorr WHERE num_of_raz = '04' AND correction_ok = 0");
        // Ends the modal loop, and with it the open_section_editor call that the test is waiting
        // in.
        w->reject();
    });
    user.start();
    EXPECT_TRUE(open_section_editor(nullptr, db, c, EditMode::Edit, {"edit", true}));
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_TRUE(box.text.startsWith("Результат проверки раздела не записан в журнал контроля.\n"))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("занята другой копией")) << box.text.toStdString();
    EXPECT_FALSE(box.text.contains("запись не выполнена")) << box.text.toStdString();
    EXPECT_FALSE(box.text.contains("Не удалось открыть")) << box.text.toStdString();
    EXPECT_TRUE(seen.window_shown);
    EXPECT_EQ(seen.total, "10");
    EXPECT_EQ(seen.colour, check::colour_red);
    EXPECT_EQ(seen.rows_while_held, 0);
    EXPECT_EQ(seen.rows_after_save, 1);
}

// Another copy holds the database while "Сохранить" waits for it: the wait
// cursor and the line that says so, the window repaints; once the other copy
// lets go the figures are stored; when it never does, the failure is told.
TEST_F(SectionWindow, SavingWhileAnotherCopyHoldsTheDatabaseShowsTheWait) {
    // Longer than the 400 ms and 100 ms timers below together, so the lock can be released in the
    // middle of the wait; in the other run the wait simply runs out.
    db.set_lock_wait(std::chrono::milliseconds(1200));
    show_database_waits(db);
    for (bool released : {true, false}) {
        SCOPED_TRACE(released ? "released" : "held");
        auto w = open(EditMode::New, {"", false});
        key(*w, 2, 1, "7");
        Database other = Database::open(db.file());
        other.exec("BEGIN IMMEDIATE");
        // deferred_at_once starts as true, so the test also fails when the timer does not fire
        // during the wait. The other flags start at the value that fails.
        struct Seen {
            bool cursor = false, line = false, painted = false, deferred_at_once = true, deferred_ran = false;
            QString text;
        } seen;
        int paints = 0;
        // Counts the paint events of the window itself and returns false, so that each event still
        // reaches it.
        struct PaintCount : QObject {
            int* n;
            explicit PaintCount(int* count) : n(count) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) ++*n;
                return false;
            }
        } counter(&paints);
        w->installEventFilter(&counter);
        QTimer during;
        during.setSingleShot(true);
        // Firing at all while the click is held shows that events are handled during the wait.
        // What it sees is kept in seen, because the cursor and the line are gone again once the
        // wait is over.
        QObject::connect(&during, &QTimer::timeout, [&] {
            seen.cursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            seen.line = database_wait_line() && database_wait_line()->isVisible();
            if (database_wait_line()) seen.text = database_wait_line()->text();
            // What a window does with the database on becoming active waits for the wait's end.
            when_not_waiting(w.get(), [&] { seen.deferred_ran = true; });
            // Taken right after the call: still false means the work was put off and not run in
            // the middle of the wait.
            seen.deferred_at_once = seen.deferred_ran;
            const int before = paints;
            w->update();
            // Another 100 ms give the requested repaint time to arrive, still inside the wait.
            // Only then is the lock released, so the repaint cannot be the one that follows the
            // save.
            QTimer::singleShot(100, [&, before] {
                seen.painted = paints > before;
                if (released) other.exec("COMMIT");
            });
        });
        during.start(400);
        BoxSeen box;
        ModalAnswer failure(answer_box(box, QMessageBox::Ok));
        click(*w, w->Statcommandgroup1()->Safe);
        EXPECT_TRUE(seen.cursor);
        EXPECT_TRUE(seen.line);
        EXPECT_TRUE(seen.text.contains("База данных занята другой копией программы")) << seen.text.toStdString();
        EXPECT_TRUE(seen.painted);
        if (released) {
            EXPECT_FALSE(box.seen);
            EXPECT_EQ(stored(2, 1), 7);
        } else {
            ASSERT_TRUE(box.seen);
            EXPECT_EQ(box.icon, QMessageBox::Critical);
            EXPECT_TRUE(box.text.contains("Не удалось сохранить"));
            other.exec("ROLLBACK");
        }
        // Back in the event loop the wait has ended.
        EXPECT_TRUE(QTest::qWaitFor([] { return database_wait_line() == nullptr && !QApplication::overrideCursor(); }, 1000));
        // The pair shows the order: the work did not run when it was handed over, but it did run
        // once the wait had ended.
        EXPECT_FALSE(seen.deferred_at_once);
        EXPECT_TRUE(seen.deferred_ran);
        w->removeEventFilter(&counter);
    }
}

// A section without an editor is reported in a box and the call returns false; a known one opens
// its window modally and the call returns true after it has closed.
TEST_F(SectionWindow, OpeningBySectionName) {
    BoxSeen box;
    ModalAnswer missing(answer_box(box, QMessageBox::Ok));
    c.current_raz = "99";
    EXPECT_FALSE(open_section_editor(nullptr, db, c, EditMode::New, {}));
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_TRUE(box.text.contains("нет окна ввода"));

    c.current_raz = "01";
    QString title;
    int cells = 0;
    ModalAnswer editor([&](QWidget* m) {
        title = m->windowTitle();
        // Hidden cells are children too and are counted, so this is the full 20 × 9 = 180 and not
        // the number of open cells.
        cells = static_cast<int>(m->findChildren<stattext*>().size());
        m->close();
    });
    EXPECT_TRUE(open_section_editor(nullptr, db, c, EditMode::New, {}));
    ASSERT_TRUE(editor.answered());
    EXPECT_EQ(title, "Форма № 76-рик. Раздел 1.1 - Первый район");
    EXPECT_EQ(cells, 20 * 9);
}

// A long formula is read whole in the result grid: its row is as high as the
// wrapped text needs, nothing is elided, and the tool tip shows it whole, wrapped.
TEST(ResultGrid, LongFormulasAreReadWhole) {
    statgrid grid;
    grid.resize(600, 400);
    grid.show();
    // Row heights follow from the column width, which is settled only once the grid is laid out on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    std::string wording = "Раздел 1.1: стр. 1 гр. 1 =";
    for (int r = 2; r <= 16; ++r) wording += " стр. " + std::to_string(r) + " гр. 1 +";
    const std::string values = "99=1+2+3+4+5+6+7+8+9+10+11+12+13+14+15=120";
    grid.show_protocol({{wording, values}, {"Короткая", "1=2"}}, false);
    ASSERT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.textElideMode(), Qt::ElideNone);
    EXPECT_TRUE(grid.wordWrap());
    // Measured a little narrower than the column, so the wrapped text comes out at least as high
    // as it does across the full width, and a row that meets this height leaves nothing out.
    const int width = grid.columnWidth(0) - 8;
    const QRect whole = grid.fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap,
                                                        QString::fromStdString(wording));
    EXPECT_GE(grid.rowHeight(0), whole.height());
    EXPECT_GT(grid.rowHeight(0), 2 * grid.rowHeight(1) - 2);  // the long text takes several lines
    EXPECT_GE(grid.rowHeight(1), 18);
    // On hover: the whole text, as rich text that the tool tip wraps.
    const QString tip = grid.model()->index(0, 0).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(Qt::mightBeRichText(tip));
    // Turns the tip back into plain text, so that markup or escaping that lost part of the wording
    // would show up as a difference.
    QTextDocument doc;
    doc.setHtml(tip);
    EXPECT_EQ(doc.toPlainText(), QString::fromStdString(wording));
    // A narrower grid wraps its rows anew.
    const int before = grid.rowHeight(0);
    // The columns share the width, so at 400 pixels the long text wraps into more lines and its
    // row must grow.
    grid.resize(400, 400);
    QTest::qWait(20);
    EXPECT_GT(grid.rowHeight(0), before);
}

// The four header pictures of 103-РИК section 2 over a canvas that scrolls
// both ways: at their design places first; after each scroll every
// coordinate with a rule follows the scroll position, the others stay.
TEST(PinnedPictures, FollowTheScrollByTheirRules) {
    test::TempFolder dir;
    const QString folder = QString::fromStdString(dir.path().string());
    const SectionEditorDef& def = *find_section_editor("103rik02");
    const auto& pictures = def.def().pinned_pictures;
    ASSERT_EQ(pictures.size(), 4u);
    for (const PinnedPicture& p : pictures) {
        QImage img(120, 40, QImage::Format_RGB32);
        img.fill(Qt::gray);
        // Saved under lower-case names, while the definition may spell them otherwise;
        // find_section_picture has to match the two.
        ASSERT_TRUE(img.save(folder + "/" + QString::fromStdString(p.file).toLower(), "BMP"));
    }
    QScrollArea page;
    section_canvas canvas(def.rows(), def.cols(), {});
    auto* content = &canvas;
    page.setWidget(content);
    // Smaller than the canvas both ways, so that the scroll bars can really reach 200 and 100; a
    // scroll bar cuts a value beyond its range.
    page.resize(500, 400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    std::vector<QLabel*> laid =
        pin_pictures(&page, content, pictures, [&](const std::string& f) { return find_section_picture(folder, f); });
    ASSERT_EQ(laid.size(), 4u);
    auto image = [&](const char* name) { return content->findChild<QLabel*>(name); };
    for (const char* n : {"Image1", "Image2", "Image3", "Image4"}) ASSERT_NE(image(n), nullptr) << n;
    // Drawn in the order Image3, Image2, Image1, Image4, after (above) every cell.
    const QObjectList& order = content->children();
    auto at = [&](const char* n) { return order.indexOf(image(n)); };
    EXPECT_LT(order.indexOf(canvas.cell(64, 1)), at("Image3"));
    EXPECT_LT(at("Image3"), at("Image2"));
    EXPECT_LT(at("Image2"), at("Image1"));
    EXPECT_LT(at("Image1"), at("Image4"));
    // Taken before the first scroll: the coordinates without a rule are compared with these.
    const QPoint design1 = image("Image1")->pos(), design2 = image("Image2")->pos(), design3 = image("Image3")->pos();
    struct Step {
        // Both directions together, then one at a time, then back to the start, so a picture that
        // follows the wrong scroll bar cannot pass.
        int down, right;
    } steps[] = {{200, 100}, {200, 0}, {0, 100}, {0, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.down) + " down, " + std::to_string(s.right) + " right");
        page.verticalScrollBar()->setValue(s.down);
        page.horizontalScrollBar()->setValue(s.right);
        EXPECT_EQ(image("Image1")->pos(), QPoint(design1.x(), s.down));
        // This picture follows with an offset: scrolled 200 down it stands at 170, and at the top
        // it lies 30 pixels above the canvas edge.
        EXPECT_EQ(image("Image2")->pos(), QPoint(design2.x(), s.down - 30));
        EXPECT_EQ(image("Image3")->pos(), QPoint(s.right, design3.y()));
        EXPECT_EQ(image("Image4")->pos(), QPoint(s.right, s.down));
        // Pinned: the corner picture stands at the top left of the visible area.
        EXPECT_EQ(image("Image4")->mapTo(page.viewport(), QPoint(0, 0)), QPoint(0, 0));
    }
    // A picture missing beside the program is left out; the others stay.
    std::filesystem::remove(dir / "103rik02_3.bmp");
    // A second canvas, so the count covers just the pictures laid in this call.
    QScrollArea other;
    section_canvas bare(def.rows(), def.cols(), {});
    other.setWidget(&bare);
    EXPECT_EQ(pin_pictures(&other, &bare, pictures, [&](const std::string& f) { return find_section_picture(folder, f); })
                  .size(),
              3u);
    // A scroll area owns the widget it was given and would delete it, but both canvases live on
    // the stack, so they are taken back before anything is destroyed.
    other.takeWidget();
    page.takeWidget();
}

// Without the section's picture the window shows its drawn headings and lays no header picture.
TEST_F(SectionWindow, WithoutPicturesTheHeadingsAreDrawn) {
    // Form and section are set in the context as well, so that it agrees with the definition
    // handed to open.
    c.current_form = "103rik";
    c.current_raz = "02";
    const SectionEditorDef& s2 = *editor_for(db, "103rik", "02");
    auto w = open(EditMode::New, {}, &s2);
    EXPECT_FALSE(w->section()->has_picture());
    auto* area = w->findChild<section_area*>();
    ASSERT_NE(area, nullptr);
    EXPECT_NE(area->column_heading(), nullptr);
    EXPECT_NE(area->row_heading(), nullptr);
    for (const char* n : {"Image1", "Image2", "Image3", "Image4"}) EXPECT_EQ(w->findChild<QLabel*>(n), nullptr) << n;
}

TEST(SectionPicture, FoundAsNamedOrInLowerCase) {
    test::TempFolder dir;
    QString folder = QString::fromStdString(dir.path().string());
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(Qt::yellow);
    ASSERT_TRUE(img.save(folder + "/76rik04.bmp", "BMP"));
    // Asked for in capitals while the folder holds the lower-case name, which matters on a file
    // system that tells the two apart.
    QString found = find_section_picture(folder, "76RIK04.BMP");
    EXPECT_TRUE(found.endsWith("76rik04.bmp"));
    // No file by either spelling gives an empty path, which a canvas takes as having no picture.
    EXPECT_TRUE(find_section_picture(folder, "76RIK01.BMP").isEmpty());
    section_canvas with(4, 3, found), without(4, 3, {});
    EXPECT_TRUE(with.has_picture());
    // The grid needs 44 + 3 × 92 + 1 = 321 pixels, more than the picture's 300, so the width comes
    // from the grid. The height comes from the picture's 200.
    EXPECT_EQ(with.width(), 44 + 3 * 92 + 1);
    EXPECT_EQ(with.height(), 200);
    EXPECT_FALSE(without.has_picture());
    // The drawn grid starts at its first cell: its numbers stand beside it, in the section area.
    EXPECT_EQ(without.cell(1, 1)->geometry().topLeft(), QPoint(1, 1));
}

}  // namespace
}  // namespace tesk::ui
