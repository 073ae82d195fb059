// The keyboard and the mouse held back from the windows while a job runs, and given to them once it has ended.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

class QEvent;
class QWidget;

namespace tesk::ui {

// While it lives, what the user types or clicks in a window is kept instead
// of handled, except in the windows it lets through (the wait window with its
// "Отмена"); repaints, timers and the program's own events go on. When it
// ends, what it kept is posted to the same widgets in the order it came, so
// that it is handled once the program is back in its event loop: nothing
// typed or clicked during the job is lost, and none of it runs while the job
// reads the database.
class InputHold final : public QObject {
public:
    InputHold();
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // Lets input reach this window and its children.
    void let_through(QWidget* window);

    // How many events are held.
    std::size_t held() const { return held_.size(); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool passes(QObject* receiver) const;

    std::vector<QPointer<QWidget>> through_;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

}  // namespace tesk::ui
