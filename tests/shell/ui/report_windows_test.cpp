// The report output window and the group report window, offscreen, over the
// recording office: the output programs, one report, a batch with its
// questions, progress and cancel, and the federal-district window's kinds.
#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSpontaneKeyEvent>
#include <QTableWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>
#include <tuple>
#include <utility>

#include "db/database_wait.h"
#include "editor/primary_form_window.h"
#include "office/office_wait.h"
#include "proc/lookups.h"
#include "proc/rows.h"
#include "report/ch_report.h"
#include "report/ot_group.h"
#include "shell/windows.h"
#include "shell_fixture.h"
#include "support/count.h"
#include "support/recording_office.h"
#include "ui/primary_window_driver.h"

namespace tesk::ui::test {

namespace fs = std::filesystem;

namespace {

// The fixture puts a recording office behind the report windows and answers their folder and
// replace questions without dialogs. Tests change replace_answer between batches and read the
// questions back from replace_questions.
struct ReportWindows : ShellUi {
    tesk::test::RecordingOffice office;
    Settings settings;
    fs::path templates = dir / "templates", folder = dir / "batch";
    std::vector<QString> replace_questions;
    QMessageBox::StandardButton replace_answer = QMessageBox::Yes;

    void SetUp() override {
        fs::create_directories(templates);
        fs::create_directories(folder);
        settings.set("office_headless", "1");
        settings.set("office_output_folder", (dir / "out").string());
        // The application must be started before its context can be filled. The district 001001 of
        // region 001 and the form "76rik " are the defaults that tests override.
        start(false);
        app->ctx.current_year = "2010";
        app->ctx.current_reg = "001";
        app->ctx.current_subreg = "001001";
        app->ctx.current_name_of_subreg = "Первый район";
        app->ctx.current_form = "76rik ";
        app->ctx.current_name_of_form = "Форма № 76-рик";
        app->ctx.current_type_of_place = "1";
        ReportWindowHooks& h = report_window_hooks();
        h.place = [this](application&) { return OfficePlace{office, settings, templates}; };
        h.choose_folder = [this](QWidget*) { return folder; };
        h.ask_replace = [this](QWidget*, const QString& text) {
            replace_questions.push_back(text);
            return replace_answer;
        };
    }
    void TearDown() override {
        // The hooks hold this fixture's address, so they are dropped before the shell is taken
        // down.
        reset_report_window_hooks();
        ShellUi::TearDown();
    }
    void store_section(const std::string& subreg, const std::string& form = "76rik ") {
        // The section is stored through a copy of the context, so the form, district and section
        // that the window under test sees stay as the test set them.
        Context c = app->ctx;
        c.current_subreg = subreg;
        c.current_form = form;
        c.current_raz = "01";
        Grid g(Get_count_of_str_on_razdel(app->db(), form, "01"), Get_count_of_col_on_razdel(app->db(), form, "01"));
        // One figure, 7, goes into the first cell of section 01. A sheet for one district
        // therefore shows 7 there, and a sum over two districts shows 14.
        g.at(1, 1) = Figure::from_whole(7);
        ASSERT_TRUE(Store_Allforms_section(app->db(), c, g));
    }
    // The newest document made from a template, searched from the back. Documents without a
    // template are passed over, and null means that no report was made, so callers check it before
    // reading cells.
    std::shared_ptr<tesk::test::Recorded> report() const {
        for (auto it = office.documents.rbegin(); it != office.documents.rend(); ++it)
            if (!(*it)->from.empty()) return *it;
        return nullptr;
    }
};

// A message box as it came up.
struct BoxSeen {
    // NoIcon is none of the icons the tests expect, so a box that never came up fails the check.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
};

// Closes the message box that came up, after noting it.
auto note_box(BoxSeen& seen) {
    // The action keeps a reference, so the BoxSeen must outlive the script's run. Steps with more
    // to do call the result at once, as note_box(made)().
    return [&seen] {
        QMessageBox* b = message_box_up();
        seen = {b->icon(), b->text()};
        b->accept();
    };
}

// The user's click on a widget, as the window system hands it to its window.
void click_as_the_user(QWidget* w) {
    // The event goes to the native window at the widget's position, so Qt applies modal blocking
    // and disabled states on the way. QPushButton::click() calls the button directly and would
    // pass by a modal window that blocks it. The window must already be shown to have a handle.
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, w->mapTo(w->window(), w->rect().center()));
}

}  // namespace

