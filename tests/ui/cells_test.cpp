#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <QTabWidget>

#include "editor/blanckform.h"
#include "editor/cell_switches.h"
#include "editor/cells.h"
#include "editor/colours.h"
#include "editor/section_canvas.h"
#include "proc/store.h"
#include "support/context.h"
#include "support/temp_folder.h"
#include "ui/ui_support.h"

namespace tesk::ui {
namespace {

// A window holding one yes/no cell and a figure cell, counting its check runs.
class Host : public QDialog, public CellHost {
public:
    Host() {
        auto* l = new QVBoxLayout(this);
        l->addWidget(check = new statcheck);
        l->addWidget(text = new stattext(1, 1));
    }
    bool visible_correction() const override { return live; }
    void correction() override { ++runs; }
    SectionSize section_size(const QWidget*) const override { return {1, 1}; }
    statcheck* check;
    stattext* text;
    bool live = false;
    int runs = 0;
};

TEST(Cells, TheYesNoCellNamesItsValueAndRerunsTheCheck) {
    Host h;
    h.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    EXPECT_EQ(h.check->text(), "Нет");
    h.check->setValue(1);  // a change by the program
    EXPECT_EQ(h.check->text(), "Да");
    EXPECT_EQ(h.runs, 0);  // live checking off
    h.live = true;
    h.check->setFocus();
    QTest::keyClick(h.check, Qt::Key_Space);  // a change by the user
    EXPECT_EQ(h.check->text(), "Нет");
    EXPECT_EQ(h.check->value(), 0);
    EXPECT_EQ(h.runs, 1);
    h.text->setFocus();  // leaving it
    EXPECT_EQ(h.runs, 2);
    h.check->setFocus();  // leaving the figure cell
    EXPECT_EQ(h.runs, 3);
}

TEST(Cells, NamesColoursAndCaptions) {
    int r = 0, c = 0;
    EXPECT_TRUE(stattext::parse_name("text12_3", &r, &c));
    EXPECT_EQ(r, 12);
    EXPECT_EQ(c, 3);
    EXPECT_FALSE(stattext::parse_name("text12", &r, &c));
    EXPECT_FALSE(stattext::parse_name("label1_2", &r, &c));
    EXPECT_EQ(stattext(12, 3).objectName(), "text12_3");
    EXPECT_EQ(colour_of(255), QColor(255, 0, 0));
    EXPECT_EQ(colour_of(16711680), QColor(0, 0, 255));
    EXPECT_EQ(colour_number(QColor(0, 0, 255)), 16711680);
    EXPECT_EQ(statlabel().text(), "Label1");
    EXPECT_TRUE(statlabel().wordWrap());
    statcombo combo;
    combo.set_rows({{"Первая", "1"}, {"Вторая", "2"}});
    EXPECT_EQ(combo.value(), 1);
    combo.setCurrentIndex(1);
    EXPECT_EQ(combo.value(), 2);
    EXPECT_EQ(combo.hidden_column(), "2");
}

// A window of two pages in a page frame "Pageframe1": page N holds the cells
// of a section of 4 rows and `cols` columns.
class Pages : public QDialog, public CellHost {
public:
    explicit Pages(int cols) : cols_(cols) {
        auto* l = new QVBoxLayout(this);
        frame = new QTabWidget(this);
        frame->setObjectName("Pageframe1");
        l->addWidget(frame);
        for (int n = 1; n <= 2; ++n) {
            auto* canvas = new section_canvas(4, cols, {});
            canvas->setObjectName("Page" + QString::number(n));
            frame->addTab(canvas, canvas->objectName());
            canvases.push_back(canvas);
        }
    }
    bool visible_correction() const override { return false; }
    void correction() override {}
    SectionSize section_size(const QWidget*) const override { return {4, cols_}; }
    QWidget* cell(int page, int r, int c) const { return canvases[static_cast<std::size_t>(page - 1)]->widget_at(r, c); }
    QTabWidget* frame;
    std::vector<section_canvas*> canvases;

private:
    int cols_;
};

// The language-row switch opens and closes the cells of its row, and of the
// row below unless it governs one row only, on its page alone.
TEST(ClassLibrary, TheLanguageSwitchOpensAndClosesItsRows) {
    struct Case {
        bool dop_lang;
        int page, row;
        std::vector<int> rows;  // the rows it switches
    } cases[] = {
        {false, 2, 2, {2, 3}},
        {true, 2, 2, {2}},
        {false, 1, 3, {3, 4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.page) + ":" + std::to_string(k.row) + (k.dop_lang ? " one row" : ""));
        Pages w(3);
        auto* sw = new langcheck(w.frame->widget(k.page - 1));
        EXPECT_EQ(sw->text(), "Check1");
        EXPECT_EQ(sw->cur_page_access(), 1);
        EXPECT_EQ(sw->cur_str_access(), 1);
        EXPECT_FALSE(sw->dop_lang_access());
        sw->cur_page_assign(k.page);
        sw->cur_str_assign(k.row);
        sw->dop_lang_assign(k.dop_lang);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        auto state = [&](int page) {
            std::vector<int> open;
            for (int r = 1; r <= 4; ++r) {
                int n = 0;
                for (int c = 1; c <= 3; ++c) n += w.cell(page, r, c)->isEnabled();
                EXPECT_TRUE(n == 0 || n == 3) << "row " << r;  // whole rows
                if (n == 3) open.push_back(r);
            }
            return open;
        };
        const std::vector<int> all{1, 2, 3, 4};
        std::vector<int> rest;
        for (int r : all)
            if (std::find(k.rows.begin(), k.rows.end(), r) == k.rows.end()) rest.push_back(r);
        sw->click();  // ticked by the user: already open, stays open
        EXPECT_EQ(state(k.page), all);
        sw->click();  // cleared: its rows close
        EXPECT_EQ(state(k.page), rest);
        EXPECT_EQ(state(3 - k.page), all);  // the other page is left alone
        sw->click();
        EXPECT_EQ(state(k.page), all);
        // A property by its name; the window's own column count stands first.
        w.setProperty(("count_of_col_on_page" + std::to_string(k.page)).c_str(), 2);
        sw->change_enabled(0, k.row, "Visible");
        EXPECT_TRUE(w.cell(k.page, k.row, 1)->isHidden());
        EXPECT_TRUE(w.cell(k.page, k.row, 2)->isHidden());
        EXPECT_FALSE(w.cell(k.page, k.row, 3)->isHidden());
    }
}

// The specialty list fills the first cell of its row with the chosen code and
// closes the row's other cells of the current section for the code 0.
TEST(ClassLibrary, TheSpecialtyListFillsAndSwitchesItsRow) {
    test::TempFolder dir;
    Database db = open_tesk(dir.path());
    db.exec("DELETE FROM list_spec");
    db.exec("INSERT INTO list_spec (num_of_code, name_of_spec) VALUES ('00', 'Нет  '), ('12', 'Математика   '), "
            "('07', 'Физика')");
    Context ctx = test::context("001", "001001", "76rik ", "1", "04");  // 4 rows, 3 columns
    Pages w(4);  // one column more than the section: left alone
    auto* spec = new statcombo_spec(db, ctx, w.frame->widget(0));
    spec->setObjectName("Statcombo_spec02");
    EXPECT_GE(spec->minimumWidth(), 405);
    QStringList names;
    for (int i = 0; i < spec->count(); ++i) names << spec->itemText(i);
    EXPECT_EQ(names, QStringList({"Нет", "Физика", "Математика"}));  // trimmed, by code
    EXPECT_EQ(spec->value(), 0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto choose = [&](const QString& name) {
        int i = spec->findText(name);
        ASSERT_GE(i, 0);
        spec->setCurrentIndex(i);
        emit spec->activated(i);
    };
    auto* first = qobject_cast<stattext*>(w.cell(1, 2, 1));
    choose("Математика");
    EXPECT_EQ(spec->value(), 12);
    EXPECT_EQ(first->value(), Figure::from_whole(12));
    for (int c = 2; c <= 3; ++c) EXPECT_TRUE(w.cell(1, 2, c)->isVisible() && w.cell(1, 2, c)->isEnabled()) << c;
    qobject_cast<stattext*>(w.cell(1, 2, 2))->setValue(Figure::from_whole(9));
    choose("Нет");
    EXPECT_EQ(first->value(), Figure());
    for (int c = 2; c <= 3; ++c) {
        EXPECT_TRUE(w.cell(1, 2, c)->isHidden()) << c;
        EXPECT_FALSE(w.cell(1, 2, c)->isEnabled()) << c;
    }
    EXPECT_EQ(qobject_cast<stattext*>(w.cell(1, 2, 2))->value(), Figure());
    EXPECT_FALSE(w.cell(1, 2, 4)->isHidden());  // past the section's columns
    EXPECT_FALSE(w.cell(1, 3, 2)->isHidden());  // another row
    EXPECT_FALSE(w.cell(2, 2, 2)->isHidden());  // page 2
    choose("Физика");
    EXPECT_TRUE(w.cell(1, 2, 2)->isVisible() && w.cell(1, 2, 2)->isEnabled());
}

TEST(ClassLibrary, TheEmptyWindow) {
    blanckform f;
    EXPECT_EQ(f.windowTitle(), "Form");
    EXPECT_TRUE(f.isWindow());
    // The program's icon when "tesk.ico" lies beside the program.
    const bool beside = !find_section_picture(QCoreApplication::applicationDirPath(), "tesk.ico").isEmpty();
    EXPECT_EQ(!f.windowIcon().isNull(), beside);
}

}  // namespace
}  // namespace tesk::ui
