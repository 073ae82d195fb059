/*
 * Drives a two-page dialog with real key presses and mouse clicks and checks what reaches the
 * performs table, the notice, the captions and the cell colours. TwoPageForm is at once the
 * window, the PrimaryForm the page procedures work on and the CellHost of its cells. The fixture
 * fills it through Activate before showing it, and Ctrl+S comes back to its safe(), whose call
 * counter tells a store that was attempted from one that was turned away. The last test checks the
 * caption wording without a database.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <array>

#include "editor/notice.h"
#include "editor/primary_pages.h"
#include "editor/section_canvas.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

// A primary-form editor of two section pages, built on the page procedures.
class TwoPageForm : public QDialog, public PrimaryForm, public CellHost {
public:
    static constexpr std::array<SectionSize, 2> sizes{{{3, 2}, {2, 3}}};

    // The context is copied into the window, so what the procedures change in it never reaches the
    // fixture's own. The database is only referred to and must outlive the window.
    TwoPageForm(const Database& db, Context ctx, EditMode mode) : db_(db), ctx_(std::move(ctx)), mode_(mode) {
        pages_ = new QTabWidget(this);
        pages_->setObjectName("Pageframe1");
        (new QVBoxLayout(this))->addWidget(pages_);
        for (int n = 1; n <= 2; ++n) {
            auto* canvas = new section_canvas(sizes[n - 1].rows, sizes[n - 1].cols, {});
            auto* page = new QScrollArea;
            page->setObjectName("Page" + QString::number(n));
            page->setWidget(canvas);
            canvases_[n - 1] = canvas;
            pages_->addTab(page, "Раздел " + QString::number(n));
        }
        install_Safe_Form(*this);
    }

    // A new document keeps its cells as they were built. Otherwise page 1 is loaded, then page 2,
    // and the first failure is returned at once. Only the region's total passes 1 as the last
    // argument.
    Result Activate() {
        Init_caption1(*this);
        if (mode_ == EditMode::New) return {};
        for (int n = 1; n <= 2; ++n)
            if (Result r = Load_AllRazdel1(*this, n, sizes[n - 1].rows, sizes[n - 1].cols,
                                           mode_ == EditMode::Summary ? 1 : 0);
                !r)
                return r;
        return {};
    }

    stattext* cell(int n, int r, int c) { return page_cell(*pages_, n, r, c); }
    int safe_calls = 0;

    // PrimaryForm
    QWidget& form_window() override { return *this; }
    QTabWidget& Pageframe1() override { return *pages_; }
    Context& cst_MyApp() override { return ctx_; }
    const Database& database() const override { return db_; }
    EditMode edit_form() const override { return mode_; }
    Result safe() override {
        // Counted before anything is written, so a store that fails counts as well. If page 1
        // fails, page 2 is not tried.
        ++safe_calls;
        for (int n = 1; n <= 2; ++n)
            if (Result r = Insert_AllRazdel1(*this, n, sizes[n - 1].rows, sizes[n - 1].cols, 0); !r) return r;
        return {};
    }

    // CellHost
    bool visible_correction() const override { return false; }
    void correction() override {}
    SectionSize section_size(const QWidget* page) const override {
        // The argument is compared with the canvas, not with the scroll area around it; anything
        // but the first canvas gets the size of page 2.
        return page == canvases_[0] ? sizes[0] : sizes[1];
    }

private:
    const Database& db_;
    Context ctx_;
    EditMode mode_;
    QTabWidget* pages_;
    std::array<section_canvas*, 2> canvases_{};
};

class PrimaryPages : public ::testing::Test {
protected:
    // The folder is declared before the database opened in it, so on destruction the database goes
    // first.
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context c = unit(test::context("001", "001001", "osh1  ", "1", "01"), "001001000001");

    static Context unit(Context ctx, const std::string& code) {
        ctx.current_teachunit = code;
        // The stray spaces in these names are deliberate input: the caption must come out trimmed,
        // as "ОШ-1 - Первый район (Школа № 1)".
        ctx.current_name_of_form = "ОШ-1 ";
        ctx.current_name_of_subreg = " Первый район";
        ctx.current_name_of_teachunit = "Школа № 1 ";
        return ctx;
    }
    std::unique_ptr<TwoPageForm> open(EditMode mode, const Context& ctx) {
        auto w = std::make_unique<TwoPageForm>(db, ctx, mode);
        EXPECT_TRUE(w->Activate().ok());
        w->show();
        // The keys below go to the focus widget, and there is none until the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    long long count(const std::string& sql) {
        auto st = db.prepare(sql);
        st.step();
        return st.integer(0);
    }
    static void type(TwoPageForm& w, int n, int r, int col, const char* text) {
        // The page is brought up first because a cell on a hidden page cannot take the focus.
        // Selecting the old text makes the typed figure replace it instead of joining it.
        w.Pageframe1().setCurrentIndex(n - 1);
        w.cell(n, r, col)->setFocus();
        w.cell(n, r, col)->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    static void ctrl_s() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }
};

TEST_F(PrimaryPages, CtrlSStoresEveryPageOnceAndSaysSo) {
    {
        auto w = open(EditMode::Edit, c);
        EXPECT_EQ(w->windowTitle(), "ОШ-1 - Первый район (Школа № 1)");
        type(*w, 1, 1, 1, "4");
        type(*w, 2, 2, 3, "9");
        ctrl_s();
        EXPECT_EQ(w->safe_calls, 1);
        ASSERT_NE(current_notice(), nullptr);
        EXPECT_EQ(current_notice()->text(), "Данные сохранены");
        EXPECT_EQ(QApplication::focusWidget(), w->cell(2, 2, 3));  // the notice takes no focus
        // A key press takes the notice away; after the second store a mouse click must do the
        // same.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(current_notice(), nullptr);
        ctrl_s();
        EXPECT_EQ(w->safe_calls, 2);
        ASSERT_NE(current_notice(), nullptr);
        QTest::mouseClick(w->cell(2, 1, 1), Qt::LeftButton);
        EXPECT_EQ(current_notice(), nullptr);
        EXPECT_EQ(w->cst_MyApp().current_raz, "02");
        // Other keys, with or without Ctrl, are left to the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S);
        EXPECT_EQ(w->safe_calls, 2);
        EXPECT_EQ(current_notice(), nullptr);
    }
    // One record for each row of a section, 3 and 2. Two stores have run by now, so the second
    // replaced the records of the first.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '01'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs WHERE razdel = '02'"), 2);
    auto again = open(EditMode::Edit, c);
    EXPECT_EQ(again->cell(1, 1, 1)->text(), "4");
    EXPECT_EQ(again->cell(2, 2, 3)->text(), "9");
    EXPECT_EQ(again->cell(2, 1, 1)->text(), "0");
    EXPECT_EQ(again->cst_MyApp().current_raz, "02");
}

// Two institutions of different districts store section 1, and the window shows their sum: 5 + 7 =
// 12 in (1,1), and 0 + 1 = 1 in (3,2).
TEST_F(PrimaryPages, TheRegionsTotalIsShownAndCtrlSDoesNothing) {
    Context second = unit(c, "001002000001");
    second.current_subreg = "001002";
    Grid g(3, 2);
    g.at(1, 1) = Figure::from_whole(5);
    ASSERT_TRUE(Store_Performs_section(db, c, g).ok());
    g.at(1, 1) = Figure::from_whole(7);
    g.at(3, 2) = Figure::from_whole(1);
    ASSERT_TRUE(Store_Performs_section(db, second, g).ok());
    long long rows = count("SELECT COUNT(*) FROM performs");
    Context region = c;
    region.current_name_of_teachunit = "";
    auto w = open(EditMode::Summary, region);
    // With the institution's name empty, the caption keeps its brackets with nothing in them.
    EXPECT_TRUE(w->windowTitle().endsWith(" ()"));
    EXPECT_EQ(w->cell(1, 1, 1)->text(), "12");
    EXPECT_EQ(w->cell(1, 3, 2)->text(), "1");
    EXPECT_EQ(w->cell(2, 1, 1)->text(), "0");  // page 2 stored by nobody
    type(*w, 1, 2, 2, "3");
    ctrl_s();
    EXPECT_EQ(w->safe_calls, 0);
    EXPECT_EQ(current_notice(), nullptr);
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), rows);
}

TEST_F(PrimaryPages, AFailedStoreShowsNoNotice) {
    db.exec("CREATE TRIGGER no_store BEFORE INSERT ON performs BEGIN SELECT RAISE(ABORT, 'нет места'); END;");
    auto w = open(EditMode::Edit, c);
    type(*w, 1, 1, 1, "4");
    test::BoxSeen box;
    // Set up before Ctrl+S, because the modal box holds up the key press until it is answered.
    test::ModalAnswer answer(test::answer_box(box, QMessageBox::Ok));
    ctrl_s();
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(current_notice(), nullptr);
    // The figure typed stays on screen after the failure, so the user does not have to key it
    // again.
    EXPECT_EQ(w->cell(1, 1, 1)->text(), "4");
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 0);
}

TEST_F(PrimaryPages, ARefusedFigureIsNotStoredByCtrlS) {
    auto w = open(EditMode::Edit, c);
    type(*w, 1, 2, 1, "-3");
    ctrl_s();
    // A notice appears here too, so its presence alone proves nothing: the counter and the wording
    // tell the refusal from a store.
    EXPECT_EQ(w->safe_calls, 0);
    ASSERT_NE(current_notice(), nullptr);
    EXPECT_EQ(current_notice()->text(), "Недопустимое значение!");
}

TEST_F(PrimaryPages, ColoursPaintOnePage) {
    auto w = open(EditMode::New, c);
    // The arguments are the colour, the page, and its rows and columns. All of page 2 turns red
    // while page 1 keeps 0.
    Init_Color1(*w, check::colour_red, 2, 2, 3);
    EXPECT_EQ(w->cell(2, 2, 3)->foreColor(), check::colour_red);
    EXPECT_EQ(w->cell(2, 1, 1)->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(w->cell(1, 3, 2)->foreColor(), 0);
    Init_Color1(*w, check::colour_blue, 1, 3, 2);
    EXPECT_EQ(w->cell(1, 3, 2)->palette().color(QPalette::Text), QColor(Qt::blue));
}

// The section number loses its leading zero, "03" giving 3, while 12 stays whole. With no
// institution the district is trimmed and set between two spaces and one; with one, it goes into
// the brackets.
TEST(PrimaryCaptions, WordedAsTheFormsHaveThem) {
    struct Case {
        std::string form, razdel, subreg;
        std::optional<std::string> unit;
        std::string caption;
    } cases[] = {
        {"Форма Д-8 ", "03", " Первый район ", std::nullopt, "Форма Д-8 раздел 3 -  Первый район "},
        {"Форма Д-8", "03", "Первый район", "Школа № 2 ", "Форма Д-8 раздел 3 - Школа № 2 (Первый район)"},
        {"Форма Д-8", "12", "Район", std::nullopt, "Форма Д-8 раздел 12 -  Район "},
    };
    for (const auto& k : cases) EXPECT_EQ(caption_full(k.form, k.razdel, k.subreg, k.unit), k.caption);
    Context ctx;
    ctx.current_name_of_form = " ОШ-1 ";
    ctx.current_name_of_subreg = "Район ";
    // This wording has them the other way round: the district first, the institution in the
    // brackets, here empty.
    EXPECT_EQ(caption1(ctx), "ОШ-1 - Район ()");
    QWidget w;
    Init_caption_full(w, "Форма Д-8", "03", "Район", "Школа");
    EXPECT_EQ(w.windowTitle(), "Форма Д-8 раздел 3 - Школа (Район)");
}

}  // namespace
}  // namespace tesk::ui
