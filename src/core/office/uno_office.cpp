#include "office/uno_office.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <vector>

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include "office/office_locale.h"
#include "office/uno_documents.h"
#include "office/uno_supervisor.h"
#include "util/files.h"

extern char** environ;

namespace tesk::office {

namespace fs = std::filesystem;
using namespace uno;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

OfficeOptions OfficeOptions::from(const Settings& settings) {
    OfficeOptions o;
    o.program = settings.get("office_program");
    o.start_timeout = settings.seconds("office_start_seconds");
    o.call_timeout = settings.seconds("office_call_seconds");
    return o;
}

namespace {

// The local UNO environment, made once per process.
Reference<css::uno::XComponentContext> local_context() {
    static Reference<css::uno::XComponentContext> ctx = [] {
        rtl::Bootstrap::set(OUString("URE_BOOTSTRAP"),
                            ou("vnd.sun.star.pathname:" TESK_OFFICE_PROGRAM_DIR "/fundamentalrc"));
        return cppu::defaultBootstrap_InitialComponentContext();
    }();
    return ctx;
}

// Empties a reference without releasing what it holds (which is then never freed).
struct Forgetting : css::uno::BaseReference {
    static void forget(css::uno::BaseReference& r) { r.*(&Forgetting::_pInterface) = nullptr; }
};
void forget(css::uno::BaseReference& r) { Forgetting::forget(r); }

// The offices of the program, for ending them when it ends by exit(): the
// office runtime's own statics go first then, so the offices' destructors,
// which run later, must find them ended already.
std::mutex live_mutex;
std::set<UnoOffice::Impl*>& live_offices() {
    static auto* live = new std::set<UnoOffice::Impl*>;  // never destroyed: exit handlers read it
    return *live;
}

void abandon_live_offices() {
    std::lock_guard lock(live_mutex);
    for (UnoOffice::Impl* impl : live_offices()) impl->abandon();
}

// Registered once the runtime has connected to an office: handlers run in the
// reverse order of their registration, so this one runs before the runtime's
// objects made up to then are destroyed, and before any office's destructor.
void end_offices_at_exit() {
    static std::once_flag once;
    std::call_once(once, [] { std::atexit(abandon_live_offices); });
}

}  // namespace

// ====================================================================== the supervisor

UnoOffice::Impl::Impl(OfficeOptions o) : options(std::move(o)) {
    if (options.program.empty()) options.program = "/usr/lib/libreoffice/program/soffice.bin";
    worker = std::thread([this] { work(); });
    watchdog = std::thread([this] { guard(); });
    std::lock_guard lock(live_mutex);
    live_offices().insert(this);
}

UnoOffice::Impl::~Impl() {
    {
        std::lock_guard lock(live_mutex);
        live_offices().erase(this);
    }
    post([this] {
        if (abandoned)
            drop_office();
        else
            stop_office();
    }).wait();
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
    {
        std::lock_guard lock(dog_mutex);
        deadline_ns = -1;
    }
    dog_wake.notify_all();
    watchdog.join();
}

std::future<void> UnoOffice::Impl::post(std::function<void()> fn) {
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(fn));
    auto future = task->get_future();
    {
        std::lock_guard lock(mutex);
        tasks.emplace_back([task] { (*task)(); });
    }
    wake.notify_one();
    return future;
}

void UnoOffice::Impl::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !tasks.empty(); });
            if (tasks.empty()) return;
            task = std::move(tasks.front());
            tasks.pop_front();
        }
        task();
    }
}

