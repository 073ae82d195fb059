// The 1-ДО and 1-ОД editor windows driven offscreen: their pages, tabs and captions, the category
// and licence of 1-ДО, keying in, storing, the live check with its one-decimal protocol texts, the
// yes/no cells and their dependent cells, the region's total and the unattended check run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>

#include "control/protocol_report.h"
#include "editor/notice.h"
#include "editor/open_primary_editor.h"
#include "editor/primary_form_window.h"
#include "forms/primary_editors_list.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "proc/store.h"
#include "support/context.h"
#include "ui/primary_window_fixture.h"
#include "ui/ui_support.h"
#include "util/text.h"

namespace tesk::ui {
namespace {

using test::click;
using test::key;
using test::leave;
using test::ModalAnswer;
using test::toggle;

// The first two strings become labels 1 and 2; the last two are found again as 0 and 1 in rows 1
// and 2 of section 1 once the document is stored.
const std::vector<std::string> category = {"Первая категория", "Лицензия серии А № 123456", "0", "1"};

class InstitutionWindow : public test::PrimaryWindowFixture {
protected:
    InstitutionWindow() : PrimaryWindowFixture("do1pr", context_of("do1pr ", "Форма № 1-До")) {}

    static Context context_of(const std::string& form, const std::string& name) {
        Context k = test::context("001", "001001", form, "1", "01");
        k.current_teachunit = "001001000001";
        k.current_name_of_form = name;
        k.current_name_of_subreg = "Первый район";
        k.current_name_of_teachunit = "Дом творчества";
        return k;
    }
    // The editor of the context's form.
    const PrimaryEditor& form() const { return *find_primary_editor(c.current_form); }
    // Call it before open(), document() or store(): they look the form up from c at the moment of
    // the call, and section counts and sizes would otherwise be those of 1-ДО.
    void use_od1pr() { c = context_of("od1pr ", "Форма № 1-Од"); }

