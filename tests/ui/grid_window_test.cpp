// The plain grid window, offscreen: the Д-8 windows of sections 2–5, their closing question and their
// fit on the users' screens; the Д-4 editor's cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <string>

#include "editor/open_editor.h"
#include "editor/svod_stat_form.h"
#include "grid/grid_window.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

using test::answer_box;
using test::BoxSeen;
using test::ModalAnswer;

// The grid window on screen, if any.
grid_window* shown_grid_window() {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<grid_window*>(t); g && g->isVisible()) return g;
    return nullptr;
}

class GridWindow : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context c = named(test::context("001", "001001", "d8    ", "1", "04"));

    static Context named(Context ctx) {
        ctx.current_name_of_form = "Форма № Д-8";
        ctx.current_name_of_subreg = "Первый район";
        return ctx;
    }
    // Section 04 stored whole: row r has r·10 + j in figure column j.
    void store_section() {
        Grid g(11, 9);
        for (int r = 1; r <= 11; ++r)
            for (int j = 1; j <= 9; ++j) g.at(r, j) = Figure::from_whole(r * 10 + j);
        ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
    }
    long long count_rows(const std::string& sql) {
        auto st = db.prepare(sql);
        st.step();
        return st.integer(0);
    }
    std::vector<long long> figures() {
        auto st = db.prepare("SELECT col_03, col_04, col_05, col_06, col_07, col_08, col_09, col_10, col_11 "
                             "FROM allforms WHERE razdel = '04' ORDER BY num_of_row");
        std::vector<long long> out;
        while (st.step())
            for (int k = 0; k < 9; ++k) out.push_back(st.integer(k) / 100);
        return out;
    }
    grid_window* open(const char* name, const std::string& mode = "edit") {
        grid_window* w = open_grid_window(nullptr, db, c, name, mode, false);
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }
    // Every heading of the window shows its whole text (each word within its
    // label's width, the wrapped text within its height).
    static void expect_headings_whole(grid_window& w) {
        const auto labels = w.findChild<QWidget*>("headings")->findChildren<QLabel*>();
        ASSERT_FALSE(labels.isEmpty());
        for (QLabel* l : labels) {
            const QRect room = l->contentsRect();
            QFontMetrics fm(l->font());
            for (const QString& word : l->text().split(' ', Qt::SkipEmptyParts))
                EXPECT_LE(fm.horizontalAdvance(word), room.width()) << l->text().toStdString();
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
        }
    }
    // Types a figure into grid row r, column k (1 … 11) and leaves the cell.
    static void key(grid_window& w, int r, int k, const char* text) {
        GridView* g = w.Grid1();
        QModelIndex at = g->model()->index(r - 1, k - 1);
        g->setCurrentIndex(at);
        g->edit(at);
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(0);  // the delegate takes the figure on its next turn
    }
};

