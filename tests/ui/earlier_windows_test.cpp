// The earlier windows driven offscreen: the 1-ДО section-1 prototype over do1sv_01, the sample window
// of 1-ДО (сводная) section 6 with its layout pages, and the sample section editor of СВ-1 section 03
// on the section editor's frame with a command page of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <memory>

#include "editor/primary_form_window.h"
#include "editor/svod_stat_form.h"
#include "forms/primary_editors_list.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/count.h"
#include "support/temp_folder.h"
#include "ui/primary_window_driver.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

using test::click;
using test::key;
using test::leave;

// GoogleTest builds a new fixture for each test, so every test starts on its own folder and
// database. dir must stay declared before db: db's initializer reads its path, and reverse
// destruction closes the database before the folder goes.
class EarlierWindows : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    std::vector<check::ProtocolRow> previewed;
    int previews = 0;
    long long count(const std::string& sql) const { return test::count(db, sql); }

    // Replaces the preview hook before Activate, so a check hands its rows to the fixture instead
    // of to a window that would need closing. The lambda captures the fixture, so the window must
    // not outlive the test. The name must be a registered one, because the lookup result is
    // dereferenced unchecked.
    std::unique_ptr<primary_form_window> open(const char* name, const Context& c, EditMode mode) {
        auto w = std::make_unique<primary_form_window>(db, c, *find_primary_editor(name), mode);
        w->preview = [this](QWidget*, const QString&, const std::vector<check::ProtocolRow>& rows) {
            previewed = rows;
            ++previews;
        };
        // EXPECT rather than ASSERT, because a GoogleTest ASSERT returns without a value and this
        // method returns the window.
        EXPECT_TRUE(w->Activate().ok());
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
};

TEST_F(EarlierWindows, TheSection1PrototypeOverItsOlderTable) {
    const Context c = test::context("001", "001001", "1dosv ", "1", "01");
    auto w = open("statform.statform", c, EditMode::New);
    EXPECT_EQ(w->windowTitle(), "Форма № 1- до сводная 1-й раздел ");
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    QTabWidget& pages = w->Pageframe1();
    ASSERT_EQ(pages.count(), 18);
    // The captions do not follow the page number: index 8 already reads "Стр.10" and "Стр.13"
    // occurs twice.
    const char* tabs[] = {"Стр.1",  "Стр.2",  "Стр.3",  "Стр.4",  "Стр.5",  "Стр.6",  "Стр.7",  "Стр.8",  "Стр.10",
                          "Стр.11", "Стр.12", "Стр.13", "Стр.13", "Page14", "Page15", "Page16", "Page17", "Page18"};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(pages.tabText(i), QString(tabs[i])) << i;
    // Over the 12 rows stored below, 252 fields make 21 columns and 72 make 6. Column 6 of page 2
    // is therefore figure 21 + 6 = 27, which the table keeps in col_31 and the protocol calls гр.
    // 29.
    EXPECT_EQ(w->page(1)->findChildren<stattext*>().size(), 252);
    EXPECT_EQ(w->page(2)->findChildren<stattext*>().size(), 72);
    for (int n = 3; n <= 17; ++n) EXPECT_TRUE(w->page(n)->findChildren<stattext*>().isEmpty()) << n;
    EXPECT_TRUE(w->Correction()->isEnabled());
    EXPECT_EQ(w->Command1(), nullptr);
    // Turning the page leaves this title alone, unlike the section 6 window, whose title names the
    // section of the page shown.
    pages.setCurrentIndex(5);
    EXPECT_EQ(w->windowTitle(), "Форма № 1- до сводная 1-й раздел ");

    // Eleven digits are typed and the field keeps the first ten.
    key(*w, 2, 3, 6, "12345678901");
    EXPECT_EQ(w->number(2, 3, 6)->text(), "1234567890");
    leave();
    EXPECT_TRUE(w->number(1, 1, 1)->toolTip().isEmpty());  // opened empty: no check on leaving a cell
    click(*w, w->Safe());
    EXPECT_EQ(count("SELECT COUNT(*) FROM do1sv_01"), 12);
    // Figures are stored in hundredths: 1234567890 becomes 123456789000, too large for 32 bits,
    // hence the long long of count.
    EXPECT_EQ(count("SELECT col_31 FROM do1sv_01 WHERE num_of_row = '0003'"), 123456789000);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_raz = '01'"), 1);
    EXPECT_TRUE(w->number(1, 1, 1)->toolTip().isEmpty());
    EXPECT_EQ(w->number(1, 1, 1)->text(), "");

    click(*w, w->Correction());
    EXPECT_EQ(previews, 1);
    // Every failure listed with its wording: the total of figure 27 (formula 27)
    // and the 99 comparisons, which 0 against 0 fails.
    ASSERT_EQ(previewed.size(), 100u);
    // rfind from position 0 compared with 0 is a starts-with test, so the rest of the long formula
    // is left unchecked and printed on failure.
    EXPECT_EQ(previewed[0].cmust.rfind("Раздел 1: стр. 1 гр. 29 = стр. 2 гр. 29 + стр. 3 гр. 29", 0), 0u)
        << previewed[0].cmust;
    EXPECT_EQ(previewed[1].cmust, "Раздел 1: стр. 1 гр. 4 < стр. 1 гр. 3");
    // An empty cell is checked as zero, yet its text stays empty.
    EXPECT_EQ(w->number(1, 1, 1)->foreColor(), check::colour_red);  // 0 is not above 0
    EXPECT_EQ(w->number(1, 1, 1)->toolTip(), "Ожидается 0");
    EXPECT_EQ(w->number(1, 1, 1)->text(), "");

    // Opened for editing: the stored rows, checked at once and again on leaving a cell.
    auto e = open("statform.statform", c, EditMode::Edit);
    EXPECT_EQ(e->number(2, 3, 6)->text(), "1234567890");
    // Row 1 is the total of the rows below it. Only row 3 holds a figure, so the empty total
    // counts as 0 where 1234567890 is expected.
    EXPECT_EQ(e->number(2, 1, 6)->foreColor(), check::colour_red);
    EXPECT_EQ(e->number(2, 1, 6)->toolTip(), "Ожидается 1234567890");
    key(*e, 2, 1, 6, "1234567890");
    leave();
    // The tool tip goes on naming the expected sum even after the cell has been made equal to it.
    EXPECT_EQ(e->number(2, 1, 6)->toolTip(), "Ожидается 1234567890");
    EXPECT_EQ(e->number(2, 11, 6)->foreColor(), check::colour_blue);
}

