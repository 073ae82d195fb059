// The window of a wait for the office: shown once the job lasts, its button cancels, gone with the job.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "office/office_wait.h"

namespace tesk::ui {
namespace {

using std::chrono::milliseconds;

TEST(OfficeWait, ShownOnceTheJobLastsItsButtonCancelsAndItGoesWithTheJob) {
    int cancels = 0;
    OfficeWait wait([&] { ++cancels; });
    wait.waiting({"Сохранение файла a.xls", milliseconds(300), milliseconds(300), milliseconds(120000)});
    EXPECT_EQ(wait.window(), nullptr);

    wait.waiting({"Сохранение файла a.xls", milliseconds(7000), milliseconds(6000), milliseconds(120000)});
    ASSERT_NE(wait.window(), nullptr);
    EXPECT_TRUE(wait.window()->isVisible());
    QLabel* text = wait.window()->findChild<QLabel*>();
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
}

TEST(OfficeWait, ClosingTheWindowCancels) {
    int cancels = 0;
    OfficeWait wait([&] { ++cancels; });
    wait.waiting({"Открытие файла 76rik.xlt", milliseconds(1000), milliseconds(1000), milliseconds(120000)});
    ASSERT_NE(wait.window(), nullptr);
    wait.window()->reject();
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(wait.window()->isVisible());
    wait.done();
}


// While the job runs, a click, keys and a close from the window's frame wait;
// timers fire, and the wait window's own "Отмена" is taken at once. Once the
// job has ended, what waited is done, in order.
TEST(OfficeWait, WhatTheUserDoesMeanwhileWaitsForTheJobButTheCancel) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton("Сохранить", &window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(button);
    layout->addWidget(edit);
    window.show();
    int clicks = 0, cancels = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    OfficeWait wait([&] { ++cancels; });

    wait.waiting({"Открытие файла 76rik.xlt", milliseconds(100), milliseconds(100), milliseconds(120000)});
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(edit, "12");
    QCloseEvent close;
    QCoreApplication::sendEvent(window.windowHandle(), &close);
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    wait.waiting({"Открытие файла 76rik.xlt", milliseconds(200), milliseconds(200), milliseconds(120000)});
    EXPECT_TRUE(fired);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->text(), "");
    EXPECT_TRUE(window.isVisible());

    wait.waiting({"Открытие файла 76rik.xlt", milliseconds(1000), milliseconds(1000), milliseconds(120000)});
    ASSERT_NE(wait.window(), nullptr);
    QTest::mouseClick(wait.window()->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    EXPECT_EQ(cancels, 1);

    wait.done();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(edit->text(), "12");
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace tesk::ui
