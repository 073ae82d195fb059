// From the start to a section editor: the region chooser, the menu, the district, form and section choosers.
#include <QComboBox>
#include <QListWidget>

#include "proc/codes.h"
#include "proc/journals.h"
#include <QLabel>
#include <QSpinBox>
#include "shell/start.h"
#include "shell_fixture.h"

namespace tesk::ui::test {
namespace {

// Gives null when no list has this object name. The steps below use the result directly, so the
// names must match those set in the windows exactly.
QListWidget* list_of(QWidget* w, const char* name) { return w->findChild<QListWidget*>(name); }

// Two scripts run one after the other in one program: the first settles region and level, the
// second depends on them when it opens the district and section choosers from the menu.
TEST_F(ShellUi, StartChoosesARegionThenTheMenuReachesASectionEditor) {
    start();
    EXPECT_EQ(app->main_window()->windowTitle(), QString(" \"Программный комплекс ТЕСК\" - 12.01.0.1"));
    Script region;
    region
        .when("main_ch", [] { return modal("main_ch"); },
              [] {
                  auto* regions = modal("main_ch")->findChild<QComboBox*>("regions");
                  ASSERT_EQ(regions->count(), 2);  // the region and the federal level
                  const int region = regions->findText("Учебная область");
                  // findText gives -1 for an absent entry, so the index is checked before it is
                  // used.
                  ASSERT_GE(region, 0);
                  regions->setCurrentIndex(region);
                  // Qt emits activated only for a choice made by the user, not for
                  // setCurrentIndex, so the signal is sent by hand to make the window react and
                  // refill its districts.
                  emit regions->activated(region);
                  EXPECT_EQ(list_of(modal("main_ch"), "districts")->count(), 3);
                  click(modal("main_ch"), "choose");
              })
        .when("the question", [] { return message_box_up(); },
              [] {
                  EXPECT_EQ(message_box_up()->text(),
                            QString("Вы выбрали регион  Учебная область. Вы согласны с выбором?"));
                  answer(QMessageBox::Yes);
              });
    // run() takes an action without a result, so the answer of startup_switch is carried out
    // through this variable.
    bool loop = false;
    run(region, [&] { loop = app->startup_switch(); });
    EXPECT_TRUE(loop);
    // Once the region is confirmed the stored flag is cleared; the test that leaves the chooser
    // instead finds it still 1.
    EXPECT_EQ(app->setup().visible, 0);
    EXPECT_EQ(app->ctx.version, 1);  // the regional level
    EXPECT_EQ(app->main_window()->status_text(),
              qs(caption_statusbar(app->ctx.current_year, "Учебная область", (dir / "data").string())));  // the data folder

    Script editor;
    editor
        .when("form_ch", [] { return modal("form_ch"); },
              [] {
                  QWidget* w = modal("form_ch");
                  EXPECT_EQ(w->windowTitle(), QString("Форма № 1-НД"));
                  // Rows count from 0, so this is the second district, "Второй район", which
                  // reappears in the next window's caption and as 001002 in the recorded context.
                  list_of(w, "List_of_subreg")->setCurrentRow(1);
                  click(w, "choose");
              })
        .when("raz_ch", [] { return modal("raz_ch"); },
              [] {
                  QWidget* w = modal("raz_ch");
                  EXPECT_EQ(w->windowTitle(), QString("Форма № 1-НД Второй район"));
                  QListWidget* sections = list_of(w, "List_of_razdel");
                  // An ASSERT, because item(0) of an empty list would be null. The blank at the
                  // front of " 1 Раздел" belongs to the label.
                  ASSERT_EQ(sections->count(), 3);
                  EXPECT_EQ(sections->item(0)->text(), QString(" 1 Раздел"));
                  sections->setCurrentRow(0);
                  click(w, "choose");
              })
        .when("raz_ch after the editor", [] { return modal("raz_ch"); }, [] { click(modal("raz_ch"), "exit"); })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    // The section and district choosers come back after the editor returns, so the script has to
    // leave each of them before this call can end.
    run(editor, [&] { choose_in_menu("EDIT", 29); });

    EXPECT_EQ(app->last_choice.popup, "EDIT");
    EXPECT_EQ(app->last_choice.bar, 29);
    // No real editor opens: the fixture records the call with the context of that moment, and the
    // checks below read that record, not the present state of the program.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].editor, "nd101");
    EXPECT_EQ(opened[0].mode, EditMode::New);
    EXPECT_EQ(opened[0].chooser.type_event, "new");
    EXPECT_TRUE(opened[0].chooser.ok_edit);
    EXPECT_EQ(opened[0].ctx.current_form, "nd1   ");
    EXPECT_EQ(opened[0].ctx.current_type_of_place, "1");
    EXPECT_EQ(opened[0].ctx.current_subreg, "001002");
    EXPECT_EQ(opened[0].ctx.current_raz, "01");
    // The status bar is hidden only while the editor is open: the record has it hidden, the window
    // afterwards shows it again.
    EXPECT_TRUE(opened[0].statusbar_hidden);
    EXPECT_FALSE(app->main_window()->statusBar()->isHidden());
    EXPECT_NE(app->main_window()->status_text(), QString("stale"));  // written again after the editor
}

TEST_F(ShellUi, RegionCheckOpensTheChosenFormsSectionsInSummaryModeForTheRegion) {
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0"); });
    start();
    // A district is chosen beforehand so that the end of the test can tell whether the check put
    // it back.
    app->ctx.current_subreg = "001003";
    app->ctx.current_name_of_subreg = "Город Областной";

    Script s;
    s.when("pr_input", [] { return modal("pr_input"); },
           [] {
               QWidget* w = modal("pr_input");
               EXPECT_EQ(w->windowTitle(), QString("Проверка свода формы"));
               QListWidget* forms = list_of(w, "List_of_forms");
               ASSERT_GT(forms->count(), 0);
               EXPECT_EQ(forms->item(0)->text(), QString("Форма № 76-рик"));
               forms->setCurrentRow(0);
               click(w, "choose");
           })
        .when("raz_ch", [] { return modal("raz_ch"); },
              [] {
                  QWidget* w = modal("raz_ch");
                  EXPECT_EQ(list_of(w, "List_of_razdel")->item(1)->text(), QString("1.2 Раздел"));
                  // With the summary of a region on screen, both of these buttons are disabled.
                  EXPECT_FALSE(w->findChild<QPushButton*>("Correction_all")->isEnabled());
                  EXPECT_FALSE(w->findChild<QPushButton*>("Otchet")->isEnabled());
                  list_of(w, "List_of_razdel")->setCurrentRow(1);
                  click(w, "choose");
              })
        .when("raz_ch after the editor", [] { return modal("raz_ch"); }, [] { click(modal("raz_ch"), "exit"); })
        .when("pr_input again", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); });
    run(s, [&] { choose_in_menu("SERVICE", 16); });

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].editor, "76rik02");
    EXPECT_EQ(opened[0].mode, EditMode::Summary);
    EXPECT_EQ(opened[0].chooser.type_event, "summary");
    EXPECT_TRUE(opened[0].chooser.ok_edit);
    // The recorded code is the three-character region code, where a district has six characters.
    EXPECT_EQ(opened[0].ctx.current_subreg, "001");  // the region stands in for the district
    EXPECT_EQ(opened[0].ctx.current_name_of_subreg, "Учебная область");
    // The substitution lasts only for the check: after the windows close, the context holds the
    // district set at the start, both code and name.
    EXPECT_EQ(app->ctx.current_subreg, "001003");
    EXPECT_EQ(app->ctx.current_name_of_subreg, "Город Областной");
    EXPECT_EQ(app->ctx.current_type_of_place, "1");
}