TEST_F(GridWindow, CaptionsHeadingsAndColumns) {
    struct Expect {
        const char* name;
        const char* object;
        bool check;
        const char* institutions;
        const char* pupils;
    } expects[] = {
        {"ed_8_4", "form_ed8_4", true, "Число гимназий  (ед.)",
         "обучающихся в классах (группах) с углубленным изучением предметов (чел)"},
        {"d_8_4", "form_d8_4", false, "Число гимназий",
         "обучающихся в кл. (группах) с углубленным  изучением предметов  (чел.)"},
    };
    for (const auto& x : expects) {
        SCOPED_TRACE(x.name);
        const GridWindowDef& def = *find_grid_window(x.name);
        grid_window w(db, c, def, "edit");
        EXPECT_EQ(w.objectName(), x.object);
        EXPECT_EQ(w.windowTitle(), "форма №Д-8  раздел 4");
        EXPECT_FALSE(w.isModal());
        EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(w.windowFlags() & Qt::WindowMinMaxButtonsHint);
        ASSERT_TRUE(w.Init().ok());
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(w.windowTitle(), "Форма № Д-8 раздел 4 -  Первый район ");
        w.init_caption();
        EXPECT_EQ(w.windowTitle(), "Форма № Д-8 - Первый район");
        EXPECT_EQ(w.Command2() != nullptr, x.check);
        EXPECT_EQ(w.Command1()->text(), "Выход");
        if (x.check) {
            EXPECT_EQ(w.Command2()->text(), "Коррекция");
        }
        QStringList headings;
        for (auto* l : w.findChildren<QLabel*>()) headings << l->text();
        for (const char* h : {"Профили обучения", "№№ стр.", x.institutions, "В них",
                              "классов (групп) с углубленным изучением предметов (ед.)", x.pupils, "10-11 (12) кл."})
            EXPECT_TRUE(headings.contains(h)) << h;
        QAbstractItemModel* m = w.Grid1()->model();
        ASSERT_EQ(m->columnCount(), 11);
        // Nothing stored: the editor shows no row in mode "edit", the entry window the directory's rows.
        ASSERT_EQ(m->rowCount(), x.check ? 0 : 11);
        for (int k = 0; k < 11; ++k) EXPECT_EQ(m->headerData(k, Qt::Horizontal).toString(), QString::number(k + 1));
        BoxSeen seen;
        ModalAnswer no(answer_box(seen, QMessageBox::No));
        w.Command1()->click();
    }
}

// Every heading of every Д-8 window shows its whole text: each word fits the
// width of its label and the wrapped text its height.
TEST_F(GridWindow, HeadingsAreShownWhole) {
    for (const GridWindowDef& def : grid_windows()) {
        if (def.form != "d8    ") continue;
        SCOPED_TRACE(def.name);
        grid_window w(db, c, def, "edit");
        ASSERT_TRUE(w.Init().ok());
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QWidget* area = w.findChild<QWidget*>("headings");
        ASSERT_NE(area, nullptr);
        const auto labels = area->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), static_cast<qsizetype>(def.headings.size()));
        expect_headings_whole(w);
        for (QLabel* l : labels)
            EXPECT_LE(l->mapTo(area, l->rect().bottomLeft()).y(), area->height()) << l->text().toStdString();
        BoxSeen seen;
        ModalAnswer no(answer_box(seen, QMessageBox::No));
        w.Command1()->click();
    }
}

// The region's total stores nothing, yet "Выход", Escape and closing ask the
// question as everywhere: Cancel keeps the window with its figures, Yes
// closes it storing and recording nothing.
TEST_F(GridWindow, TheRegionsTotalAsksAndStoresNothing) {
    store_section();
    Context region = c;
    region.current_subreg = "001";
    QPointer<grid_window> w = open_grid_window(nullptr, db, region, "ed_8_4", "summary", false);
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    key(*w, 1, 3, "5");
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        BoxSeen seen;
        {
            ModalAnswer cancel(answer_box(seen, QMessageBox::Cancel));
            if (way == 0) w->Command1()->click();
            else if (way == 1) QTest::keyClick(w, Qt::Key_Escape);
            else w->close();
        }
        EXPECT_TRUE(seen.seen);
        EXPECT_EQ(seen.text, "Сохранить данные ?");
        QTest::qWait(30);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->Grid1()->model()->index(0, 2).data().toString(), "5");
    }
    BoxSeen seen;
    ModalAnswer yes(answer_box(seen, QMessageBox::Yes));
    w->Command1()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(count_rows("SELECT COUNT(*) FROM jorncorr"), 0);
    EXPECT_EQ(figures()[0], 11);
}

