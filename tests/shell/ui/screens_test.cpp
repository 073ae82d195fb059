// The main window on the screen it opens on: its status bar names the data
// folder, whole where the text fits, else with the folder's beginning given up
// for "…" and its end readable, the whole text in the tool tip. The build runs
// these tests again on screens of 1024×768, 1366×768, 1920×1080 and 1366×768
// at scale 1.5.
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>

#include "proc/codes.h"
#include "shell/start.h"
#include "shell_fixture.h"

namespace tesk::ui::test {
namespace {

namespace fs = std::filesystem;

struct StatusBarScreens : ShellUi {
    // The program started on a data folder in `folder`, its window maximised as the program shows it.
    QLabel* start_in(const fs::path& folder) {
        fs::create_directories(folder);
        reset_shell_services();
        app = std::make_unique<application>(folder, folder / "data");
        EXPECT_TRUE(app->Init(main_caption(product_version()), "", 0));
        app->install_menu();
        app->main_window()->showMaximized();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app->main_window()));
        QApplication::processEvents();
        return app->main_window()->findChild<QLabel*>("statusbar_text");
    }
};

TEST_F(StatusBarScreens, TheDataFolderIsShownWholeOrWithItsEndReadable) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    SCOPED_TRACE(std::to_string(free.width()) + "x" + std::to_string(free.height()));
    const fs::path deep = dir / "Пользователь Иванов" / "Мои документы" / "ТЕСК 2026 (копия) #1 100%'s" /
                          "Областной центр оценки качества образования" / "Архив отчётов за прошлые годы";
    for (const fs::path& folder : {dir.path(), deep}) {
        SCOPED_TRACE(folder.string());
        QLabel* line = start_in(folder);
        ASSERT_NE(line, nullptr);
        const QString whole = app->main_window()->status_text();
        const QString shown = line->text();
        const QString end = "/data].";
        EXPECT_TRUE(whole.endsWith(QString::fromStdString((folder / "data").string()) + "]."));
        // The window stays on the screen; the text shown fits its place.
        EXPECT_TRUE(free.contains(app->main_window()->frameGeometry()));
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(shown), line->contentsRect().width()) << shown.toStdString();
        if (QFontMetrics(line->font()).horizontalAdvance(whole) < line->contentsRect().width() - 4) {
            EXPECT_EQ(shown, whole);
            EXPECT_TRUE(line->toolTip().isEmpty());
        } else {
            EXPECT_TRUE(shown.contains("…")) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(end)) << shown.toStdString();
            EXPECT_EQ(line->toolTip(), whole);
            // The region and the period come first, as long as there is room for the folder's own name.
            const QString head = whole.left(whole.indexOf('[') + 1);
            if (QFontMetrics(line->font()).horizontalAdvance(head + "…" + end) < line->contentsRect().width() - 4) {
                EXPECT_TRUE(shown.startsWith(head + "…/")) << shown.toStdString();  // whole folders given up
            }
        }
        app.reset();
    }
}

}  // namespace
}  // namespace tesk::ui::test