TEST_F(ShellUi, SectionExportSaysWhereTheWorkbookIsOrWhyNothingWasWritten) {
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0"); });
    start();
    // Replaces the save dialog. The path need not exist, since the export itself is replaced as
    // well and writes nothing.
    shell_services().choose_workbook = [](QWidget*, const QString&) { return std::filesystem::path("/srv/ЖРН.xlsx"); };
    struct Case {
        SectionExportOutcome out;
        QMessageBox::Icon icon;
        QString says;
    };
    // Each case gives the outcome the export pretends to have, then the icon and a piece of text
    // the message must show. The piece is searched for inside the message, so the wording around
    // it may differ.
    const std::vector<Case> cases{
        {{SectionExport::Done, {}, "/home/u/Документы/ЖРН_1.xlsx", "Итог региона по разделу 2 выгружен в файл /home/u/Документы/ЖРН_1.xlsx."},
         QMessageBox::Information, "/home/u/Документы/ЖРН_1.xlsx"},
        {{SectionExport::NoRows, Result::failure("В регионе нет сохраненных строк раздела 2."), {}, {}},
         QMessageBox::Critical, "нет сохраненных строк"},
    };
    for (const Case& c : cases) {
        std::filesystem::path chosen;
        std::string section;
        // Notes what the program passed in, the file as an argument and the section through the
        // context, then returns the prepared outcome.
        shell_services().section_export = [&](application& a, const std::filesystem::path& file) {
            chosen = file;
            section = a.ctx.current_raz;
            return c.out;
        };
        // Starts from an icon that neither case expects, so a message that never came cannot pass
        // for a right one.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        Script s;
        // Nothing is picked here, so the step relies on the window opening with a form already
        // current.
        s.when("pr_input", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "choose"); })
            .when("raz_ch", [] { return modal("raz_ch"); },
                  [] {
                      list_of(modal("raz_ch"), "List_of_razdel")->setCurrentRow(1);
                      click(modal("raz_ch"), "choose");
                  })
            .when("the message", [] { return message_box_up(); },
                  [&] {
                      icon = message_box_up()->icon();
                      text = message_box_up()->text();
                      answer(QMessageBox::Ok);
                  })
            .when("raz_ch again", [] { return modal("raz_ch"); }, [] { click(modal("raz_ch"), "exit"); })
            .when("pr_input again", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); });
        run(s, [&] { choose_in_menu("SERVICE", 37); });
        EXPECT_EQ(chosen, "/srv/ЖРН.xlsx");
        // Row 1 is the second section, hence "02".
        EXPECT_EQ(section, "02");
        EXPECT_EQ(icon, c.icon);
        // The message takes its file name from the outcome, not from the dialog: ЖРН.xlsx was
        // chosen, and ЖРН_1.xlsx must be named.
        EXPECT_TRUE(text.contains(c.says)) << ss(text);
        // The same choosers lead to an editor from other entries; here they must end in the export
        // alone.
        EXPECT_TRUE(opened.empty());
    }
}