TEST_F(ReportWindows, OneReportByTheChosenProgramOrWhyNot) {
    store_section("001001");
    BoxSeen made, missing;
    Script s;
    s.when("ch_report", [] { return modal("ch_report"); },
           [&] {
               QWidget* w = modal("ch_report");
               EXPECT_EQ(w->windowTitle(), QString("76-рик - Первый район"));
               auto* word = w->findChild<QRadioButton*>("Option1");
               auto* excel = w->findChild<QRadioButton*>("Option2");
               auto* calc = w->findChild<QRadioButton*>("Option3");
               EXPECT_FALSE(word->isEnabled());
               // Excel is the program chosen at the start and Word is disabled. The test then
               // moves to the third program.
               EXPECT_TRUE(excel->isChecked());
               EXPECT_EQ(w->findChild<QPushButton*>("choose")->toolTip(), QString("Начать тестирование"));
               calc->setChecked(true);
               click(w, "choose");
           })
        .when("where the report is", [] { return message_box_up(); },
              [&] {
                  note_box(made)();
                  // The office starts for the first report and is made to fail only now, so the
                  // second click in the same window shows the reason for the failure.
                  office.start_result = Result::failure("soffice.bin не найден");
                  click(modal("ch_report"), "choose");
              })
        .when("office missing", [] { return message_box_up(); },
              [&] {
                  note_box(missing)();
                  click(modal("ch_report"), "exit");
              });
    // The request's fields are the selection, the form code, the title, the group and the
    // territory's name. The title heads the window, and the name is printed on the report.
    run(s, [&] { shell_services().ch_report(nullptr, *app, {"Terr", "76rik ", "76-рик - Первый район", 0, "Первый район"}); });
    EXPECT_EQ(made.icon, QMessageBox::Information);
    EXPECT_TRUE(made.text.contains(qs((dir / "out").string()))) << made.text.toStdString();
    EXPECT_EQ(missing.icon, QMessageBox::Critical);
    EXPECT_TRUE(missing.text.contains("soffice.bin не найден"));
    auto doc = report();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->at(1, 29, 24), "Первый район");
    EXPECT_EQ(doc->at(2, 21, 16), "7");
    // Printing leaves the shared context at section "06". The "01" used by store_section went into
    // a copy and cannot be the source of this value.
    EXPECT_EQ(app->ctx.current_raz, "06");
}

// The report's job reads the database on the office's worker thread while
// another copy holds it: the windows' thread shows the wait; once the job is
// done the wait is gone, and what a chooser does on activation runs at once.
TEST_F(ReportWindows, AJobsWaitForTheDatabaseIsShownByTheWindowsThread) {
    store_section("001001");
    // The waiter gets an empty cancel action, since nothing is cancelled here. Setting it as the
    // office's worker_waiter is what puts the job on the worker thread.
    OfficeWait waiter({});
    office.worker_waiter = &waiter;
    // A second connection to the same file stands for the other copy of the program.
    Database other = Database::open(app->db().file());
    // The defaults are the failing values, so a timer that never fires cannot pass the test.
    struct Seen {
        bool line = false, windows_thread = false;
        QString text;
    } seen;
    BoxSeen made;
    Script s;
    s.when("ch_report", [] { return modal("ch_report"); },
           [&] {
               other.exec("BEGIN EXCLUSIVE");
               // The lock is taken and the timer armed before the click, so the job meets a held
               // database and the look at the wait line is already due.
               QTimer::singleShot(400, [&] {
                   QLabel* line = database_wait_line();
                   seen.line = line && line->isVisible();
                   seen.windows_thread = line && line->thread() == QCoreApplication::instance()->thread();
                   if (line) seen.text = line->text();
                   // The lock is released after the line has been looked at, in the same callback,
                   // so everything noted was seen while the job was still held up.
                   other.exec("COMMIT");
               });
               click(modal("ch_report"), "choose");
           })
        .when("where the report is", [] { return message_box_up(); },
              [&] {
                  note_box(made)();
                  click(modal("ch_report"), "exit");
              });
    run(s, [&] { shell_services().ch_report(nullptr, *app, {"Terr", "76rik ", "76-рик - Первый район", 0, "Первый район"}); });
    EXPECT_TRUE(seen.line);
    EXPECT_TRUE(seen.windows_thread);
    EXPECT_TRUE(seen.text.contains("База данных занята другой копией программы")) << seen.text.toStdString();
    EXPECT_EQ(made.icon, QMessageBox::Information);
    ASSERT_NE(report(), nullptr);
    EXPECT_EQ(report()->at(2, 21, 16), "7");
    // The line and the busy cursor may go a moment after the report's message, so they are given
    // up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return database_wait_line() == nullptr && !QApplication::overrideCursor(); }, 2000));
    QObject chooser;
    bool refreshed = false;
    when_not_waiting(&chooser, [&] { refreshed = true; });
    // No events are processed between the call and this check, so true means that the function ran
    // inside when_not_waiting and was not put off.
    EXPECT_TRUE(refreshed);
}

