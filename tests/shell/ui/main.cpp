// The shell's window tests run offscreen under one QApplication, set up as the program sets up its own.
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/russian_locale.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A user whose locale is not Russian; the program starts as its own main does.
    qputenv("LC_ALL", "en_US.UTF-8");
    tesk::ui::prepare_russian_locale();
    QApplication app(argc, argv);
    if (!tesk::ui::install_russian(app)) return 2;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
