// The loading windows reached from the menu: ch_place through the choosers, load_list, and the federal merges.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include "exchange/load_list.h"
#include "shell_fixture.h"
#include "support/beside_files.h"

namespace tesk::ui::test {
namespace {

// The search goes through nested children by object name and gives null when the window has no
// such list, which is why pick() checks the result first.
QListWidget* list_of(QWidget* w, const char* name) { return w->findChild<QListWidget*>(name); }

// Exact matching matters: "Форма № Д-4" is also the beginning of "Форма № Д-4 (филиалы)", so a
// prefix search would find two entries. A failed ASSERT leaves only this helper; the calling step
// still goes on to its click.
void pick(QWidget* w, const char* list, const QString& text) {
    QListWidget* l = list_of(w, list);
    ASSERT_NE(l, nullptr);
    auto found = l->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    l->setCurrentItem(found.front());
}

// Types the folder into the window's folder list.
void go_to_folder(QWidget* w, const std::filesystem::path& folder) {
    auto* edit = w->findChild<QLineEdit*>("folder");
    ASSERT_NE(edit, nullptr);
    edit->setText(qs(folder.string()));
    QTest::keyClick(edit, Qt::Key_Return);
    // The path must still stand in the field after Return, which catches a window that rejects or
    // rewrites the typed folder.
    EXPECT_EQ(edit->text(), qs(folder.string()));
}

// Gives a condition for a Script step: false while no message box is up, true once one begins with
// this text. Only the pointer is captured, so pass a string literal. A shared beginning matches
// several boxes: "Преобразование" fits both the success and the refusal, and the step itself must
// compare the full text.
std::function<bool()> box_saying(const char* beginning) {
    return [beginning] { return message_box_up() && message_box_up()->text().startsWith(QString(beginning)); };
}

// Writes a document of a single cell: section '01', row '0001', one number in col_03. The form
// code is passed already padded with spaces to six characters, as in "d4    ", because stored()
// compares it literally.
void row(const Database& d, const std::string& year, const std::string& region, const std::string& district,
         const std::string& form, const std::string& place, std::int64_t col_03) {
    auto st = d.prepare("INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, "
                        "num_of_row, col_03) VALUES (?1, ?2, ?3, ?4, ?5, '01', '0001', ?6)");
    st.bind(1, year).bind(2, region).bind(3, district).bind(4, form).bind(5, place).bind(6, col_03).run();
}

// Gives -1 when there is no such row, a value no test here stores. Region, year and place are not
// part of the condition, so the answer is clear only while a district has one row per form.
std::int64_t stored(const Database& d, const std::string& district, const std::string& form) {
    auto st = d.prepare("SELECT col_03 FROM allforms WHERE num_of_subreg = ?1 AND code_of_form = ?2");
    st.bind(1, district).bind(2, form);
    return st.step() ? st.integer(0) : -1;
}

// Supplies a second database as the source of every load: two districts of region 001 with the
// numbers 1000 and 2000, so a sum, a plain copy and a missing load give different results.
struct LoadingUi : ShellUi {
    std::filesystem::path source = dir / "source";
    void SetUp() override {
        // The program's year is set to that of the source rows below, so both databases speak of
        // the same period.
        prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0, cur_year = '2010'"); });
        // A local connection, gone when SetUp ends, so a test can reopen, extend or damage the
        // source file afterwards.
        Database s = open_tesk(source);
        row(s, "2010", "001", "001001", "d4    ", "1", 1000);
        row(s, "2010", "001", "001002", "d4    ", "1", 2000);
    }

