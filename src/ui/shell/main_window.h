// The main window: caption, icon, the menu bar built from the menu's data and the status bar.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <QMainWindow>

#include "shell/menu.h"

class QMenu;
class QAction;

namespace tesk::ui {

class application;
class status_line;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(application& app);

    // Replaces the menu bar's entries by the pads, pop-ups and bars of the menu.
    void build_menu(const MainMenu& menu);
    // Enables every pad and bar by its condition and the working level; a bar
    // under a disabled pad or bar stays disabled too.
    void refresh_enabling();

    QMenu* popup_menu(const std::string& name) const;
    QAction* pad_action(const std::string& popup) const;
    QAction* bar_action(const std::string& popup, int bar) const;

    // The status bar's text; `folder`, a folder the text names, gives up its
    // beginning first where the text does not fit.
    void set_status_text(const QString& text, const QString& folder = {});
    QString status_text() const;

    // Once the run ends the window may close; before, its close box chooses "Выход".
    void allow_close() { closing_allowed_ = true; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct PadKey {
        QAction* pad;
        QChar access;    // the underlined letter
        QChar shortcut;  // the key of its Alt shortcut ("A" of Alt+A)
    };
    void open_pad(QAction* pad);

    struct Entry {
        QAction* action;
        Enabling enabling;
        QAction* parent;  // the pad or bar it hangs under
    };
    void fill(QMenu* menu, const MainMenu& all, const Popup& popup, QAction* parent);

    application& app_;
    status_line* status_ = nullptr;
    std::vector<Entry> entries_;  // parents before their children
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, QAction*> pads_;
    std::map<std::pair<std::string, int>, QAction*> bars_;
    std::vector<PadKey> pad_keys_;
    bool closing_allowed_ = false;
};

// A prompt with its access key marked for the menu ("&" before the character).
QString with_access_key(const std::string& prompt, const std::string& access);

}  // namespace tesk::ui
