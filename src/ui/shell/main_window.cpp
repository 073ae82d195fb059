/*
 * Builds the menu bar from the menu's data and turns a chosen entry into a call of the application
 * with the pop-up's name and the bar's number. build_menu fills the lookup tables and the list of
 * entries, and fill does so recursively for pop-ups; refresh_enabling then walks that list, after
 * each build and again whenever a pop-up is about to show. Key presses that reach the window are
 * compared with the pads' keys from the same build. Until allow_close() is called, closing the
 * window is turned into a choice of the exit entry.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

#include "shell/application.h"
#include "shell/keyboard_layouts.h"
#include "shell/messages.h"
#include "shell/status_line.h"

namespace tesk::ui {

// Marks the best place for the key: first a match at the start of a word, then one anywhere, then
// one in the other case. For "Вывод отчета" and "о" the match at 3 is inside a word and the one at
// 6 starts one, which gives "Вывод &отчета". A key not found leaves the prompt unmarked.
QString with_access_key(const std::string& prompt, const std::string& access) {
    QString text = qs(prompt);
    // A literal "&" has to be doubled, or Qt would take it for the mark. This is done before the
    // real mark goes in, which would otherwise be doubled too.
    text.replace("&", "&&");
    if (access.empty()) return text;
    const QString key = qs(access);
    auto word_start = [&](qsizetype i) { return i == 0 || text[i - 1] == ' ' || text[i - 1] == '('; };
    qsizetype at = -1;
    for (qsizetype i = text.indexOf(key); i >= 0; i = text.indexOf(key, i + 1))
        if (word_start(i)) {
            at = i;
            break;
        }
    if (at < 0) at = text.indexOf(key);
    if (at < 0) at = text.indexOf(key, 0, Qt::CaseInsensitive);
    if (at < 0) return text;
    return text.insert(at, '&');
}

MainWindow::MainWindow(application& app) : app_(app) {
    setObjectName("tesk");
    // Done once here, since build_menu empties the menu bar but keeps the widget; the pop-ups are
    // made anew and get their filter in fill().
    answer_access_keys_on_both_layouts(menuBar());
    // F10 opens the menu bar at its first pad that can be chosen.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // Looks through pad_keys_ at the moment of the press, so it follows a rebuilt menu without
    // being connected again.
    connect(f10, &QShortcut::activated, this, [this] {
        for (const PadKey& p : pad_keys_)
            if (p.pad->isEnabled()) {
                open_pad(p.pad);
                return;
            }
    });
    status_ = new status_line(this);
    status_->setObjectName("statusbar_text");
    statusBar()->addWidget(status_, 1);
}

// The close box and Alt+F4 of the window manager choose "Выход"; the window
// itself goes when the run ends.
void MainWindow::closeEvent(QCloseEvent* e) {
    if (closing_allowed_) {
        e->accept();
        return;
    }
    // The event is refused first, so the window stays open while the exit entry does its work.
    e->ignore();
    // Looks for the entry by its command and not by a fixed name or number, so moving it in the
    // menu's data needs no change here.
    for (const auto& [at, action] : bars_)
        if (const Popup* p = main_menu().popup(at.first); p && p->bar(at.second)->command == Command::Exit) {
            app_.choose(at.first, at.second);
            return;
        }
    // A menu without an exit entry still lets the user out: the loop is ended directly.
    app_.exit_loop();
}

void MainWindow::set_status_text(const QString& text, const QString& folder) { status_->set_text(text, folder); }
QString MainWindow::status_text() const { return status_->whole_text(); }

// Null for a name the current menu does not have. The tables are emptied by build_menu, so a
// pointer should be asked for again after a rebuild and not kept.
QMenu* MainWindow::popup_menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

QAction* MainWindow::pad_action(const std::string& popup) const {
    auto it = pads_.find(popup);
    return it == pads_.end() ? nullptr : it->second;
}

QAction* MainWindow::bar_action(const std::string& popup, int bar) const {
    auto it = bars_.find({popup, bar});
    return it == bars_.end() ? nullptr : it->second;
}

// Adds one pop-up's bars and goes down into their submenus. An entry is put into entries_ before
// its submenu is filled, which keeps parents ahead of their children as refresh_enabling needs.
void MainWindow::fill(QMenu* menu, const MainMenu& all, const Popup& popup, QAction* parent) {
    menus_[popup.name] = menu;
    menu->setObjectName(qs(popup.name));
    answer_access_keys_on_both_layouts(menu);
    // The working level may have changed since the last build, so the conditions are checked again
    // each time the pop-up opens.
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::refresh_enabling);
    for (const MenuBarItem& b : popup.bars) {
        if (b.separator) {
            menu->addSeparator();
            continue;
        }
        QString text = with_access_key(b.prompt, b.access);
        QAction* action = nullptr;
        if (!b.submenu.empty()) {
            // A bar with a submenu just opens it: its action is not connected to the application's
            // choose().
            QMenu* sub = new QMenu(text, menu);
            action = menu->addMenu(sub);
            entries_.push_back({action, b.enabling, parent});
            if (const Popup* child = all.popup(b.submenu)) fill(sub, all, *child, action);
        } else {
            // Text after a tab is shown in the shortcut column and has no effect of its own; the
            // working shortcut is set further down from b.shortcut.
            if (!b.shortcut_text.empty()) text += "\t" + qs(b.shortcut_text);
            action = menu->addAction(text);
            // Copied for the lambda, which runs long after the references to the pop-up and its
            // bar may have ended.
            const std::string name = popup.name;
            const int number = b.number;
            connect(action, &QAction::triggered, this, [this, name, number] { app_.choose(name, number); });
            entries_.push_back({action, b.enabling, parent});
        }
        if (!b.shortcut.empty()) action->setShortcut(QKeySequence(qs(b.shortcut)));
        action->setObjectName(qs(popup.name + "_" + std::to_string(b.number)));
        bars_[{popup.name, b.number}] = action;
    }
}

// All the tables are emptied together with the bar, as they hold pointers to the actions and menus
// of the previous build.
void MainWindow::build_menu(const MainMenu& menu) {
    menuBar()->clear();
    entries_.clear();
    menus_.clear();
    pads_.clear();
    bars_.clear();
    pad_keys_.clear();
    for (const Pad& pad : menu.pads) {
        QMenu* m = menuBar()->addMenu(with_access_key(pad.prompt, pad.access));
        QAction* pad_action = m->menuAction();
        pads_[pad.popup] = pad_action;
        entries_.push_back({pad_action, pad.enabling, nullptr});
        if (const Popup* p = menu.popup(pad.popup)) fill(m, menu, *p, pad_action);
        // Alt with the underlined letter is the menu bar's own; the pad's key
        // on the other layout and its shortcut are taken in keyPressEvent, so
        // that no key stands for two things.
        QKeySequence shortcut(qs(pad.shortcut));
        // A pad lacking an access letter or a shortcut gets a null character, which keyPressEvent
        // skips.
        const QString access = qs(pad.access);
        pad_keys_.push_back({pad_action, access.isEmpty() ? QChar() : access.at(0),
                             shortcut.isEmpty() ? QChar() : QChar(static_cast<char16_t>(shortcut[0].key()))});
    }
    refresh_enabling();
}

void MainWindow::open_pad(QAction* pad) {
    if (pad && pad->isEnabled()) menuBar()->setActiveAction(pad);
}

// Alt with a pad's key on either layout, or with its shortcut, opens the pad
// when the menu bar's own access keys have not taken it.
void MainWindow::keyPressEvent(QKeyEvent* e) {
    // Shift and the keypad flag are dropped, so Alt+Shift with a letter counts as Alt with it;
    // Ctrl or Meta in addition rules the key out.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Codes in this range fit into one QChar. Qt's codes for function keys, arrows and the like
    // lie above it.
    if (mods == Qt::AltModifier && e->key() > 0 && e->key() < 0xffff) {
        const QChar key(static_cast<char16_t>(e->key()));
        const QChar text = e->text().size() == 1 ? e->text().at(0) : QChar();
        for (const PadKey& p : pad_keys_) {
            // The key code and the typed text are both tried, as either may come from either
            // layout. With access letter "Ф" a key code of "A" matches, because "Ф" is a twin of
            // "A".
            bool access = !p.access.isNull() && (same_key(key, p.access) || (!text.isNull() && same_key(text, p.access)));
            bool shortcut = !p.shortcut.isNull() && (key.toUpper() == p.shortcut.toUpper() || text == p.shortcut);
            // A disabled pad does not end the search, so a later pad with the same key can still
            // open.
            if ((access || shortcut) && p.pad->isEnabled()) {
                open_pad(p.pad);
                e->accept();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(e);
}

void MainWindow::refresh_enabling() {
    for (const Entry& e : entries_) {
        // One pass is enough because a parent's state is already settled when its children are
        // reached: a disabled pad switches off its bars, and these in turn the bars of their
        // submenus.
        bool on = is_enabled(e.enabling, app_.ctx.version) && (!e.parent || e.parent->isEnabled());
        e.action->setEnabled(on);
    }
}

}  // namespace tesk::ui