    // The district load of "Второй район" from the source folder, started from
    // the menu, up to its refusal, whose text `check` reads.
    void refused_district_load(const std::function<void(const QString&)>& check) {
        // The program is started here and not in SetUp, so a test can still alter the source or
        // its own database beforehand.
        start();
        // Each window is modal, so the menu call in run() returns only after the last one closes.
        // The steps therefore follow the order in which the windows appear, and end by leaving
        // each window that comes back.
        Script s;
        s.when("form_ch", [] { return modal("form_ch"); },
               [] {
                   pick(modal("form_ch"), "List_of_subreg", "Второй район");
                   click(modal("form_ch"), "choose");
               })
            .when("warning", box_saying("Данная операция"), [] { answer(QMessageBox::Ok); })
            .when("load_list", [] { return modal("load_list"); },
                  [this] {
                      // The same window serves two menu entries; this caption marks the district
                      // merge, while entry 5 shows "Загрузка справочников".
                      EXPECT_EQ(modal("load_list")->windowTitle(), QString("Объединение БД"));
                      go_to_folder(modal("load_list"), source);
                      click(modal("load_list"), "load");
                  })
            .when("refusal", box_saying("Данные не корректны!"),
                  [check] {
                      // The text is checked before the answer, while the box still exists.
                      check(message_box_up()->text());
                      EXPECT_EQ(message_box_up()->icon(), QMessageBox::Critical);
                      answer(QMessageBox::Ok);
                  })
            .when("load_list, leaving", [] { return modal("load_list"); }, [] { click(modal("load_list"), "exit"); })
            .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
        run(s, [&] { choose_in_menu("FILE", 6); });
    }
};

// Goes through the same load twice without leaving the place window: the first time the document
// is new and is stored, the second time it exists, and the question about it is answered No.
TEST_F(LoadingUi, TheFileMenuLoadsASummaryDocumentThroughTheChoosersAndPlaceWindow) {
    start();
    Script s;
    s.when("form_ch", [] { return modal("form_ch"); },
           [] {
               pick(modal("form_ch"), "List_of_subreg", "Город Областной");
               click(modal("form_ch"), "choose");
           })
        .when("pr_input", [] { return modal("pr_input"); },
              [] {
                  pick(modal("pr_input"), "List_of_forms", "Форма № Д-4");
                  click(modal("pr_input"), "choose");
              })
        .when("ch_place", [] { return modal("ch_place"); },
              [this] {
                  QWidget* w = modal("ch_place");
                  EXPECT_EQ(w->windowTitle(), QString("Выберете директорию где расположены данные для загрузки "));
                  // Without a close button in the title bar, the test leaves this window through
                  // its "exit" button.
                  EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
                  go_to_folder(w, source);
                  click(w, "choose");
              })
        .when("done", box_saying("Преобразование"),
              [this] {
                  EXPECT_EQ(message_box_up()->text(), QString("Преобразование выполнено!"));
                  EXPECT_EQ(message_box_up()->windowTitle(), qs(app->caption()));
                  EXPECT_EQ(message_box_up()->icon(), QMessageBox::Information);
                  answer(QMessageBox::Ok);
              })
        // The window stays for another try: the stored document is now asked about.
        .when("ch_place again", [] { return modal("ch_place"); }, [] { click(modal("ch_place"), "choose"); })
        .when("question", box_saying("По региону"),
              [] {
                  EXPECT_EQ(message_box_up()->text(),
                            QString("По региону: Город Областной документ Форма № Д-4 существует! Продолжить?"));
                  answer(QMessageBox::No);
              })
        .when("declined", box_saying("Преобразование"),
              [] {
                  // This text begins like the one of the successful load, so the whole sentence
                  // and the Critical icon tell the two apart.
                  EXPECT_EQ(message_box_up()->text(), QString("Преобразование не выполнено!"));
                  EXPECT_EQ(message_box_up()->icon(), QMessageBox::Critical);
                  answer(QMessageBox::Ok);
              })
        .when("ch_place, leaving", [] { return modal("ch_place"); }, [] { click(modal("ch_place"), "exit"); })
        .when("pr_input again", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); })
        .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
    run(s, [&] { choose_in_menu("FILE", 2); });
    // The chosen city has no row in the source: its number is the sum over the source's districts,
    // 1000 + 2000 = 3000. The declined second pass left it as it was.
    EXPECT_EQ(stored(app->db(), "001003", "d4    "), 3000);
}

// Five menu entries share the form_ch and pr_input choosers and differ only in the mode handed on.
// The place window itself is replaced by a recorder, so nothing is loaded.
TEST_F(LoadingUi, EachLoadingEntryOfTheFileMenuOpensThePlaceWindowInItsMode) {
    start();
    struct Opened {
        std::string mode, form, name, place, district;
    };
    std::vector<Opened> opened;
    shell_services().ch_place = [&](QWidget*, application& a, const std::string& mode, const std::string& form,
                                    const std::string& name, const std::string& place) {
        // The district is not among the arguments; it is read from the program's context during
        // the call, which is where the place window would find it.
        opened.push_back({mode, form, name, place, a.ctx.current_subreg});
    };
    const std::pair<int, const char*> entries[] = {
        {2, "svod"}, {7, "summa_svod"}, {8, "add_svod"}, {10, "simple_svod"}, {11, "simple_add_svod"}};
    for (const auto& [entry_bar, mode] : entries) {
        const int bar = entry_bar;  // clang before 16 captures no structured binding in a lambda
        SCOPED_TRACE(mode);
        // The recorder keeps a reference to this one vector, so it is emptied for each entry;
        // otherwise the count of one below would hold only for the first.
        opened.clear();
        Script s;
        s.when("form_ch", [] { return modal("form_ch"); },
               [] {
                   pick(modal("form_ch"), "List_of_subreg", "Второй район");
                   click(modal("form_ch"), "choose");
               })
            .when("pr_input", [] { return modal("pr_input"); },
                  [] {
                      pick(modal("pr_input"), "List_of_forms", "Форма № Д-4 (филиалы)");
                      click(modal("pr_input"), "choose");
                  })
            .when("pr_input again", [] { return modal("pr_input"); }, [] { click(modal("pr_input"), "exit"); })
            .when("form_ch again", [] { return modal("form_ch"); }, [] { click(modal("form_ch"), "exit"); });
        run(s, [&] { choose_in_menu("FILE", bar); });
        // An ASSERT, because the lines below index the first element.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].mode, mode);
        // The branch form has a code of its own, "d4i   ", so a mix-up with the plain "d4    "
        // would show here.
        EXPECT_EQ(opened[0].form, "d4i   ");
        EXPECT_EQ(opened[0].name, "Форма № Д-4 (филиалы)");
        EXPECT_EQ(opened[0].place, "1");
        EXPECT_EQ(opened[0].district, "001002");
    }
}

