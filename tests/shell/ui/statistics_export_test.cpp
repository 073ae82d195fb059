// The statistics office's export as the user starts it: the form list window and the menu entry of
// the vocational forms, with the folder dialog replaced.
#include <fstream>
#include <iterator>

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

#include "shell_fixture.h"
#include "util/text.h"

namespace tesk::ui::test {
namespace {

namespace fs = std::filesystem;

// Opens in binary mode so that line ends stay as written, since a test looks for \r\n. A file that
// cannot be opened gives an empty string, which then fails the comparison.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Prepares a database with a single district and replaces the folder dialog by the member chosen,
// which a test changes between exports. The counter dialogs tells how often the folder was asked
// for.
struct StatisticsUi : ShellUi {
    fs::path out = dir / "out";
    fs::path chosen;  // what the folder dialog answers
    int dialogs = 0;

    void SetUp() override {
        // Made in advance because a test asks whether the folder is empty, and that question
        // throws for a folder that does not exist.
        fs::create_directories(out);
        chosen = out;
        prepare([](const Database& db) {
            // The district's codes 000 and 000001 are the ones store writes its figures under; the
            // two have to stay in step.
            db.exec("UPDATE setup SET visible = 0, level = 0, num_of_sf = '000';"
                    "DELETE FROM subreg; INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, kobl, kawt) "
                    "VALUES ('000', '000001', 'Область Семь', 7, 0)");
        });
        start();
        shell_services().choose_folder = [this](QWidget*) {
            ++dialogs;
            return chosen;
        };
    }
    // Stores one figure under the program's current year, so it can be called only after the
    // start. The value is in hundredths: 500 is exported as 5.00. Form codes are padded with
    // spaces to six characters.
    void store(const std::string& form, const std::string& razdel, const std::string& row, std::int64_t col_03) {
        auto st = app->db().prepare("INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, "
                                    "place, razdel, num_of_row, col_03) VALUES (?1, '000', '000001', ?2, '1', ?3, ?4, ?5)");
        st.bind(1, app->ctx.current_year).bind(2, form).bind(3, razdel).bind(4, row).bind(5, col_03).run();
    }
    // Picks the form of that name in the open form list and presses "Выбор".
    static void pick(QWidget* w, const QString& name) {
        auto* list = w->findChild<QListWidget*>("List_of_forms");
        auto found = list->findItems(name, Qt::MatchExactly);
        // The match is exact, so a longer name that begins the same way is not picked. A failed
        // assertion here leaves only this function, not the test.
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found.front());
        click(w, "choose");
    }
};

// Takes the window through three exports in a row: one that succeeds, one whose folder dialog is
// cancelled, and one of a form without data. After each message the list is there again for the
// next choice.
TEST_F(StatisticsUi, EachChoiceOfTheFormListExportsAndSaysHowItWent) {
    store("d4    ", "01", "0001", 100);
    // The value differs from the other form's 1.00, so the 5.00 found in the file can only come
    // from this row.
    store("d4i   ", "01", "0001", 500);
    std::vector<QString> said;
    Script s;
    s.when("the form list", [] { return modal("list_of_forms"); },
           [&] {
               QWidget* w = modal("list_of_forms");
               EXPECT_EQ(w->windowTitle(), QString("Выгрузка данных для Госкомстата..."));
               w->findChild<QCheckBox*>("boarding_schools")->setChecked(true);
               w->findChild<QRadioButton*>("type_2")->setChecked(true);
               pick(w, "Форма № Д-4");
           })
        .when("the outcome", [] { return message_box_up(); },
              [&] {
                  said.push_back(message_box_up()->text());
                  EXPECT_EQ(message_box_up()->windowTitle(), qs(app->caption()));
                  EXPECT_EQ(message_box_up()->icon(), QMessageBox::Information);
                  answer(QMessageBox::Ok);
              })
        .when("the form list again", [] { return modal("list_of_forms"); },
              [&] {
                  // Changed before the click, because the folder is asked for while the click is
                  // being handled.
                  chosen.clear();  // the folder dialog cancelled
                  pick(modal("list_of_forms"), "Форма № Д-4");
              })
        .when("the outcome of the cancel", [] { return message_box_up(); },
              [&] {
                  said.push_back(message_box_up()->text());
                  EXPECT_EQ(message_box_up()->icon(), QMessageBox::Critical);
                  answer(QMessageBox::Ok);
              })
        .when("the form list once more", [] { return modal("list_of_forms"); },
              [&] {
                  // A folder of its own, since the first export has already filled the other one;
                  // its emptiness shows that nothing was written.
                  chosen = out / "other";
                  fs::create_directories(chosen);
                  pick(modal("list_of_forms"), "Форма № 83-рик");  // nothing stored
              })
        .when("the outcome of nothing", [] { return message_box_up(); },
              [&] {
                  said.push_back(message_box_up()->text());
                  answer(QMessageBox::Ok);
                  click(modal("list_of_forms"), "exit");
              });
    run(s, [&] { app->choose("GENERAL", 2); });
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0], QString("Преобразование выполнено."));
    EXPECT_EQ(said[1], QString("Преобразование не выполнено. Каталог для экспорта не выбран."));
    EXPECT_TRUE(said[2].startsWith("Преобразование не выполнено. Данных для выгрузки за ")) << said[2].toStdString();
    // The folder was asked for in the third pass as well, so the question comes before the finding
    // that there is no data.
    EXPECT_EQ(dialogs, 3);
    // The box added Д-4 (филиалы) with the form mark 2; the window set the place back to "1".
    EXPECT_NE(read_file(out / "1101.txt").find("#1#0#2#1#5.00\r\n"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(out / "other"));
    EXPECT_EQ(app->ctx.current_type_of_place, "1");
}

// Runs the menu entry twice, cancelled and then with a folder, and expects one question each time.
// No script is set up, so a message box would find nobody to answer it.
TEST_F(StatisticsUi, TheVocationalExportAsksForItsFolderOnce) {
    store("pt5sv ", "01", "0001", 100);
    chosen.clear();
    app->choose("GENERAL", 9);  // cancelled: nothing written, nothing said
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(fs::is_empty(out));

    chosen = out;
    app->choose("GENERAL", 9);
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(fs::exists(out / "1201.txt"));
    // Compares the first 19 characters only, up to and including the decimal point, so the rest of
    // the file is left open.
    EXPECT_EQ(read_file(out / "1208.txt").substr(0, 19), "0#7000000000#0#1#1.");
}

}  // namespace
}  // namespace tesk::ui::test
