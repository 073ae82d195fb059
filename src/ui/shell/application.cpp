/*
 * Carries an interactive run from start to end. Init makes the main window before it opens the
 * database, so that a failure to open has a window to be reported over; read_events then checks
 * the format, installs the menu, runs the start-up switch and the event loop, and tears everything
 * down. The windows reach the connection, the shared context and the last menu choice through this
 * object. A menu choice comes in through choose, which records it before run_command acts on it.
 */
#include "shell/application.h"

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QStatusBar>

#include "batch/batch_run.h"
#include "db/database_wait.h"
#include "db/schema.h"
#include "proc/codes.h"
#include "proc/store.h"
#include "shell/caption_fit.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/services.h"
#include "shell/windows.h"
#include "util/settings.h"
#include "util/text.h"

namespace tesk::ui {

namespace {
// Set by the constructor and cleared by the destructor, so it is null before and after the run.
application* current = nullptr;
}

application::application(std::filesystem::path program_dir, std::filesystem::path data_folder)
    : program_dir_(std::move(program_dir)), data_folder_(std::move(data_folder)) {
    current = this;
}

// The pointer is cleared only while it still names this object: one constructed later has taken it
// over and keeps it.
application::~application() {
    Destroy();
    if (current == this) current = nullptr;
}

application* application::instance() { return current; }

// To be called only while an application object exists, since the pointer is not tested.
application& cst_MyApp() { return *application::instance(); }

bool application::Init(const std::string& caption, const std::string& icon_file, int status) {
    caption_ = caption.empty() ? "Заголовок" : caption;
    // Installed before the main window and the message boxes below are shown, as the filter acts
    // on the show event. It needs a QApplication to be there already.
    keep_captions_whole();
    window_ = std::make_unique<MainWindow>(*this);
    window_->setWindowTitle(qs(caption_));
    std::filesystem::path icon = program_dir_ / icon_file;
    std::error_code ec;
    if (!icon_file.empty() && std::filesystem::exists(icon, ec)) window_->setWindowIcon(QIcon(qs(icon.string())));
    ctx.current_status = status;
    // What is wrong with the settings file is said once, at the start.
    const Settings settings = Settings::load();
    // All warnings go into one box, parted by blank lines. The start goes on after it, even when
    // the settings were refused.
    if (!settings.warnings().empty()) {
        std::string text;
        for (const std::string& w : settings.warnings()) text += (text.empty() ? "" : "\n\n") + w;
        message_box(window_.get(), settings.refused() ? Icon::Critical : Icon::Warning, qs(caption_), qs(text));
    }
    try {
        db_ = open_tesk(data_folder_);
        show_database_waits(db_);
        // A database of another format is read no further: the format check refuses it.
        const std::string ver = read_about_ver(db_);
        // With a refused format the context gets a default Setup and Init still succeeds;
        // check_format, which goes by the ver kept here, then tells the user and ends the run.
        init_interactive(ctx, format_accepted(ver, product_version()) ? read_setup(db_) : Setup{}, ver);
    } catch (const DbError& e) {
        message_box(window_.get(), Icon::Critical, qs(caption_), qs(e.what()));
        return false;
    }
    refresh_statusbar();
    return true;
}

Setup application::setup() const { return read_setup(db_); }

bool application::check_format() {
    if (format_accepted(ctx.ver, product_version())) return true;
    message_box(window_.get(), Icon::Critical, qs(caption_), format_refused_message);
    return false;
}

void application::install_menu() { window_->build_menu(main_menu()); }

// With visible 0 nothing is opened and the event loop follows at once; with 9 the run consists of
// pr_input alone, with the menu disabled and the status bar hidden; any other value opens main_ch
// first and then goes on to the loop.
bool application::startup_switch() {
    Setup s = setup();
    if (s.visible == 0) return true;
    if (s.visible == 9) {
        // Status 9 holds only while pr_input is open; the status given to Init is put back
        // afterwards. The region name is cleared and not restored here.
        const int saved = ctx.current_status;
        ctx.current_status = 9;
        set_statusbar_visible(false);
        window_->menuBar()->setEnabled(false);
        ctx.current_name_of_reg.clear();
        open_pr_input(window_.get(), *this);
        ctx.current_status = saved;
        return false;
    }
    open_main_ch(window_.get(), *this);
    return true;
}

int application::read_events() {
    if (!window_ || !db_.is_open()) return batch::exit_database_error;
    // Tested before the menu and the start-up switch, because the switch already reads the
    // settings from the database.
    if (!check_format()) {
        Destroy();
        return batch::exit_refused_format;
    }
    install_menu();
    window_->showMaximized();
    if (startup_switch()) QApplication::exec();
    Destroy();
    return batch::exit_done;
}

// May be called twice, as at the end of read_events and again from the destructor: the second call
// finds no window and only replaces one empty Database by another. The windows go before the
// connection they work on.
void application::Destroy() {
    if (window_) {
        // Must come before close(), which the main window may otherwise decline.
        window_->allow_close();
        window_->close();
        window_.reset();
    }
    db_ = Database();
}

// An unknown popup or bar, or a bar without a command, leaves the last choice as it was.
void application::choose(const std::string& popup, int bar) {
    const Popup* p = main_menu().popup(popup);
    const MenuBarItem* b = p ? p->bar(bar) : nullptr;
    if (!b || b->command == Command::None) return;
    // Recorded before the command runs, because the windows it opens read it: form_ch takes its
    // caption and its route from it, and Goskomstat its prompt.
    last_choice = {popup, b->prompt, bar};
    run_command(b->command, window_.get());
}

// Called directly, without choose, it works with the last choice recorded earlier. Commands
// without a case here are handed to the shell services.
void application::run_command(Command command, QWidget* parent) {
    switch (command) {
        case Command::None:
        case Command::Empty: return;
        case Command::FormCh: open_form_ch(parent, *this); return;
        case Command::PrInput: open_pr_input(parent, *this); return;
        case Command::MainCh: open_main_ch(parent, *this); return;
        case Command::ChPeriod: open_ch_period(parent, *this); return;
        case Command::About: open_zastav(parent, *this); return;
        case Command::Exit: exit_loop(); return;
        case Command::Goskomstat: open_list_of_forms(parent, *this, "goskomstat", last_choice.prompt); return;
        default: shell_services().menu_command(parent, *this, command, last_choice); return;
    }
}

void application::take_stored_level() {
    ctx.version = setup().level;  // the federal level for region "000"
    refresh_statusbar();
    if (window_) window_->refresh_enabling();
}

// The folder shown is the data folder, where the database is: the program's
// own folder says nothing of which database the program works on.
void application::refresh_statusbar() {
    if (!window_) return;
    std::error_code ec;
    std::filesystem::path shown = std::filesystem::absolute(data_folder_, ec);
    // When the absolute path cannot be formed, the folder is shown as it was given. Dots are then
    // resolved by text alone: /srv/./a/../db is shown as /srv/db.
    shown = (ec ? data_folder_ : shown).lexically_normal();
    window_->set_status_text(qs(caption_statusbar(ctx.current_year, ctx.current_name_of_reg, shown.string())),
                             qs(shown.string()));
}

void application::set_statusbar_visible(bool visible) {
    if (window_) window_->statusBar()->setVisible(visible);
}

// Only ends the loop; the window and the database are closed by read_events once exec() returns.
void application::exit_loop() {
    if (window_) window_->allow_close();
    QApplication::exit(0);
}

}  // namespace tesk::ui
