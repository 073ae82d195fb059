// The 83-РИК section windows: sections 1.1 and 2.1 on one page with the
// command bar and no result grid, the header picture kept in view, and the
// two-page windows of the other sections.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "editor/header_picture.h"
#include "editor/svod_stat_form.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/count.h"
#include "support/temp_folder.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

using test::ModalAnswer;

class Rik83Window : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    Context c = named(test::context("001", "001001", "83rik ", "1", "12"));

    static Context named(Context ctx) {
        ctx.current_name_of_form = "Форма № 83-рик";
        ctx.current_name_of_subreg = "Первый район";
        return ctx;
    }
    std::unique_ptr<svod_stat_form> open(EditMode mode, ChooserState chooser = {"", true}) {
        auto w = std::make_unique<svod_stat_form>(db, c, *editor_for(db, c.current_form, c.current_raz), mode,
                                                  chooser);
        EXPECT_TRUE(w->Activate().ok());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    long long count(const std::string& sql) { return test::count(db, sql); }
    static QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""; }
    static void key(svod_stat_form& w, int r, int col, const char* text) {
        stattext* t = w.cell(r, col);
        t->setFocus();
        t->selectAll();
        QTest::keyClicks(t, text);
    }
    // "Коррекция" with its preview closed as soon as it is up.
    static bool correction(svod_stat_form& w) {
        ModalAnswer preview([](QWidget* m) { m->close(); });
        QTest::mouseClick(w.Statcommandgroup1()->Correction, Qt::LeftButton);
        return preview.answered();
    }
};

TEST_F(Rik83Window, SectionsOneAndTwoOnOnePage) {
    auto w = open(EditMode::New, {"", false});
    EXPECT_EQ(w->windowTitle(), "Форма № 83-рик. Раздел 2.1 - Первый район");
    ASSERT_EQ(w->Pageframe1()->count(), 1);
    EXPECT_EQ(w->Pageframe1()->tabText(0), "Раздел 2.1");
    EXPECT_EQ(w->Statgrid1(), nullptr);
    EXPECT_EQ(w->findChild<statgrid*>(), nullptr);
    statcommandgroup* bar = w->Statcommandgroup1();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(w->Pageframe1()->widget(0)->isAncestorOf(bar));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(w->findChildren<stattext*>().size(), 1288);
    EXPECT_TRUE(w->findChild<stattext*>("text40_28")->isVisible());
    EXPECT_TRUE(w->findChild<stattext*>("text46_1")->isVisible());
    for (const char* closed : {"text41_2", "text46_28"}) {
        EXPECT_FALSE(w->findChild<stattext*>(closed)->isVisible()) << closed;
        EXPECT_FALSE(w->findChild<stattext*>(closed)->isEnabled()) << closed;
    }
    EXPECT_EQ(w->findChild<stattext*>("text47_1"), nullptr);
    EXPECT_EQ(w->findChild<stattext*>("text01_1"), nullptr);

    // The Tab key goes row by row over the open cells, then to the command bar.
    struct Step { const char* from; const char* to; } steps[] = {
        {"text1_28", "text2_1"}, {"text13_1", "text13_2"}, {"text40_28", "text41_1"},
        {"text44_1", "text45_1"}, {"text46_1", "Safe"},
    };
    for (const Step& s : steps) {
        w->findChild<stattext*>(s.from)->setFocus();
        ASSERT_EQ(focused(), s.from);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), s.to) << s.from;
    }
}

// "Коррекция" of a new section stores it and previews the protocol of the
// figures as typed; the mode stays "new". What is stored is recorded with its check.
TEST_F(Rik83Window, CorrectionOfANewSectionStoresAndChecks) {
    auto w = open(EditMode::New, {"", true});
    key(*w, 42, 1, "1");
    ASSERT_TRUE(correction(*w));
    ASSERT_EQ(w->model().cRep_of_cor().size(), 1u);
    EXPECT_EQ(w->model().cRep_of_cor()[0].cis, "0>=1");
    EXPECT_EQ(w->model().mode(), EditMode::New);
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE razdel = '12'"), 46);
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE razdel = '01'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_raz = '12'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr WHERE num_of_raz = '12' AND correction_ok = 0"), 1);
    EXPECT_EQ(w->cell(42, 1)->foreColor(), check::colour_red);
}

// In the region's total "Коррекция" stores nothing and previews the
// protocol of the sums on screen.
TEST_F(Rik83Window, CorrectionOfTheRegionTotal) {
    for (const char* subreg : {"001001", "001002"}) {
        Context d = c;
        d.current_subreg = subreg;
        Grid g(46, 28);
        g.at(42, 1) = Figure::from_whole(1);
        ASSERT_TRUE(Store_Allforms_section(db, d, g).ok());
    }
    c.current_subreg = "001";
    auto w = open(EditMode::Summary, {"summary", true});
    EXPECT_FALSE(w->Statcommandgroup1()->Safe->isEnabled());
    ASSERT_TRUE(correction(*w));
    ASSERT_EQ(w->model().cRep_of_cor().size(), 1u);
    EXPECT_EQ(w->model().cRep_of_cor()[0].cis, "0>=2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE num_of_subreg = '001'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr"), 0);
}

// The header picture lies over the top of the visible area: it follows a
// sideways scroll with the page and stays at the top during an upright one.
TEST(Rik83HeaderPicture, StaysInViewWhileThePageScrolls) {
    QScrollArea page;
    auto* content = new QWidget;
    content->setFixedSize(2000, 3000);
    page.setWidget(content);
    page.resize(400, 300);
    page.show();
    QPixmap heading(2000, 40);
    heading.fill(Qt::gray);
    QLabel* image = pin_header_picture(&page, heading);
    EXPECT_EQ(image->objectName(), "Image1");
    EXPECT_EQ(image->pos(), QPoint(0, 0));
    page.verticalScrollBar()->setValue(page.verticalScrollBar()->maximum());
    EXPECT_EQ(image->pos(), QPoint(0, 0));
    EXPECT_TRUE(image->isVisible());
    page.horizontalScrollBar()->setValue(150);
    EXPECT_EQ(image->pos(), QPoint(-150, 0));
    page.verticalScrollBar()->setValue(0);
    page.horizontalScrollBar()->setValue(0);
    EXPECT_EQ(image->pos(), QPoint(0, 0));
    EXPECT_EQ(image->size(), heading.size());
}

// The other sections: the cells on page 1, the command bar and the result grid on page 2.
TEST_F(Rik83Window, TheOtherSectionsHaveTwoPages) {
    struct Case { const char* raz; const char* tab; int cells, closed; } cases[] = {
        {"21", "Раздел 2.10", 252, 81}, {"04", "Раздел 1.4", 224, 0}, {"18", "Раздел 2.7", 280, 81},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.raz);
        c.current_raz = k.raz;
        auto w = open(EditMode::New, {"", false});
        ASSERT_EQ(w->Pageframe1()->count(), 2);
        EXPECT_EQ(w->Pageframe1()->tabText(0), k.tab);
        EXPECT_EQ(w->Pageframe1()->tabText(1), "Страница 2");
        EXPECT_NE(w->Statgrid1(), nullptr);
        EXPECT_TRUE(w->Pageframe1()->widget(1)->isAncestorOf(w->Statcommandgroup1()));
        auto cells = w->findChildren<stattext*>();
        EXPECT_EQ(cells.size(), k.cells);
        int closed = 0;
        for (stattext* t : cells) closed += !t->isEnabled();
        EXPECT_EQ(closed, k.closed);
    }
}

}  // namespace
}  // namespace tesk::ui