// "Отмена" of the wait window while the report's job waits for another copy
// that holds the database: the job ends within half a second, the window says
// that the work was cancelled, and no document is made. (The other copy lets
// go 3 s after the cancel, so that a job the cancel does not end fails here,
// as it would end then, rather than wait out the lock wait.)
TEST_F(ReportWindows, ACancelEndsAJobsWaitForTheDatabase) {
    store_section("001001");
    // The wait window's cancel is passed on to the office, which ends the running job.
    OfficeWait waiter([this] { office.cancel(); });
    office.worker_waiter = &waiter;
    Database other = Database::open(app->db().file());
    bool held = false;
    // Called by the timer and again after the run, in either order. The flag makes the second call
    // do nothing, because a COMMIT without an open transaction is an error.
    auto let_go = [&] {
        if (held) other.exec("COMMIT");
        held = false;
    };
    QObject holding;  // the timer that lets go, ended with the test
    using Clock = std::chrono::steady_clock;
    Clock::time_point cancelled{}, ended{};
    BoxSeen told;
    // Gives the row once the wait window exists and shows it, and null before that, so the script
    // clicks "Отмена" during the wait for the database and not earlier in the job.
    auto database_row = [&]() -> QLabel* {
        QDialog* d = waiter.window();
        QLabel* row = d ? d->findChild<QLabel*>("database_wait") : nullptr;
        return row && row->isVisible() ? row : nullptr;
    };
    Script s;
    s.when("ch_report", [] { return modal("ch_report"); },
           [&] {
               other.exec("BEGIN EXCLUSIVE");
               held = true;
               click(modal("ch_report"), "choose");
           })
        .when("the wait window with the database's wait", [&] { return database_row() != nullptr; },
              [&] {
                  // The time is taken and the fallback release armed before the click, so the
                  // measured span includes the handling of the click itself.
                  cancelled = Clock::now();
                  QTimer::singleShot(3000, &holding, let_go);
                  click_as_the_user(waiter.window()->findChild<QPushButton*>("cancel"));
              })
        .when("the job's end", [] { return message_box_up(); },
              [&] {
                  ended = Clock::now();
                  note_box(told)();
                  click(modal("ch_report"), "exit");
              });
    run(s, [&] { shell_services().ch_report(nullptr, *app, {"Terr", "76rik ", "76-рик - Первый район", 0, "Первый район"}); });
    // A cancelled job ends long before the three seconds are over, so the lock is normally still
    // held here and has to be released by hand.
    let_go();
    // If the cancel step never ran, the time would still be the clock's zero point and the
    // difference below would mean nothing.
    ASSERT_NE(cancelled, Clock::time_point{});
    EXPECT_LT(ended - cancelled, std::chrono::milliseconds(500));
    EXPECT_EQ(told.icon, QMessageBox::Information);
    EXPECT_EQ(told.text, QString::fromUtf8(office::cancelled_message));
    EXPECT_EQ(report(), nullptr);
    // The output folder may be absent or empty. What must not be left behind is a file in it.
    EXPECT_FALSE(fs::exists(dir / "out") && !fs::is_empty(dir / "out"));
    EXPECT_TRUE(QTest::qWaitFor([] { return database_wait_line() == nullptr && !QApplication::overrideCursor(); }, 2000));
}

TEST_F(ReportWindows, TheMenusReportEntryOpensTheWindowForTheRegionTotal) {
    store_section("001001");
    // Two districts are stored so that the region's total, 7 + 7 = 14, differs from either
    // district alone.
    store_section("001002");
    app->install_menu();
    app->main_window()->show();
    app->ctx.current_name_of_reg = "Учебная область";
    Script s;
    s.when("pr_input", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "choose"); })
        .when("ch_report", [] { return modal("ch_report"); },
              [] {
                  // The title is the form's name with no district after it, since the report is
                  // for the whole region.
                  EXPECT_EQ(modal("ch_report")->windowTitle(), QString("Форма № 76-рик"));
                  click(modal("ch_report"), "choose");
              })
        .when("report made", [] { return message_box_up(); },
              [] {
                  message_box_up()->accept();
                  click(modal("ch_report"), "exit");
              })
        .when("pr_input again", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); });
    run(s, [&] { choose_in_menu("SERVICE", 17); });
    auto doc = report();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->at(1, 29, 24), "Учебная область");
    EXPECT_EQ(doc->at(2, 21, 16), "14");
}

