// The institution chooser for each of its purposes, the simple query window, the formula
// list window and the list exports, driven through the menu.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "editor/primary_form_window.h"
#include "proc/codes.h"
#include "proc/rows.h"
#include "registers_fixture.h"
#include "support/count.h"

namespace tesk::ui::test {
namespace {

// One chooser session opens the editor three times. The first opening finds no stored document and
// must pass "new"; the second, after a row is stored for the same institution, must pass "edit";
// the third goes to another institution and is "new" again. A second run then takes a form for
// which the district has no institution.
TEST_F(RegistersUi, TheChooserOpensTheEntrysEditorInTheModeTheStoredDocumentGives) {
    start_registers();
    // The pairs are a list's number and its code. List 4 with 01 comes back as the third editor
    // argument, "Русский", and list 19 with 05 as the closing "list_lang 05"; the lists not given
    // here come back as "Нет".
    std::string first = unit("osh1", "001001", "Школа 1", {{4, "01"}, {19, "05"}});
    std::string second = unit("osh1", "001001", "Школа 2");
    // This one is of district 001002, so it must be left out of the chooser: the list is expected
    // to hold two rows, not three.
    unit("osh1", "001002", "Школа другого района");
    Script s;
    s.when("form_ch", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "choose"); })
        .when("ch_unit", [] { return modal("ch_unit"); },
              [this] {
                  QWidget* w = modal("ch_unit");
                  EXPECT_EQ(w->windowTitle(), QString("Форма № Ош-1 Первый район"));
                  QListWidget* list = list_of(w, "List_of_region");
                  ASSERT_EQ(list->count(), 2);
                  EXPECT_EQ(list->item(1)->text(), QString("Школа 2"));
                  EXPECT_EQ(w->findChild<QPushButton*>("choose")->text(), QString("Выбрать"));
                  list->setCurrentRow(0);
                  click(w, "choose");
                  // Read straight after the click, when the editor has returned: the status bar is
                  // back, although it was hidden while the editor was up, as
                  // editors[0].statusbar_hidden confirms below.
                  EXPECT_FALSE(app->main_window()->statusBar()->isHidden());
                  EXPECT_EQ(app->main_window()->status_text(),
                            qs(caption_statusbar(app->ctx.current_year, app->ctx.current_name_of_reg,
                                                 (dir / "data").string())));
                  // A stored row of the year, form and place: "edit".
                  Context c = app->ctx;
                  c.current_teachunit = app->ctx.current_teachunit;
                  c.current_raz = "12";
                  // One row, 0001, without a single figure is enough for the document to count as
                  // stored; the next click on the same institution must then give "edit".
                  ASSERT_TRUE(Insert_Performs1(app->db(), c, Astr{"0001", {}}));
                  click(w, "choose");
                  // The row is set by hand because emitting itemDoubleClicked does not move the
                  // current row, as a real double click would. Without this line the first
                  // institution would still be current and the third opening would be for the
                  // wrong one.
                  list->setCurrentRow(1);
                  emit list->itemDoubleClicked(list->item(1));
                  // Leaves the institution chooser and brings back the form chooser, which has a
                  // step of its own to close it.
                  click(w, "exit");
              })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    run(s, [&] { app->choose("PR_FORMS", 1); });

    // Fatal, since the checks below index the first three entries directly.
    ASSERT_EQ(editors.size(), 3u);
    using V = std::vector<std::string>;
    EXPECT_EQ(editors[0].editor, "osh1");
    // The whole argument list in order: the mode first, the list_lang entry last. A change in the
    // order of the arguments breaks this line even when the values are right.
    EXPECT_EQ(editors[0].args, (V{"new", "Нет", "Русский", "Нет", "Нет", "Нет", "Нет", "Нет", "list_lang 05"}));
    EXPECT_EQ(editors[0].teachunit, first);
    EXPECT_TRUE(editors[0].statusbar_hidden);
    EXPECT_EQ(editors[1].args[0], "edit");
    EXPECT_EQ(editors[2].args[0], "new");
    EXPECT_EQ(editors[2].teachunit, second);
    // Choosing writes the institution into the shared context, and leaving by "exit" does not take
    // it back, so the last one opened, by double click, is still there.
    EXPECT_EQ(app->ctx.current_teachunit, second);  // kept after the chooser closed
    EXPECT_EQ(app->ctx.current_name_of_teachunit, "Школа 2");

