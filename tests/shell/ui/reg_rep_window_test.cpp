// The older report window, offscreen, over the recording office: its regions, the region
// choice by button and by double click, the total over all regions, the twin otchet, the
// printouts it does not describe, a form it has none for, and data that are missing.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <functional>
#include <memory>

#include "proc/store.h"
#include "report/reg_rep_window.h"
#include "support/older_tables.h"
#include "support/recording_office.h"
#include "support/temp_folder.h"

namespace tesk::ui::test {

namespace fs = std::filesystem;

namespace {

// The members are built in this order and destroyed in reverse: the temporary folder comes first
// because the database and the templates lie in it, and so it also outlives them.
struct RegRep : ::testing::Test {
    tesk::test::TempFolder tmp;
    Database db = open_tesk(tmp / "data");
    tesk::test::RecordingOffice office;
    Settings settings;
    fs::path templates = tmp / "templates";
    struct Box {
        Icon icon;
        std::string text;
    };
    std::vector<Box> boxes;

    RegRep() {
        fs::create_directories(templates);
        settings.set("office_headless", "1");
        settings.set("office_output_folder", (tmp / "out").string());
        // The six 83rik templates match the six documents a printout of that form makes. The d13
        // ones must be there too, because a template that is not found is reported and stops the
        // printout.
        for (const char* t : {"83rik_11.dot", "83rik_12.dot", "83rik_13.dot", "83rik_14.dot", "83rik_21.dot",
                              "83rik_22.dot", "d13r11.dot", "d13r12.dot", "d13r2.dot", "d13r3.dot", "d13r4.dot",
                              "d13r5.dot", "d13r6.dot", "d13r6-2.dot", "d13r7.dot", "d13r8.dot", "d13r9.dot"})
            std::ofstream(templates / t) << "template";
        // Region 002 is inserted first on purpose: a list sorted by code or by name would put
        // "Вторая область" second, and the test of the order would notice.
        db.exec("DELETE FROM region; INSERT INTO region (num_of_region, name_of_region) VALUES "
                "('002', 'Вторая область'), ('001', 'Первая область');");
        // The two regions are filled with different offsets, 0 and 500000, so that a printed
        // figure tells which region it came from.
        tesk::test::fill_whole_form(db, "83rik", "001", tesk::test::rik83_rows, 0, "1");
        tesk::test::fill_whole_form(db, "83rik", "002", tesk::test::rik83_rows, 500000, "1");
        RegRepHooks& h = reg_rep_hooks();
        h.place = [this](const fs::path&) { return OfficePlace{office, settings, templates}; };
        h.message = [this](QWidget*, Icon icon, const QString& text) { boxes.push_back({icon, text.toStdString()}); };
    }
    // The hooks live outside the fixture and their lambdas hold its address, so they are reset
    // before the fixture is gone.
    ~RegRep() override { reset_reg_rep_hooks(); }