// "Свод первичных форм ФГСН": the chosen primary form summed over the district's
// institutions, through the whole-form printout of primary forms.
TEST_F(ReportWindows, TheSumOfAPrimaryFormOverTheDistrictsInstitutions) {
    // The first two institutions belong to the current district and give 3 + 4 = 7. The third lies
    // in district 001002, and its 50 would turn the printed figure into 57 if the sum took it in.
    for (auto [subreg, unit, v] : {std::tuple{"001001", "001001000001", 3}, {"001001", "001001000002", 4},
                                   {"001002", "001002000001", 50}}) {
        Context c = app->ctx;
        c.current_subreg = subreg;
        c.current_teachunit = unit;
        c.current_form = "osh5  ";
        c.current_raz = "01";
        Grid g(2, 1);
        g.at(1, 1) = Figure::from_whole(v);
        ASSERT_TRUE(Store_Performs_section(app->db(), c, g));
    }
    // open_form_ch is called directly, so the menu entry that would have led to it is put into
    // last_choice by hand.
    app->last_choice = {"SERVICE", "Свод первичных форм ФГСН", 21};
    Script s;
    s.when("form_ch", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "choose"); })
        .when("pr_input", [] { return modal("pr_input"); },
              [] {
                  QWidget* w = modal("pr_input");
                  EXPECT_EQ(w->windowTitle(), QString("Выбор первичной формы, по которой осуществляется свод"));
                  auto* list = w->findChild<QListWidget*>("List_of_forms");
                  // The form is picked by its exact name, so the test does not depend on its place
                  // in the list.
                  auto found = list->findItems("Форма № Ош-5", Qt::MatchExactly);
                  ASSERT_FALSE(found.isEmpty());
                  list->setCurrentItem(found.front());
                  click(w, "choose");
              })
        .when("report made", [] { return message_box_up(); }, [] { message_box_up()->accept(); })
        .when("pr_input again", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    run(s, [&] { open_form_ch(app->main_window(), *app); });
    auto doc = report();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->at(1, 29, 24), "Первый район");
    EXPECT_EQ(doc->at(2, 21, 16), "7");
    EXPECT_EQ(doc->at(2, 21, 12), "");  // no languages in a sum
}

TEST_F(ReportWindows, FormWithoutAPrintoutIsDeclined) {
    BoxSeen seen;
    Script s;
    s.when("ch_report", [] { return modal("ch_report"); }, [] { click(modal("ch_report"), "choose"); })
        .when("declined", [] { return message_box_up(); },
              [&] {
                  note_box(seen)();
                  click(modal("ch_report"), "exit");
              });
    // This call takes its values in another order than ReportRequest: here the territory's name is
    // fifth and the number last, while ReportRequest has its number fourth.
    run(s, [&] { open_ch_report(nullptr, *app, {"Terr", "road  ", "ДК", "", "Первый район", 0}); });
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_TRUE(seen.text.contains("ДК")) << seen.text.toStdString();
    EXPECT_TRUE(office.documents.empty());
}

TEST_F(ReportWindows, BatchAsksBeforeReplacingShowsProgressAndCancels) {
    for (const char* d : {"001001", "001002", "001003"}) store_section(d);
    // A file of the batch is there already and is kept.
    std::ofstream(folder / "Форма № 76-рик - 002.xls") << "свой файл";
    replace_answer = QMessageBox::No;
    BoxSeen done;
    Script s;
    s.when("ch_report", [] { return modal("ch_report"); }, [] { click(modal("ch_report"), "choose"); })
        .when("the batch's end", [] { return message_box_up(); },
              [&] {
                  note_box(done)();
                  click(modal("ch_report"), "exit");
              });
    // A request of this shape makes one numbered file for each of the three stored districts, in
    // the folder that the hook returns.
    run(s, [&] { open_ch_report(nullptr, *app, {"Terr", "76rik ", "Форма № 76-рик", "", "FF", 9}); });
    // It ends saying how many files it wrote, and where.
    EXPECT_EQ(done.icon, QMessageBox::Information);
    // Three reports less the one that "Нет" keeps from being replaced makes two.
    EXPECT_EQ(done.text, "Сформировано файлов: 2 в папке " + qs(folder.string()) + ".");
    ASSERT_EQ(replace_questions.size(), 1u);
    EXPECT_TRUE(replace_questions[0].contains("1 из 3")) << replace_questions[0].toStdString();
    std::ifstream kept(folder / "Форма № 76-рик - 002.xls");
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "свой файл");
    // The extra parentheses keep the commas of the cell's key from being read as separators of the
    // macro's arguments. File 003 was written although 002 before it was skipped.
    EXPECT_EQ((tesk::test::read_recorded_file(folder / "Форма № 76-рик - 003.xls")[{1, 29, 24}]), "Город Областной");
    EXPECT_TRUE(fs::exists(folder / "Форма № 76-рик - 001.xls"));

    // Replaced on Yes; cancelled in the progress window after the first file.
    fs::remove(folder / "Форма № 76-рик - 001.xls");
    fs::remove(folder / "Форма № 76-рик - 003.xls");
    replace_answer = QMessageBox::Yes;
    // qWait processes events while it waits, so the script gets its turn between two files and can
    // see the progress window. A plain sleep would hold the script up too.
    office.before_save = [](const fs::path&) { QTest::qWait(50); };
    BoxSeen stopped;
    Script c;
    c.when("ch_report", [] { return modal("ch_report"); }, [] { click(modal("ch_report"), "choose"); })
        .when("progress",
              [] {
                  for (QWidget* top : QApplication::topLevelWidgets())
                      if (auto* p = top->findChild<QProgressDialog*>("batch_progress"))
                          if (p->isVisible() && p->value() >= 1) return true;
                  return false;
              },
              [] {
                  for (QWidget* top : QApplication::topLevelWidgets())
                      if (auto* p = top->findChild<QProgressDialog*>("batch_progress")) p->cancel();
              })
        .when("cancelled", [] { return message_box_up(); },
              [&] {
                  note_box(stopped)();
                  click(modal("ch_report"), "exit");
              });
    run(c, [&] { open_ch_report(nullptr, *app, {"Terr", "76rik ", "Форма № 76-рик", "", "FF", 9}); });
    // The list was not cleared: one question from the first batch and one from this one.
    EXPECT_EQ(replace_questions.size(), 2u);
    EXPECT_TRUE(stopped.text.contains("прервано")) << stopped.text.toStdString();
    EXPECT_TRUE(fs::exists(folder / "Форма № 76-рик - 001.xls"));
    EXPECT_FALSE(fs::exists(folder / "Форма № 76-рик - 003.xls"));
}