    // A form without institutions in the district: the message, and the chooser does not stay.
    Script empty;
    // The steps go from the form chooser to the message and back to the form chooser, with no
    // ch_unit step between them: an empty list must not leave a chooser behind.
    empty.when("form_ch", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "choose"); })
        .when("the message", [] { return message_box_up(); },
              [] {
                  EXPECT_EQ(take_box("Сообщение", QMessageBox::Warning), QString("Необходимо заполнить справочник учреждений"));
              })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    run(empty, [&] { app->choose("PR_FORMS", 2); });
    // Still the three openings of the first run, so the refused form reached no editor.
    EXPECT_EQ(editors.size(), 3u);
}

// Runs the chooser against real editor windows and not against recorded calls, for two forms that
// have an editor and one that has none. In each case the chooser must come back after the editor
// or the notice closes, which is why a ch_unit step follows both.
TEST_F(RegistersUi, TheChooserOpensTheEditorsOfTheRegistryAndDeclinesAFormWithoutOne) {
    start_registers();
    reset_shell_services();  // the editors as this build has them
    unit("osh1", "001001", "Школа 1", {{3, "01"}});
    // Lists 3 and 4 hold the same code on purpose: the editor should name the language once and
    // leave the second label empty.
    unit("osh5", "001001", "Вечерняя школа", {{3, "01"}, {4, "01"}});
    Script s;
    s.when("form_ch", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "choose"); })
        .when("ch_unit", [] { return modal("ch_unit"); }, [] { click(modal("ch_unit"), "choose"); })
        .when("osh1", [] { return modal("osh1"); },
              [] {
                  // The cast is unchecked, so it relies on the window named osh1 being a
                  // primary_form_window. A window of another class under that name would be
                  // undefined behaviour here and not a failed check.
                  auto* w = static_cast<primary_form_window*>(modal("osh1"));
                  EXPECT_EQ(w->windowTitle(), QString("Форма № Ош-1 - Первый район (Школа 1)"));
                  EXPECT_EQ(w->label(1)->text(), QString("Русский"));
                  // Closes the editor without saving, which returns control to the chooser that
                  // opened it.
                  w->Cancel()->click();
              })
        .when("ch_unit after the editor", [] { return modal("ch_unit"); }, [] { click(modal("ch_unit"), "exit"); })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    run(s, [&] { app->choose("PR_FORMS", 1); });

    // ОШ-5 with the institution's two languages, the second the same as the first.
    Script osh5;
    osh5.when("form_ch", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "choose"); })
        .when("ch_unit", [] { return modal("ch_unit"); }, [] { click(modal("ch_unit"), "choose"); })
        .when("osh5", [] { return modal("osh5"); },
              [] {
                  auto* w = static_cast<primary_form_window*>(modal("osh5"));
                  EXPECT_EQ(w->windowTitle(), QString("Форма № Ош-5 - Первый район (Вечерняя школа)"));
                  // No document has been stored for this institution, so the editor comes up in
                  // New.
                  EXPECT_EQ(w->model().mode(), EditMode::New);
                  EXPECT_EQ(w->label(1)->text(), QString("Русский"));
                  // The second language equals the first, so its label stays blank and "Русский"
                  // is not shown twice.
                  EXPECT_EQ(w->label(2)->text(), QString(""));
                  w->Cancel()->click();
              })
        .when("ch_unit after the editor", [] { return modal("ch_unit"); }, [] { click(modal("ch_unit"), "exit"); })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    run(osh5, [&] { app->choose("PR_FORMS", 2); });

    // "Данные" has no editor.
    QString said;
    // The chooser itself opens for this form as for the others; it is the choice of an institution
    // that ends in a notice. The chooser then stays up and has to be left by "exit".
    Script d3p;
    d3p.when("form_ch", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "choose"); })
        .when("ch_unit", [] { return modal("ch_unit"); }, [] { click(modal("ch_unit"), "choose"); })
        .when("the notice", [] { return message_box_up(); },
              [&] {
                  // The text is copied before the answer, because answering closes the box it is
                  // read from.
                  said = message_box_up()->text();
                  answer(QMessageBox::Ok);
              })
        .when("ch_unit after the notice", [] { return modal("ch_unit"); }, [] { click(modal("ch_unit"), "exit"); })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    run(d3p, [&] { app->choose("PR_FORMS", 9); });
    // Checked after the run: if the notice had not come up, said would still be empty and this
    // would fail. The notice has to name the form by its code, d3p.
    EXPECT_TRUE(said.contains("d3p")) << said.toStdString();
}