// The source document belongs to institution 001001000001 of another district. The load must store
// it under the institution chosen in the program, not under the one it came from.
TEST_F(LoadingUi, ThePrimaryDocumentOfTheChosenInstitutionIsLoadedInModePer) {
    {
        // The block closes the source connection before the program opens the same folder.
        Database s = open_tesk(source);
        s.exec("INSERT INTO performs (cur_year, num_of_region, num_of_subreg, num_of_unit, code_of_form, place, razdel, "
               "num_of_row, col_52) VALUES ('2010', '001', '001001', '001001000001', 'osh1  ', '1', '01', '0001', 52)");
    }
    start();
    // The call below passes mode, form, name and place only, so the receiving district and
    // institution have to be in the context first.
    app->ctx.current_subreg = "001002";
    app->ctx.current_name_of_subreg = "Второй район";
    app->ctx.current_teachunit = "001002000003";
    app->ctx.current_name_of_teachunit = "Школа № 3";
    Script s;
    s.when("ch_place", [] { return modal("ch_place"); },
           [this] {
               go_to_folder(modal("ch_place"), source);
               click(modal("ch_place"), "choose");
           })
        .when("done", box_saying("Преобразование"),
              [] {
                  EXPECT_EQ(message_box_up()->text(), QString("Преобразование выполнено!"));
                  answer(QMessageBox::Ok);
              })
        .when("ch_place, leaving", [] { return modal("ch_place"); }, [] { click(modal("ch_place"), "exit"); });
    run(s, [&] { shell_services().ch_place(app->main_window(), *app, "per", "osh1  ", "Форма № ОШ-1", "1"); });
    auto st = app->db().prepare("SELECT num_of_unit, col_52 FROM performs");
    ASSERT_TRUE(st.step());
    // The unit is the chosen one while the value 52 is the source's. The query has no order and
    // relies on this being the first row of the table.
    EXPECT_EQ(st.text(0), "001002000003");
    EXPECT_EQ(st.integer(1), 52);
}

TEST_F(LoadingUi, TheRegionsRegistersAreReplacedAfterTheWarningAndTheQuestion) {
    start();
    Script s;
    s.when("warning", box_saying("Данная операция"),
           [] {
               EXPECT_EQ(message_box_up()->text(), QString(load_list_warning));
               EXPECT_EQ(message_box_up()->windowTitle(), QString("Внимание"));
               EXPECT_EQ(message_box_up()->icon(), QMessageBox::Warning);
               answer(QMessageBox::Ok);
           })
        .when("load_list", [] { return modal("load_list"); },
              [this] {
                  QWidget* w = modal("load_list");
                  EXPECT_EQ(w->windowTitle(), QString("Загрузка справочников"));
                  // The check boxes are found by number, "box1" to "box8".
                  auto box = [w](int i) { return w->findChild<QCheckBox*>("box" + QString::number(i)); };
                  // The first register is ticked and disabled, so the user cannot leave it out.
                  EXPECT_TRUE(box(1)->isChecked());
                  EXPECT_FALSE(box(1)->isEnabled());
                  EXPECT_EQ(box(8)->text(), QString("Документы по сводным формам"));
                  // Ticking box 7 also brings in boxes 2 to 6.
                  box(7)->click();
                  for (int i = 2; i <= 6; ++i) EXPECT_TRUE(box(i)->isChecked()) << i;
                  box(4)->click();  // cannot be cleared while the primary documents travel
                  EXPECT_TRUE(box(4)->isChecked());
                  box(8)->click();
                  EXPECT_EQ(w->findChild<QPushButton*>("load")->toolTip(), QString("Начать тестирование"));
                  go_to_folder(w, source);
                  click(w, "load");
              })
        .when("question", box_saying("Сейчас будет"), [] { answer(QMessageBox::Yes); })
        .when("report", box_saying("Загрузка выполнена!"),
              [this] {
                  // The two documents counted are the source rows 1000 and 2000 written in SetUp.
                  EXPECT_EQ(message_box_up()->text(),
                            QString("Загрузка выполнена!  Загружено: административно-территориальных делений - 3. "
                                    "Загружено: документы по сводным формам - (2)."));
                  EXPECT_EQ(message_box_up()->windowTitle(), qs(app->caption()));
                  answer(QMessageBox::Ok);
              })
        .when("load_list, leaving", [] { return modal("load_list"); }, [] { click(modal("load_list"), "exit"); });
    run(s, [&] { choose_in_menu("FILE", 5); });
    // Here documents are copied district by district: 001002 keeps its own 2000, where the summary
    // load would give 3000.
    EXPECT_EQ(stored(app->db(), "001002", "d4    "), 2000);
}

