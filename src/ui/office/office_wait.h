// The wait state of a job in the office: a small window that says what the office is doing and lets the user cancel.
#pragma once

#include <functional>
#include <memory>

#include "office/office.h"

class QDialog;
class QLabel;

namespace tesk::ui {

class InputHold;

// Shown while a job runs in the office, once it lasts (office::wait_view); its
// button "Отмена" calls `cancel`. Gone when the job has ended. While the job
// runs the windows repaint, but what the user types or clicks in them waits
// until the job has ended (InputHold); only the wait window takes it at once.
class OfficeWait final : public office::Waiter {
public:
    explicit OfficeWait(std::function<void()> cancel);
    ~OfficeWait() override;

    void waiting(const office::Activity& activity) override;
    void done() override;

    // The window while it is shown, else nullptr.
    QDialog* window() const { return dialog_.get(); }

private:
    std::function<void()> cancel_;
    std::unique_ptr<InputHold> hold_;
    std::unique_ptr<QDialog> dialog_;
    QLabel* text_ = nullptr;
};

}  // namespace tesk::ui
