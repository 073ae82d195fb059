// The program itself in a batch run: no display, messages on standard error, the exit status.
#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

#include <QProcess>
#include <QProcessEnvironment>

#include "batch/batch_run.h"
#include "exchange/statistics/commands.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

struct Outcome {
    int status = -1;
    QString err;
};

// Runs the program (or another command) with no display of any kind (or with the settings given).
Outcome run_program(const test::TempFolder& dir, const QStringList& args,
                    const std::vector<std::pair<QString, QString>>& settings = {},
                    const QString& program = TESK_BINARY) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
    env.insert("TESK_DATA", QString::fromStdString((dir / "data").string()));
    for (const auto& [name, value] : settings) env.insert(name, value);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, QString::fromUtf8(p.readAllStandardError())};
}

TEST(BatchProgram, RunsWithoutADisplayAndSaysHowItWent) {
    test::TempFolder dir;
    const std::string book = (dir / "book.xlsx").string();
    std::ofstream(book) << "PK";
    const QString b = QString::fromStdString(book);

    Outcome bad = run_program(dir, {b, "10", "001001", "76rik", "1"});
    EXPECT_EQ(bad.status, batch::exit_bad_parameters);
    EXPECT_TRUE(bad.err.contains("\"10\"")) << bad.err.toStdString();
    EXPECT_FALSE(std::filesystem::exists(dir / "data" / "tesk.db"));  // nothing runs before the check

    Outcome missing = run_program(dir, {QString::fromStdString((dir / "none.xls").string()), "2010", "001001", "76rik", "1"});
    EXPECT_EQ(missing.status, batch::exit_bad_parameters);

    // The import of this build is not there yet: the run ends with the failed import.
    Outcome imported = run_program(dir, {b, "2010", "001001", "76rik", "1"});
    EXPECT_EQ(imported.status, batch::exit_failed_import) << imported.err.toStdString();
    EXPECT_FALSE(imported.err.isEmpty());

    {
        Database db = open_tesk(dir / "data");
        db.exec("UPDATE about SET ver = '11.02'");
    }
    Outcome refused = run_program(dir, {b, "2010", "001001", "76rik", "1"});
    EXPECT_EQ(refused.status, batch::exit_refused_format);
    EXPECT_TRUE(refused.err.contains("Неверный формат БД ПК \"ТЕСК\"!"));
}

TEST(BatchProgram, TheStatisticsCommandsRunWithoutADisplayToo) {
    test::TempFolder dir;
    Outcome usage = run_program(dir, {"import-vocational"});
    EXPECT_EQ(usage.status, batch::exit_bad_parameters);
    EXPECT_TRUE(usage.err.contains("Использование: tesk import-vocational")) << usage.err.toStdString();
    Outcome empty = run_program(dir, {"export-76rik-text", "goskom76_3"});
    EXPECT_EQ(empty.status, exit_nothing_found) << empty.err.toStdString();  // a new database holds nothing
    EXPECT_FALSE(std::filesystem::exists(dir / "76rikp1.txt"));
}

// Without a display the program with windows says that it needs one and what
// runs without, and ends at once with its own status; the windowless commands run.
TEST(InteractiveProgram, WithoutADisplaySaysItNeedsOneAndEndsAtOnce) {
    test::TempFolder dir;
    struct Case {
        const char* what;
        QStringList args;
        std::vector<std::pair<QString, QString>> settings;
    };
    const std::vector<Case> cases{
        {"no display", {}, {}},
        {"the X platform named", {}, {{"QT_QPA_PLATFORM", "xcb"}}},
        {"a display that does not answer", {}, {{"DISPLAY", ":987"}, {"QT_QPA_PLATFORM", "xcb"}}},
        {"the Wayland platform named", {}, {{"QT_QPA_PLATFORM", "wayland"}}},
        {"a developer's window", {"dev", "for_rep"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o = run_program(dir, c.args, c.settings);
        EXPECT_EQ(o.status, batch::exit_no_display) << o.err.toStdString();
        EXPECT_TRUE(o.err.contains("нужен графический рабочий стол")) << o.err.toStdString();
        EXPECT_TRUE(o.err.contains("пакетный запуск") && o.err.contains("tesk dev")) << o.err.toStdString();
        EXPECT_FALSE(o.err.contains("Reinstalling")) << o.err.toStdString();
        EXPECT_FALSE(std::filesystem::exists(dir / "data" / "tesk.db"));  // nothing ran before
    }
    Outcome list = run_program(dir, {"dev", "--list"});
    EXPECT_EQ(list.status, batch::exit_done) << list.err.toStdString();
    // scripts/run says the same and ends with the same status, without a
    // display and with one that does not answer, before it installs or builds
    // anything: the tools it would start first are not started.
    const std::filesystem::path tools = dir / "tools", started = dir / "started";
    std::filesystem::create_directories(tools);
    for (const char* tool : {"dpkg-query", "cmake", "apt-get", "sudo"}) {
        const std::filesystem::path t = tools / tool;
        std::ofstream(t) << "#!/bin/sh\necho " << tool << " >> '" << started.string() << "'\nexit 1\n";
        std::filesystem::permissions(t, std::filesystem::perms::owner_all);
    }
    const QString path = QString::fromStdString(tools.string()) + ":" + qEnvironmentVariable("PATH");
    using Settings = std::vector<std::pair<QString, QString>>;
    for (const Settings& display : {Settings{}, Settings{{"DISPLAY", ":987"}}}) {
        SCOPED_TRACE(display.empty() ? "no display" : "a display that does not answer");
        Outcome program = run_program(dir, {}, display);
        Settings with_tools = display;
        with_tools.emplace_back("PATH", path);
        Outcome script = run_program(dir, {}, with_tools, TESK_SOURCE_DIR "/scripts/run");
        EXPECT_EQ(program.status, batch::exit_no_display) << program.err.toStdString();
        EXPECT_EQ(script.status, program.status);
        EXPECT_EQ(script.err, program.err);
        EXPECT_FALSE(std::filesystem::exists(started));
    }
}

}  // namespace
}  // namespace tesk