void UnoOffice::Impl::park() {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

void UnoOffice::Impl::abandon() {
    if (abandoned.exchange(true)) return;
    // A job in progress makes no further call (CallGuard); its office goes
    // with the program, as the office of a killed program does.
    if (busy) return;
    post([this] { drop_office(); }).wait();
}

void UnoOffice::Impl::drop_office() {
    // Releasing a reference is a call into the runtime that is being
    // destroyed: they are left as they are, for the end of the process.
    forget(desktop);
    forget(remote);
    // Nor is the office killed: its pipe would close under the runtime's own
    // threads while the program's objects are destroyed. It is stopped, so
    // that it writes nothing more into its profile while its files go now, and
    // dies with the process (its parent-death signal).
    if (pid_t p = child.exchange(0); p > 0) ::kill(-p, SIGSTOP);
    clean_files();
}

void UnoOffice::Impl::guard() {
    std::unique_lock lock(dog_mutex);
    for (;;) {
        long long d = deadline_ns.load();
        if (d < 0) return;
        if (d > 0 && now_ns() >= d) {
            timed_out = true;
            deadline_ns = 0;
            if (pid_t p = child.load(); p > 0) ::kill(-p, SIGKILL);
            continue;
        }
        dog_wake.wait_for(lock, std::chrono::milliseconds(50));
    }
}

Activity UnoOffice::Impl::activity() {
    Activity a;
    {
        std::lock_guard lock(doing_mutex);
        a.doing = doing_text;
    }
    const long long now = now_ns(), job = job_started_ns.load(), call = call_started_ns.load();
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    using std::chrono::nanoseconds;
    if (job > 0) a.job = duration_cast<milliseconds>(nanoseconds(now - job));
    if (call > 0) a.call = duration_cast<milliseconds>(nanoseconds(now - call));
    a.call_limit = options.call_timeout;
    return a;
}

void UnoOffice::Impl::cancel() {
    cancelled = true;
    if (pid_t p = child.load(); p > 0 && call_started_ns.load() != 0) ::kill(-p, SIGKILL);
}

bool UnoOffice::Impl::alive() {
    pid_t p = child.load();
    if (p <= 0) return false;
    int status = 0;
    pid_t r = ::waitpid(p, &status, WNOHANG);
    if (r == 0) return true;
    child = 0;
    return false;
}

pid_t UnoOffice::Impl::spawn() {
    std::vector<std::string> args{
        options.program.string(),
        "--headless",
        "--invisible",
        "--nocrashreport",
        "--nodefault",
        "--nologo",
        "--nofirststartwizard",
        "--norestore",
        "--nolockcheck",
        "-env:UserInstallation=" + utf8(file_url(profile)),
        "--accept=pipe,name=" + pipe_name + ";urp;StarOffice.ComponentContext",
    };

    // The office gets its own home inside the profile folder: it writes there
    // whatever it writes beside its profile.
    // So do its temporary files: they go with the profile when the office is killed.
    fs::path home = profile / "home", tmp = profile / "tmp";
    fs::create_directories(home);
    fs::create_directories(tmp);
    std::vector<std::string> own;
    for (char** e = environ; e && *e; ++e) {
        std::string v = *e;
        if (v.rfind("HOME=", 0) == 0 || v.rfind("SESSION_MANAGER=", 0) == 0 || v.rfind("TMPDIR=", 0) == 0) continue;
        own.push_back(v);
    }
    // The office turns the names of the files it opens into the bytes of its
    // locale's characters: they must be UTF-8, as the names are.
    OfficeLocale locale = office_locale(std::move(own));
    utf8_names = locale.utf8;
    std::vector<std::string> env = std::move(locale.env);
    env.push_back("HOME=" + home.string());
    env.push_back("TMPDIR=" + tmp.string());
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::string log = (profile / "soffice.log").string();
    int log_fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int null_fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::signal(SIGPIPE, SIG_DFL);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(1);
        if (null_fd >= 0) ::dup2(null_fd, 0);
        if (log_fd >= 0) {
            ::dup2(log_fd, 1);
            ::dup2(log_fd, 2);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (log_fd >= 0) ::close(log_fd);
    if (null_fd >= 0) ::close(null_fd);
    if (pid < 0) throw Error(std::string("Не удалось запустить офисную программу: ") + std::strerror(errno));
    ::setpgid(pid, pid);
    return pid;
}

void UnoOffice::Impl::start_office() {
    if (alive() && desktop.is()) return;
    // A call that writes into the pipe of an office that has just died must
    // come back as a failed call, not end the whole program with SIGPIPE.
    static const bool pipe_signal_ignored = [] { return ::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
    (void)pipe_signal_ignored;
    kill_office();
    if (::access(options.program.c_str(), X_OK) != 0)
        throw ProgramMissing("Офисная программа не найдена: " + options.program.string() +
                    ". Установите LibreOffice (пакеты libreoffice-calc и libreoffice-writer) или "
                    "укажите путь к soffice.bin в настройке office_program.");
    remove_stale_office_files();
    profile = temp_root() / (profile_prefix + std::to_string(::getpid()) + "-" + random_letters(8));
    fs::create_directories(profile);
    ::chmod(profile.c_str(), 0700);
    // Numbered across the process: an office of another UnoOffice of this
    // program must never answer on this one's pipe.
    static std::atomic<int> pipe_serial{0};
    pipe_name = pipe_prefix + std::to_string(::getpid()) + "_" + std::to_string(++pipe_serial);

    auto ctx = local_context();
    auto resolver = css::bridge::UnoUrlResolver::create(ctx);
    OUString url = ou("uno:pipe,name=" + pipe_name + ";urp;StarOffice.ComponentContext");
    auto deadline = std::chrono::steady_clock::now() + options.start_timeout;
    int restarts = 0;
    doing(start_count > 0 ? "Перезапуск офисной программы" : "Запуск офисной программы");
    child = spawn();
    for (;;) {
        if (cancelled) {
            kill_office();
            throw Cancelled{};
        }
        try {
            CallGuard g(*this);
            Reference<css::uno::XInterface> obj = resolver->resolve(url);
            remote.set(obj, UNO_QUERY_THROW);
            desktop = css::frame::Desktop::create(remote);
            ++start_count;
            end_offices_at_exit();
            return;
        } catch (const css::connection::NoConnectException&) {
        } catch (const css::uno::Exception& e) {
            if (alive()) {
                kill_office();
                throw Error("Офисная программа не отвечает: " + utf8(e.Message));
            }
        }
        int status = 0;
        pid_t p = child.load();
        if (p > 0 && ::waitpid(p, &status, WNOHANG) == p) {
            child = 0;
            // A fresh profile makes the first start end with 81: start it again.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 81 && restarts++ < 3) {
                child = spawn();
                continue;
            }
            std::string why = WIFEXITED(status) ? "код " + std::to_string(WEXITSTATUS(status))
                                                : "сигнал " + std::to_string(WTERMSIG(status));
            kill_office();
            throw Error("Офисная программа " + options.program.string() + " завершилась при запуске (" +
                        why + ").");
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill_office();
            throw Error("Офисная программа " + options.program.string() + " не запустилась за " +
                        std::to_string(options.start_timeout.count() / 1000) + " с.");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

void UnoOffice::Impl::wait_exit(pid_t p, std::chrono::milliseconds grace) {
    auto until = std::chrono::steady_clock::now() + grace;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        pid_t r = ::waitpid(p, &status, WNOHANG);
        if (r == p || (r < 0 && errno == ECHILD)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void UnoOffice::Impl::clean_files() {
    std::error_code ec;
    if (!profile.empty()) fs::remove_all(profile, ec);
    if (!pipe_name.empty()) fs::remove(pipe_socket(pipe_name), ec);
    profile.clear();
}

void UnoOffice::Impl::kill_office() {
    desktop.clear();
    remote.clear();
    pid_t p = child.exchange(0);
    if (p > 0) {
        ::kill(-p, SIGKILL);
        ::kill(p, SIGKILL);
        ::waitpid(p, nullptr, 0);
    }
    clean_files();
    if (p > 0)
        for (const fs::path& folder : saved_folders) remove_office_leftovers(folder, p);
    timed_out = false;
}

void UnoOffice::Impl::stop_office() {
    pid_t p = child.load();
    if (p > 0 && desktop.is() && alive()) {
        // An office that does not answer is not waited for long.
        try {
            CallGuard g(*this, true, std::chrono::milliseconds(3000));
            desktop->terminate();
        } catch (...) {
        }
        wait_exit(p, std::chrono::milliseconds(3000));
        if (alive()) {
            ::kill(-p, SIGTERM);
            wait_exit(p, std::chrono::milliseconds(2000));
        }
    }
    kill_office();
}

Result UnoOffice::Impl::run_job(const Job& job) {
    cancelled = false;
    job_started_ns = now_ns();
    Result r = run_attempts(job);
    // A job that failed because it was cancelled says so, whatever broke first.
    if (!r && cancelled) r = Result::failure(cancelled_message);
    cancelled = false;
    job_started_ns = 0;
    doing({});
    return r;
}

Result UnoOffice::Impl::run_attempts(const Job& job) {
    for (int attempt = 0;; ++attempt) {
        try {
            start_office();
        } catch (const Error& e) {
            return Result::failure(e.what());
        } catch (const Cancelled&) {
            return Result::failure(cancelled_message);
        } catch (const css::uno::Exception& e) {
            kill_office();
            return Result::failure("Офисная программа не запускается: " + utf8(e.Message));
        }
        try {
            UnoSession session(*this);
            job(session);
            return {};
        } catch (const Cancelled&) {
            return Result::failure(cancelled_message);
        } catch (const OfficeDied& d) {
            kill_office();
            if (cancelled) return Result::failure(cancelled_message);
            if (attempt >= 1)
                return Result::failure(d.timed_out ? "Офисная программа не ответила за " +
                                                         std::to_string(options.call_timeout.count() / 1000) +
                                                         " с; работа не выполнена."
                                                   : "Офисная программа завершилась аварийно; работа не выполнена.");
        } catch (const std::exception& e) {
            return Result::failure(e.what());
        }
    }
}

UnoOffice::UnoOffice(OfficeOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

UnoOffice::~UnoOffice() {
    // An office abandoned in the middle of a job at exit: its worker still
    // holds it, so it stays, with its threads, until the process is gone.
    if (impl_->abandoned && impl_->busy) {
        impl_->worker.detach();
        {
            std::lock_guard lock(impl_->dog_mutex);
            impl_->deadline_ns = -1;
        }
        impl_->dog_wake.notify_all();
        impl_->watchdog.detach();
        static_cast<void>(impl_.release());
    }
}

Started UnoOffice::start() {
    Started r;
    impl_->post([&] {
        try {
            impl_->start_office();
        } catch (const ProgramMissing& e) {
            r = {Result::failure(e.what()), true};
        } catch (const Error& e) {
            r.result = Result::failure(e.what());
        } catch (const css::uno::Exception& e) {
            impl_->kill_office();
            r.result = Result::failure("Офисная программа не запускается: " + utf8(e.Message));
        }
    }).get();
    return r;
}

Result UnoOffice::run(const Job& job) {
    Result r;
    Waiter* w = impl_->waiter;
    if (w) w->began();
    // Busy ends before the caller learns that the job is done.
    std::future<void> done = impl_->post([&] {
        impl_->busy = true;
        r = impl_->run_job(job);
        impl_->busy = false;
    });
    if (w) {
        while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) w->waiting(impl_->activity());
        w->done();
    }
    done.get();
    return r;
}

void UnoOffice::cancel() { impl_->cancel(); }

void UnoOffice::set_waiter(Waiter* waiter) { impl_->waiter = waiter; }

void UnoOffice::set_call_timeout(std::chrono::milliseconds timeout) {
    impl_->post([&] { impl_->options.call_timeout = timeout; }).get();
}

pid_t UnoOffice::pid() const { return impl_->child.load(); }
int UnoOffice::starts() const { return impl_->start_count.load(); }

}  // namespace tesk::office
