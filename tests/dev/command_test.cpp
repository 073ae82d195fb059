// The command "tesk dev": the question before a program changes data and what each answer
// does, a failed program that leaves the database as it was, names and arguments it
// declines, the list, and the table files read back as they were written.
#include <chrono>
#include <fstream>

#include "batch/batch_run.h"
#include "dev/registry.h"
#include "dev_fixture.h"
#include "support/settings_file.h"

using namespace tesk;

namespace {

using DevCommand = test::DevFixture;

}  // namespace

TEST_F(DevCommand, AProgramThatChangesDataAsksFirstAndGoesOnOnlyOnDa) {
    // `yes` stands for the flag --yes, `terminal` for whether input comes from a person, and
    // `answer` for what is typed. The first case supplies "да" without a terminal and still ends
    // with status 2: an answer counts only when it comes from a terminal.
    struct Case {
        const char* name;
        bool yes, terminal;
        const char* answer;
        int status;
        bool changed;
    };
    const std::vector<Case> cases{
        {"a script without --yes", false, false, "да\n", 2, false},
        {"a terminal, no", false, true, "нет\n", dev::exit_declined, false},
        {"a terminal, nothing typed", false, true, "", dev::exit_declined, false},
        {"a terminal, yes", false, true, "да\n", 0, true},
        {"--yes", true, false, "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from one fresh row, as an earlier case may have changed it and the
        // question below states a count of 1.
        db.exec("DELETE FROM allforms");
        stored("2010", "001", "001001", "76rik ", "1", "01", "0001", {{"col_03", "5"}});
        EXPECT_EQ(run({"update_all"}, c.yes, c.terminal, c.answer), c.status) << err;
        // Figures are stored in hundredths: the 5 put in reads as 500, and as -500 once the
        // program has run.
        EXPECT_EQ(rows("SELECT col_03 FROM allforms"), c.changed ? -500 : 500);
        // The question, with the row count and the word to type, is expected only where there is a
        // terminal to ask on.
        if (c.terminal) {
            EXPECT_NE(err.find("Строк в таблице allforms: 1."), std::string::npos) << err;
            EXPECT_NE(err.find("введите \"да\""), std::string::npos) << err;
        }
    }
}

TEST_F(DevCommand, AFailedWriteLeavesTheDatabaseAsItWas) {
    stored("2000", "000", "000001", "d9    ", "1", "01", "0001", {{"col_03", "1"}});
    // The two programs work in sequence: `sum_d9` leaves its totals in the work table
    // cSumAllforms1, and `add_from` puts them into allforms. This first pass creates the total
    // that must survive the failure below.
    ASSERT_EQ(run({"sum_d9"}), 0) << err;
    ASSERT_EQ(run({"add_from"}), 0) << err;
    // A work table with one row twice: the earlier total, removed first, comes back.
    std::string why;
    auto w = dev::read_table_file(dev::table_file(work, "cSumAllforms1"), why);
    ASSERT_TRUE(w) << why;
    // The repeated row makes the second `add_from` fail partway, after the earlier total has been
    // removed, so the test depends on the whole change being undone.
    w->rows.push_back(w->rows.front());
    ASSERT_TRUE(dev::write_table_file(*w, dev::table_file(work, "cSumAllforms1")));
    EXPECT_EQ(run({"add_from"}), dev::exit_failed);
    EXPECT_NE(err.find("Ничего не изменено"), std::string::npos) << err;
    // Exactly one total with 100 hundredths, the 1 stored at the start, shows that the removal was
    // rolled back and that no part of the new rows stayed.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM allforms WHERE num_of_subreg = '000   ' AND col_03 = 100"), 1);
}

// A program that only reads, while another copy holds the database: it waits
// as long as the setting says and speaks of no write.
TEST_F(DevCommand, AReadingProgramWaitsAsTheSettingSaysAndSpeaksOfNoWrite) {
    test::SettingsFile wait("lock_wait_seconds = 0.3\n");
    // The fixture's own connection plays the other copy; an exclusive lock keeps even readers out.
    db.exec("BEGIN EXCLUSIVE");
    const auto start = std::chrono::steady_clock::now();
    const int status = run({"q"});
    const auto waited = std::chrono::steady_clock::now() - start;
    // The lock is released before the checks, so that the last run of the same program can
    // succeed.
    db.exec("ROLLBACK");
    EXPECT_EQ(status, batch::exit_database_error);
    EXPECT_LT(waited, std::chrono::seconds(3));
    EXPECT_NE(err.find("занята другой копией"), std::string::npos) << err;
    // Searches for the stem "запис", which covers the different endings of the word for a write.
    EXPECT_EQ(err.find("запис"), std::string::npos) << err;
    EXPECT_EQ(err.find("изменено"), std::string::npos) << err;
    EXPECT_EQ(run({"q"}), 0) << err;
}

TEST_F(DevCommand, UnknownNamesWrongArgumentsAndWindowsAreDeclined) {
    EXPECT_EQ(run({"no_such_program"}), 2);
    EXPECT_NE(err.find("tesk dev --list"), std::string::npos);
    // A name is echoed as the older report window's refusals echo a form: control characters written out.
    for (const std::vector<std::string>& words : {std::vector<std::string>{"q\x1b[2J\r"},
                                                  std::vector<std::string>{"reg_rep", "83\x1b[2J\r"}}) {
        EXPECT_EQ(run(words), 2);
        // The escape byte becomes the four characters \x1B and the carriage return \x0D, with the
        // closing quotation mark of the echoed name right after.
        EXPECT_NE(err.find("\\x1B[2J\\x0D\""), std::string::npos) << err;
        // Neither raw byte may remain anywhere in the message.
        EXPECT_EQ(err.find_first_of("\x1b\r"), std::string::npos) << err;
    }
    EXPECT_EQ(run({"q", "extra"}), 2);
    EXPECT_NE(err.find("Использование: tesk dev q"), std::string::npos);
    EXPECT_EQ(run({"replace_sum"}), 2);
    EXPECT_EQ(run({"reg_rep", "83rik"}), 2);  // a window: not a program run here
    EXPECT_EQ(run({}), 2);
    dev::DevCommandLine list;
    list.list = true;
    std::istringstream in;
    std::ostringstream o, e;
    // The braces hold the input, whether it is a terminal, the output and the error stream. The
    // list needs no answer, so the input is empty.
    ASSERT_EQ(dev::run_dev_command(list, data, settings, {in, false, o, e}), 0);
    // The blanks around the name make it match as a whole word at its place in the list; a short
    // name such as "q" would otherwise be found inside others.
    for (const dev::Program& p : dev::programs()) EXPECT_NE(o.str().find("  " + p.name + " "), std::string::npos) << p.name;
    // The groups add up to 69 programs, so adding or removing one means changing this sum too.
    EXPECT_EQ(dev::programs().size(), 28u + 5u + 15u + 16u + 2u + 3u);
}

TEST_F(DevCommand, CommandLineFlagsComeBeforeTheProgram) {
    // Flags are read only up to the first word that is not one. The first --yes is therefore a
    // flag, while the second, after `add_from`, is passed on as an argument of the program.
    const char* argv[] = {"tesk", "dev", "--yes", "add_from", "--yes", "x"};
    dev::DevCommandLine line = dev::parse_dev_command(6, argv);
    EXPECT_TRUE(line.yes);
    EXPECT_FALSE(line.list);
    EXPECT_EQ(line.words, (std::vector<std::string>{"add_from", "--yes", "x"}));
    const char* window[] = {"tesk", "dev", "reg_rep", "83rik", "2"};
    EXPECT_TRUE(dev::names_window(dev::parse_dev_command(5, window)));
    // A count of 3 cuts the same array down to "tesk dev reg_rep".
    EXPECT_FALSE(dev::names_window(dev::parse_dev_command(3, window)));  // without its form
    EXPECT_TRUE(dev::is_dev_command(2, argv));
}

TEST(DevTableFile, TextsFiguresAndEmptyValuesComeBackAsTheyWereWritten) {
    test::TempFolder tmp;
    dev::ResultSet set{"t", {"code", "name", "figure"}, {}};
    // The values are chosen to strain the format: trailing blanks, quotation marks and a comma
    // inside a text, and a negative figure below one, -0.05.
    set.rows.push_back({std::string("000   "), std::string("Район \"Северный\", 1"), Figure::from_hundredths(-5)});
    // An empty text and an empty value stand side by side, and the comparison of rows below
    // requires them to stay different after reading.
    set.rows.push_back({std::string(""), dev::Value(), Figure::from_whole(1234567)});
    set.rows.push_back({std::string("две\nстроки"), std::string("x"), dev::Value()});
    const auto file = dev::table_file(tmp.path(), "t");
    ASSERT_TRUE(dev::write_table_file(set, file));
    std::string why;
    auto back = dev::read_table_file(file, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->columns, set.columns);
    EXPECT_EQ(back->rows, set.rows);
    // The first 19 characters are the heading of 16, the line end of 2 and a quotation mark: "000
    // " is written in quotes, which keeps it a text and not the number 0.
    EXPECT_EQ(dev::csv_text(set).substr(0, 19), "code,name,figure\r\n\"");

    std::ofstream(tmp / "bad.csv") << "a,b\r\n\"x\",1,2\r\n";
    EXPECT_FALSE(dev::read_table_file(tmp / "bad.csv", why));
    EXPECT_NE(why.find("строке 2"), std::string::npos) << why;
    // A bare word is refused, unlike the quoted texts above.
    std::ofstream(tmp / "word.csv") << "a\r\nabc\r\n";
    EXPECT_FALSE(dev::read_table_file(tmp / "word.csv", why));
    EXPECT_FALSE(dev::read_table_file(tmp / "none.csv", why));
}

TEST_F(DevCommand, TheEarlyPrintoutSaysWhichSumTablesAreShortBeforeTheOfficeIsAsked) {
    // The path leads to no program. Had the run got as far as the office, its message would name
    // soffice, which the last check excludes.
    settings.set("office_program", (tmp / "no-office" / "soffice.bin").string());
    // One row is enough for sumrik7602 to go unmentioned, while sumrik7601, left empty, is
    // reported as 0 of 50.
    insert("sumrik7602", {{"num_of_row", "0001"}}, {{"sum_col_03", "1"}});
    EXPECT_EQ(run({"76rikmenu"}), dev::exit_failed);
    EXPECT_NE(err.find("sumrik7601: 0 из 50"), std::string::npos) << err;
    EXPECT_EQ(err.find("sumrik7602"), std::string::npos) << err;
    EXPECT_EQ(err.find("soffice"), std::string::npos) << err;
}

TEST_F(DevCommand, AWindowForAFormItCannotPrintAndAListWithMoreWordsAreBadParameters) {
    struct Case {
        std::vector<const char*> argv;
        bool window;  // opened by the windows' part of the program
        const char* said;
    };
    // The same word can be good for one form and bad for another: place 5 is refused for 83rik and
    // accepted for d13. Where `window` is false, `said` is the word the refusal must quote, with
    // control characters written out, so a tab after 83rik is expected as \x09.
    const std::vector<Case> cases{
        {{"reg_rep", "83rik"}, true, ""},
        {{"otchet", "pt5sv", "1"}, true, ""},
        {{"reg_rep", "d13", "2"}, true, ""},
        {{"reg_rep", "d4"}, false, "d4"},
        {{"otchet", "no_such_form"}, false, "no_such_form"},
        {{"reg_rep", "83rik", "7"}, false, "7"},
        {{"reg_rep", "83rik", "5"}, false, "5"},
        {{"otchet", "83rikp", "0"}, false, "0"},
        {{"reg_rep", "83rikp", "4"}, true, ""},
        {{"reg_rep", "83rik ", "2"}, true, ""},
        // A form code is taken whole: one that only begins as a form's does names no form.
        {{"reg_rep", "83rikz", "1"}, false, "83rikz"},
        {{"otchet", "83rik9"}, false, "83rik9"},
        {{"reg_rep", "83rik\t", "1"}, false, "83rik\\x09"},
        {{"reg_rep", "d13\x01"}, false, "d13\\x01"},
        {{"otchet", "pt5sv1", "1"}, false, "pt5sv1"},
        // Д-13, ПТ-1 and ПТ-5 are printed whatever the place.
        {{"reg_rep", "d13", "5"}, true, ""},
        {{"reg_rep", "pt1sv", "5"}, true, ""},
        {{"reg_rep", "pt5sv", "6"}, true, ""},
        {{"otchet", "pt1sv", "x"}, true, ""},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const char* w : c.argv) trace += std::string(" ") + w;
        SCOPED_TRACE(trace);
        std::vector<const char*> argv{"tesk", "dev"};
        // The parser takes a full command line, so "tesk" and "dev" are put in front; `run`
        // further down takes the words alone.
        argv.insert(argv.end(), c.argv.begin(), c.argv.end());
        const dev::DevCommandLine line = dev::parse_dev_command(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(dev::names_window(line), c.window);
        // A command that names a window is not run here; only the refused ones go on to `run` and
        // its message.
        if (c.window) continue;
        std::vector<std::string> words(c.argv.begin(), c.argv.end());
        EXPECT_EQ(run(words), 2);
        EXPECT_NE(err.find(std::string("\"") + c.said + "\""), std::string::npos) << err;
    }
    // --list has to stand alone: an unknown word, the name of a real program and even the flag
    // --yes beside it are each refused with status 2.
    for (std::vector<const char*> argv : {std::vector<const char*>{"tesk", "dev", "--list", "x"},
                                          std::vector<const char*>{"tesk", "dev", "--list", "q"},
                                          std::vector<const char*>{"tesk", "dev", "--yes", "--list"}}) {
        SCOPED_TRACE(argv.back());
        std::istringstream in;
        std::ostringstream o, e;
        EXPECT_EQ(dev::run_dev_command(dev::parse_dev_command(static_cast<int>(argv.size()), argv.data()), data,
                                       settings, {in, false, o, e}),
                  2);
        // The refusal goes to the error stream, and no part of the list is printed before it.
        EXPECT_EQ(o.str(), "");
        EXPECT_NE(e.str().find("tesk dev --list"), std::string::npos) << e.str();
    }
}