// The first start offers the federal level too: region "000", whose districts
// are a few regions; choosing it opens the federal entries of the menu.
TEST_F(ShellUi, TheFirstStartOffersTheFederalLevel) {
    start();
    Script s;
    s.when("main_ch", [] { return modal("main_ch"); },
           [] {
               auto* regions = modal("main_ch")->findChild<QComboBox*>("regions");
               const int federal = regions->findText("Российская Федерация");
               ASSERT_GE(federal, 0);
               regions->setCurrentIndex(federal);
               // Sent by hand for the same reason as in the first test: setting the index alone
               // does not count as a user's choice.
               emit regions->activated(federal);
               QListWidget* districts = list_of(modal("main_ch"), "districts");
               ASSERT_EQ(districts->count(), 3);
               EXPECT_EQ(districts->item(0)->text(), QString("Учебная область"));
               click(modal("main_ch"), "choose");
           })
        .when("the question", [] { return message_box_up(); }, [] { answer(QMessageBox::Yes); });
    run(s, [&] { app->startup_switch(); });
    EXPECT_EQ(app->ctx.current_reg, "000");
    // Both the stored level and the running version are 0 for the federal level; the regional
    // choice in the first test gives version 1.
    EXPECT_EQ(app->setup().level, 0);
    EXPECT_EQ(app->ctx.version, 0);
    // The menu follows the level at once, before any pad is opened.
    EXPECT_TRUE(app->main_window()->pad_action("GENERAL")->isEnabled());  // "Общее"
    EXPECT_TRUE(app->main_window()->bar_action("GENERAL", 1)->isEnabled());
    EXPECT_FALSE(app->main_window()->bar_action("SERVICE", 1)->isEnabled());  // "Выбор региона": regional
    MainWindow* main = app->main_window();
    // The offscreen window has to be active before the key is sent, or Alt+O might not be handled
    // as a menu key.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::sendKeyEvent(QTest::Click, main, Qt::Key_O, "o", Qt::AltModifier);  // Alt+O
    EXPECT_TRUE(QTest::qWaitFor([&] { return main->popup_menu("GENERAL")->isVisible(); }, 1000));
    // The open pop-up is closed so that it does not stay over the rest of the test.
    main->popup_menu("GENERAL")->close();
    EXPECT_FALSE(app->main_window()->pad_action("GENERAL")->menu()->actions().isEmpty());
    // Every region of the federal level has the codes the statistics office's files need.
    auto st = app->db().prepare("SELECT COUNT(*) FROM subreg WHERE num_of_region = '000' AND kobl BETWEEN 1 AND 99");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer(0), 3);
}