// Opened by the section chooser, the window is a dialog over the main window
// (above which it stays, maximised or not) and modal while the chooser waits.
TEST_F(GridWindow, TheEditorStaysOverTheMainWindowAndIsModal) {
    store_section();
    QMainWindow main;
    main.setWindowTitle("ТЕСК");
    main.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QTest::qWait(50);
        grid_window* w = shown_grid_window();
        ASSERT_NE(w, nullptr);
        seen = true;
        EXPECT_EQ(w->parentWidget(), &main);
        EXPECT_EQ(w->windowType(), Qt::Dialog);
        EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), w);
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(w->windowHandle()->transientParent(), main.windowHandle());
        BoxSeen question;
        ModalAnswer no(answer_box(question, QMessageBox::No));
        w->Command1()->click();
    });
    ASSERT_TRUE(open_section_editor(nullptr, db, c, EditMode::Edit, {"edit", true}));
    EXPECT_TRUE(seen);
}

// Reached through the section chooser's editor name: open over a stored
// section, change one figure, close with Yes; only that figure changes.
TEST_F(GridWindow, TheChoosersEditorStoresTheOneFigureChanged) {
    store_section();
    std::vector<long long> expected = figures();
    expected[2 * 9 + 1] = 55;  // row 3, col_04
    BoxSeen question;
    bool typed = false;
    QTimer::singleShot(0, [&] {
        QTest::qWait(50);
        grid_window* w = shown_grid_window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), "form_ed8_4");
        QAbstractItemModel* m = w->Grid1()->model();
        ASSERT_EQ(m->rowCount(), 11);
        EXPECT_EQ(m->index(2, 1).data().toString(), "0003");
        EXPECT_EQ(m->index(2, 3).data().toString(), "32");  // the stored figure
        EXPECT_FALSE(m->flags(m->index(2, 1)) & Qt::ItemIsEditable);
        key(*w, 3, 4, "55");
        typed = true;
        ModalAnswer yes(answer_box(question, QMessageBox::Yes));
        w->Command1()->click();
    });
    ASSERT_TRUE(open_section_editor(nullptr, db, c, EditMode::Edit, {"edit", true}));
    EXPECT_TRUE(typed);
    EXPECT_TRUE(question.seen);
    EXPECT_EQ(question.text, "Сохранить данные ?");
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(figures(), expected);
}

TEST_F(GridWindow, CancelKeepsTheWindowAndNoStoresNothing) {
    store_section();
    std::vector<long long> before = figures();
    QPointer<grid_window> w = open("d_8_4");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Grid1()->model()->index(0, 2).data().toString(), "11");  // stored figures, not zeros
    key(*w, 1, 3, "-7");
    EXPECT_EQ(w->Grid1()->model()->index(0, 2).data().toString(), "-7");
    {
        BoxSeen seen;
        ModalAnswer cancel(answer_box(seen, QMessageBox::Cancel));
        w->Command1()->click();
    }
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    // The window manager's close asks the same.
    {
        BoxSeen seen;
        ModalAnswer cancel(answer_box(seen, QMessageBox::Cancel));
        w->close();
    }
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    {
        BoxSeen seen;
        ModalAnswer no(answer_box(seen, QMessageBox::No));
        w->Command1()->click();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    EXPECT_EQ(figures(), before);
}

// What is typed as soon as the window has opened goes into the first row's
// first figure, not over the row's name.
TEST_F(GridWindow, KeysTypedAtOnceGoIntoTheFirstFigure) {
    store_section();
    for (const char* name : {"ed_8_4", "d_8_4"}) {
        SCOPED_TRACE(name);
        QPointer<grid_window> w = open(name);
        ASSERT_TRUE(w);
        EXPECT_EQ(QApplication::focusWidget(), w->Grid1());
        QAbstractItemModel* m = w->Grid1()->model();
        const QString row_name = m->index(0, 0).data().toString();
        QTest::keyClicks(static_cast<QWidget*>(nullptr), "5");
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
        QTest::qWait(0);
        EXPECT_EQ(m->index(0, 0).data().toString(), row_name);
        EXPECT_EQ(m->index(0, 2).data().toString(), "5");
        BoxSeen seen;
        ModalAnswer no(answer_box(seen, QMessageBox::No));
        w->Command1()->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    }
}

