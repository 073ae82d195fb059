/*
 * Takes a menu choice through a question, a run with progress and a closing message. A choice
 * without a conversion entry ends silently; a refused question skips the run, but its outcome
 * still reaches the closing message. During the run, step is the callback that updates the window
 * and carries Cancel back as false.
 */
#include "transfer/conversion_window.h"

#include <QApplication>
#include <QProgressDialog>

#include "shell/application.h"
#include "shell/messages.h"

namespace tesk::ui {

ConversionProgress::ConversionProgress(QWidget* parent)
    : dialog_(std::make_unique<QProgressDialog>(QString(), "Отмена", 0, 100, parent)) {
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    // Left on, these two would reset and hide the window as soon as the bar reached 100, even if
    // more steps were to come.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumWidth(480);
}

ConversionProgress::~ConversionProgress() = default;

bool ConversionProgress::step(const transfer::RunProgress& p) {
    const transfer::DistrictProgress& d = p.in_district;
    dialog_->setWindowTitle(qs(d.district_name + ". Идет преобразование..."));
    dialog_->setLabelText(qs(d.unit_name + " [" + std::to_string(d.done + 1) + " из " + std::to_string(d.count) + "]"));
    // With 3 of 8 done the bar stands at 300 / 8 = 37 while the label reads 4 of 8. A count of 0
    // gives 0 instead of a division by zero.
    dialog_->setValue(d.count > 0 ? d.done * 100 / d.count : 0);
    if (!dialog_->isVisible()) dialog_->show();
    // The run calls step on this thread, so a click on Cancel is taken in here, just before it is
    // asked for.
    QApplication::processEvents();
    return !dialog_->wasCanceled();
}

void run_conversion_command(QWidget* parent, application& app, const MenuChoice& choice) {
    const transfer::ConversionEntry* entry = transfer::conversion_entry(choice);
    if (!entry) return;
    const std::string head = transfer::message_head(*entry, choice);
    transfer::RunOutcome outcome;
    if (Warning_Message(parent, entry->source_name, entry->targets, app.ctx.current_name_of_reg) != 1) {
        outcome.declined = true;
    } else {
        ConversionProgress progress(parent);
        outcome = transfer::run_conversion(app.db(), app.ctx, *entry, transfer::owner_digit(*entry, choice),
                                           [&](const transfer::RunProgress& p) { return progress.step(p); });
        progress.dialog().hide();
    }
    transfer::ClosingMessage m = transfer::conversion_message(app.db(), head, outcome);
    message_box(parent, static_cast<Icon>(m.icon), qs(app.caption()), qs(m.text));
}

}  // namespace tesk::ui
