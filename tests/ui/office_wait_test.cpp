// The wait state of a job in the office: the windows refuse the user's input from the job's first moment; once the job
// lasts, the wait window shows, its button and Escape cancel, and it goes with the job.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <chrono>
#include <functional>
#include <future>
#include <vector>

#include "db/database.h"
#include "db/database_wait.h"
#include "office/office_wait.h"
#include "support/temp_folder.h"
#include "ui/queued_input.h"

namespace tesk::ui {
namespace {

using std::chrono::milliseconds;
using test::queue_click;
using test::queue_close;
using test::queue_keys;
using Clock = std::chrono::steady_clock;

office::Activity at(milliseconds job) { return {"Открытие файла 76rik.xlt", job, job, milliseconds(120000)}; }

// The window a job was started from: a button, a line for figures.
struct JobWindow {
    QWidget window;
    QPushButton* button = new QPushButton("Отчет", &window);
    QLineEdit* edit = new QLineEdit(&window);
    int clicks = 0;
    JobWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(edit);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }
    // "Отчет" clicked, figures typed, the window closed from its frame.
    void queue_input() {
        queue_click(button);
        queue_keys(&window, "12");
        queue_close(&window);
    }
};

// What the user does during a job, before the wait window stands, once it
// stands, and in a job too short for the program to look at its events before
// the job's end: refused at once, the busy cursor shown from the job's first
// moment, and nothing of it carried out after the job; then the windows take
// the user's input again.
TEST(OfficeWait, WhatTheUserDoesDuringTheJobIsRefusedAndNotCarriedOutAfterIt) {
    struct Case {
        const char* moment;
        std::vector<milliseconds> waits_before, waits_after;
        bool window_stands;
    };
    const Case cases[] = {
        {"before the wait window stands", {milliseconds(100)}, {milliseconds(200)}, false},
        {"once the wait window stands", {milliseconds(100), milliseconds(800)}, {milliseconds(900)}, true},
        {"in a short job", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        JobWindow w;
        OfficeWait wait({});
        wait.began();
        EXPECT_TRUE(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        for (milliseconds t : c.waits_before) wait.waiting(at(t));
        EXPECT_EQ(wait.window() != nullptr, c.window_stands);
        w.queue_input();
        for (milliseconds t : c.waits_after) wait.waiting(at(t));
        EXPECT_EQ(w.clicks, 0);
        wait.done();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.clicks, 0);
        EXPECT_EQ(w.edit->text(), "");
        EXPECT_TRUE(w.window.isVisible());

        queue_keys(&w.window, "3");
        queue_click(w.button);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.clicks, 1);
        EXPECT_EQ(w.edit->text(), "3");
    }
}

// During the job the windows repaint and their timers tick.
TEST(OfficeWait, TheWindowsRepaintAndTheirTimersTickDuringTheJob) {
    struct Painted : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        window.update();
    });
    timer.start(20);
    const int painted_before = window.paints;
    OfficeWait wait({});
    wait.began();
    // As the office's caller waits: a tenth of a second for the job, then the windows.
    const auto began = Clock::now();
    while (Clock::now() - began < milliseconds(1000)) {
        QTest::qSleep(100);
        wait.waiting(at(std::chrono::duration_cast<milliseconds>(Clock::now() - began)));
    }
    const int ticked = ticks, painted = window.paints - painted_before;
    wait.done();
    EXPECT_GE(ticked, 8);
    EXPECT_GE(painted, 8);
}