// The source of SetUp already holds documents of 001001 and 001002, so it needs no change. The
// script has no step for a question between "load" and the refusal, and the refusal names both
// districts.
TEST_F(LoadingUi, TheDistrictLoadRefusesASourceOfTwoDistrictsBeforeAnyQuestion) {
    refused_district_load([this](const QString& text) {
        EXPECT_EQ(text, qs("Данные не корректны! Загрузка не выполнена! В директории " + source.string() +
                           "/ данные не одного объекта, а нескольких: 001001, 001002."));
    });
}

TEST_F(LoadingUi, TheDistrictLoadSaysThatTheSourceIsDamaged) {
    // The damage is done before the program starts. The table hit is not allforms, where the two
    // documents are, so one damaged table is enough to refuse the whole load.
    tesk::test::damage_table(database_file(source), "unit_osh1");
    refused_district_load([this](const QString& text) {
        // Only the beginning is compared; whatever follows it is left open and printed on failure.
        EXPECT_TRUE(text.startsWith(qs("Данные не корректны! Загрузка не выполнена! База данных в директории " +
                                       source.string() + "/ повреждена: загрузка невозможна")))
            << text.toStdString();
    });
    // -1 means that no row for this district reached the program's database.
    EXPECT_EQ(stored(app->db(), "001002", "d4    "), -1);
}

TEST_F(LoadingUi, TheFederalMergeAddsEveryRegionFromTheChosenFolderWithoutAMessage) {
    // Adds to the preparation already made in SetUp. At level 0 the region is '000' and its
    // districts are themselves regions, here 000045 and 000046; only the first has a document
    // beforehand.
    prepare([](const Database& db) {
        db.exec("UPDATE setup SET level = 0;"
                "INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg) VALUES "
                "('000', '000045', 'Область 45'), ('000', '000046', 'Область 46')");
        row(db, "2010", "000", "000045", "d4    ", "1", 5);
    });
    {
        Database s = open_tesk(source);
        row(s, "2010", "000", "000045", "d4    ", "1", 4500);
        row(s, "2010", "000", "000046", "d4    ", "1", 4600);
    }
    start();
    std::vector<QString> asked;
    std::filesystem::path chosen;
    // Stands in for the folder dialog. The folder is captured by reference, so the assignment
    // between the two menu calls changes the answer; the empty path of the first call means the
    // dialog was cancelled.
    shell_services().choose_source_folder = [&](QWidget*, const QString& caption) {
        asked.push_back(caption);
        return chosen;
    };
    // A message box would stop the test: none may come.
    QTimer guard;
    guard.setSingleShot(true);
    // An unexpected box would hold the menu call in its own event loop. After three seconds the
    // guard reports the box's text as a failure and closes it, so the test can go on.
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QMessageBox* m = message_box_up()) {
            ADD_FAILURE() << m->text().toStdString();
            m->done(0);
        }
    });
    guard.start(3000);
    choose_in_menu("GENERAL", 5);  // the folder dialog cancelled: nothing happens
    EXPECT_EQ(stored(app->db(), "000045", "d4    "), 5);
    chosen = source;
    choose_in_menu("GENERAL", 5);
    // The cancelled call counts too: the folder is asked for on both occasions.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], QString("Объединение..."));
    // An existing number is added to, 5 + 4500 = 4505, while a region without a document gets the
    // source's 4600 as it is.
    EXPECT_EQ(stored(app->db(), "000045", "d4    "), 4505);
    EXPECT_EQ(stored(app->db(), "000046", "d4    "), 4600);
}

}  // namespace
}  // namespace tesk::ui::test
