// What the shell's window tests share: an application on a database in a temporary folder,
// doubles for the editor window and the report preview, and a script that drives modal windows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "check/section.h"
#include "db/schema.h"
#include "proc/store.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/services.h"
#include "support/temp_folder.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace tesk::ui::test {

// Steps run one after another as their windows come up; each step's action may
// open a further modal window, inside which the script goes on.
class Script {
public:
    Script& when(std::string what, std::function<bool()> ready, std::function<void()> act) {
        steps_.push_back({std::move(what), std::move(ready), std::move(act)});
        return *this;
    }
    void start() {
        clock_.start();
        QTimer::singleShot(0, &guard_, [this] { poll(); });
    }
    bool finished() const { return next_ == steps_.size(); }
    // The step whose window never came, closed after a wait.
    const std::string& stuck() const { return stuck_; }

private:
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void poll() {
        if (finished() || !stuck_.empty()) return;
        Step& s = steps_[next_];
        if (s.ready()) {
            ++next_;
            clock_.restart();
            QTimer::singleShot(0, &guard_, [this] { poll(); });
            s.act();
            return;
        }
        if (clock_.elapsed() > 5000) {
            stuck_ = s.what;
            for (int i = 0; i < 20; ++i) {
                QWidget* m = QApplication::activeModalWidget();
                if (!m) break;
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->done(0);
                else
                    m->close();
            }
            return;
        }
        QTimer::singleShot(10, &guard_, [this] { poll(); });
    }
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QElapsedTimer clock_;
    std::string stuck_;
    QObject guard_;
};

// The active modal window when it is the one named.
inline QWidget* modal(const char* name) {
    QWidget* w = QApplication::activeModalWidget();
    return w && w->objectName() == name ? w : nullptr;
}
inline QMessageBox* message_box_up() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }
inline void click(QWidget* w, const char* button) {
    auto* b = w->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
}
inline void answer(QMessageBox::StandardButton which) { message_box_up()->button(which)->click(); }

struct EditorOpened {
    std::string editor;
    EditMode mode;
    ChooserState chooser;
    Context ctx;
    bool statusbar_hidden;
};

struct ShellUi : ::testing::Test {
    tesk::test::TempFolder dir;
    std::unique_ptr<application> app;
    std::vector<EditorOpened> opened;
    std::vector<std::pair<QString, QString>> previews;

    // Settings of the database before the application opens it.
    void prepare(const std::function<void(const Database&)>& change) {
        Database db = open_tesk(dir / "data");
        change(db);
    }

    void start(bool menu = true) {
        reset_shell_services();
        ShellServices& s = shell_services();
        s.open_editor = [this](QWidget*, const Database&, const Context& ctx, EditMode mode, const ChooserState& c) {
            opened.push_back({editor_name(ctx.current_form, ctx.current_raz), mode, c, ctx,
                              app->main_window()->statusBar()->isHidden()});
            app->main_window()->set_status_text("stale");
            return true;
        };
        s.preview_report = [this](QWidget*, const QString& title, const QString& html) {
            previews.push_back({title, html});
        };
        app = std::make_unique<application>(dir.path(), dir / "data");
        ASSERT_TRUE(app->Init(main_caption(product_version()), "", 0));
        if (menu) {
            app->install_menu();
            app->main_window()->show();
        }
    }

    void TearDown() override {
        app.reset();
        reset_shell_services();
    }

    // Opens a pop-up of the menu bar and presses Return on one of its bars.
    void choose_in_menu(const std::string& popup, int bar) {
        QMenu* menu = app->main_window()->popup_menu(popup);
        ASSERT_NE(menu, nullptr) << popup;
        menu->popup(app->main_window()->mapToGlobal(QPoint(10, 10)));
        menu->setActiveAction(app->main_window()->bar_action(popup, bar));
        QTest::keyClick(menu, Qt::Key_Return);
    }

    void run(Script& script, const std::function<void()>& body) {
        script.start();
        body();
        (void)QTest::qWaitFor([&] { return script.finished() || !script.stuck().empty(); }, 10000);
        EXPECT_TRUE(script.finished()) << "no window for: " << script.stuck();
    }
};

}  // namespace tesk::ui::test