TEST(OfficeWait, ShownOnceTheJobLastsItsButtonCancelsAndItGoesWithTheJob) {
    int cancels = 0;
    OfficeWait wait([&] { ++cancels; });
    wait.began();
    wait.waiting({"Сохранение файла a.xls", milliseconds(300), milliseconds(300), milliseconds(120000)});
    EXPECT_EQ(wait.window(), nullptr);

    wait.waiting({"Сохранение файла a.xls", milliseconds(7000), milliseconds(6000), milliseconds(120000)});
    ASSERT_NE(wait.window(), nullptr);
    EXPECT_TRUE(wait.window()->isVisible());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);  // over its button
    QLabel* text = wait.window()->findChild<QLabel*>("text");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith(QString::fromUtf8("Сохранение файла a.xls…"))) << text->text().toStdString();
    EXPECT_TRUE(text->text().contains(QString::fromUtf8("не отвечает 6 с"))) << text->text().toStdString();

    QPushButton* cancel = wait.window()->findChild<QPushButton*>("cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QString::fromUtf8("Отмена"));
    cancel->click();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(cancel->isEnabled());
    // Until the job has ended the window stays and says so; closing it cancels no second time.
    wait.waiting({"Сохранение файла a.xls", milliseconds(7100), milliseconds(6100), milliseconds(120000)});
    EXPECT_EQ(text->text(), QString::fromUtf8("Работа прерывается…"));
    wait.window()->reject();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(wait.window()->isVisible());

    wait.done();
    EXPECT_EQ(wait.window(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The wait window cancels on its own button, on Escape and when it is closed
// from its frame, and stays until the job has ended; Enter and Space, typed as
// in a grid, cancel nothing.
TEST(OfficeWait, TheWaitWindowCancelsOnItsButtonAndEscapeNotOnEnter) {
    struct Case {
        const char* what;
        std::function<void(QDialog*)> act;
        int cancels;
    };
    auto key = [](Qt::Key k) { return [k](QDialog* d) { QTest::keyClick(d->windowHandle(), k); }; };
    const Case cases[] = {
        {"Enter", key(Qt::Key_Return), 0},
        {"Enter of the keypad", key(Qt::Key_Enter), 0},
        {"Space", key(Qt::Key_Space), 0},
        {"Escape", key(Qt::Key_Escape), 1},
        {"a click on its button",
         [](QDialog* d) {
             auto* b = d->findChild<QPushButton*>("cancel");
             QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, b->mapTo(d, b->rect().center()));
         },
         1},
        {"closing it from its frame",
         [](QDialog* d) {
             QCloseEvent close;
             QSpontaneKeyEvent::setSpontaneous(&close);
             QCoreApplication::sendEvent(d->windowHandle(), &close);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int cancels = 0;
        OfficeWait wait([&] { ++cancels; });
        wait.began();
        wait.waiting(at(milliseconds(1000)));
        QDialog* d = wait.window();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        c.act(d);
        wait.waiting(at(milliseconds(1100)));
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_EQ(wait.window(), d);
        EXPECT_TRUE(d->isVisible());
        wait.done();
    }
}

// The job's wait for another copy that holds the database is a row of the wait
// window between its text and its button, at every size and font: none of the
// three covers another or is cut, no other window of the program covers the
// button, and a click on the button's centre cancels.
TEST(OfficeWait, AWaitForTheDatabaseIsARowOfTheWaitWindowAndCoversNothing) {
    test::TempFolder dir;
    const auto file = dir / "wait.sqlite";
    Database other = Database::open(file);
    other.exec("CREATE TABLE t (n INTEGER)");
    int cancels = 0;
    OfficeWait wait([&] { ++cancels; });
    wait.began();

    std::promise<void> opened, held;
    std::future<void> job = std::async(std::launch::async, [&, locked = held.get_future()]() mutable {
        Database db = Database::open(file, Database::Mode::ReadWrite, std::chrono::seconds(20));
        show_database_waits(db);
        opened.set_value();
        locked.wait();
        db.exec("INSERT INTO t VALUES (1)");
    });
    opened.get_future().wait();
    other.exec("BEGIN EXCLUSIVE");
    held.set_value();

    struct Seen {
        bool row = false, checked = false;
    } seen;
    auto check = [&](QDialog* d) {
        auto* text = d->findChild<QLabel*>("text");
        auto* row = d->findChild<QLabel*>("database_wait");
        auto* button = d->findChild<QPushButton*>("cancel");
        ASSERT_TRUE(text && row && button);
        EXPECT_TRUE(row->text().contains("База данных занята другой копией программы")) << row->text().toStdString();
        const QFont font = d->font();
        for (int scale : {1, 2, 3}) {
            QFont f = font;
            f.setPointSizeF(font.pointSizeF() * scale);
            d->setFont(f);
            d->layout()->activate();
            const QSize least = d->minimumSize();
            for (QSize size : {least, d->sizeHint(), least + QSize(400, 300), QSize(1, 1)}) {
                SCOPED_TRACE(testing::Message() << "font ×" << scale << ", " << size.width() << "×" << size.height());
                d->resize(size);
                d->layout()->activate();
                const QWidget* parts[] = {text, row, button};
                auto place = [&](const QWidget* p) { return QRect(p->mapTo(d, QPoint(0, 0)), p->size()); };
                for (std::size_t i = 0; i < std::size(parts); ++i) {
                    const std::string name = parts[i]->objectName().toStdString();
                    EXPECT_TRUE(d->rect().contains(place(parts[i]))) << name;
                    for (std::size_t j = i + 1; j < std::size(parts); ++j)
                        EXPECT_FALSE(place(parts[i]).intersects(place(parts[j])))
                            << name << " and " << parts[j]->objectName().toStdString();
                }
                for (QLabel* l : {text, row}) EXPECT_GE(l->height(), l->heightForWidth(l->width()));
                const QRect on_screen(button->mapToGlobal(QPoint(0, 0)), button->size());
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (top == d || !top->isVisible()) continue;
                    EXPECT_FALSE(top->frameGeometry().intersects(on_screen)) << top->objectName().toStdString();
                }
            }
        }
        d->setFont(font);
        QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, button->mapTo(d, button->rect().center()));
    };
    const auto began = Clock::now();
    while (job.wait_for(milliseconds(100)) != std::future_status::ready) {
        const auto t = std::chrono::duration_cast<milliseconds>(Clock::now() - began);
        wait.waiting(at(t));
        if (seen.checked) continue;
        if (t > milliseconds(8000)) {
            other.exec("COMMIT");  // the wait never showed: the checks below fail
            seen.checked = true;
            continue;
        }
        QDialog* d = wait.window();
        QLabel* line = database_wait_line();
        if (!d || !line) continue;
        seen.row = line == d->findChild<QLabel*>("database_wait") && line->isVisible();
        check(d);
        seen.checked = true;
        other.exec("COMMIT");
    }
    job.get();
    wait.done();
    EXPECT_TRUE(QTest::qWaitFor([] { return database_wait_line() == nullptr && !QApplication::overrideCursor(); }, 2000));
    EXPECT_TRUE(seen.checked);
    EXPECT_TRUE(seen.row);
    EXPECT_EQ(cancels, 1);
}

}  // namespace
}  // namespace tesk::ui
