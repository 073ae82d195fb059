// The windows while the program waits for another copy that holds the database: they refuse the user's input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <chrono>

#include "db/database.h"
#include "db/database_wait.h"
#include "support/temp_folder.h"
#include "ui/queued_input.h"

namespace tesk::ui {
namespace {

using std::chrono::milliseconds;
using test::queue_click;
using test::queue_close;
using test::queue_keys;

// "Сохранить" clicked again, figures typed and the window closed from its
// frame while the windows' own store waits for another copy: none of it is
// handled during the wait (where the connection waits inside its call), nor
// once the wait is over; then the windows take the user's input again.
TEST(DatabaseWait, WhatTheUserDoesWhileTheWindowsWaitIsRefused) {
    test::TempFolder dir;
    Database db = Database::open(dir / "wait.sqlite");
    db.exec("CREATE TABLE t (n INTEGER)");
    db.set_lock_wait(milliseconds(5000));
    show_database_waits(db);
    Database other = Database::open(db.file());

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* save = new QPushButton("Сохранить", &window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(save);
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    bool storing = false;
    int clicks = 0, clicks_while_storing = 0;
    QObject::connect(save, &QPushButton::clicked, [&] {
        ++clicks;
        if (storing) ++clicks_while_storing;
    });

    other.exec("BEGIN EXCLUSIVE");
    bool line_shown = false;
    QTimer::singleShot(150, [&] {
        line_shown = database_wait_line() && database_wait_line()->isVisible();
        // Taken by the window system now, and queued for the windows.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, save->mapTo(&window, save->rect().center()));
        QTest::keyClick(window.windowHandle(), '4');
        queue_click(save);
        queue_keys(&window, "5");
        queue_close(&window);
        QTimer::singleShot(200, [&] { other.exec("COMMIT"); });
    });
    storing = true;
    db.exec("INSERT INTO t VALUES (1)");
    storing = false;
    EXPECT_TRUE(line_shown);
    EXPECT_TRUE(QTest::qWaitFor([] { return database_wait_line() == nullptr && !QApplication::overrideCursor(); }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks_while_storing, 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->text(), "");
    EXPECT_TRUE(window.isVisible());

    queue_keys(&window, "6");
    queue_click(save);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->text(), "6");
}

}  // namespace
}  // namespace tesk::ui