TEST_F(ShellUi, LeavingTheRegionChooserPutsTheStoredRegionBack) {
    // The second region gets no rows in subreg, so its list of districts must come out empty.
    prepare([](const Database& db) {
        db.exec("INSERT INTO region (num_of_region, name_of_region, num_of_area) VALUES ('002', 'Вторая область', '01')");
    });
    start();
    Script s;
    s.when("main_ch", [] { return modal("main_ch"); },
           [this] {
               auto* regions = modal("main_ch")->findChild<QComboBox*>("regions");
               EXPECT_EQ(regions->currentText(), QString("Учебная область"));
               regions->setCurrentIndex(regions->findText("Вторая область"));
               emit regions->activated(regions->currentIndex());
               // The context follows the chooser at once, before anything is confirmed. That is
               // why leaving has to restore the earlier region explicitly.
               EXPECT_EQ(app->ctx.current_reg, "002");
               EXPECT_EQ(list_of(modal("main_ch"), "districts")->count(), 0);
               click(modal("main_ch"), "choose");
           })
        .when("the question", [] { return message_box_up(); }, [] { answer(QMessageBox::No); })
        .when("main_ch after No", [] { return modal("main_ch"); },
              [this] {
                  // No leads back to the chooser and undoes nothing: region 002 is still in the
                  // context, and only "exit" brings 001 back.
                  EXPECT_EQ(app->ctx.current_reg, "002");
                  EXPECT_EQ(app->ctx.current_name_of_reg, "Вторая область");
                  click(modal("main_ch"), "exit");
              });
    run(s, [&] { app->startup_switch(); });
    EXPECT_EQ(app->ctx.current_reg, "001");
    EXPECT_EQ(app->ctx.current_name_of_reg, "Учебная область");
    EXPECT_EQ(app->setup().visible, 1);  // asked again at the next start
}