// ОШ-9 lists the schools of unit_osh1 and opens its editor: "new" until the document is stored, then "edit".
TEST_F(RegistersUi, TheChooserOpensTheOsh9EditorOverTheSchoolsOfOsh1) {
    start_registers();
    reset_shell_services();  // the editors as this build has them
    const std::string school = unit("osh1", "001001", "Школа 9", {{3, "01"}});
    // The order of the two passes matters. The first starts with nothing stored and saves; the
    // second relies on that document to be opened as "edit".
    for (const char* mode : {"new", "edit"}) {
        SCOPED_TRACE(mode);
        Script s;
        s.when("form_ch", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "choose"); })
            .when("ch_unit", [] { return modal("ch_unit"); }, [] { click(modal("ch_unit"), "choose"); })
            .when("osh9", [] { return modal("osh9"); },
                  [mode] {
                      auto* w = static_cast<primary_form_window*>(modal("osh9"));
                      EXPECT_EQ(w->windowTitle(), QString("Форма № Ош-9 - Первый район (Школа 9)"));
                      EXPECT_EQ(w->model().mode(), std::string(mode) == "new" ? EditMode::New : EditMode::Edit);
                      // Saving has to come before closing: this is what stores the document for
                      // the "edit" pass and for the row count after the loop.
                      w->Safe()->click();
                      w->Cancel()->click();
                  })
            .when("ch_unit after the editor", [] { return modal("ch_unit"); }, [] { click(modal("ch_unit"), "exit"); })
            .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
        run(s, [&] { app->choose("PR_FORMS", 3); });
    }
    // Form codes are padded with spaces to six characters in the tables, hence 'osh9  ' with two
    // of them; an unpadded literal would not be the same text.
    auto st = app->db().prepare("SELECT COUNT(*) FROM performs WHERE code_of_form = 'osh9  ' AND num_of_unit = ?1");
    st.bind(1, school);
    ASSERT_TRUE(st.step());
    // Both passes saved, yet the count is that of one document: saving in Edit must not add a
    // second set of rows to the first.
    EXPECT_EQ(st.integer(0), 295);
}

// Takes the same institution through both loading entries of the FILE menu. The two differ in
// where the choice leads: the Excel entry must end in one import request followed by the editor,
// the other in one recorded place and no editor.
TEST_F(RegistersUi, TheChooserLoadsOrImportsTheChosenInstitutionsDocument) {
    start_registers();
    std::string number = unit("do1pr", "001001", "Дом творчества");
    workbook = dir / "книга.xls";
    // Returns the action for a step and does not act itself, so the form's name can be given when
    // the script is built. The name is captured as a pointer, which is enough for the string
    // literals passed here.
    auto pick_form = [](const char* name) {
        return [name] {
            QWidget* w = modal("pr_input");
            auto found = list_of(w, "List_of_forms")->findItems(name, Qt::MatchExactly);
            // Leaves this action alone, not the test, but prevents front() from being called on an
            // empty list.
            ASSERT_FALSE(found.isEmpty()) << name;
            list_of(w, "List_of_forms")->setCurrentItem(found.front());
            click(w, "choose");
        };
    };
    for (const char* prompt : {"Загрузка данных из шаблона Excel", "Загрузка первичных документов"}) {
        SCOPED_TRACE(prompt);
        Script s;
        s.when("form_ch", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "choose"); })
            .when("pr_input", [] { return modal("pr_input"); }, pick_form("Форма № 1-До"))
            .when("ch_unit", [] { return modal("ch_unit"); },
                  [] {
                      // The chooser stays up after the choice, so "exit" can follow in the same
                      // step; no real editor window comes between the two clicks here.
                      click(modal("ch_unit"), "choose");
                      click(modal("ch_unit"), "exit");
                  })
            .when("pr_input again", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); })
            .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
        run(s, [&] { choose_in_menu("FILE", bar("FILE", prompt)); });
    }
    // Two passes but one import: the second menu entry must not ask for a workbook import.
    ASSERT_EQ(imports.size(), 1u);
    const batch::ImportRequest& r = imports[0];
    EXPECT_EQ(r.caller, 2);
    EXPECT_EQ(r.teachunit, number);
    // The request carries the code padded to six characters, "do1pr ", while the editor below is
    // asked for by the bare name "do1pr".
    EXPECT_EQ(r.form, "do1pr ");
    EXPECT_EQ(r.place, "1");
    EXPECT_EQ(r.subreg, "001001");
    EXPECT_EQ(r.teachunit_name, "Дом творчества");
    EXPECT_EQ(r.form_name, "Форма № 1-До");
    EXPECT_EQ(r.workbook, workbook);
    EXPECT_EQ(r.target, 0);  // into performs
    ASSERT_EQ(places.size(), 1u);
    // Left by the second pass: the padded form code, the form's name and the kind of place handed
    // over for loading primary documents.
    EXPECT_EQ(places[0], (std::vector<std::string>{"per", "do1pr ", "Форма № 1-До", "1"}));
    // The imported document is checked by its editor, with the register's category and licence.
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_EQ(editors[0].editor, "do1pr");
    ASSERT_EQ(editors[0].args.size(), 5u);
    EXPECT_EQ(editors[0].args[0], "edit");
    EXPECT_EQ(editors[0].teachunit, number);
}

