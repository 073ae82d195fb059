// The program itself in a batch run: no display, messages on standard error, the exit status.
#include <gtest/gtest.h>

#include <fstream>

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

// Runs the program with no display of any kind.
Outcome run_program(const test::TempFolder& dir, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(v);
    env.insert("TESK_DATA", QString::fromStdString((dir / "data").string()));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    p.start(TESK_BINARY, args);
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

}  // namespace
}  // namespace tesk