    // The region is left unset: the window takes it from its list. The form's name stays the same
    // whatever code is passed.
    Context context(const std::string& form, const std::string& place = "1") {
        Context c;
        c.current_form = form;
        c.current_type_of_place = place;
        c.current_name_of_form = "Форма № 83-рик";
        return c;
    }
    // The first figure of the last printout's first document, 83rik_11 (5, 4).
    std::string first_figure() const {
        // The search runs from the front and stops at the first match, so a test has to clear the
        // documents between printouts to read the newest. With no match the empty string fails the
        // comparison instead of crashing.
        for (const auto& d : office.documents)
            if (d->from.filename() == "83rik_11.dot") return d->at(1, 5, 4);
        return "";
    }
};

}  // namespace

TEST_F(RegRep, TheRegionPickedIsPrintedByTheButtonAndByADoubleClick) {
    RegRepWindow w(db, context("83rik "), tmp / "data", false);
    EXPECT_EQ(w.objectName(), "reg_rep");
    EXPECT_EQ(w.windowTitle(), "Форма № 83-рик");
    EXPECT_EQ(w.choose()->text(), "Выбрать");
    EXPECT_EQ(w.cancel()->text(), "Отмена");
    EXPECT_EQ(w.all_regions()->text(), "По всем регионам");
    ASSERT_EQ(w.regions()->count(), 2);
    EXPECT_EQ(w.regions()->item(0)->text(), "Вторая область");  // the table's stored order

    // Before any pick the first region is the current one.
    w.choose()->click();
    EXPECT_EQ(office.documents.size(), 6u);
    // With no pick, row 0 is printed. That is region 002, hence the figure with the 500000 offset.
    EXPECT_EQ(first_figure(), std::to_string(tesk::test::older_figure(1, 1, 1, 500000)));
    office.documents.clear();
    w.regions()->setCurrentRow(1);
    w.choose()->click();
    EXPECT_EQ(first_figure(), std::to_string(tesk::test::older_figure(1, 1, 1)));
    office.documents.clear();
    // The signal is emitted directly, so this checks what the window does on a double click and
    // not how the list recognises one.
    emit w.regions()->itemDoubleClicked(w.regions()->item(1));
    EXPECT_EQ(first_figure(), std::to_string(tesk::test::older_figure(1, 1, 1)));
    // The application's region is not the window's: the context stays as it was given.
    EXPECT_EQ(w.context().current_reg, "000");
    EXPECT_TRUE(boxes.empty() || boxes.front().icon == Icon::Information);  // headless: where they were saved

    office.documents.clear();
    w.all_regions()->click();
    // The total adds the two regions' figures for the same cell, so it equals neither region's own
    // figure.
    EXPECT_EQ(first_figure(),
              std::to_string(tesk::test::older_figure(1, 1, 1) + tesk::test::older_figure(1, 1, 1, 500000)));
}

TEST_F(RegRep, TheTwinOtchetAndThePrintoutsTheWindowHasNone) {
    // The last argument turns the same class into the twin window, with another object name and
    // button caption. The data were stored for "83rik", and "83rikp" gives the same six documents
    // from them.
    RegRepWindow o(db, context("83rikp"), tmp / "data", true);
    EXPECT_EQ(o.objectName(), "otchet");
    EXPECT_EQ(o.choose()->text(), "Отчет");
    o.choose()->click();
    EXPECT_EQ(office.documents.size(), 6u);

    office.documents.clear();
    boxes.clear();
    // With place type "4" both buttons are declined, one message each. With "2", below, the total
    // over all regions is tried and declined.
    RegRepWindow four(db, context("83rik ", "4"), tmp / "data", false);
    four.choose()->click();
    four.all_regions()->click();
    ASSERT_EQ(boxes.size(), 2u);
    for (const Box& b : boxes) {
        EXPECT_EQ(b.icon, Icon::Information);
        EXPECT_NE(b.text.find("не предусмотрен"), std::string::npos);
    }
    boxes.clear();
    RegRepWindow two(db, context("83rik ", "2"), tmp / "data", false);
    two.all_regions()->click();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(office.documents.empty());

    // A form the window prints nothing for: no document and no message.
    boxes.clear();
    RegRepWindow other(db, context("76rik "), tmp / "data", false);
    other.choose()->click();
    other.all_regions()->click();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(office.documents.empty());
}

TEST_F(RegRep, EachMissingPartIsSaidAndNoDocumentMadeForIt) {
    RegRepWindow w(db, context("d13   "), tmp / "data", false);
    w.choose()->click();
    // No d13 data are stored yet, so the printout goes on past each missing part and reports ten
    // of them, instead of stopping at the first.
    EXPECT_EQ(boxes.size(), 10u);
    for (const Box& b : boxes) {
        EXPECT_EQ(b.icon, Icon::Critical);
        EXPECT_EQ(b.text, "Данные не найдены !");
    }
    EXPECT_TRUE(office.documents.empty());

    // A template the folder lacks: said, and nothing made.
    boxes.clear();
    // Region 002 is filled because it stands first in the list and nothing is picked.
    tesk::test::fill_whole_form(db, "d13", "002", tesk::test::d13_rows);
    fs::remove(templates / "d13r9.dot");
    w.choose()->click();
    // One missing template stops the whole printout: a single message names it, and the templates
    // still in the folder give no document either.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, Icon::Critical);
    EXPECT_NE(boxes[0].text.find("d13r9.dot"), std::string::npos);
    EXPECT_TRUE(office.documents.empty());
}

TEST_F(RegRep, ForRepIsAnEmptyWindow) {
    std::unique_ptr<QWidget> w(make_for_rep());
    EXPECT_EQ(w->windowTitle(), "Form1");
    EXPECT_TRUE(w->findChildren<QWidget*>().isEmpty());
}

// Escape closes the three windows as their close box does.
TEST_F(RegRep, EscapeClosesTheWindows) {
    struct Case {
        const char* name;
        // make returns a window without a parent, so the loop below takes ownership of it and
        // destroys it before the next case.
        std::function<QWidget*()> make;
    } cases[] = {
        {"reg_rep", [&] { return new RegRepWindow(db, context("83rik "), tmp / "data", false); }},
        {"otchet", [&] { return new RegRepWindow(db, context("83rik "), tmp / "data", true); }},
        {"for_rep", [] { return make_for_rep(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> w(c.make());
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        // The key goes to the focused widget when there is one, so Escape has to work from inside
        // the window too. for_rep has no children and can get it directly. Waiting for activation
        // first settles where the focus is.
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.get(), Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(office.documents.empty());
    }
}

}  // namespace tesk::ui::test
