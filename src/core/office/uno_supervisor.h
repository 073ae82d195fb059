// The state of the supervised office that every part of the UNO driver works
// through: its worker thread, its watchdog and the guarded call into it. Seen
// only by the UNO driver.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

#include "office/uno_office.h"
#include "office/uno_support.h"

namespace tesk::office {

struct UnoOffice::Impl {
    OfficeOptions options;

    // Worker thread and its queue: every office call runs there.
    std::thread worker;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
    std::atomic<bool> busy{false};  // the worker runs a job

    // The program ends by exit(): the office runtime's own objects are being
    // destroyed, so nothing may call into it any more (abandon()).
    std::atomic<bool> abandoned{false};

    // Watchdog: the deadline of the call in progress (0: none).
    std::thread watchdog;
    std::mutex dog_mutex;
    std::condition_variable dog_wake;
    std::atomic<long long> deadline_ns{0};
    std::atomic<bool> timed_out{false};
    std::atomic<pid_t> child{0};
    std::atomic<int> start_count{0};

    // What the caller sees: what the job does, since when, and whether it was cancelled.
    std::mutex doing_mutex;
    std::string doing_text;
    std::atomic<long long> job_started_ns{0}, call_started_ns{0};
    std::atomic<bool> cancelled{false};
    Waiter* waiter = nullptr;

    // Worker-only state of the running office.
    std::filesystem::path profile;
    // The folders documents were saved into: a killed office may leave its lock
    // and temporary files there.
    std::set<std::filesystem::path> saved_folders;
    std::string pipe_name;
    // Whether the office's characters are UTF-8: without, it finds no file
    // whose path holds other than ASCII characters.
    bool utf8_names = true;
    uno::css::uno::Reference<uno::css::uno::XComponentContext> remote;
    uno::css::uno::Reference<uno::css::frame::XDesktop2> desktop;

    explicit Impl(OfficeOptions o);
    ~Impl();

    std::future<void> post(std::function<void()> fn);
    void work();

    // ---------------------------------------------------------------- watchdog

    static long long now_ns() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void guard();
    [[noreturn]] static void park();

    // Arms the watchdog for one call into the office (for `limit`, 0: the
    // call timeout); a cancelled job makes no more calls, and once the office
    // is abandoned the worker makes none at all: it stays here until the
    // program is gone.
    struct CallGuard {
        Impl& impl;
        explicit CallGuard(Impl& i, bool closing = false, std::chrono::milliseconds limit = {}) : impl(i) {
            if (impl.abandoned) park();
            if (impl.cancelled && !closing) throw uno::Cancelled{};
            if (limit.count() <= 0) limit = impl.options.call_timeout;
            impl.call_started_ns = now_ns();
            impl.deadline_ns =
                impl.call_started_ns + std::chrono::duration_cast<std::chrono::nanoseconds>(limit).count();
        }
        ~CallGuard() {
            impl.deadline_ns = 0;
            impl.call_started_ns = 0;
        }
    };

    void doing(std::string what) {
        std::lock_guard lock(doing_mutex);
        doing_text = std::move(what);
    }

    Activity activity();

    // From the caller's thread: a call in progress is ended with its office.
    void cancel();

    bool alive();

    // The same, saying first what the call does.
    template <class F>
    auto call_doing(std::string what, F&& f) -> decltype(f()) {
        doing(std::move(what));
        return call(std::forward<F>(f));
    }

    // Runs one call into the office: its UNO failures become OfficeDied when the
    // office is gone, and Error otherwise. Closing a document is a call that a
    // cancelled job still makes.
    template <class F>
    auto call(F&& f, bool closing = false) -> decltype(f()) {
        CallGuard g(*this, closing);
        try {
            return f();
        } catch (const uno::css::lang::DisposedException&) {
            throw uno::OfficeDied{timed_out.load()};
        } catch (const uno::css::uno::RuntimeException& e) {
            if (timed_out.load() || !alive()) throw uno::OfficeDied{timed_out.load()};
            throw Error("Ошибка офисной программы: " + uno::utf8(e.Message));
        } catch (const uno::css::uno::Exception& e) {
            if (timed_out.load() || !alive()) throw uno::OfficeDied{timed_out.load()};
            throw Error("Ошибка офисной программы: " + uno::utf8(e.Message));
        }
    }

    // ---------------------------------------------------------------- process

    pid_t spawn();
    void start_office();
    void wait_exit(pid_t p, std::chrono::milliseconds grace);
    void clean_files();
    // Ends the office at once: what it was doing is lost.
    void kill_office();
    // Ends the office in order: terminate, then the signals for one that stays.
    void stop_office();
    // At exit: the office is left to die with the process and its files are
    // removed, without a word to it and its references unreleased; a job in
    // progress is left to end with the program.
    void abandon();
    void drop_office();

    Result run_job(const Job& job);
    Result run_attempts(const Job& job);
};

}  // namespace tesk::office