// Drives one query window through its orders, its value range, an export and a change of row. The
// window keeps its state between the runs, so each block depends on the options left by the one
// before it.
TEST_F(RegistersUi, TheSimpleQueryListsFiltersOrdersAndExports) {
    start_registers();
    // The latest visible year is the one the window offers at first, so rows stored under it are
    // found without touching the period list.
    const std::string year = std::to_string(tesk::test::count(app->db(), "SELECT MAX(cur_year) FROM period WHERE visible = 1"));
    // Figures are held in hundredths: 1234.5 becomes 123450 and 10.0 becomes 1000, both exact
    // after the cast. The third district gets no row, to show how a district without data is
    // listed.
    for (auto [subreg, v] : {std::pair{"001001", 1234.5}, std::pair{"001002", 10.0}})
        ASSERT_TRUE(Insert_Allforms_local(app->db(), {year, "001", subreg, "76rik ", "1", "01"},
                                          Astr{"0001", {Figure::from_hundredths(static_cast<std::int64_t>(v * 100))}}));
    std::vector<std::string> headings;
    std::vector<std::size_t> exported;
    // Stands in for the export and keeps what it was given. The empty Shown it returns carries no
    // failure to report.
    registers_exports().query = [&](application&, const SimpleQuery::Run& run, const std::string& heading) {
        headings.push_back(heading);
        exported.push_back(run.total.size());
        return Shown{};
    };
    auto names = [](QTableWidget* g) {
        std::vector<std::string> v;
        // Both cells of a row must exist, as item() gives null for a cell never set. A district
        // without data therefore has to have a value cell with empty text, which reads "Город
        // Областной=".
        for (int r = 0; r < g->rowCount(); ++r) v.push_back(ss(g->item(r, 0)->text()) + "=" + ss(g->item(r, 1)->text()));
        return v;
    };
    using V = std::vector<std::string>;
    Script s;
    s.when("ch_query", [] { return modal("ch_query"); },
           [&] {
               QWidget* w = modal("ch_query");
               EXPECT_EQ(w->windowTitle(), QString("Однопараметрический запрос по сводным формам"));
               EXPECT_EQ(w->findChild<QComboBox*>("Statcombo1")->currentText(), qs(get_name_of_period(year)));
               EXPECT_EQ(w->findChild<QComboBox*>("Statcombo3")->currentText(), QString("Раздел 1.1"));
               EXPECT_TRUE(w->findChild<QRadioButton*>("Option4")->isHidden());  // a regional level
               QTableWidget* grid = w->findChild<QTableWidget*>("Grid1");
               // The total is kept in the header of the value column and reads 0.00 before the
               // first run.
               EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QString("0.00"));
               click(w, "Run");
               // The order at first is by district number: 001001, 001002, 001003. The district
               // without a row is listed with an empty value and not as 0.00.
               EXPECT_EQ(names(grid), (V{"Первый район=1234.50", "Второй район=10.00", "Город Областной="}));
               EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QString("Итого по списку:"));
               // 1234.50 + 10.00 = 1244.50; the empty district adds nothing.
               EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QString("1244.50"));
               EXPECT_TRUE(grid->horizontalHeaderItem(1)->font().bold());

               w->findChild<QRadioButton*>("Option2")->click();
               click(w, "Run");
               // Option2 orders by name, so "Первый район" moves from first to last.
               EXPECT_EQ(names(grid), (V{"Второй район=10.00", "Город Областной=", "Первый район=1234.50"}));

               auto* max = w->findChild<QDoubleSpinBox*>("Spinner1");
               auto* min = w->findChild<QDoubleSpinBox*>("Spinner2");
               EXPECT_FALSE(max->isEnabled());
               w->findChild<QCheckBox*>("Check1")->setChecked(true);
               EXPECT_TRUE(max->isEnabled());
               // The maximum comes first because it limits the minimum: with 100 set, the attempt
               // at 500 ends at 100. The minimum is then lowered to 5, leaving a range of 5 to
               // 100.
               max->setValue(100);
               min->setValue(500);
               EXPECT_EQ(min->value(), 100);  // never above the maximum
               min->setValue(5);
               w->findChild<QRadioButton*>("Option3")->click();
               // "Run" is not pressed after the range was changed, so the export has to run the
               // query itself. Within 5 to 100 there is 10.00 alone: 1234.50 is above the range
               // and the empty district has no value in it.
               click(w, "Export");
               EXPECT_EQ(names(grid), (V{"Второй район=10.00"}));
               EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QString("10.00"));

               // Another row: the next run asks it; its large figures and
               // total show whole (the column is as wide as they need).
               ASSERT_TRUE(Insert_Allforms_local(app->db(), {year, "001", "001002", "76rik ", "1", "01"},
                                                 Astr{"0002", {Figure::from_hundredths(246913578024)}}));
               auto* rows = w->findChild<QComboBox*>("Statcombo4");
               rows->setCurrentIndex(1);
               // setCurrentIndex does not emit activated, which Qt sends for a choice made by the
               // user, so the signal is emitted by hand.
               emit rows->activated(1);
               // The range still ends at 100 and would drop the large figure just stored.
               w->findChild<QCheckBox*>("Check1")->setChecked(false);
               click(w, "Run");
               EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QString("2469135780.24"));
               // Option3 is still chosen: the district with a figure comes first and the two
               // without follow in the order of their numbers.
               EXPECT_EQ(names(grid), (V{"Второй район=2469135780.24", "Первый район=", "Город Областной="}));
               // Lets pending layout work finish, so that the widths below are those on screen.
               QApplication::processEvents();
               EXPECT_GE(grid->horizontalHeader()->sectionSize(1), grid->horizontalHeader()->sectionSizeHint(1));
               // The cast to the base class is needed to compile: QTableView redeclares
               // sizeHintForColumn as protected, while in QAbstractItemView it is public.
               EXPECT_GE(grid->columnWidth(1), static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(1));
               qobject_cast<QDialog*>(w)->reject();
           });
    run(s, [&] { choose_in_menu("SIMPLE", 1); });
    // A single heading, so the plain runs exported nothing. It names row 1 because the export came
    // before the change to the second row.
    EXPECT_EQ(headings, (V{"Форма № 76-рик Раздел 1.1 Строка 1 Графа 3"}));
    EXPECT_EQ(exported, (std::vector<std::size_t>{1}));

    // Primary forms in a region without institutions: nothing to list.
    Script primary;
    primary
        .when("ch_query", [] { return modal("ch_query"); },
              [] {
                  EXPECT_EQ(modal("ch_query")->windowTitle(), QString("Однопараметрический запрос по первичным формам"));
                  click(modal("ch_query"), "Run");
              })
        .when("no data", [] { return message_box_up(); },
              [] { EXPECT_EQ(take_box("Сообщение", QMessageBox::Warning), QString("Нет данных")); });
    run(primary, [&] { choose_in_menu("SIMPLE", 2); });
    // The script has no step that closes the query window after the message, so it must have
    // closed by itself.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(RegistersUi, TheFormulaListPagesTheFormsAndPreviewsTheShownFormsMessages) {
    start_registers();
    choose_in_menu("SERVICE", bar("SERVICE", "Формулы"));
    QWidget* w = nullptr;
    // The window is not modal and cannot be found as the other windows are, so it is looked for
    // among the visible top-level widgets by its object name.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "nameform_spr" && t->isVisible()) w = t;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // not modal
    EXPECT_EQ(w->windowTitle(), QString("Формирование отчета по формулам логического контроля"));
    QLineEdit* name = box(w, "name_of_bar");
    // The forms are paged in rowid order, so the first name shown must be that of the lowest
    // rowid.
    auto first = app->db().prepare("SELECT name_of_bar FROM nameform ORDER BY rowid LIMIT 1");
    ASSERT_TRUE(first.step());
    EXPECT_EQ(name->text(), qs(trim(first.text(0))));
    click(w, "previous");  // stays on the first
    EXPECT_EQ(name->text(), qs(trim(first.text(0))));
    // The limit of 100 clicks turns a missing form into a failed check on the next line instead of
    // an endless loop.
    for (int i = 0; i < 100 && name->text() != "Форма № 76-рик"; ++i) click(w, "next");
    ASSERT_EQ(name->text(), QString("Форма № 76-рик"));
    click(w, "report");
    ASSERT_EQ(previews.size(), 1u);
    // A copy: the next click adds a preview and may move the ones before it.
    const QString html = previews[0].second;
    EXPECT_NE(html.indexOf("Форма № 76-рик"), -1);
    // One table row is the heading, hence the minus one; the rest must match the shown form's rows
    // in correct one for one.
    EXPECT_EQ(html.count("<tr>") - 1, tesk::test::count(app->db(), "SELECT COUNT(*) FROM correct WHERE code_of_form = '76rik '"));
    click(w, "report");
    EXPECT_EQ(previews[1].second, html);  // the same again
    click(w, "close");

    // Escape closes it as its close box does.
    choose_in_menu("SERVICE", bar("SERVICE", "Формулы"));
    // A QPointer turns null when its widget is destroyed, so the last check can accept a window
    // that was deleted as well as one that was merely hidden.
    QPointer<QWidget> again;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "nameform_spr" && t->isVisible()) again = t;
    ASSERT_NE(again, nullptr);
    // The key goes to the widget that has the focus, so the window is activated and waited for
    // first.
    again->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(again));
    // focusWidget is null when nothing in the window has had the focus; the key then goes to the
    // window itself.
    QTest::keyClick(again->focusWidget() ? again->focusWidget() : again.data(), Qt::Key_Escape);
    EXPECT_TRUE(again.isNull() || !again->isVisible());
}