TEST_F(ShellUi, ARegionWithoutDistrictsSaysSoAndTheChooserDoesNotStay) {
    // Every district is deleted while the region stays, so the form chooser has nothing to list.
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0; DELETE FROM subreg"); });
    start();
    Script s;
    // The message is the only step: no chooser is expected before or after it.
    s.when("the message", [] { return message_box_up(); },
           [] {
               EXPECT_EQ(message_box_up()->text(), QString("Необходимо заполнить справочник районов и городов"));
               EXPECT_EQ(message_box_up()->windowTitle(), QString("Сообщение"));
               answer(QMessageBox::Ok);
           });
    run(s, [&] { choose_in_menu("EDIT", 29); });
    // Neither the message nor an empty chooser may be left open once the menu call returns.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ShellUi, PeriodChooserStoresTheYearWithinItsRange) {
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0, cur_year = '2010'"); });
    start();
    Script s;
    s.when("ch_period", [] { return modal("ch_period"); },
           [] {
               QWidget* w = modal("ch_period");
               auto* year = w->findChild<QSpinBox*>("year");
               EXPECT_EQ(year->value(), 2010);
               EXPECT_EQ(year->minimum(), 1999);
               // The upper limit comes from today's date, so the test compares it with the same
               // calculation and not with a fixed year.
               EXPECT_EQ(year->maximum(), Get_row_dig(today_iso()));
               // A period is stored by the first of its two years: 2010 stands for 2010-2011.
               EXPECT_EQ(w->findChild<QLabel*>("current_period")->text(),
                         QString("Текущий отчетный период 2010-2011"));
               // A spin box pulls a value outside its range to the nearest limit, so 1990 becomes
               // 1999.
               year->setValue(1990);
               EXPECT_EQ(year->value(), 1999);
               year->setValue(2004);
               click(w, "choose");
           })
        .when("the question", [] { return message_box_up(); },
              [] {
                  EXPECT_EQ(message_box_up()->text(),
                            QString("Вы выбрали отчетный период 2004-2005. Вы согласны с выбором?"));
                  answer(QMessageBox::Yes);
              });
    run(s, [&] { choose_in_menu("SERVICE", 2); });
    // The confirmed year must reach the running context, the stored setup and the status line,
    // which writes the period with spaces around the dash.
    EXPECT_EQ(app->ctx.current_year, "2004");
    EXPECT_EQ(app->setup().cur_year, "2004");
    EXPECT_TRUE(app->main_window()->status_text().contains("2004 - 2005"));
}

TEST_F(ShellUi, ChoosersAreSizedToTheirContent) {
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0"); });
    start();
    // The whole caption and every entry of the list are shown; a window
    // without a list is as small as its controls.
    auto fits = [](QWidget* w) {
        // Asks for 60 pixels beyond the caption's own width, as room for the rest of the title
        // bar.
        EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(w->windowTitle()) + 60) << ss(w->windowTitle());
        if (auto* list = w->findChild<QListWidget*>()) {
            // The widest entry fits the visible area, so no text is cut off or needs sideways
            // scrolling.
            EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width());
            // The height must cover every row up to 15: a list of 4 needs 4 rows, a list of 40
            // only 15, and the rest may scroll.
            EXPECT_GE(list->height(), std::min(list->count(), 15) * list->sizeHintForRow(0));
        } else {
            EXPECT_LE(w->height(), w->sizeHint().height());
        }
        // Rejecting the dialog ends its modal loop, so the menu call returns and the script needs
        // no step for leaving.
        qobject_cast<QDialog*>(w)->reject();
    };
    // pr_input appears twice because two menu entries open it, and each has to be sized properly.
    struct Case {
        const char* window;
        const char* popup;
        int bar;
    } cases[] = {{"pr_input", "SERVICE", 37}, {"pr_input", "SERVICE", 16}, {"ch_period", "SERVICE", 2},
                 {"form_ch", "FILE", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Script s;
        // The step refers to the loop's variables, which is fine because run() finishes within the
        // same pass.
        s.when(c.window, [&] { return modal(c.window); }, [&] { fits(modal(c.window)); });
        run(s, [&] { choose_in_menu(c.popup, c.bar); });
    }
}

}  // namespace
}  // namespace tesk::ui::test
