// The menu in the window, the single-chooser start, the section chooser's buttons, About and the messages.
#include <fstream>
#include <set>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "batch/batch_run.h"
#include "proc/journals.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "shell/messages.h"
#include "shell/windows.h"
#include "shell/about.h"
#include "shell/caption_fit.h"
#include "util/text.h"
#include "shell_fixture.h"

namespace tesk::ui::test {
namespace {

// Collects the numbers of one pop-up's bars whose actions are enabled at this moment. The name
// must be one the menu has, since the pointer is used unchecked. The function only reads the
// actions, so a test that changes the context opens a pop-up before calling it again.
std::set<int> enabled_bars(MainWindow* w, const std::string& popup) {
    std::set<int> out;
    const Popup* p = main_menu().popup(popup);
    for (const MenuBarItem& b : p->bars)
        if (!b.separator && w->bar_action(popup, b.number)->isEnabled()) out.insert(b.number);
    return out;
}

// Compares whole sets of enabled bars under two states of the context, then tries a disabled
// entry. Whole sets are compared so that a bar enabled by mistake fails the test just as a missing
// one does.
TEST_F(ShellUi, MenuEntriesFollowTheLevelAndADisabledEntryDoesNothing) {
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0"); });
    start();
    MainWindow* w = app->main_window();
    w->popup_menu("GENERAL")->popup(QPoint(0, 0));  // enabling is evaluated as a pop-up opens
    EXPECT_FALSE(w->pad_action("GENERAL")->isEnabled());
    EXPECT_EQ(enabled_bars(w, "GENERAL"), std::set<int>{});  // under a disabled pad
    // A number absent from the set, such as 9, may belong to a separator or to a disabled bar; the
    // helper does not tell them apart.
    EXPECT_EQ(enabled_bars(w, "FILE"), (std::set<int>{2, 3, 4, 5, 6, 7, 8, 10, 11, 13}));
    EXPECT_EQ(enabled_bars(w, "EDIT"), std::set<int>{29});
    EXPECT_EQ(enabled_bars(w, "PT83E04"), std::set<int>{});  // its parent bar is never enabled
    EXPECT_FALSE(w->pad_action("DIRECTORY")->isEnabled());
    EXPECT_TRUE(w->pad_action("PR_FORMS")->isEnabled());
    EXPECT_EQ(enabled_bars(w, "PR_FORMS"), std::set<int>{});
    w->popup_menu("GENERAL")->hide();

    // Changing the context alone does not touch the actions. The next pop-up to open brings them
    // up to date.
    app->ctx.version = 0;
    // Opening SERVICE is enough for the other pop-ups too: GENERAL and PACKET are read below
    // without being opened again.
    w->popup_menu("SERVICE")->popup(QPoint(0, 0));
    EXPECT_TRUE(w->pad_action("GENERAL")->isEnabled());
    EXPECT_EQ(enabled_bars(w, "GENERAL"), (std::set<int>{1, 2, 3, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(enabled_bars(w, "SERVICE"), (std::set<int>{2, 6, 15, 16, 17, 19, 20, 35, 37}));
    EXPECT_EQ(enabled_bars(w, "PACKET"), (std::set<int>{1, 2, 3}));
    w->popup_menu("SERVICE")->hide();

    choose_in_menu("EDIT", 3);  // never enabled
    // Lets the event loop run for a while, so that a window opened with a delay would be there to
    // be seen by the next check.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Bar 0 and an empty pop-up name show that the click was not even recorded as a choice.
    EXPECT_EQ(app->last_choice.bar, 0);
    EXPECT_EQ(app->last_choice.popup, "");
}

// A command whose work is not part of this version says so under the main
// window's caption (the book-stock reports of the disabled "Отчет по книжным фондам").
TEST_F(ShellUi, EntriesOfWindowsNotBuiltYetSaySo) {
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0"); });
    start();
    // The choice is made by hand and handed straight to the command service, so whether the menu
    // would enable this entry plays no part. The prompt is kept in the choice because the expected
    // text is built from it.
    const MenuChoice choice{"BOOKS", "В (С) ОУ (Форма № СВ-1)", 3};
    Script s;
    s.when("the notice", [] { return message_box_up(); },
           [&] {
               EXPECT_EQ(message_box_up()->text(), not_built_yet_text(choice.prompt));
               EXPECT_EQ(message_box_up()->windowTitle(), qs(app->caption()));
               answer(QMessageBox::Ok);
           });
    run(s, [&] { shell_services().menu_command(app->main_window(), *app, Command::BookStock, choice); });
}

// A message box is as wide as its caption needs, however short its text: the
// program's messages, its questions and a box of a window's own alike.
TEST_F(ShellUi, MessageBoxesShowTheirCaptionsWhole) {
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0"); });
    start();
    const QString main = qs(app->caption());
    // The three cases reach the screen by different routes: the program's message function, its
    // yes/no question, and a QMessageBox built in place. The last one shows that the width does
    // not depend on the caller using the helpers.
    struct Case {
        const char* what;
        std::function<void(QWidget*)> show;
    } cases[] = {
        {"message", [&](QWidget* p) { message_box(p, Icon::Information, main, "Готово."); }},
        {"question", [&](QWidget* p) { ask_yes_no(p, "Да?"); }},
        {"a window's own box",
         [&](QWidget* p) {
             // A caption longer than the main window's over a text of one short word, so that the
             // caption and not the text decides how wide the box must be.
             QMessageBox box(QMessageBox::Warning, main + " - Отчет", "Нет.", QMessageBox::Ok, p);
             // Blocks until the box is answered, which is why the script's step is set up before
             // the case is shown.
             box.exec();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script s;
        s.when("the box", [] { return message_box_up(); },
               [] {
                   QMessageBox* b = message_box_up();
                   EXPECT_GE(b->width(), caption_width(b->windowTitle())) << ss(b->windowTitle());
                   // The text stays within the box.
                   EXPECT_GE(b->width(), b->sizeHint().width());
                   // One handler serves all three cases: Ok where the box offers it, otherwise No.
                   // The box has to be closed for the run to go on.
                   answer(b->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::No);
               });
        run(s, [&] { c.show(app->main_window()); });
    }
}

// "Отчет по сводным формам ФГСН" previews the documents of the current
// reporting year per summary form; another year's journal rows do not count.
TEST_F(ShellUi, ReportOnSummaryFormsOfTheCurrentYear) {
    // Writes four journal rows, two districts in each of two years, all for the same form. The
    // report is then asked for one of the years.
    prepare([](const Database& db) {
        db.exec("UPDATE setup SET visible = 0");
        Context c;
        c.current_reg = "001";
        c.current_form = "d9    ";
        c.current_raz = "01";
        for (const char* year : {"2010", "2011"})
            for (const char* district : {"001001", "001002"}) {
                c.current_year = year;
                c.current_subreg = district;
                // The flag is true for district 001001 only. So each year has two rows, one with
                // the flag and one without, which gives the figures 2, 1 and 1 expected below;
                // with both years counted they would be 4, 2 and 2.
                ASSERT_TRUE(Write_jorncorr(db, c, std::string(district) == "001001"));
            }
    });
    start();
    // Set after the start, so that the year comes from the test and not from whatever the program
    // chose as it started.
    app->ctx.current_year = "2010";
    choose_in_menu("SERVICE", 19);
    // The preview may arrive only once the event loop has run, so it is waited for, five seconds
    // at most. The exact number is asserted afterwards, so that the vector is not indexed while
    // empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !previews.empty(); }, 5000));
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].first, QString("Отчет по сводным формам ФГСН"));
    const QString& html = previews[0].second;
    EXPECT_TRUE(html.contains("Отчет по сводным формам ФГСН. Отчетный период 2010 - 2011")) << html.toStdString();
    EXPECT_TRUE(html.contains("<td>Форма № Д-9</td><td align=\"right\">2</td><td align=\"right\">1</td>"
                              "<td align=\"right\">1</td>"))
        << html.toStdString();
    // A form without journal rows still has its line in the report, with zero.
    EXPECT_TRUE(html.contains("<td>Форма № Д-3</td><td align=\"right\">0</td>")) << html.toStdString();
}

// Presses the same button twice in one chooser. The first import succeeds, so the control runs and
// the window stays; the second does not, so the window closes and the start-up ends.
TEST_F(ShellUi, SingleChooserStartListsEveryFormAndEndsWhenItCloses) {
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 9"); });
    start();
    std::vector<batch::ImportRequest> imports;
    // Stands in for the file dialog, which would otherwise wait for a user.
    shell_services().choose_workbook = [this](QWidget*, const QString&) { return dir / "book.xlsx"; };
    shell_services().imp_excel = [&imports](QWidget*, application&, const batch::ImportRequest& r) {
        imports.push_back(r);
        // The request is stored before the count is looked at, so the size is 1 during the first
        // call, which reports success, and 2 during the second, which reports failure.
        return imports.size() == 1 ? batch::import_done : batch::import_not_done;
    };
    int controls = 0;
    shell_services().correction_all = [&](QWidget*, application& a) {
        // The status is 9 while the control runs and must be back at 0 once the chooser has ended,
        // as the last check of the test confirms.
        EXPECT_EQ(a.ctx.current_status, 9);
        ++controls;
    };
    Script s;
    s.when("Выбор формы ФСН", [] { return modal("pr_input"); },
           [this] {
               QWidget* w = modal("pr_input");
               EXPECT_EQ(w->windowTitle(), QString("Выбор формы ФСН"));
               EXPECT_FALSE(app->main_window()->menuBar()->isEnabled());
               EXPECT_TRUE(app->main_window()->statusBar()->isHidden());
               EXPECT_EQ(app->ctx.current_name_of_reg, "");
               auto* forms = w->findChild<QListWidget*>("List_of_forms");
               // The expected list is read with no filter and in order of code, so both the
               // contents and the order of the window's rows are compared.
               auto by_code = directory_forms(app->db(), FormFilter::All, FormOrder::ByCode);
               ASSERT_EQ(forms->count(), static_cast<int>(by_code.size()));  // primary forms too
               for (int i = 0; i < forms->count(); ++i)
                   EXPECT_EQ(forms->item(i)->text(), qs(trim(by_code[static_cast<std::size_t>(i)].name_of_bar)));
               click(w, "choose");  // imported and checked; the chooser stays
               // The same widget must still be the modal one: a chooser closed and opened anew
               // would not pass.
               EXPECT_EQ(modal("pr_input"), w);
               click(w, "choose");  // the second import fails: the chooser closes
           });
    // Starts as true, so that only a real answer of false from startup_switch passes.
    bool loop = true;
    run(s, [&] { loop = app->startup_switch(); });
    EXPECT_FALSE(loop);
    ASSERT_EQ(imports.size(), 2u);
    // The handler never selects a row, so the request carries the form that was current when the
    // window opened, which is the first by code.
    EXPECT_EQ(imports[0].form, directory_forms(app->db(), FormFilter::All, FormOrder::ByCode).front().code_of_form);
    EXPECT_EQ(imports[0].target, 1);
    EXPECT_EQ(imports[0].workbook, dir / "book.xlsx");
    EXPECT_EQ(controls, 1);
    EXPECT_EQ(app->ctx.current_status, 0);
}

// With status 1 the chooser must go straight to the control without a window. No script is set up,
// so nothing here would answer a window if one came.
TEST_F(ShellUi, SectionChooserInABatchStatusOnlyRunsTheControl) {
    start(false);
    app->ctx.current_status = 1;
    app->ctx.current_form = "76rik ";
    int controls = 0;
    shell_services().correction_all = [&](QWidget*, application& a) {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // nothing is shown
        // Leaves another section behind on purpose. The check after the call shows that
        // open_raz_ch sets 01 once the control has returned.
        a.ctx.current_raz = "05";
        ++controls;
    };
    open_raz_ch(nullptr, *app);
    EXPECT_EQ(controls, 1);
    EXPECT_EQ(app->ctx.current_raz, "01");
}

TEST_F(ShellUi, SectionChooserButtonsRunTheirProceduresThenSection01) {
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0, level = 0"); });
    start(false);
    app->last_choice = {"PT76E01", "государственные", 1};
    Context& ctx = app->ctx;
    ctx.current_form = "76rik ";
    ctx.current_name_of_form = "Форма № 76-рик";
    ctx.current_subreg = "001001";
    ctx.current_name_of_subreg = "Первый район";
    ctx.current_raz = "01";
    // Stores one figure, 100 hundredths or 1.00, for the document the chooser is opened on.
    ASSERT_TRUE(Insert_Allforms(app->db(), ctx, {"0001", {Figure::from_hundredths(100)}}));
    std::vector<std::string> calls;
    ShellServices& s = shell_services();
    // The text is built before the section is changed, so it records the section the procedure was
    // called with: 01.
    s.correction_all = [&](QWidget*, application& a) { calls.push_back("Коррекция " + a.ctx.current_raz); a.ctx.current_raz = "07"; };
    s.form_level_check = [&](QWidget*, application& a) { calls.push_back("Проверка"); a.ctx.current_raz = "00"; };
    s.inter_year = [&](QWidget*, application& a) { calls.push_back("Сравнение"); a.ctx.current_raz = "03"; };
    s.ch_report = [&](QWidget*, application&, const ReportRequest& r) {
        calls.push_back("Отчет " + r.selection + " " + r.form + " " + r.title);
    };
    Script script;
    script.when("raz_ch", [] { return modal("raz_ch"); },
                [&] {
                    QWidget* w = modal("raz_ch");
                    for (const char* b : {"Correction", "Otchet", "compare", "Correction_all"})
                        EXPECT_TRUE(w->findChild<QPushButton*>(b)->isEnabled()) << b;
                    click(w, "Correction_all");
                    EXPECT_EQ(ctx.current_raz, "01");
                    // The button names mislead: Correction runs form_level_check, while
                    // Correction_all runs correction_all. The order of the recorded calls below
                    // fixes this pairing.
                    click(w, "Correction");
                    EXPECT_EQ(ctx.current_raz, "01");
                    click(w, "compare");
                    EXPECT_EQ(ctx.current_raz, "01");
                    click(w, "Otchet");
                    click(w, "exit");
                });
    run(script, [&] { open_raz_ch(nullptr, *app); });
    EXPECT_EQ(calls, (std::vector<std::string>{"Коррекция 01", "Проверка", "Сравнение",
                                               "Отчет Terr 76rik  Форма № 76-рик Первый район"}));
}

// Journals one section for a district, then picks that district in the window and looks for the
// section in the preview.
TEST_F(ShellUi, TerritoryReportOfTheChosenDistrict) {
    prepare([](const Database& db) {
        db.exec("UPDATE setup SET visible = 0");
        Context c;
        c.current_year = "2010";
        c.current_reg = "001";
        c.current_subreg = "001003";
        c.current_form = "d4    ";
        c.current_raz = "02";
        ASSERT_TRUE(Write_jornform(db, c));
    });
    start();
    app->ctx.current_year = "2010";
    Script s;
    s.when("form_ch", [] { return modal("form_ch"); },
           [] {
               QWidget* w = modal("form_ch");
               EXPECT_EQ(w->windowTitle(), QString("Отчет по территории"));
               // Rows count from zero, so 2 is the third district, the one with code 001003 that
               // the journal row was written for.
               w->findChild<QListWidget*>("List_of_subreg")->setCurrentRow(2);
               click(w, "choose");
               click(w, "exit");
           });
    run(s, [&] { choose_in_menu("SERVICE", 20); });
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].first, QString("Отчет по территории"));
    EXPECT_TRUE(previews[0].second.contains("Город Областной"));
    EXPECT_TRUE(previews[0].second.contains("Межформенный контроль"));
    // The journal row was written during this test, so section 02 is expected with a plus and
    // today's date in the form the program shows it.
    EXPECT_TRUE(previews[0].second.contains("02: + " + qs(shown_date(today_iso()))));
}

// The district reports head their section columns with the sections as the
// form prints them, the form-level control as "Форма", never the codes 00 … 22.
TEST_F(ShellUi, TheDistrictReportsNameTheSectionsAsTheFormPrintsThem) {
    start(false);
    Context& c = app->ctx;
    c.current_year = "2010";
    c.current_reg = "001";
    c.current_form = "83rik ";
    c.current_type_of_place = "1";
    c.current_name_of_form = "Форма № 83-рик";
    c.count_of_raz = Get_count_of_razdel(app->db(), c.current_form);
    // Guards the checks below: in a form with 22 sections or fewer, the absence of a column headed
    // 22 would prove little.
    ASSERT_GT(c.count_of_raz, 22);
    // The order of these two calls matters, because the checks at the end tell the previews apart
    // by position: 0 is the correction report, 1 the other one.
    show_give_report_corr(nullptr, *app);
    show_give_report1(nullptr, *app);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews[0].first, QString("Отчет о коррекции"));
    for (const auto& [title, html] : previews) {
        SCOPED_TRACE(title.toStdString());
        // The tags belong to the text looked for, so that 1.11 cannot pass for 1.1 and a figure in
        // a cell cannot pass for a heading.
        for (const char* head : {"<th>1.1</th>", "<th>1.11</th>", "<th>2.1</th>", "<th>2.11</th>", "<th>3</th>"})
            EXPECT_TRUE(html.contains(head)) << head;
        for (const char* code : {"<th>01</th>", "<th>12</th>", "<th>22</th>"}) EXPECT_FALSE(html.contains(code)) << code;
    }
    EXPECT_TRUE(previews[0].second.contains("<th>Форма</th>"));
    EXPECT_FALSE(previews[0].second.contains("<th>00</th>"));
    // Only the correction report has a column for the form-level control.
    EXPECT_FALSE(previews[1].second.contains("<th>Форма</th>"));
}

TEST_F(ShellUi, AboutShowsTheDeliveredHistoryAndOpensOnlyWebLinks) {
    // The address is a script with spaces around it, and the history is a text that must give way
    // to the delivered one.
    prepare([](const Database& db) { db.exec("UPDATE about SET url = ' javascript:alert(1) ', history = 'старое'"); });
    // Written before the start, so that the program finds it. The unnamed stream is closed at the
    // end of the statement, which puts the whole text on disk.
    std::ofstream(dir / "version.txt") << "строка 1\nстрока 2\n<b>не разметка</b>";
    start(false);
    std::vector<QString> opened_urls;
    // Records the addresses instead of opening a browser.
    shell_services().open_url = [&](const QString& url) { opened_urls.push_back(url); };
    Script s;
    s.when("zastav", [] { return modal("zastav"); },
           [&] {
               QWidget* w = modal("zastav");
               auto* pages = w->findChild<QTabWidget*>("pages");
               ASSERT_EQ(pages->count(), 5);
               EXPECT_EQ(pages->tabText(2), QString("История"));
               EXPECT_EQ(w->findChild<QLabel*>("version")->text(), QString("Версия: 12.01.0.1"));
               auto* url = w->findChild<QLabel*>("url");
               // As plain text, an address from the database is shown as it is written and never
               // read as markup.
               EXPECT_EQ(url->textFormat(), Qt::PlainText);
               QTest::mouseClick(url, Qt::LeftButton);
               pages->setCurrentIndex(2);
               auto* history = w->findChild<QPlainTextEdit*>("history");
               // The tags must appear literally, which shows that the delivered text is not taken
               // for markup either.
               EXPECT_EQ(history->toPlainText(), QString("строка 1\nстрока 2\n<b>не разметка</b>"));
               EXPECT_TRUE(history->textCursor().atEnd());
               qobject_cast<QDialog*>(w)->accept();
           });
    run(s, [&] { open_zastav(nullptr, *app); });
    EXPECT_TRUE(opened_urls.empty());
    // The delivered text has also replaced the old one in the database, not just on the page.
    EXPECT_EQ(about_texts(app->db()).history, "строка 1\nстрока 2\n<b>не разметка</b>");

    // The counterpart of the first half: the same click on a web address does open it, so the
    // empty list above came from the kind of address and not from a click that missed.
    app->db().exec("UPDATE about SET url = 'https://example.org/tesk'");
    Script again;
    again.when("zastav", [] { return modal("zastav"); },
               [] {
                   QTest::mouseClick(modal("zastav")->findChild<QLabel*>("url"), Qt::LeftButton);
                   qobject_cast<QDialog*>(modal("zastav"))->accept();
               });
    run(again, [&] { open_zastav(nullptr, *app); });
    EXPECT_EQ(opened_urls, (std::vector<QString>{"https://example.org/tesk"}));
}

// Makes no changes to the database first, so the pages show what a new one gives.
TEST_F(ShellUi, AboutInANewDatabaseShowsTheProgramsOwnTextsAndNoLink) {
    start(false);
    Script s;
    s.when("zastav", [] { return modal("zastav"); },
           [] {
               QWidget* w = modal("zastav");
               // isVisibleTo asks whether the label itself is hidden within the window, whatever
               // the state of the window on the screen.
               EXPECT_FALSE(w->findChild<QLabel*>("url")->isVisibleTo(w));
               for (const char* page : {"essentiale", "history", "readme", "gratitude"})
                   EXPECT_FALSE(w->findChild<QPlainTextEdit*>(page)->toPlainText().trimmed().isEmpty()) << page;
               EXPECT_TRUE(w->findChild<QPlainTextEdit*>("essentiale")->toPlainText().contains("12.01.0.1"));
               qobject_cast<QDialog*>(w)->accept();
           });
    run(s, [&] { open_zastav(nullptr, *app); });
}

// An older version mark in the database must end the run with the refusal's own exit code, before
// a main window exists.
TEST_F(ShellUi, RefusedDatabaseFormatIsSaidAndNothingElseRuns) {
    prepare([](const Database& db) { db.exec("UPDATE about SET ver = '11.02'"); });
    start(false);
    Script s;
    s.when("the message", [] { return message_box_up(); },
           [] {
               EXPECT_EQ(message_box_up()->text(), QString("Неверный формат БД ПК \"ТЕСК\"!"));
               EXPECT_EQ(message_box_up()->icon(), QMessageBox::Critical);
               answer(QMessageBox::Ok);
           });
    // Starts at a value that cannot be taken for the expected code by accident of a call that
    // returned nothing.
    int status = -1;
    run(s, [&] { status = app->read_events(); });
    EXPECT_EQ(status, batch::exit_refused_format);
    EXPECT_EQ(app->main_window(), nullptr);
}

// Goes through the three possible answers. Cancel counts as No, so only an explicit Yes lets the
// conversion overwrite data.
TEST_F(ShellUi, ConversionQuestionAnswersOneOnlyForYes) {
    start(false);
    const std::vector<std::pair<QMessageBox::StandardButton, int>> answers{
        {QMessageBox::Yes, 1}, {QMessageBox::No, 0}, {QMessageBox::Cancel, 0}};
    for (auto [button, expected] : answers) {
        Script s;
        // The button is copied into the handler under a new name because a structured binding
        // cannot be captured portably by its own name.
        s.when("the question", [] { return message_box_up(); },
               [b = button] {
                   EXPECT_EQ(message_box_up()->text(),
                             QString("Сейчас будет выполнено преобразование первичной формы Ош-5 по учреждениям "
                                     "субъекта РФ: Учебная область. Будут созданы документы по сводным формам: СВ-1. "
                                     "Данные, которые были внесены по вышеперечисленным сводным формам вручную, "
                                     "будут потеряны! Продолжить?"));
                   // No is the default, so pressing Enter without reading does not start a
                   // conversion that loses data.
                   EXPECT_EQ(message_box_up()->defaultButton(), message_box_up()->button(QMessageBox::No));
                   answer(b);
               });
        // Neither of the two real answers, 0 and 1, so a call that gave no answer would show.
        int answered = -1;
        run(s, [&] { answered = Warning_Message(nullptr, "Ош-5", "СВ-1", "Учебная область"); });
        EXPECT_EQ(answered, expected);
    }
}

// Runs the real event loop twice, once for each way of closing, and expects the same exit code and
// the same recorded choice as from the menu's exit entry.
TEST_F(ShellUi, TheCloseBoxAndAltF4EndTheRunAsExitDoes) {
    prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0"); });
    for (bool close_box : {true, false}) {
        SCOPED_TRACE(close_box ? "close box" : "Alt+F4");
        start();
        app->main_window()->activateWindow();
        // The key press of the second pass is meant for the active window, so the test does not go
        // on until the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(app->main_window()));
        // Queued with no delay, so that it runs inside exec below. Closing the window before the
        // loop started would leave nothing to end it.
        QTimer::singleShot(0, app->main_window(), [&] {
            if (close_box)
                app->main_window()->close();
            else
                QTest::keyClick(app->main_window(), Qt::Key_F4, Qt::AltModifier);
        });
        QTimer guard;  // the run did not end
        guard.setSingleShot(true);
        // Turns a run that does not end into a failure: after three seconds the loop returns 1
        // instead of the expected 0. The timer goes with the pass, so it cannot fire into the next
        // one.
        QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
        guard.start(3000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_EQ(app->last_choice.popup, "FILE");
        EXPECT_EQ(app->last_choice.prompt, "Выход");
        EXPECT_EQ(app->last_choice.bar, 13);
        // The program is taken down here so that the next pass starts a new one.
        app.reset();
    }
}

}  // namespace
}  // namespace tesk::ui::test