TEST_F(ReportWindows, GroupWindowHandsTheFormOnPrintsD9ItselfAndRunsZoneKinds) {
    // A second federal district gives the list two rows, so the tests below can choose another
    // than the first.
    app->db().exec("INSERT INTO district (num_of_fd, name_of_fd) VALUES ('02', 'Южный федеральный округ')");
    store_section("001001");
    store_section("001002");
    std::vector<std::string> seen;
    Script s;
    s.when("ot_group", [] { return modal("ot_group"); },
           [&] {
               QWidget* w = modal("ot_group");
               EXPECT_EQ(w->windowTitle(), QString("Выбор Федерального округа - Форма № 76-рик"));
               auto* list = w->findChild<QTableWidget*>("List_of_content");
               ASSERT_EQ(list->rowCount(), 2);
               EXPECT_EQ(list->item(0, 0)->text(), QString("Федеральный округ"));
               EXPECT_EQ(list->item(1, 1)->text(), QString("02"));
               // Nothing is selected, but the first row is current: Enter chooses it.
               EXPECT_TRUE(list->selectedItems().isEmpty());
               EXPECT_EQ(list->currentRow(), 0);
               QTest::keyClick(list, Qt::Key_Return);
           })
        .when("ch_report", [] { return modal("ch_report"); },
              [&] {
                  QWidget* w = modal("ch_report");
                  EXPECT_EQ(w->windowTitle(), QString("Выбор Федерального округа - Форма № 76-рик"));
                  click(w, "choose");
              })
        .when("report made", [] { return message_box_up(); },
              [&] {
                  message_box_up()->accept();
                  click(modal("ch_report"), "exit");
              })
        .when("ot_group again", [] { return modal("ot_group"); },
              [&] {
                  QWidget* w = modal("ot_group");
                  // reject() is what Escape calls on a dialog. The window must still be the active
                  // modal one afterwards, and the next line's click on "Выход" is what closes it.
                  qobject_cast<QDialog*>(w)->reject();  // no close box: only "Выход" closes it
                  EXPECT_EQ(QApplication::activeModalWidget(), w);
                  click(w, "exit");
              });
    run(s, [&] { shell_services().ot_group(nullptr, *app, "district"); });
    auto doc = report();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->at(1, 29, 24), "Федеральный округ");
    EXPECT_EQ(doc->at(2, 21, 16), "14");  // both districts of the federal district

    // Д-9 is printed by the window itself; 1-КДН has no federal-district report.
    for (auto [form, icon] : {std::pair{"d9    ", QMessageBox::Information}, {"kdn1  ", QMessageBox::Warning}}) {
        app->ctx.current_form = form;
        BoxSeen box;
        Script g;
        g.when("ot_group", [] { return modal("ot_group"); },
               [] {
                   QWidget* w = modal("ot_group");
                   w->findChild<QTableWidget*>("List_of_content")->selectRow(1);
                   click(w, "choose");
               })
            .when("outcome", [] { return message_box_up(); },
                  [&] {
                      note_box(box)();
                      click(modal("ot_group"), "exit");
                  });
        run(g, [&] { open_ot_group(nullptr, *app, "district"); });
        EXPECT_EQ(box.icon, icon) << form << " " << box.text.toStdString();
    }
    // report() gives the newest document made from a template. 1-КДН ran after Д-9, so finding
    // d9.dot here also shows that the declined form made none.
    EXPECT_EQ(report()->from, templates / "d9.dot");
    EXPECT_EQ(report()->at(6, 1, 1), "Южный федеральный округ");

    // A zone kind empties the current form and says what is missing.
    BoxSeen zone;
    Script z;
    z.when("ot_group", [] { return modal("ot_group"); },
           [] {
               QWidget* w = modal("ot_group");
               // Opening a zone kind has already emptied the form's name, so the title ends after
               // the dash.
               EXPECT_EQ(w->windowTitle(), QString("Выбор Федерального округа - "));
               w->findChild<QTableWidget*>("List_of_content")->selectRow(0);
               click(w, "choose");
           })
        .when("zone outcome", [] { return message_box_up(); },
              [&] {
                  note_box(zone)();
                  click(modal("ot_group"), "exit");
              });
    run(z, [&] { open_ot_group(nullptr, *app, "zone_selo_d4"); });
    EXPECT_EQ(app->ctx.current_form, "");
    EXPECT_EQ(app->ctx.current_name_of_form, "");
    EXPECT_EQ(zone.icon, QMessageBox::Critical);
    // The message has to name the template that could not be used, not just say that the printout
    // failed.
    EXPECT_TRUE(zone.text.contains("zone.dot")) << zone.text.toStdString();
}

