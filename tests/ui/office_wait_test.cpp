// The window of a wait for the office: shown once the job lasts, its button cancels, gone with the job.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>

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

}  // namespace
}  // namespace tesk::ui
