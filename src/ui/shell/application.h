// The one application object cst_MyApp: the database, the current context the windows share,
// the last menu choice, the main window and the interactive run.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "db/database.h"
#include "proc/context.h"
#include "shell/menu.h"
#include "shell/start.h"

class QWidget;

namespace tesk::ui {

class MainWindow;

class application {
public:
    // program_dir: the program's start-up folder (shown in the status bar,
    // where the files delivered beside the program are looked for).
    application(std::filesystem::path program_dir, std::filesystem::path data_folder);
    ~application();
    application(const application&) = delete;
    application& operator=(const application&) = delete;

    // The object of the run, or nullptr outside one.
    static application* instance();

    // Creates the main window with its caption and icon and opens the
    // database; reads the settings into the context. False, after telling the
    // user, when the database cannot be opened.
    bool Init(const std::string& caption, const std::string& icon_file, int status);
    // The whole interactive run: the format check, the menu, the start-up
    // switch and the event loop. Returns the program's exit status.
    int read_events();
    // Closes every window and the database.
    void Destroy();

    // The steps of read_events, for callers that drive the run themselves.
    bool check_format();       // false after the message
    void install_menu();
    // Runs the start-up switch; true when the event loop is to follow.
    bool startup_switch();

    // Chooses a bar of the menu: records the last menu choice when the bar
    // has a command, and runs the command.
    void choose(const std::string& popup, int bar);
    void run_command(Command command, QWidget* parent);

    Context ctx;
    MenuChoice last_choice;

    const Database& db() const { return db_; }
    Setup setup() const;
    MainWindow* main_window() const { return window_.get(); }
    const std::string& caption() const { return caption_; }
    const std::filesystem::path& program_dir() const { return program_dir_; }
    const std::filesystem::path& data_folder() const { return data_folder_; }

    // After a region or a period is stored: the working level as the settings
    // now give it, and the status bar and the menu's enabled entries for it.
    void take_stored_level();

    // The status bar: region, period and the program's folder.
    void refresh_statusbar();
    void set_statusbar_visible(bool visible);

    // Ends the event loop (the menu entry "Выход").
    void exit_loop();

private:
    std::filesystem::path program_dir_, data_folder_;
    std::string caption_;
    Database db_;
    std::unique_ptr<MainWindow> window_;
};

// The application object of the run.
application& cst_MyApp();

}  // namespace tesk::ui
