// Qt's own texts and the dates in Russian under a user's locale that is not (see main.cpp).
#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>

#include "support/temp_folder.h"

namespace {

TEST(RussianLocale, QtsOwnTextsAndDatesAreRussian) {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QString("Отмена"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QString("Сохранить"));
    // The file dialogs' type and date columns.
    tesk::test::TempFolder dir;
    QAbstractFileIconProvider icons;
    EXPECT_EQ(icons.type(QFileInfo(QString::fromStdString(dir.path().string()))), QString("Папка"));
    const QDateTime day(QDate(2010, 12, 3), QTime(9, 5));
    EXPECT_TRUE(QLocale::system().toString(day, QLocale::ShortFormat).startsWith("03.12.2010"))
        << QLocale::system().toString(day, QLocale::ShortFormat).toStdString();
    EXPECT_EQ(QLocale().toString(day.date(), QLocale::ShortFormat), QString("03.12.2010"));
}

}  // namespace
