#include "office/office_wait.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "db/database_wait.h"
#include "util/busy_windows.h"

namespace tesk::ui {

// What the office does, the wait for the database while there is one, and
// "Отмена", one under the other in the window's layout, so that none covers
// another. The button and Escape cancel, and so does closing the window; Enter
// does not (typed as in a grid, it is no answer to this window). The window
// stays until the job has ended.
class WaitWindow final : public QDialog {
public:
    WaitWindow(QWidget* parent, std::function<void()> cancel) : QDialog(parent), cancel_(std::move(cancel)) {
        setWindowTitle(QString::fromUtf8("Офисная программа"));
        setModal(true);
        auto* layout = new QVBoxLayout(this);
        // The window takes the size its rows need, their wrapped lines whole, at
        // its font; what it says grows it.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        text_ = new QLabel(this);
        text_->setObjectName("text");
        text_->setMinimumWidth(360);
        text_->setWordWrap(true);
        layout->addWidget(text_);
        auto* database = new QLabel(this);
        database->setObjectName("database_wait");
        database->setWordWrap(true);
        database->hide();
        layout->addWidget(database);
        show_database_waits_in(database);
        auto* buttons = new QDialogButtonBox(this);
        button_ = buttons->addButton(QString::fromUtf8("Отмена"), QDialogButtonBox::RejectRole);
        button_->setObjectName("cancel");
        button_->setAutoDefault(false);
        button_->setFocusPolicy(Qt::NoFocus);  // Space and Enter typed on do not press it
        layout->addWidget(buttons);
        connect(button_, &QPushButton::clicked, this, [this] { cancel_job(); });
    }

    // What the office is doing, until the job is cancelled.
    void say(const QString& text) {
        if (button_->isEnabled()) text_->setText(text);
    }

    void reject() override { cancel_job(); }

private:
    void cancel_job() {
        if (!button_->isEnabled()) return;
        button_->setEnabled(false);
        text_->setText(QString::fromUtf8("Работа прерывается…"));
        if (cancel_) cancel_();
    }

    std::function<void()> cancel_;
    QLabel* text_ = nullptr;
    QPushButton* button_ = nullptr;
};

OfficeWait::OfficeWait(std::function<void()> cancel) : cancel_(std::move(cancel)) {}

OfficeWait::~OfficeWait() { done(); }

void OfficeWait::began() { busy_ = std::make_unique<BusyWindows>(); }

void OfficeWait::waiting(const office::Activity& activity) {
    office::WaitView view = office::wait_view(activity);
    if (view.visible && !window_) {
        window_ = std::make_unique<WaitWindow>(QApplication::activeWindow(), cancel_);
        BusyWindows::let_through(window_.get());
        window_->show();
        // The windows are busy; the wait window's button must look clickable.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    if (window_) window_->say(QString::fromStdString(view.text));
    QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void OfficeWait::done() {
    if (window_) QApplication::restoreOverrideCursor();
    window_.reset();
    busy_.reset();  // what the user did meanwhile, refused
}

QDialog* OfficeWait::window() const { return window_.get(); }

}  // namespace tesk::ui