// "Выход" asks "Сохранить данные ?" every time, whether anything was keyed
// in or not: Cancel keeps the window with its figures, No closes it storing
// nothing (the editor records the check of the stored figures).
TEST_F(GridWindow, LeavingAlwaysAsksAndCancelKeepsTheWindow) {
    struct Case {
        const char* name;
        bool stored, keyed;
    } cases[] = {
        {"ed_8_4", true, false}, {"ed_8_4", true, true}, {"d_8_4", true, false},
        {"d_8_4", true, true},   {"d_8_4", false, false},
    };
    for (const Case& x : cases) {
        SCOPED_TRACE(std::string(x.name) + (x.stored ? " stored" : "") + (x.keyed ? " keyed" : ""));
        db.exec("DELETE FROM allforms; DELETE FROM jorncorr; DELETE FROM jornform;");
        if (x.stored) store_section();
        std::vector<long long> before = figures();
        QPointer<grid_window> w = open(x.name);
        ASSERT_TRUE(w);
        if (x.keyed) key(*w, 2, 4, "55");
        const QString shown = w->Grid1()->model()->index(1, 3).data().toString();
        {
            BoxSeen seen;
            ModalAnswer cancel(answer_box(seen, QMessageBox::Cancel));
            w->Command1()->click();
            EXPECT_TRUE(seen.seen);
            EXPECT_EQ(seen.text, "Сохранить данные ?");
        }
        QTest::qWait(30);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->Grid1()->model()->index(1, 3).data().toString(), shown);
        BoxSeen seen;
        ModalAnswer no(answer_box(seen, QMessageBox::No));
        w->Command1()->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
        EXPECT_TRUE(seen.seen);
        EXPECT_EQ(figures(), before);
        EXPECT_EQ(count_rows("SELECT COUNT(*) FROM jorncorr"), std::string(x.name) == "ed_8_4" ? 1 : 0);
        EXPECT_EQ(count_rows("SELECT COUNT(*) FROM jornform"), 0);
    }
}

TEST_F(GridWindow, CorrectionPreviewsTheProtocol) {
    store_section();
    QPointer<grid_window> w = open("ed_8_4");
    ASSERT_TRUE(w);
    bool previewed = false;
    ModalAnswer preview([&](QWidget* m) {
        previewed = m->objectName() == "correct";
        m->close();
    });
    w->Command2()->click();
    EXPECT_TRUE(previewed);
    EXPECT_FALSE(w->model().correction_ok());  // rows' totals of the stored figures differ
    EXPECT_GT(w->model().cRep_of_cor().size(), 1u);
    BoxSeen seen;
        ModalAnswer no(answer_box(seen, QMessageBox::No));
    w->Command1()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
}

// The section's windows on the screen they open on (the build runs these
// tests again on screens of 1024×768, 1366×768, 1920×1080 and 1366×768 at
// scale 1.5): the window lies on the screen with both buttons whole, the
// columns and their headings are narrowed to fit it, and whatever cell Tab or
// Shift+Tab reaches lies whole in view under its own heading.
class GridWindowScreens : public GridWindow {
protected:
    GridWindowScreens() { c.current_raz = "02"; }

    static QRect global_rect(const QWidget* w, QRect local) { return {w->mapToGlobal(local.topLeft()), local.size()}; }
    static QRect global_rect(const QWidget* w) { return global_rect(w, w->rect()); }

