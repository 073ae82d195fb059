// The windows while the program waits for another copy that holds the database: they refuse the user's input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "db/database.h"
#include "db/database_wait.h"
#include "support/temp_folder.h"
#include "ui/queued_input.h"

namespace tesk::ui {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;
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

// Once a wait is over, the line that showed it is gone from the screen within
// half a second, while the program sits in its event loop and the user does
// nothing: a store of the windows' own that waited, and a job's read on
// another thread that did.
TEST(DatabaseWait, TheLineGoesWhenTheWaitEndsWithNoInput) {
    struct Case {
        const char* wait;
        bool on_a_worker;
        milliseconds within;
    };
    // The windows' thread learns that a job's wait is over once the job has
    // made no attempt for a while (longer than a pause between two).
    const Case cases[] = {
        {"a store of the windows' own", false, milliseconds(500)},
        {"a job's read on another thread", true, milliseconds(1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        test::TempFolder dir;
        const auto file = dir / "wait.sqlite";
        Database other = Database::open(file);
        other.exec("CREATE TABLE t (n INTEGER)");
        QWidget window;
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        QPointer<QLabel> line;
        auto note_line = [&] {
            if (QLabel* l = database_wait_line(); l && l->isVisible()) line = l;
        };
        Clock::time_point ended{};
        if (!c.on_a_worker) {
            Database db = Database::open(file, Database::Mode::ReadWrite, milliseconds(5000));
            show_database_waits(db);
            other.exec("BEGIN EXCLUSIVE");
            QTimer::singleShot(300, [&] {
                note_line();
                other.exec("COMMIT");
            });
            db.exec("INSERT INTO t VALUES (1)");
            ended = Clock::now();
        } else {
            std::promise<void> opened, held;
            std::atomic<bool> done{false};
            std::thread job([&, locked = held.get_future()]() mutable {
                Database db = Database::open(file, Database::Mode::ReadWrite, milliseconds(5000));
                show_database_waits(db);
                opened.set_value();
                locked.wait();
                try {
                    db.exec("INSERT INTO t VALUES (1)");
                } catch (const DbError&) {
                    // the line never showed: the checks below fail
                }
                done = true;
            });
            opened.get_future().wait();
            other.exec("BEGIN EXCLUSIVE");
            held.set_value();
            QTimer poll;
            QEventLoop loop;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                note_line();
                if (line && ended == Clock::time_point{}) {
                    other.exec("COMMIT");
                    ended = Clock::now();
                }
                if (done) loop.quit();
            });
            poll.start(50);
            loop.exec();
            job.join();
        }
        ASSERT_FALSE(line.isNull());
        // The program idles in its event loop: nothing wakes it but its own timers.
        QEventLoop idle;
        bool shown = true;
        QTimer::singleShot(std::chrono::duration_cast<milliseconds>(c.within - (Clock::now() - ended)), [&] {
            shown = line && line->isVisible();
            idle.quit();
        });
        idle.exec();
        EXPECT_FALSE(shown);
        EXPECT_EQ(database_wait_line(), nullptr);
    }
}

}  // namespace
}  // namespace tesk::ui
