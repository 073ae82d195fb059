// The menu from the keyboard, on the Russian and on the Latin layout.
#include <QMenuBar>

#include "shell/keyboard_layouts.h"
#include "shell_fixture.h"

namespace tesk::ui::test {
namespace {

TEST(KeyboardLayouts, TheSameKeyOnTheOtherLayout) {
    struct Case {
        char16_t a, b;
        bool same;
    } cases[] = {
        {u'ф', u'a', true}, {u'Ф', u'a', true}, {u'е', u'T', true}, {u'щ', u'o', true}, {u'ы', u's', true},
        {u'?', u',', true},  // Shift and the key of "?" give "," on the Russian layout
        {u'7', u'7', true},  {u'ф', u's', false}, {u'a', u's', false}, {u'ё', u'`', true},
    };
    for (const Case& c : cases) EXPECT_EQ(same_key(QChar(c.a), QChar(c.b)), c.same) << int(c.a) << " " << int(c.b);
}

struct Keys : ShellUi {
    void SetUp() override {
        prepare([](const Database& db) { db.exec("UPDATE setup SET visible = 0"); });
        start();
        window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    }
    MainWindow* window() { return app->main_window(); }
    // Escape until no menu is open, as the user leaves them.
    void close_menus() {
        for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i)
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        if (window()->menuBar()->hasFocus()) QTest::keyClick(window()->menuBar(), Qt::Key_Escape);
        // The offscreen platform leaves the closed pop-up the active window.
        window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    }
};

TEST_F(Keys, AltWithThePadsKeyOnEitherLayoutOpensItAndF10OpensTheMenuBar) {
    struct Case {
        const char* popup;
        int key;
        const char* text;
        Qt::KeyboardModifiers mods;
    } cases[] = {
        {"FILE", 0x424, "ф", Qt::AltModifier},  // Russian layout: Ф
        {"FILE", Qt::Key_A, "a", Qt::AltModifier},  // the same key on the Latin layout
        {"SERVICE", 0x415, "е", Qt::AltModifier},
        {"SERVICE", Qt::Key_T, "t", Qt::AltModifier},
        {"QUERY", 0x417, "з", Qt::AltModifier},
        {"QUERY", Qt::Key_P, "p", Qt::AltModifier},
        {"HELP", Qt::Key_Question, "?", Qt::AltModifier | Qt::ShiftModifier},
        {"HELP", Qt::Key_Comma, ",", Qt::AltModifier | Qt::ShiftModifier},
        {"FILE", Qt::Key_F10, "", Qt::NoModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.popup) + " " + c.text);
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key(c.key), QString::fromUtf8(c.text), c.mods);
        QMenu* menu = window()->popup_menu(c.popup);
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 1000));
        close_menus();
    }
    // A pad that cannot be chosen stays shut.
    QTest::sendKeyEvent(QTest::Click, window(), Qt::Key(0x421), "с", Qt::AltModifier);
    QTest::qWait(50);
    EXPECT_FALSE(window()->popup_menu("DIRECTORY")->isVisible());
}

TEST_F(Keys, AnEntryAnswersItsAccessKeyOnEitherLayout) {
    struct Case {
        int key;
        const char* text;
    } cases[] = {{0x42B, "ы"}, {Qt::Key_S, "s"}};  // "Выход"
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        app->last_choice = {};
        QMenu* file = window()->popup_menu("FILE");
        window()->menuBar()->setActiveAction(window()->pad_action("FILE"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 1000));
        // "Выход" ends the run's event loop.
        QTimer::singleShot(0, file, [&] {
            QTest::sendKeyEvent(QTest::Click, file, Qt::Key(c.key), QString::fromUtf8(c.text), Qt::NoModifier);
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(1); });
        guard.start(3000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_EQ(app->last_choice.prompt, "Выход");
        close_menus();
    }
}

}  // namespace
}  // namespace tesk::ui::test