TEST_F(EarlierWindows, TheSampleWindowOfSection6) {
    Context c = test::context("001", "001001", "1dosv ", "1", "06");
    c.current_name_of_form = "Форма № 1-ДО (сводная)";
    c.current_name_of_subreg = "Первый район";
    c.current_name_of_teachunit = "";
    Grid g(11, 7);
    // The single nonzero figure has no other rows to support it, so the check expects 0 here.
    g.at(1, 4) = Figure::from_whole(1);
    ASSERT_TRUE(Store_Allforms_section(db, c, g).ok());
    db.exec("INSERT INTO correct (code_of_form, razdel, num_of_formula, comment) VALUES ('1dosv ', '06', 4, 'Графа 4')");
    auto w = open("sv_st_form", c, EditMode::Edit);
    QTabWidget& pages = w->Pageframe1();
    ASSERT_EQ(pages.count(), 19);
    // Tab indexes count from 0 while page() and number() count from 1: index 17 is the page 18
    // used below.
    EXPECT_EQ(pages.currentIndex(), 17);  // the section grid first
    EXPECT_EQ(pages.tabText(17), "Раздел 6");
    EXPECT_EQ(pages.tabText(8), "Стр.10");
    EXPECT_EQ(pages.tabText(18), "Сохр.");
    EXPECT_EQ(w->page(4)->findChildren<stattext*>().size(), 150);
    EXPECT_TRUE(w->Correction()->isEnabled());
    EXPECT_EQ(w->number(18, 1, 4)->text(), "1");
    // Row 11 turns red although only row 1 holds a figure, so clearing row 1 later is enough to
    // turn it blue.
    EXPECT_EQ(w->number(18, 11, 4)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(18, 1, 4)->toolTip(), "Ожидается 0");
    pages.setCurrentIndex(3);
    EXPECT_EQ(w->windowTitle(), "Форма № 1-ДО (сводная) Раздел 4 -  (Первый район)");
    pages.setCurrentIndex(18);
    EXPECT_EQ(w->windowTitle(), "Форма № 1-ДО (сводная) -  (Первый район)");

    // What is typed on a layout page is no change to store.
    key(*w, 1, 2, 2, "7");
    leave();
    EXPECT_FALSE(w->model().dirty());
    // A layout cell left reruns the check of the section; it is never coloured nor stored.
    w->model().set_figure(18, 1, 4, Figure());
    key(*w, 1, 2, 3, "8");
    leave();
    EXPECT_EQ(w->number(18, 11, 4)->foreColor(), check::colour_blue);
    EXPECT_EQ(w->number(1, 2, 2)->foreColor(), 0);
    click(*w, w->Correction());
    EXPECT_EQ(previews, 1);
    // A check without failures still previews one row, the one saying so, not an empty list.
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0].cis, "Ошибок нет");
    // The 1 stored at the start is now 0 though Safe was never clicked: Correction stores the
    // section too. Figure 4 lies in col_06, and the 11 rows are replaced, not added to.
    EXPECT_EQ(count("SELECT col_06 FROM allforms WHERE razdel = '06' AND num_of_row = '0001'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms"), 11);
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_raz = '06'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jorncorr"), 0);
}

