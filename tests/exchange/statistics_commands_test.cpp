// The statistics office's jobs as commands of the program: usage, exit statuses, messages.
#include <gtest/gtest.h>

#include <sstream>

#include "batch/batch_run.h"
#include "exchange/statistics/commands.h"
#include "exchange/statistics/import_vocational.h"
#include "statistics_support.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string out, err;
};

class StatisticsCommands : public ::testing::Test {
protected:
    test::TempFolder dir;
    // Built from dir, which must therefore be declared before them.
    fs::path data = dir / "data", work = dir / "work";

    // Leaves one district in the directory. Its 45 and 263 form the territory code 45263000000,
    // which the import lines and the exported records below carry. The database is closed again
    // when the constructor ends, before a command opens the folder itself.
    StatisticsCommands() {
        fs::create_directories(work);
        Database db = open_tesk(data);
        db.exec("DELETE FROM subreg; INSERT INTO subreg (num_of_region, num_of_subreg, kobl, kawt) VALUES "
                "('000', '000002', 45, 263)");
    }

    // Runs a command as the program would, with its name put in front. argv points into the
    // strings of args, so args must not change once the loop has filled it. The EXPECT checks that
    // the arguments would have been taken as a command at all.
    Ran run(std::vector<std::string> args) {
        args.insert(args.begin(), "tesk");
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        Ran r;
        EXPECT_TRUE(is_statistics_command(static_cast<int>(argv.size()), argv.data()));
        r.status = run_statistics_command(static_cast<int>(argv.size()), argv.data(), data, work, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }
};

TEST_F(StatisticsCommands, ImportSaysHowItWent) {
    const fs::path in = dir / "in";
    fs::create_directories(in);
    const std::string w = work.string(), i = in.string();
    // These cases fail before a file is read. A folder that does not exist is a bad parameter,
    // while an existing folder without the expected files has a status of its own,
    // exit_nothing_found.
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    } before_files[] = {
        {{"import-vocational"}, batch::exit_bad_parameters, "Использование: tesk import-vocational ГОД КАТАЛОГ"},
        {{"import-vocational", "2008", i}, batch::exit_bad_parameters, "Неверный год \"2008\""},
        {{"import-vocational", "2007", (dir / "none").string()}, batch::exit_bad_parameters, "нет"},
        {{"import-vocational", "2007", i}, exit_nothing_found, "нет ни одного файла"},
    };
    for (const Case& c : before_files) {
        Ran r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // The trailing x spoils the last number, and the message must name the file and the line. The
    // corrected file then replaces it under the same name. One file is enough for success: the
    // absence of 643_1102.txt is mentioned on the error stream but does not change the status.
    test::write_file(in / office_file_name(1), "0#45263000000#0#1#1.5x\r\n");
    Ran bad = run({"import-vocational", "2007", i});
    EXPECT_EQ(bad.status, batch::exit_failed_import);
    EXPECT_NE(bad.err.find("643_1101.txt, строка 1"), std::string::npos) << bad.err;
    test::write_file(in / office_file_name(1), "0#45263000000#0#1#1.5\r\n");
    Ran good = run({"import-vocational", "2007", i});
    EXPECT_EQ(good.status, batch::exit_done) << good.err;
    EXPECT_EQ(good.out, "Загружено строк: 1 из файлов: 1.\n");
    EXPECT_NE(good.err.find("Файла 643_1102.txt нет в каталоге"), std::string::npos) << good.err;
}

TEST_F(StatisticsCommands, TextExportSaysHowItWent) {
    Ran usage = run({"export-76rik-text"});
    EXPECT_EQ(usage.status, batch::exit_bad_parameters);
    EXPECT_NE(usage.err.find("Использование: tesk export-76rik-text ПРОГРАММА [КАТАЛОГ]"), std::string::npos);
    EXPECT_EQ(run({"export-76rik-text", "goskom77"}).status, batch::exit_bad_parameters);
    Ran empty = run({"export-76rik-text", "goskom76_3"});
    EXPECT_EQ(empty.status, exit_nothing_found);
    EXPECT_NE(empty.err.find("goskomstat76rik пуста"), std::string::npos) << empty.err;
    // Neither the usage errors nor the empty table may leave a file behind.
    EXPECT_TRUE(fs::is_empty(work));
    {
        Database db = open_tesk(data);
        // The figure is in hundredths: 250 appears as 2.50 in the line of section 02, row 0001,
        // that starts with 201.
        db.exec("INSERT INTO goskomstat76rik (num_of_region, goskomst, razdel, \"row\", col_03) VALUES "
                "('001', '1101', '02', '0001', 250)");
    }
    // Without a folder argument the file goes to the work folder, and its path is the whole
    // standard output.
    Ran plain = run({"export-76rik-text", "goskom76"});
    EXPECT_EQ(plain.status, batch::exit_done) << plain.err;
    EXPECT_EQ(plain.out, (work / "76rik.txt").string() + "\n");
    EXPECT_NE(test::read_file(work / "76rik.txt").find("\r\n  1101 74074\r\n  201 2.50 0.00 0.00=\r\n  +"),
              std::string::npos);
    // Section 01 too short to fold: nothing written.
    const fs::path there = dir / "there";
    fs::create_directories(there);
    // The table now holds a row of section 02 alone, so this is no longer "nothing found" but a
    // failed export, whose message names the region.
    Ran folded = run({"export-76rik-text", "goskom76_3", there.string()});
    EXPECT_EQ(folded.status, exit_failed_export);
    EXPECT_NE(folded.err.find("Регион 001"), std::string::npos) << folded.err;
    EXPECT_TRUE(fs::is_empty(there));
    // The path exists but is a file, which counts as a bad parameter just like a missing folder.
    EXPECT_EQ(run({"export-76rik-text", "goskom76", (work / "76rik.txt").string()}).status, batch::exit_bad_parameters);
}

TEST_F(StatisticsCommands, KeptWritersSayHowTheyWent) {
    const std::string usage = "Использование: tesk export-goskomstat ПРОГРАММА ФОРМА МЕСТО РЕГИОН ЧИСЛО [КАТАЛОГ]";
    // The statuses fall into three kinds: arguments that can be judged by themselves, a sound
    // request for which there are no rows, and a form code that has to be looked up in the
    // directory of forms, which ends as a failed export. The says pointer of the first case refers
    // to usage, which outlives the array.
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"export-goskomstat", "gos20072008_d4"}, batch::exit_bad_parameters, usage.c_str()},
        {{"export-goskomstat", "gos20092010_d4", "d4", "1", "000", "1"}, batch::exit_bad_parameters,
         "Неизвестная программа выгрузки \"gos20092010_d4\""},
        {{"export-goskomstat", "gos20072008_d4", "d4", "4", "000", "1"}, batch::exit_bad_parameters, "Неверное место"},
        {{"export-goskomstat", "gos20072008_d4", "d4", "1", "0", "1"}, batch::exit_bad_parameters, "Неверный регион"},
        {{"export-goskomstat", "gos20072008_d4", "d4", "1", "000", "1", (dir / "none").string()},
         batch::exit_bad_parameters, "нет"},
        {{"export-goskomstat", "gos20072008_d4", "d4", "1", "000", "1"}, exit_nothing_found, "не найдено"},
        {{"export-goskomstat", "gos20082009_76rik", "xx", "1", "000", "0"}, exit_failed_export,
         "нет в справочнике форм"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : c.args[0]);
        Ran r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    EXPECT_TRUE(fs::is_empty(work));
    {
        Database db = open_tesk(data);
        // The command takes no year, so cur_year of setup must match the row's 2010. Traced into
        // the record: territory 45 and 263 gives 45263000000, row 0003 gives 3, and 150 hundredths
        // give 1.50.
        db.exec("UPDATE setup SET cur_year = '2010';"
                "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row, "
                "col_03) VALUES ('2010', '000', '000002', 'd4    ', '1', '02', '0003', 150)");
    }
    Ran done = run({"export-goskomstat", "gos20072008_d4", "d4", "1", "000", "1"});
    EXPECT_EQ(done.status, batch::exit_done) << done.err;
    EXPECT_EQ(done.out.substr(0, done.out.find('\n')), (work / "1101.txt").string());
    // Section 02, column 1, row 3 first; the other columns follow.
    EXPECT_EQ(test::read_file(work / "1102.txt").rfind("0#45263000000#13240#2010#1#0#0#3#1.50\r\n0#", 0), 0u);
}