    // The focused cell of the grid lies whole in the grid's view and on the
    // screen, with the heading of its column (the one over it alone) whole in
    // view right above it; focus on a button finds the button whole on screen.
    static ::testing::AssertionResult focus_whole_in_view(grid_window& w) {
        QWidget* f = QApplication::focusWidget();
        if (!f) return ::testing::AssertionFailure() << "nothing has the focus";
        const QRect free = w.screen()->availableGeometry();
        GridView* g = w.Grid1();
        if (f != g && !g->isAncestorOf(f)) {
            if (!free.contains(global_rect(f)))
                return ::testing::AssertionFailure() << f->objectName().toStdString() << " off the screen";
            return ::testing::AssertionSuccess();
        }
        const QModelIndex at = g->currentIndex();
        const QRect cell = g->visualRect(at);
        const std::string name =
            "cell " + std::to_string(at.row() + 1) + "," + std::to_string(at.column() + 1);
        if (!g->viewport()->rect().contains(cell))
            return ::testing::AssertionFailure() << name << " at " << cell.x() << "," << cell.y() << " "
                                                 << cell.width() << "x" << cell.height() << " outside the view "
                                                 << g->viewport()->width() << "x" << g->viewport()->height();
        const QRect shown = global_rect(g->viewport(), cell);
        if (!free.contains(shown)) return ::testing::AssertionFailure() << name << " off the screen";
        const auto& hs = w.model().def().headings;
        const int col = at.column() + 1;
        for (std::size_t i = 0; i < hs.size(); ++i) {
            if (hs[i].first != col || hs[i].last != col) continue;
            auto* label = w.findChild<QLabel*>("heading" + QString::number(i + 1));
            if (!label) return ::testing::AssertionFailure() << "no heading over " << name;
            const QRect over = global_rect(label);
            const QRect view = global_rect(g->viewport());
            if (std::abs(over.left() - shown.left()) > 1 || std::abs(over.right() - shown.right()) > 2)
                return ::testing::AssertionFailure() << "the heading " << over.left() << "…" << over.right()
                                                     << " is not over " << name << " " << shown.left() << "…"
                                                     << shown.right();
            if (over.left() < view.left() || over.right() > view.right() + 1 || over.bottom() > view.top())
                return ::testing::AssertionFailure() << "the heading over " << name << " is not whole in view";
        }
        return ::testing::AssertionSuccess();
    }

    // From the first row's first figure: Tab through every cell of the first
    // `rows` rows (all of them when 0) and, past the last, on to the buttons,
    // then Shift+Tab all the way back, pressed on the focused widget.
    static void walk(grid_window& w, int rows = 0) {
        GridView* g = w.Grid1();
        g->setFocus(Qt::TabFocusReason);
        g->setCurrentIndex(g->model()->index(0, 2));
        QApplication::processEvents();
        ASSERT_TRUE(focus_whole_in_view(w));
        const int presses = (rows ? rows : g->model()->rowCount()) * (g->model()->columnCount() - 1) + 2;
        for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)})
            for (int i = 0; i < presses; ++i) {
                QWidget* at = QApplication::focusWidget();
                ASSERT_NE(at, nullptr);
                QTest::keyClick(at, Qt::Key_Tab, mods);
                QApplication::processEvents();
                ASSERT_TRUE(focus_whole_in_view(w))
                    << (mods.testFlag(Qt::ShiftModifier) ? "Shift+Tab" : "Tab") << " press " << i + 1 << " from " << at->objectName().toStdString();
            }
    }

    static void expect_on_screen(grid_window& w) {
        const QRect free = w.screen()->availableGeometry();
        EXPECT_TRUE(free.contains(w.frameGeometry()))
            << w.frameGeometry().x() << "," << w.frameGeometry().y() << " " << w.frameGeometry().width() << "x"
            << w.frameGeometry().height();
        for (QPushButton* b : {w.Command2(), w.Command1()}) {
            if (!b) continue;
            SCOPED_TRACE(b->text().toStdString());
            EXPECT_TRUE(free.contains(global_rect(b)));
            EXPECT_GE(b->width(), b->sizeHint().width());
            EXPECT_GE(b->height(), b->sizeHint().height());
        }
    }
};