TEST_F(EarlierWindows, TheSampleSectionEditorOfSv1) {
    Context c = test::context("001", "001001", "sv_1  ", "1", "03");
    c.current_name_of_form = "Форма № СВ-1";
    c.current_name_of_subreg = "Первый район";
    const SectionEditorDef* def = find_section_editor("sv_1_03class");
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(editor_for(db, "sv_1  ", "03")->def().name, "sv_103");  // the chooser never opens it
    svod_stat_form w(db, c, *def, EditMode::New, {"", true});
    ASSERT_TRUE(w.Activate().ok());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTabWidget& pages = *w.Pageframe1();
    ASSERT_EQ(pages.count(), 2);
    EXPECT_EQ(pages.tabText(0), "Раздел 03");
    EXPECT_EQ(pages.tabText(1), "Сохранить");
    EXPECT_EQ(w.findChild<statgrid*>("Statgrid1"), nullptr);
    int shown = 0;
    // isVisibleTo asks whether a cell would show if the section did, so the result does not depend
    // on the current tab. Of 16 × 8 = 128 cells, 56 are hidden.
    for (int r = 1; r <= 16; ++r)
        for (int col = 1; col <= 8; ++col) shown += w.cell(r, col)->isVisibleTo(w.section());
    EXPECT_EQ(shown, 72);
    EXPECT_TRUE(w.cell(16, 1)->isVisibleTo(w.section()));
    EXPECT_FALSE(w.cell(9, 2)->isVisibleTo(w.section()));
    statcommandgroup* commands = w.Statcommandgroup1();
    // isVisible is true only for widgets on the page in front, so the command page must be raised
    // before its buttons are examined.
    pages.setCurrentIndex(1);
    EXPECT_TRUE(commands->Safe->isVisible());
    EXPECT_TRUE(commands->Correction->isVisible());
    EXPECT_TRUE(commands->Correction->isEnabled());
    EXPECT_EQ(commands->Cancel->text(), "Отмена");
    EXPECT_FALSE(commands->Export->isVisible());
    EXPECT_FALSE(commands->Command4->isVisible());

    pages.setCurrentIndex(0);
    w.cell(16, 1)->setFocus();
    w.cell(16, 1)->selectAll();
    QTest::keyClicks(w.cell(16, 1), "5");
    // Turning the page takes the focus off the edited cell and brings the Safe button into view
    // for the click.
    pages.setCurrentIndex(1);
    QTest::mouseClick(commands->Safe, Qt::LeftButton);
    EXPECT_EQ(count("SELECT COUNT(*) FROM allforms WHERE code_of_form = 'sv_1  ' AND razdel = '03'"), 16);
    // Figure 1 lies in col_03, and 5 is stored as 500 hundredths. All 16 rows are written although
    // one cell was keyed.
    EXPECT_EQ(count("SELECT col_03 FROM allforms WHERE razdel = '03' AND num_of_row = '0016'"), 500);
    EXPECT_EQ(count("SELECT COUNT(*) FROM jornform WHERE num_of_raz = '03'"), 1);
    EXPECT_TRUE(commands->Correction->isEnabled());
    EXPECT_TRUE(w.model().cRep_of_cor().size() == 1 && w.model().cRep_of_cor()[0].cis == "Ошибок нет");
    // This window has no preview hook set, so the answer must be in place before the click: the
    // modal preview holds up the click until it is closed.
    test::ModalAnswer preview([](QWidget* m) { m->close(); });
    QTest::mouseClick(commands->Correction, Qt::LeftButton);
    EXPECT_TRUE(preview.answered());
}

}  // namespace
}  // namespace tesk::ui
