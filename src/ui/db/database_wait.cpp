#include "db/database_wait.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "util/busy_windows.h"

namespace tesk::ui {

namespace {

// The wait in progress. It ends when the program is back in its event loop:
// the timer fires outside a wait's own repainting only once the database call
// that waited has returned.
struct Wait {
    std::unique_ptr<BusyWindows> busy;  // while a wait is in progress
    QPointer<QLabel> line;              // over the active window
    QPointer<QLabel> shown;             // the line, or a window's own row, that shows the wait
    QPointer<QTimer> end;
    bool repainting = false;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> after;  // when_not_waiting
};

Wait& wait() {
    static Wait w;
    return w;
}

// A window's own row for the wait (show_database_waits_in).
QPointer<QLabel>& own_row() {
    static QPointer<QLabel> r;
    return r;
}

// A job on another thread (the office's worker) waits there, and the windows'
// thread shows its wait. The worker notes each of its attempts; its wait is
// over once none has come for longer than the longest pause between two.
using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds worker_quiet{400};

struct WorkerNews {
    std::chrono::milliseconds waited, limit;
};

struct WorkerWait {
    std::mutex mutex;
    Clock::time_point attempt{};
    WorkerNews news{};
};

WorkerWait& worker_wait() {
    static WorkerWait w;
    return w;
}

// The worker's latest attempt while its wait lasts.
std::optional<WorkerNews> worker_news() {
    WorkerWait& ww = worker_wait();
    std::lock_guard lock(ww.mutex);
    if (ww.attempt == Clock::time_point{} || Clock::now() - ww.attempt >= worker_quiet) return std::nullopt;
    return ww.news;
}

QString wait_text(std::chrono::milliseconds waited, std::chrono::milliseconds limit) {
    return QString("База данных занята другой копией программы. Программа ждет ее освобождения: %1 с из %2 с.")
        .arg(waited.count() / 1000)
        .arg((limit.count() + 999) / 1000);
}

// Runs from the end timer, never inside one of the line's own handlers: the
// line is deleted at once, and is gone from the screen with the wait. Queued
// for deletion it would stay until the user's next input: the end of the busy
// windows below handles the events queued so far, among which a deletion
// queued at that same level cannot be delivered; Qt queues it again without
// waking the event loop, which then sleeps with the line on the screen.
void finish() {
    Wait& w = wait();
    if (!w.busy) return;
    Wait ended = std::move(w);
    w = Wait{};
    if (ended.end) ended.end->stop();
    delete ended.line.data();
    if (QLabel* r = own_row()) {
        r->hide();
        r->clear();
    }
    ended.busy.reset();  // what the user did meanwhile, refused
    if (ended.end) ended.end->deleteLater();  // it called this
    for (auto& [context, work] : ended.after)
        if (context) work();
}

void begin() {
    Wait& w = wait();
    w.busy = std::make_unique<BusyWindows>();
    auto* end = new QTimer;
    end->setInterval(50);
    QObject::connect(end, &QTimer::timeout, [] {
        if (!wait().repainting && !worker_news()) finish();
    });
    end->start();
    w.end = end;
}

// The line over the active window, at its foot.
QLabel* line_over_active_window() {
    Wait& w = wait();
    if (!w.line) {
        auto* line = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        line->setObjectName("database_wait");
        line->setAttribute(Qt::WA_ShowWithoutActivating);
        line->setFrameStyle(QFrame::Box | QFrame::Plain);
        line->setMargin(8);
        line->setAutoFillBackground(true);
        w.line = line;
    }
    return w.line;
}

void place_line(QLabel* line) {
    line->adjustSize();
    QWidget* over = QApplication::activeWindow();
    QRect area = over ? over->frameGeometry()
                      : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 800, 600));
    line->move(area.center().x() - line->width() / 2, area.bottom() - line->height() - 24);
}

// Shows (begins) the wait on the windows' thread.
void show_wait(std::chrono::milliseconds waited, std::chrono::milliseconds limit) {
    Wait& w = wait();
    if (!w.busy) begin();
    const QString text = wait_text(waited, limit);
    if (QLabel* r = own_row(); r && r->window()->isVisible()) {
        if (w.line) w.line->hide();
        r->setText(text);
        r->show();
        w.shown = r;
        return;
    }
    QLabel* line = line_over_active_window();
    line->setText(text);
    place_line(line);
    line->show();
    w.shown = line;
}

// The wait of a job on another thread, shown on the windows' thread while it lasts.
void show_worker_wait() {
    if (std::optional<WorkerNews> news = worker_news()) show_wait(news->waited, news->limit);
}

void on_wait(std::chrono::milliseconds waited, std::chrono::milliseconds limit) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    if (QThread::currentThread() != app->thread()) {
        // The job waits; the windows' thread shows it when it next handles its
        // events (the caller of a job does while it waits for the job).
        WorkerWait& ww = worker_wait();
        {
            std::lock_guard lock(ww.mutex);
            ww.attempt = Clock::now();
            ww.news = {waited, limit};
        }
        QMetaObject::invokeMethod(app, [] { show_worker_wait(); }, Qt::QueuedConnection);
        return;
    }
    show_wait(waited, limit);
    Wait& w = wait();
    w.repainting = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    w.repainting = false;
}

}  // namespace

void show_database_waits(Database& db) { db.set_wait_observer(&on_wait); }

void show_database_waits_in(QLabel* row) { own_row() = row; }

QLabel* database_wait_line() { return wait().busy ? wait().shown.data() : nullptr; }

void when_not_waiting(QObject* context, std::function<void()> work) {
    Wait& w = wait();
    if (!w.busy) show_worker_wait();  // a job's wait its news has not shown yet
    if (!w.busy) {
        work();
        return;
    }
    w.after.emplace_back(context, std::move(work));
}

}  // namespace tesk::ui