TEST_F(ReportWindows, TheSectionChooserAnswersItsPrintoutsCalledByName) {
    store_section("001001", "d12   ");
    app->ctx.current_form = "d12   ";
    app->ctx.current_name_of_form = "Форма № Д-12";
    BoxSeen made, unknown;
    Script s;
    s.when("raz_ch", [] { return modal("raz_ch"); },
           [] { QMetaObject::invokeMethod(modal("raz_ch"), "otchet", Q_ARG(QString, "otchet_d12")); })
        .when("where the report is", [] { return message_box_up(); },
              [&] {
                  note_box(made)();
                  // The same window is then asked for a name it does not know. That has to end in
                  // a message naming it, with the window still open to be closed by "Выход".
                  QMetaObject::invokeMethod(modal("raz_ch"), "otchet", Q_ARG(QString, "otchet_d99"));
              })
        .when("no such printout", [] { return message_box_up(); },
              [&] {
                  note_box(unknown)();
                  click(modal("raz_ch"), "exit");
              });
    run(s, [&] { open_raz_ch(nullptr, *app); });
    EXPECT_EQ(made.icon, QMessageBox::Information);
    ASSERT_NE(report(), nullptr);
    EXPECT_EQ(report()->from, templates / "d12.dot");
    EXPECT_EQ(report()->at(6, 1, 1), "Первый район");
    EXPECT_EQ(report()->at(7, 3, 3), "7");
    EXPECT_EQ(unknown.icon, QMessageBox::Critical);
    EXPECT_TRUE(unknown.text.contains("otchet_d99")) << unknown.text.toStdString();
    // The printouts run on the shared context, so the form is checked to be the same afterwards.
    EXPECT_EQ(app->ctx.current_form, "d12   ");
}

TEST_F(ReportWindows, TheNd1WindowsReportPrintsTheDistrictsDocument) {
    store_section("001001", "nd1   ");
    app->ctx.current_form = "nd1   ";
    app->ctx.current_name_of_form = "Форма № 1-НД";
    BoxSeen made;
    Script s;
    // The section is already stored and nothing is keyed, so "Отчет" goes straight to the report
    // without a question about storing.
    s.when("nd1", [] { return modal("nd1"); }, [] { static_cast<primary_form_window*>(modal("nd1"))->Command1()->click(); })
        .when("where the report is", [] { return message_box_up(); },
              [&] {
                  note_box(made)();
                  static_cast<primary_form_window*>(modal("nd1"))->Cancel()->click();
              });
    run(s, [&] { shell_services().primary_editor(nullptr, *app, "nd1", {"edit"}); });
    EXPECT_EQ(made.icon, QMessageBox::Information);
    ASSERT_NE(report(), nullptr);
    // 1-НД is printed from an .xlt template, while Д-9 and Д-12 above come from .dot ones.
    EXPECT_EQ(report()->from, templates / "nd1.xlt");
    EXPECT_EQ(report()->at(1, 29, 24), "Первый район");
    EXPECT_EQ(report()->at(2, 21, 16), "7");
}