TEST_F(GridWindowScreens, TheSectionFitsTheScreenAndTheFocusedCellStaysInView) {
    SCOPED_TRACE(test::screen_name());
    Grid g(11, 9);
    for (int r = 1; r <= 11; ++r)
        for (int j = 1; j <= 9; ++j) g.at(r, j) = Figure::from_whole(r * 1000 + j);
    ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
    for (const char* name : {"ed_8_2", "d_8_2"}) {
        SCOPED_TRACE(name);
        QPointer<grid_window> w = open(name);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->Grid1()->model()->rowCount(), 11);
        expect_on_screen(*w);
        expect_headings_whole(*w);
        // Sideways the table scrolls only in a window as wide as the screen gives.
        if (w->Grid1()->horizontalScrollBar()->maximum() > 0) {
            EXPECT_GE(w->frameGeometry().width(), w->screen()->availableGeometry().width() - 60);
        }
        // One frame serves both windows: the editor's walk stands for the entry window's.
        if (std::string(name) == "ed_8_2") walk(*w);
        BoxSeen seen;
        ModalAnswer no(answer_box(seen, QMessageBox::No));
        w->Command1()->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    }
}

// Made narrower than even narrow columns need, the window scrolls the table
// sideways with its headings: the focused cell stays whole in view under its
// heading, the buttons stay in the window, every heading whole.
TEST_F(GridWindowScreens, ANarrowWindowScrollsTheTableSidewaysWithItsHeadings) {
    // Section 3: its rows' heights may be dragged, so a handle stands left of the rows.
    c.current_raz = "03";
    QPointer<grid_window> w = open("ed_8_3", "new");
    ASSERT_TRUE(w);
    ASSERT_GT(w->Grid1()->model()->rowCount(), 1);
    w->resize(480, w->height());
    QApplication::processEvents();
    ASSERT_LE(w->width(), 520);
    EXPECT_GT(w->Grid1()->horizontalScrollBar()->maximum(), 0);
    expect_headings_whole(*w);
    for (QPushButton* b : {w->Command2(), w->Command1()}) {
        EXPECT_TRUE(w->rect().contains(QRect(b->mapTo(w, QPoint()), b->size()))) << b->text().toStdString();
    }
    // Two rows take the view across the whole table and back to its start.
    walk(*w, 2);
    BoxSeen seen;
    ModalAnswer no(answer_box(seen, QMessageBox::No));
    w->Command1()->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
}

// The Д-4 editor: 891 cells, none hidden; its tool tips after a check.
TEST(D4Window, CellsAndToolTips) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context ctx = test::context("001", "001001", "d4i   ", "1", "02");
    ctx.current_name_of_form = "Форма № Д-4 (филиалы)";
    ctx.current_name_of_subreg = "Первый район";
    Grid g(81, 11);
    g.at(57, 4) = Figure::from_whole(3);
    g.at(57, 1) = Figure::from_whole(3);
    ASSERT_TRUE(Store_Allforms_section(db, ctx, g).ok());
    svod_stat_form w(db, ctx, *editor_for(db, "d4i   ", "02"), EditMode::Edit, {"edit", true});
    ASSERT_TRUE(w.Activate().ok());
    EXPECT_EQ(w.windowTitle(), "Форма № Д-4 (филиалы). Раздел 02 - Первый район");
    EXPECT_EQ(w.Pageframe1()->tabText(0), "Раздел 02");
    EXPECT_EQ(w.Pageframe1()->tabText(1), "Страница 2");
    EXPECT_EQ(w.findChildren<stattext*>().size(), 891);
    ASSERT_NE(w.findChild<stattext*>("text81_11"), nullptr);
    EXPECT_TRUE(w.cell(81, 11)->isEnabled());
    EXPECT_EQ(w.cell(57, 4)->toolTip(), "Ожидается 0");  // row 57 above rows 61 to 64
    EXPECT_EQ(w.cell(57, 4)->foreColor(), check::colour_red);
    EXPECT_EQ(w.cell(57, 1)->toolTip(), "Ожидается 0");
    EXPECT_EQ(w.cell(56, 1)->toolTip(), "Ожидается 0");
    EXPECT_EQ(w.cell(3, 5)->toolTip(), "");
}

}  // namespace
}  // namespace tesk::ui
