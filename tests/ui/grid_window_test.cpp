// The plain grid window, offscreen: the Д-8 windows of sections 2–5 and their closing question;
// the Д-4 editor's cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QWindow>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QTimer>

#include <memory>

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
        for (QLabel* l : labels) {
            SCOPED_TRACE(l->text().toStdString());
            const QRect room = l->contentsRect();
            QFontMetrics fm(l->font());
            for (const QString& word : l->text().split(' ', Qt::SkipEmptyParts))
                EXPECT_LE(fm.horizontalAdvance(word), room.width()) << word.toStdString();
            EXPECT_LE(l->heightForWidth(l->width()), l->height());
            EXPECT_LE(l->geometry().bottom(), area->height());
        }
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