// 1-НД: figures keyed into two sections, "Отчет", "Нет" to storing them, and
// "Сохранить" clicked while the report's job waits for another copy that holds
// the database. The report is the document as it was stored, whole; the click
// is refused, and nothing is stored by it, then or after the job; and the
// windows' thread answers meanwhile: its timer fires, and a call on its
// connection does not wait for the job's wait.
TEST_F(ReportWindows, TheNd1ReportIsOneStateOfTheDocumentWhateverIsStoredDuringIt) {
    // Both sections hold 7 in their first cell. The user then keys 8 and 9, so a printed figure
    // tells whether it was read from the stored document or from the window.
    for (const char* raz : {"01", "02"}) {
        Context c = app->ctx;
        c.current_form = "nd1   ";
        c.current_raz = raz;
        Grid g(Get_count_of_str_on_razdel(app->db(), c.current_form, raz),
               Get_count_of_col_on_razdel(app->db(), c.current_form, raz));
        g.at(1, 1) = Figure::from_whole(7);
        ASSERT_TRUE(Store_Allforms_section(app->db(), c, g));
    }
    app->ctx.current_form = "nd1   ";
    app->ctx.current_name_of_form = "Форма № 1-НД";
    OfficeWait waiter({});
    office.worker_waiter = &waiter;

    using Clock = std::chrono::steady_clock;
    std::promise<void> held;
    std::thread holder;
    QTimer ticks;
    Clock::time_point last_tick{};
    Clock::duration longest_gap{}, probe{};
    int saves = 0;
    QString question, on_leaving;
    BoxSeen made;
    primary_form_window* nd1 = nullptr;
    // Measures the longest pause between two ticks, which is how long the windows' thread was kept
    // from its events. The first tick has no predecessor and just sets the start.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        if (last_tick != Clock::time_point{}) longest_gap = std::max(longest_gap, now - last_tick);
        last_tick = now;
    });
    Script s;
    s.when("nd1", [] { return modal("nd1"); },
           [&] {
               nd1 = static_cast<primary_form_window*>(modal("nd1"));
               // Counts the clicks that reach the button. A click refused on the way emits no
               // signal and leaves the count at 0.
               QObject::connect(nd1->Safe(), &QPushButton::clicked, [&] { ++saves; });
               for (int n : {1, 2}) {
                   tesk::test::key(*nd1, n, 1, 1, n == 1 ? "8" : "9");
                   // Tab leaves the cell, so the typed figure is entered in the window's document
                   // and the window has something not stored to ask about.
                   QTest::keyClick(nd1->number(n, 1, 1), Qt::Key_Tab);
               }
               nd1->Pageframe1().setCurrentIndex(nd1->Pageframe1().count() - 1);
               nd1->Command1()->click();
           })
        .when("the figures not stored", [] { return message_box_up(); },
              [&] {
                  question = message_box_up()->text();
                  // The other copy runs on its own thread with its own connection, so the 700 ms
                  // for which it holds the lock do not stop the windows' thread. The file's path
                  // is copied into the thread.
                  holder = std::thread([&, file = app->db().file()] {
                      Database other = Database::open(file);
                      other.exec("BEGIN EXCLUSIVE");
                      held.set_value();
                      std::this_thread::sleep_for(std::chrono::milliseconds(700));
                      other.exec("COMMIT");
                  });
                  // Answering the question starts the job, so the step first waits until the lock
                  // is really held. Otherwise the job might read the database before it is taken.
                  held.get_future().wait();
                  ticks.start(20);
                  // While the job waits (and before the windows' thread waits for
                  // anything of its own), a call on the windows' connection.
                  QTimer::singleShot(150, [&] {
                      const auto began = Clock::now();
                      app->db().prepare("SELECT 1");
                      probe = Clock::now() - began;
                  });
                  QTimer::singleShot(300, [&] { click_as_the_user(nd1->Safe()); });
                  // The answer comes last: it lets the report begin, and the lock, the ticks and
                  // both timers must be in place by then.
                  answer(QMessageBox::No);
              })
        .when("where the report is", [] { return message_box_up(); },
              [&] {
                  // The ticks stop once the outcome is shown, so the longest gap covers the time
                  // of the job and not the closing of the window.
                  ticks.stop();
                  note_box(made)();
                  nd1->Cancel()->click();
              })
        .when("the figures still not stored", [] { return message_box_up(); },
              [&] {
                  on_leaving = message_box_up()->text();
                  // The question on leaving shows that the keyed figures are still there and still
                  // not stored. "Нет" drops them, so the count below is not changed by the
                  // closing.
                  answer(QMessageBox::No);
              });
    run(s, [&] { shell_services().primary_editor(nullptr, *app, "nd1", {"edit"}); });
    // A std::thread destroyed while joinable ends the program, so it is joined before the first
    // ASSERT that could leave the test.
    if (holder.joinable()) holder.join();

    EXPECT_TRUE(question.contains("не сохранены")) << question.toStdString();
    EXPECT_EQ(made.icon, QMessageBox::Information) << made.text.toStdString();
    ASSERT_NE(report(), nullptr);
    // Sections 1 and 2 as stored before the job.
    EXPECT_EQ(report()->at(2, 21, 16), "7");
    EXPECT_EQ(report()->at(3, 21, 16), "7");
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(on_leaving.contains("не сохранены")) << on_leaving.toStdString();
    // Figures are stored in hundredths, so 7 is 700. Two rows are expected, one for each section;
    // a stored 8 or 9 would be 800 or 900 and lower the count.
    EXPECT_EQ(tesk::test::count(app->db(), "SELECT COUNT(*) FROM allforms WHERE code_of_form = 'nd1   ' AND "
                                  "num_of_row = '0001' AND col_03 = 700"),
              2);
    using std::chrono::milliseconds;
    // If the windows' thread had waited for the lock as the job does, a gap near the 700 ms would
    // show. The limits leave room for a slow machine and still tell the two cases apart.
    EXPECT_LT(longest_gap, milliseconds(250));
    EXPECT_LT(probe, milliseconds(100));
}

