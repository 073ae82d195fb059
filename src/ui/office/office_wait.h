// The wait state of a job in the office: windows that refuse the user's input from the job's first moment, and,
// once the job lasts, a small window that says what the office is doing and lets the user cancel.
#pragma once

#include <functional>
#include <memory>

#include "office/office.h"

class QDialog;

namespace tesk::ui {

class BusyWindows;
class WaitWindow;

// From the job's first moment to its end the windows are busy (BusyWindows):
// they repaint and their timers tick, but what the user types or clicks in
// them is refused, and none of it is carried out afterwards. Once the job
// lasts (office::wait_view) the wait window shows; only it takes the user's
// input, and its button "Отмена" (or Escape, or closing it) calls `cancel`.
// It is gone when the job has ended.
class OfficeWait final : public office::Waiter {
public:
    explicit OfficeWait(std::function<void()> cancel);
    ~OfficeWait() override;

    void began() override;
    void waiting(const office::Activity& activity) override;
    void done() override;

    // The wait window while it is shown, else nullptr.
    QDialog* window() const;

private:
    std::function<void()> cancel_;
    std::unique_ptr<BusyWindows> busy_;
    std::unique_ptr<WaitWindow> window_;
};

}  // namespace tesk::ui
