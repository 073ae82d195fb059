#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

#include "shell/application.h"
#include "shell/messages.h"

namespace tesk::ui {

QString with_access_key(const std::string& prompt, const std::string& access) {
    QString text = qs(prompt);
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
    status_ = new QLabel(this);
    status_->setObjectName("statusbar_text");
    status_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(status_, 1);
}

// The close box and Alt+F4 of the window manager choose "Выход"; the window
// itself goes when the run ends.
void MainWindow::closeEvent(QCloseEvent* e) {
    if (closing_allowed_) {
        e->accept();
        return;
    }
    e->ignore();
    for (const auto& [at, action] : bars_)
        if (const Popup* p = main_menu().popup(at.first); p && p->bar(at.second)->command == Command::Exit) {
            app_.choose(at.first, at.second);
            return;
        }
    app_.exit_loop();
}

void MainWindow::set_status_text(const QString& text) { status_->setText(text); }
QString MainWindow::status_text() const { return status_->text(); }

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

void MainWindow::fill(QMenu* menu, const MainMenu& all, const Popup& popup, QAction* parent) {
    menus_[popup.name] = menu;
    menu->setObjectName(qs(popup.name));
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::refresh_enabling);
    for (const MenuBarItem& b : popup.bars) {
        if (b.separator) {
            menu->addSeparator();
            continue;
        }
        QString text = with_access_key(b.prompt, b.access);
        QAction* action = nullptr;
        if (!b.submenu.empty()) {
            QMenu* sub = new QMenu(text, menu);
            action = menu->addMenu(sub);
            entries_.push_back({action, b.enabling, parent});
            if (const Popup* child = all.popup(b.submenu)) fill(sub, all, *child, action);
        } else {
            if (!b.shortcut_text.empty()) text += "\t" + qs(b.shortcut_text);
            action = menu->addAction(text);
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

void MainWindow::build_menu(const MainMenu& menu) {
    menuBar()->clear();
    entries_.clear();
    menus_.clear();
    pads_.clear();
    bars_.clear();
    for (QShortcut* s : findChildren<QShortcut*>()) delete s;
    for (const Pad& pad : menu.pads) {
        QMenu* m = menuBar()->addMenu(with_access_key(pad.prompt, pad.access));
        QAction* pad_action = m->menuAction();
        pads_[pad.popup] = pad_action;
        entries_.push_back({pad_action, pad.enabling, nullptr});
        if (const Popup* p = menu.popup(pad.popup)) fill(m, menu, *p, pad_action);
        // The pad's key on the Latin layout opens it too.
        auto* shortcut = new QShortcut(QKeySequence(qs(pad.shortcut)), this);
        connect(shortcut, &QShortcut::activated, this, [this, pad_action] {
            if (pad_action->isEnabled()) menuBar()->setActiveAction(pad_action);
        });
    }
    refresh_enabling();
}

void MainWindow::refresh_enabling() {
    for (const Entry& e : entries_) {
        bool on = is_enabled(e.enabling, app_.ctx.version) && (!e.parent || e.parent->isEnabled());
        e.action->setEnabled(on);
    }
}

}  // namespace tesk::ui