    std::unique_ptr<primary_form_window> open(EditMode mode, const std::vector<std::string>& args = {}) {
        return PrimaryWindowFixture::open(form(), c, mode, args);
    }
    Figure stored(int n, int r, int col) const { return PrimaryFixture::stored(form(), c, n, r, col); }
    // A document of the context's form holding the figures, every other cell 0.
    std::vector<Grid> document(const std::vector<std::pair<std::tuple<int, int, int>, long long>>& figures) const {
        std::vector<Grid> doc;
        for (int n = 1; n <= form().section_count(); ++n) doc.emplace_back(form().rows(n), form().cols(n));
        for (const auto& [cell, v] : figures) {
            auto [n, r, col] = cell;
            // Sections count from 1 and the vector from 0, so {8, 1, 1} lands in doc[7]. The index
            // is not checked, so n must lie within 1 to section_count(). A cell listed twice keeps
            // its last figure.
            doc[static_cast<std::size_t>(n - 1)].at(r, col) = Figure::from_whole(v);
        }
        return doc;
    }
    void store(const std::vector<std::pair<std::tuple<int, int, int>, long long>>& figures, const Context& at) {
        PrimaryFixture::store(at, document(figures));
    }
    // Counts the widgets whose whole name is "text", digits, an underscore and digits. Number and
    // yes/no cells both count, hidden ones too, so hiding a cell does not change the result.
    static int cells_of(primary_form_window& w, int pages) {
        int cells = 0;
        for (int n = 1; n <= pages; ++n)
            cells += static_cast<int>(
                w.Pageframe1().widget(n - 1)->findChildren<QWidget*>(QRegularExpression("^text\\d+_\\d+$")).size());
        return cells;
    }
};

TEST_F(InstitutionWindow, TheDo1prPagesLabelsAndCaptions) {
    auto w = open(EditMode::New, category);
    EXPECT_EQ(w->objectName(), "do1pr");
    ASSERT_EQ(w->Pageframe1().count(), 13);
    const char* tabs[] = {"Раздел 1", "Раздел 2", "Раздел 3", "Раздел 4", "Раздел 5", "Раздел 6",  "Раздел 7",
                          "Раздел 8", "Раздел 9", "Спр.1",    "Спр.2",    "Спр.3",    "Сохранение"};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(w->Pageframe1().tabText(i), tabs[i]) << i;
        EXPECT_EQ(w->Pageframe1().isTabEnabled(i), i < 9 || i == 12) << i;
    }
    EXPECT_EQ(cells_of(*w, 12), 902);
    EXPECT_EQ(w->label(1)->text(), "Первая категория");
    EXPECT_EQ(w->label(2)->text(), "Лицензия серии А № 123456");
    EXPECT_TRUE(w->label(2)->wordWrap());
    EXPECT_FALSE(w->label(1)->wordWrap());
    EXPECT_TRUE(w->number(1, 1, 1)->isHidden());
    EXPECT_FALSE(w->number(1, 2, 1)->isEnabled());
    EXPECT_NE(w->answer(1, 3, 1), nullptr);
    EXPECT_NE(w->answer(12, 1, 1), nullptr);
    // isHidden() tells whether the cell itself was hidden; isVisible() would also be false for a
    // shown cell on a page that is not current.
    EXPECT_TRUE(w->number(6, 17, 2)->isHidden());
    EXPECT_FALSE(w->number(6, 17, 1)->isHidden());
    // Section 4 row 1 "Нет": rows 2 and 3 closed.
    EXPECT_FALSE(w->number(4, 2, 1)->isEnabled());
    EXPECT_TRUE(w->number(4, 4, 1)->isEnabled());
    EXPECT_EQ(w->windowTitle(), "Форма № 1-До - Первый район (Дом творчества)");
    w->Pageframe1().setCurrentIndex(8);
    EXPECT_EQ(w->windowTitle(), "Форма № 1-До Раздел 9 - Дом творчества (Первый район)");
    // The storing page has no caption of its own: the title keeps naming the last section shown,
    // here 9.
    w->Pageframe1().setCurrentIndex(12);
    EXPECT_EQ(w->windowTitle(), "Форма № 1-До Раздел 9 - Дом творчества (Первый район)");
    EXPECT_TRUE(w->Safe()->isEnabled());
    EXPECT_FALSE(w->Correction()->isEnabled());
    EXPECT_FALSE(w->Command1()->isEnabled());
}

TEST_F(InstitutionWindow, TheOd1prPagesAndCaptions) {
    use_od1pr();
    auto w = open(EditMode::New);
    EXPECT_EQ(w->objectName(), "od1pr");
    ASSERT_EQ(w->Pageframe1().count(), 11);
    EXPECT_EQ(w->Pageframe1().tabText(0), "Раздел 1");
    EXPECT_EQ(w->Pageframe1().tabText(8), "Раздел 9");
    EXPECT_EQ(w->Pageframe1().tabText(9), "Справка");
    EXPECT_EQ(w->Pageframe1().tabText(10), "Сохранение");
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(w->Pageframe1().isTabEnabled(i)) << i;
    // One term for each section in order, together 721. The 66 of section 6 includes row 66, which
    // is built although it is hidden.
    EXPECT_EQ(cells_of(*w, 10), 6 + 21 + 16 + 2 + 551 + 66 + 9 + 40 + 2 + 8);
    EXPECT_EQ(w->label(1), nullptr);
    EXPECT_NE(w->answer(1, 5, 1), nullptr);
    EXPECT_TRUE(w->answer(6, 66, 1)->isHidden());
    EXPECT_TRUE(w->number(5, 16, 2)->isHidden());
    EXPECT_FALSE(w->number(5, 16, 1)->isHidden());
    // A new document: the rules close and clear their dependents, row 26's stay open.
    EXPECT_EQ(w->number(6, 16, 1)->text(), "0");
    EXPECT_FALSE(w->number(6, 23, 1)->isEnabled());
    EXPECT_FALSE(w->answer(6, 44, 1)->isEnabled());
    EXPECT_TRUE(w->answer(6, 27, 1)->isEnabled());
    w->Pageframe1().setCurrentIndex(3);
    EXPECT_EQ(w->windowTitle(), "Форма № 1-Од Раздел 4 - Дом творчества (Первый район)");
    w->Pageframe1().setCurrentIndex(9);
    EXPECT_EQ(w->windowTitle(), "Форма № 1-Од Раздел 4 - Дом творчества (Первый район)");
}

TEST_F(InstitutionWindow, KeyInStoreCheckAndTheOneDecimalProtocol) {
    auto w = open(EditMode::New, category);
    key(*w, 8, 1, 1, "10");
    leave();
    EXPECT_EQ(w->number(8, 1, 1)->foreColor(), check::colour_blue);  // no check before the first store
    expect_ctrl_s_stores_the_new_document(*w, 163);

    expect_saving_makes_it_edited(*w);
    EXPECT_EQ(w->number(8, 2, 1)->text(), "0");
    // After the store the live check is on. Row 1 of section 8 must equal rows 2 and 3 together,
    // so 10 against 0 + 0 turns red and the tip gives the expected sum; with 4 and 5 keyed in
    // below, that becomes 9.
    EXPECT_EQ(w->number(8, 1, 1)->foreColor(), check::colour_red);
    EXPECT_EQ(w->number(8, 1, 1)->toolTip(), "Ожидается 0");
    EXPECT_EQ(stored(1, 1, 1), Figure());
    EXPECT_EQ(stored(1, 2, 1), Figure::from_whole(1));  // the licence index

    key(*w, 8, 2, 1, "4");
    leave();
    key(*w, 8, 3, 1, "5");
    leave();
    EXPECT_EQ(w->number(8, 1, 1)->toolTip(), "Ожидается 9");
    click(*w, w->Correction());
    EXPECT_EQ(previews, 1);
    // The 5 was keyed in after the last store, so finding it here shows that Correction stores the
    // document as well as checking it.
    EXPECT_EQ(stored(8, 3, 1), Figure::from_whole(5));
    ASSERT_GE(previewed.size(), 2u);
    // The text gives the figure keyed in, the terms it should add up from and their sum. Row 1 has
    // 10 against 4 + 5 = 9; the next entry is row 3, whose 5 stands against five zeros.
    EXPECT_EQ(previewed[0].cis, "10.0=4.0+5.0=9.0");
    EXPECT_EQ(previewed[1].cis, "5.0=0.0+0.0+0.0+0.0+0.0=0.0");
    // These figures satisfy both rules: 9 = 9 + 0, and row 3 is 0 like its five terms. No leave()
    // is needed, as the click on Correction takes in the figure typed last.
    key(*w, 8, 1, 1, "9");
    key(*w, 8, 3, 1, "0");
    key(*w, 8, 2, 1, "9");
    click(*w, w->Correction());
    // A check without errors still gives one entry, the one that says so.
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_EQ(previewed[0].cmust, "По всем формулам коррекции");
    EXPECT_EQ(previewed[0].cis, "Ошибок нет");
    EXPECT_EQ(w->model().context().current_raz, "00");
}

TEST_F(InstitutionWindow, TheYesNoCellsOfSections4And7) {
    // The pair is stored directly because toggling in the window cannot produce it: turning row 22
    // to "Нет" clears row 23.
    store({{{7, 22, 1}, 0}, {{7, 23, 1}, 2}}, c);
    auto w = open(EditMode::Edit, category);
    // Stored "Нет" with buildings: shown, closed, red.
    EXPECT_EQ(w->number(7, 23, 1)->text(), "2");
    EXPECT_FALSE(w->number(7, 23, 1)->isEnabled());
    EXPECT_EQ(w->number(7, 23, 1)->foreColor(), check::colour_red);
    // Opening the document closed the cell but kept its 2. The rule clears it when the answer is
    // next turned to "Нет", which takes two toggles: "Да" opens the cell, "Нет" sets it to 0 and
    // the red goes.
    toggle(*w, 7, 22);
    EXPECT_TRUE(w->number(7, 23, 1)->isEnabled());
    toggle(*w, 7, 22);
    EXPECT_EQ(w->number(7, 23, 1)->text(), "0");
    EXPECT_EQ(w->number(7, 23, 1)->foreColor(), check::colour_blue);

    toggle(*w, 4, 1);
    EXPECT_EQ(w->answer(4, 1, 1)->text(), "Да");
    EXPECT_TRUE(w->number(4, 2, 1)->isEnabled());
    key(*w, 4, 2, 1, "3");
    leave();
    toggle(*w, 4, 1);
    EXPECT_EQ(w->number(4, 2, 1)->text(), "0");
    EXPECT_FALSE(w->number(4, 2, 1)->isEnabled());

    // This rule runs the other way: "Да" in row 26 answers rows 27 to 29 with "Да" as well and
    // closes them.
    toggle(*w, 7, 26);
    for (int r : {27, 28, 29}) {
        EXPECT_EQ(w->answer(7, r, 1)->text(), "Да");
        EXPECT_FALSE(w->answer(7, r, 1)->isEnabled());
    }
    toggle(*w, 7, 43);
    EXPECT_EQ(w->answer(7, 43, 1)->foreColor(), check::colour_red);
    EXPECT_TRUE(w->answer(7, 44, 1)->isEnabled());
    toggle(*w, 7, 54);
    EXPECT_TRUE(w->answer(7, 66, 1)->isEnabled());
    // Row 66 has to be "Да" before row 54 goes back to "Нет"; otherwise the "Нет" found below
    // would prove no clearing.
    toggle(*w, 7, 66);
    toggle(*w, 7, 54);
    EXPECT_EQ(w->answer(7, 66, 1)->text(), "Нет");
    EXPECT_FALSE(w->answer(7, 66, 1)->isEnabled());
    EXPECT_TRUE(w->model().dirty());
}

TEST_F(InstitutionWindow, TheRegionsTotalOf1OD) {
    use_od1pr();
    // The two documents are added up cell by cell: 3 + 2 = 5 for row 23 of section 6, and 4 + 0 =
    // 4 for the cell that only the first one fills.
    view_the_regions_total(document({{{6, 22, 1}, 1}, {{6, 23, 1}, 3}, {{2, 10, 1}, 4}}),
                           document({{{6, 22, 1}, 1}, {{6, 23, 1}, 2}}), "Первая область");
    auto w = open(EditMode::Summary);
    EXPECT_EQ(w->windowTitle(), "Форма № 1-Од - Первая область ()");
    EXPECT_FALSE(w->Safe()->isEnabled());
    EXPECT_TRUE(w->Correction()->isEnabled());
    EXPECT_EQ(w->answer(6, 22, 1)->text(), "Да");
    // Two "Да" sum to 2: the rule does not clear the buildings' total.
    EXPECT_EQ(w->number(6, 23, 1)->text(), "5");
    EXPECT_EQ(w->number(2, 10, 1)->text(), "4");
    click(*w, w->Correction());
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(previewed.empty());
    click(*w, w->Command1());
    EXPECT_EQ(reported, "Форма № 1-Од - Первая область ()");
    // Still the rows of the two documents alone, 165 each: viewing, checking and reporting the
    // total stored nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), 2 * 165);
    click(*w, w->Cancel());
    EXPECT_FALSE(w->isVisible());
}

// The single-chooser start (setup.visible 9) and any status but 0: the window
// is never shown, the protocol is previewed in a window captioned "ВЕРП".
TEST_F(InstitutionWindow, TheUnattendedRunPreviewsTheProtocolAndCloses) {
    // The first run is unattended through visible 9 with status 0, the other two through their
    // status with visible 0, so each condition is tried alone. first_cis is looked for anywhere in
    // the previewed text.
    struct Run {
        const char* form;
        const char* name;
        int status, visible;
        std::vector<std::string> args;
        std::vector<std::pair<std::tuple<int, int, int>, long long>> figures;
        const char* first_cis;
    } runs[] = {
        {"do1pr ", "Форма № 1-До", 0, 9, {"edit", "Не имеет категории   ", "Не имеет лицензии   ", "01", "01"},
         {{{8, 1, 1}, 3}}, "3.0=0.0+0.0=0.0"},
        {"od1pr ", "Форма № 1-Од", 9, 0, {"edit"}, {{{6, 14, 1}, 0}, {{6, 16, 1}, 3}, {{6, 17, 1}, 5}}, "Ошибок нет"},
        {"od1pr ", "Форма № 1-Од", 1, 0, {"edit"}, {{{7, 1, 1}, 2}}, "2.0=0.0+0.0=0.0"},
    };
    for (const Run& k : runs) {
        SCOPED_TRACE(std::string(k.form) + " status " + std::to_string(k.status));
        // The row count at the end of the loop needs performs to hold this run's document alone.
        db.exec("DELETE FROM performs");
        db.exec("UPDATE setup SET visible = " + std::to_string(k.visible));
        c = context_of(k.form, k.name);
        c.current_status = k.status;
        // In the second run section 6 row 14 is "Нет" while rows 16 and 17 hold 3 and 5. The rules
        // bring those to 0 in the window, and the check, which works on the window's figures,
        // finds no errors.
        store(k.figures, c);
        QString caption, text;
        bool editor_shown = false;
        // Set up before the call, since the window it answers opens and closes inside
        // open_primary_editor. The lambda fills the locals above by reference.
        ModalAnswer answer([&](QWidget* m) {
            caption = m->windowTitle();
            // The break hints between the terms left out.
            if (auto* p = qobject_cast<ProtocolPreview*>(m)) text = p->document().toPlainText().remove(QChar(0x200B));
            // Looked for while the preview stands; after the call the editor would be gone either
            // way.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<primary_form_window*>(top) && top->isVisible()) editor_shown = true;
            m->close();
        });
        EXPECT_TRUE(open_primary_editor(nullptr, db, c, trim(k.form), k.args, {}));
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(caption, "ВЕРП");
        EXPECT_TRUE(text.contains(k.first_cis)) << text.toStdString();
        EXPECT_FALSE(editor_shown);
        EXPECT_EQ(c.current_raz, "00");
        // The check stores nothing: the rules' zeros stay on screen.
        EXPECT_EQ(count("SELECT COUNT(*) FROM performs"), form().form() == "do1pr " ? 163 : 165);
    }
    Context k = c;
    k.current_raz = "06";
    EXPECT_EQ(grid_of(Load_Performs1(db, k, 0), 66, 1).at(16, 1), Figure()) << "the last run stored only zeros there";
}

TEST_F(InstitutionWindow, AnInteractiveRunOpensTheWindowAsUsual) {
    db.exec("UPDATE setup SET visible = 0");
    std::string caption;
    ModalAnswer answer([&](QWidget* m) {
        caption = m->windowTitle().toStdString();
        m->close();
    });
    EXPECT_TRUE(open_primary_editor(nullptr, db, c, "do1pr", {"new"}, {}));
    EXPECT_TRUE(answer.answered());
    // The form's own caption, not "ВЕРП", shows that the editor itself came up.
    EXPECT_EQ(caption, "Форма № 1-До - Первый район (Дом творчества)");
}

}  // namespace
}  // namespace tesk::ui
