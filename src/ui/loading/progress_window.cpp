/*
 * Turns the progress calls of a running load into a dialog and the dialog's Cancel into the load's
 * answer. The callback from report() leads to told(). That builds the dialog on its first call,
 * refreshes it at intervals and returns false once the user has cancelled.
 */
#include "loading/progress_window.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "shell/messages.h"

namespace tesk::ui {

LoadProgressWindow::LoadProgressWindow(QWidget* parent, const QString& caption)
    : parent_(parent), caption_(caption) {}

LoadProgressWindow::~LoadProgressWindow() = default;

ProgressReport LoadProgressWindow::report() {
    return [this](const LoadProgress& p) { return told(p); };
}

bool LoadProgressWindow::told(const LoadProgress& p) {
    const bool first = !dialog_;
    if (first) {
        dialog_ = std::make_unique<QProgressDialog>(parent_);
        dialog_->setObjectName("load_progress");
        dialog_->setWindowTitle(caption_);
        dialog_->setCancelButtonText("Отмена");
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        // Otherwise the dialog would reset itself on reaching its maximum, though the load may
        // have more to tell.
        dialog_->setAutoReset(false);
        dialog_->setRange(0, 0);
        dialog_->setMinimumWidth(420);
        dialog_->show();
        since_.start();
    }
    // Painting costs more than a row: the window follows every few hundredths of a second.
    if (first || since_.elapsed() >= 30 || (p.total > 0 && p.done == p.total)) {
        QString text = qs(p.district);
        if (!p.what.empty()) text += (text.isEmpty() ? "" : "\n") + qs(p.what);
        dialog_->setLabelText(text);
        if (p.total > 0) {
            dialog_->setRange(0, static_cast<int>(p.total));
            dialog_->setValue(static_cast<int>(p.done));
        }
        // The load keeps the program from its event loop, so painting and a click on Cancel get
        // their turn here.
        QCoreApplication::processEvents();
        since_.restart();
    }
    return !dialog_->wasCanceled();
}

}  // namespace tesk::ui
