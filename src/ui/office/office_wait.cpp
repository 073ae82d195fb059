#include "office/office_wait.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "office/input_hold.h"

namespace tesk::ui {

OfficeWait::OfficeWait(std::function<void()> cancel) : cancel_(std::move(cancel)) {}

OfficeWait::~OfficeWait() { done(); }

void OfficeWait::waiting(const office::Activity& activity) {
    if (!hold_) hold_ = std::make_unique<InputHold>();
    office::WaitView view = office::wait_view(activity);
    if (view.visible && !dialog_) {
        dialog_ = std::make_unique<QDialog>(QApplication::activeWindow());
        dialog_->setWindowTitle(QString::fromUtf8("Офисная программа"));
        dialog_->setModal(true);
        auto* layout = new QVBoxLayout(dialog_.get());
        text_ = new QLabel(dialog_.get());
        text_->setMinimumWidth(360);
        text_->setWordWrap(true);
        layout->addWidget(text_);
        auto* buttons = new QDialogButtonBox(dialog_.get());
        QPushButton* cancel = buttons->addButton(QString::fromUtf8("Отмена"), QDialogButtonBox::RejectRole);
        cancel->setObjectName("cancel");
        layout->addWidget(buttons);
        QObject::connect(cancel, &QPushButton::clicked, dialog_.get(), [this, cancel] {
            cancel->setEnabled(false);
            text_->setText(QString::fromUtf8("Работа прерывается…"));
            if (cancel_) cancel_();
        });
        // Closing the window is cancelling too; it stays until the job has ended.
        QObject::connect(dialog_.get(), &QDialog::rejected, dialog_.get(), [this, cancel] {
            if (cancel->isEnabled()) cancel->click();
            dialog_->show();
        });
        hold_->let_through(dialog_.get());
        dialog_->show();
        // The callers wait with the busy cursor; the window's button must look clickable.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    if (dialog_) {
        QPushButton* cancel = dialog_->findChild<QPushButton*>("cancel");
        if (cancel && cancel->isEnabled()) text_->setText(QString::fromStdString(view.text));
    }
    QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void OfficeWait::done() {
    if (dialog_) QApplication::restoreOverrideCursor();
    dialog_.reset();
    text_ = nullptr;
    hold_.reset();  // what was typed or clicked meanwhile, to the windows
}

}  // namespace tesk::ui