TEST_F(StatisticsCommands, ADatabaseOfAnotherFormatIsRefused) {
    {
        Database db = open_tesk(data);
        // Any version other than the program's own is meant by this value. The import folder is
        // created as well, so that the refusal cannot come from a missing folder, and all three
        // commands must give the same status.
        db.exec("UPDATE about SET ver = '11.02'");
    }
    fs::create_directories(dir / "in");
    Ran r = run({"import-vocational", "2007", (dir / "in").string()});
    EXPECT_EQ(r.status, batch::exit_refused_format);
    EXPECT_NE(r.err.find("Неверный формат БД"), std::string::npos);
    EXPECT_EQ(run({"export-76rik-text", "goskom76"}).status, batch::exit_refused_format);
    EXPECT_EQ(run({"export-goskomstat", "gos20072008_d4", "d4", "1", "000", "0"}).status, batch::exit_refused_format);
}

TEST(StatisticsCommandLine, OnlyTheCommandsAreTakenFromTheBatchRun) {
    // The batch run starts with a workbook where a command has its name, so the first argument
    // decides. With the program name alone there is nothing to decide by, and the answer is false.
    const char* book[] = {"tesk", "book.xlsx", "2010", "001001", "76rik", "1"};
    const char* none[] = {"tesk"};
    const char* command[] = {"tesk", "import-vocational"};
    EXPECT_FALSE(is_statistics_command(6, book));
    EXPECT_FALSE(is_statistics_command(1, none));
    EXPECT_TRUE(is_statistics_command(2, command));
}

}  // namespace
}  // namespace tesk