// The export hook fails for one list and returns nothing for the other, which covers both
// outcomes: silence, and a message box with the text of the failure.
TEST_F(RegistersUi, TheListCommandsExportTheirListsAndSayWhatWentWrong) {
    start_registers();
    std::vector<ListExport> asked;
    // Schools get one failed result and any other list an empty vector, so the same hook serves
    // both menu entries.
    registers_exports().list = [&](application&, ListExport what) {
        asked.push_back(what);
        Shown failed;
        failed.result = Result::failure("Экспорт не возможен!");
        return what == ListExport::Schools ? std::vector<Shown>{failed} : std::vector<Shown>{};
    };
    choose_in_menu("SERVICE", bar("SERVICE", "Перечень городских округов и муниципальных районов"));
    // Gives a message that might come late the time to appear before its absence is checked.
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // nothing to say
    Script s;
    s.when("the failure", [] { return message_box_up(); },
           [this] { EXPECT_EQ(take_box(qs(app->caption()), QMessageBox::Critical), QString("Экспорт не возможен!")); });
    run(s, [&] { app->choose("SERVICE", bar("SERVICE", "Перечень общеобразовательных учреждений")); });
    // Compared as a whole, so each menu entry must have asked for its own list once and in this
    // order.
    EXPECT_EQ(asked, (std::vector<ListExport>{ListExport::Subregs, ListExport::Schools}));
}

}  // namespace
}  // namespace tesk::ui::test