// What the user does in the 1-НД window while its report is made, before the
// wait window stands and once it stands: "Отчет" clicked again, "Сохранить"
// clicked, figures, Enter and Space typed on the focused "Отчет", Escape, the
// window closed from its frame. All of it is refused and none of it is carried
// out after the job: one report is made and its outcome told once, the window
// stays open as it was, and nothing is stored.
TEST_F(ReportWindows, WhatTheUserDoesInTheWindowDuringItsReportIsRefused) {
    store_section("001001", "nd1   ");
    app->ctx.current_form = "nd1   ";
    app->ctx.current_name_of_form = "Форма № 1-НД";
    OfficeWait waiter({});
    office.worker_waiter = &waiter;
    bool lasted = false;  // the job lasts, once
    office.before_save = [&](const fs::path&) {
        // exchange returns the old value, so the first save after lasted is set to false sleeps
        // 1.5 s and later ones do not. The loop sets it back for each moment.
        if (!std::exchange(lasted, true)) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    };
    auto stored = [&] {
        return tesk::test::count(app->db(), "SELECT COUNT(*) FROM allforms WHERE code_of_form = 'nd1   ' AND "
                                            "num_of_row = '0001' AND col_03 = 700");
    };
    const auto stored_before = stored();
    // There must be stored rows to begin with, or the comparison at the end could hold with
    // nothing stored at all.
    ASSERT_GT(stored_before, 0);
    // The two moments fall on either side of the wait window's appearance, and both lie within the
    // 1.5 s that the save lasts.
    for (int moment : {300, 1100}) {
        SCOPED_TRACE(testing::Message() << moment << " ms into the job");
        auto reports = [&] {
            return std::count_if(office.documents.begin(), office.documents.end(),
                                 [](const auto& d) { return !d->from.empty(); });
        };
        // The office keeps its documents over both passes, so the reports are counted against the
        // number at the start of the pass.
        const auto reports_before = reports();
        lasted = false;
        primary_form_window* nd1 = nullptr;
        int saves = 0;
        struct Seen {
            // open, dirty and another_box begin with the failing value, so a last step that never
            // ran cannot look like success.
            bool wait_window = false, open = false, dirty = true, another_box = true;
        } seen;
        bool settled = false;
        BoxSeen made;
        Script s;
        s.when("nd1", [] { return modal("nd1"); },
               [&] {
                   nd1 = static_cast<primary_form_window*>(modal("nd1"));
                   QObject::connect(nd1->Safe(), &QPushButton::clicked, [&] { ++saves; });
                   nd1->Pageframe1().setCurrentIndex(nd1->Pageframe1().count() - 1);
                   // With the focus on "Отчет", Enter and Space would press it again if they got
                   // through.
                   nd1->Command1()->setFocus();
                   // Armed before the click that starts the job, so the user's actions arrive
                   // while the report is being made.
                   QTimer::singleShot(moment, [&] {
                       seen.wait_window = waiter.window() != nullptr;
                       QWindow* window = nd1->windowHandle();
                       click_as_the_user(nd1->Command1());
                       click_as_the_user(nd1->Safe());
                       // The keys go to the native window and not to a widget, so they pass
                       // through the same blocking as real typing. The 5 would make the document
                       // dirty, and Escape would close the window.
                       for (int key : {Qt::Key_5, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
                           QTest::keyClick(window, static_cast<Qt::Key>(key));
                       QCloseEvent close;
                       // A spontaneous event is one that comes from the window system. The mark
                       // makes this close look like the user's click on the window's frame and not
                       // like a call of close().
                       QSpontaneKeyEvent::setSpontaneous(&close);
                       QCoreApplication::sendEvent(window, &close);
                   });
                   nd1->Command1()->click();
               })
            .when("where the report is", [] { return message_box_up(); },
                  [&] {
                      note_box(made)();
                      // The pause gives actions that were held back time to come out after the
                      // job, so a second report, a question or a closed window would show before
                      // the last step looks.
                      QTimer::singleShot(400, [&] { settled = true; });
                  })
            .when("nothing more", [&] { return settled; },
                  [&] {
                      seen.another_box = message_box_up() != nullptr;
                      seen.open = modal("nd1") == nd1 && nd1->isVisible();
                      seen.dirty = nd1->model().dirty();
                      // An unexpected box is noted first and then accepted, so that the editor can
                      // still be closed and the run ends with a failed check.
                      if (seen.another_box) message_box_up()->accept();
                      if (seen.open) nd1->Cancel()->click();
                  });
        run(s, [&] { shell_services().primary_editor(nullptr, *app, "nd1", {"edit"}); });
        // At 300 ms the wait window does not stand yet and at 1100 ms it does. This confirms that
        // the two passes really tried both situations.
        EXPECT_EQ(seen.wait_window, moment > 700);
        EXPECT_EQ(made.icon, QMessageBox::Information) << made.text.toStdString();
        EXPECT_EQ(reports(), reports_before + 1);
        EXPECT_FALSE(seen.another_box);
        EXPECT_TRUE(seen.open);
        EXPECT_FALSE(seen.dirty);
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(stored(), stored_before);
    }
}

}  // namespace tesk::ui::test
