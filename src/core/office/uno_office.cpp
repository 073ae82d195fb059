#include "office/uno_office.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/graphic/GraphicProvider.hpp>
#include <com/sun/star/graphic/XGraphic.hpp>
#include <com/sun/star/graphic/XGraphicProvider.hpp>
#include <com/sun/star/io/SequenceInputStream.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/lang/IndexOutOfBoundsException.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTablesSupplier.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/CellProtection.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <cppuhelper/bootstrap.hxx>

#include "office/uno_layout.h"
#include <osl/file.hxx>
#include <rtl/bootstrap.hxx>
#include <rtl/ustring.hxx>

#include "util/files.h"

extern char** environ;

namespace tesk::office {

namespace fs = std::filesystem;
namespace css = com::sun::star;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

Format format_of(const fs::path& file) {
    std::string ext = file.extension().string();
    for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ext == ".xlsx") return Format::Xlsx;
    if (ext == ".ods") return Format::Ods;
    if (ext == ".xlt") return Format::Xlt;
    if (ext == ".doc") return Format::Doc;
    if (ext == ".docx") return Format::Docx;
    if (ext == ".odt") return Format::Odt;
    if (ext == ".dot") return Format::Dot;
    if (ext == ".pdf") return Format::Pdf;
    return Format::Xls;
}

OfficeOptions OfficeOptions::from(const Settings& settings) {
    OfficeOptions o;
    o.program = settings.get("office_program");
    o.start_timeout = settings.seconds("office_start_seconds");
    o.call_timeout = settings.seconds("office_call_seconds");
    return o;
}

namespace {

// ------------------------------------------------------------------ text and names

OUString ou(std::string_view utf8) {
    return OUString(utf8.data(), static_cast<sal_Int32>(utf8.size()), RTL_TEXTENCODING_UTF8);
}

std::string utf8(const OUString& s) {
    rtl::OString o = rtl::OUStringToOString(s, RTL_TEXTENCODING_UTF8);
    return std::string(o.getStr(), static_cast<std::size_t>(o.getLength()));
}

OUString file_url(const fs::path& p) {
    OUString url;
    if (osl::FileBase::getFileURLFromSystemPath(ou(fs::absolute(p).string()), url) != osl::FileBase::E_None)
        throw Error("Неверное имя файла: " + p.string());
    return url;
}

css::beans::PropertyValue prop(const char* name, Any value) {
    css::beans::PropertyValue p;
    p.Name = OUString::createFromAscii(name);
    p.Value = std::move(value);
    return p;
}

const char* filter_of(Format f, bool text = false) {
    switch (f) {
        case Format::Pdf: return text ? "writer_pdf_Export" : "calc_pdf_Export";
        case Format::Xls: return "MS Excel 97";
        case Format::Xlsx: return "Calc MS Excel 2007 XML";
        case Format::Ods: return "calc8";
        case Format::Xlt: return "MS Excel 97 Vorlage/Template";
        case Format::Doc: return "MS Word 97";
        case Format::Docx: return "MS Word 2007 XML";
        case Format::Odt: return "writer8";
        case Format::Dot: return "MS Word 97 Vorlage";
    }
    return "MS Excel 97";
}

bool is_spreadsheet_format(Format f) {
    return f == Format::Xls || f == Format::Xlsx || f == Format::Ods || f == Format::Xlt;
}

bool is_text_format(Format f) { return f == Format::Doc || f == Format::Docx || f == Format::Odt || f == Format::Dot; }

const std::string profile_prefix = "tesk-office-";
const std::string work_prefix = "tesk-work-";
const std::string pipe_prefix = "tesk_";
// A document being saved: ".~tesk-<pid>-<random>.tmp" beside its final name.
const std::string store_prefix = ".~tesk-";

fs::path temp_root() {
    std::error_code ec;
    fs::path t = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : t;
}

// The socket a pipe name stands for: "OSL_PIPE_<uid>_<name>" in the temporary folder.
fs::path pipe_socket(const std::string& name) {
    return fs::path("/tmp") / ("OSL_PIPE_" + std::to_string(::getuid()) + "_" + name);
}

// The pid a left-behind name carries after its prefix ("tesk-office-123-xyz" -> 123).
pid_t pid_in(const std::string& name, const std::string& prefix) { return pid_in_name(name, prefix, "-_"); }

// ------------------------------------------------------------------ failures inside calls

// The office process went away (or was killed by the watchdog) during a call.
struct OfficeDied {
    bool timed_out = false;
};

// The user cancelled the job.
struct Cancelled {};

// The local UNO environment, made once per process.
Reference<css::uno::XComponentContext> local_context() {
    static Reference<css::uno::XComponentContext> ctx = [] {
        rtl::Bootstrap::set(OUString("URE_BOOTSTRAP"),
                            ou("vnd.sun.star.pathname:" TESK_OFFICE_PROGRAM_DIR "/fundamentalrc"));
        return cppu::defaultBootstrap_InitialComponentContext();
    }();
    return ctx;
}

}  // namespace

// ====================================================================== the supervisor

struct UnoOffice::Impl {
    OfficeOptions options;

    // Worker thread and its queue: every office call runs there.
    std::thread worker;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool stopping = false;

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
    fs::path profile;
    // The folders documents were saved into: a killed office may leave its lock
    // and temporary files there.
    std::set<fs::path> saved_folders;
    std::string pipe_name;
    int pipe_serial = 0;
    Reference<css::uno::XComponentContext> remote;
    Reference<css::frame::XDesktop2> desktop;

    explicit Impl(OfficeOptions o) : options(std::move(o)) {
        if (options.program.empty()) options.program = "/usr/lib/libreoffice/program/soffice.bin";
        worker = std::thread([this] { work(); });
        watchdog = std::thread([this] { guard(); });
    }

    ~Impl() {
        post([this] { stop_office(); }).wait();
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

    std::future<void> post(std::function<void()> fn) {
        auto task = std::make_shared<std::packaged_task<void()>>(std::move(fn));
        auto future = task->get_future();
        {
            std::lock_guard lock(mutex);
            tasks.emplace_back([task] { (*task)(); });
        }
        wake.notify_one();
        return future;
    }

    void work() {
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

    // ---------------------------------------------------------------- watchdog

    static long long now_ns() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void guard() {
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

    // Arms the watchdog for one call into the office; a cancelled job makes no more calls.
    struct CallGuard {
        Impl& impl;
        explicit CallGuard(Impl& i, bool closing = false) : impl(i) {
            if (impl.cancelled && !closing) throw Cancelled{};
            impl.call_started_ns = now_ns();
            impl.deadline_ns = impl.call_started_ns + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                          impl.options.call_timeout)
                                                          .count();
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

    Activity activity() {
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

    // From the caller's thread: a call in progress is ended with its office.
    void cancel() {
        cancelled = true;
        if (pid_t p = child.load(); p > 0 && call_started_ns.load() != 0) ::kill(-p, SIGKILL);
    }

    bool alive() {
        pid_t p = child.load();
        if (p <= 0) return false;
        int status = 0;
        pid_t r = ::waitpid(p, &status, WNOHANG);
        if (r == 0) return true;
        child = 0;
        return false;
    }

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
        } catch (const css::lang::DisposedException&) {
            throw OfficeDied{timed_out.load()};
        } catch (const css::uno::RuntimeException& e) {
            if (timed_out.load() || !alive()) throw OfficeDied{timed_out.load()};
            throw Error("Ошибка офисной программы: " + utf8(e.Message));
        } catch (const css::uno::Exception& e) {
            if (timed_out.load() || !alive()) throw OfficeDied{timed_out.load()};
            throw Error("Ошибка офисной программы: " + utf8(e.Message));
        }
    }

    // ---------------------------------------------------------------- process

    pid_t spawn() {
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
        std::vector<std::string> env;
        for (char** e = environ; e && *e; ++e) {
            std::string v = *e;
            if (v.rfind("HOME=", 0) == 0 || v.rfind("SESSION_MANAGER=", 0) == 0 || v.rfind("TMPDIR=", 0) == 0) continue;
            env.push_back(v);
        }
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

    void start_office() {
        if (alive() && desktop.is()) return;
        kill_office();
        if (::access(options.program.c_str(), X_OK) != 0)
            throw Error("Офисная программа не найдена: " + options.program.string() +
                        ". Установите LibreOffice (пакеты libreoffice-calc и libreoffice-writer) или "
                        "укажите путь к soffice.bin в настройке office_program.");
        remove_stale_office_files();
        profile = temp_root() / (profile_prefix + std::to_string(::getpid()) + "-" + random_letters(8));
        fs::create_directories(profile);
        ::chmod(profile.c_str(), 0700);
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

    void wait_exit(pid_t p, std::chrono::milliseconds grace) {
        auto until = std::chrono::steady_clock::now() + grace;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            pid_t r = ::waitpid(p, &status, WNOHANG);
            if (r == p || (r < 0 && errno == ECHILD)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    void clean_files() {
        std::error_code ec;
        if (!profile.empty()) fs::remove_all(profile, ec);
        if (!pipe_name.empty()) fs::remove(pipe_socket(pipe_name), ec);
        profile.clear();
    }

    // Ends the office at once: what it was doing is lost.
    void kill_office() {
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

    // Ends the office in order: terminate, then the signals for one that stays.
    void stop_office() {
        pid_t p = child.load();
        if (p > 0 && desktop.is() && alive()) {
            CallGuard g(*this);
            try {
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

    Result run_job(const Job& job);
    Result run_attempts(const Job& job);
};

// ====================================================================== documents

namespace {

using Impl = UnoOffice::Impl;

Sequence<css::beans::PropertyValue> props(std::initializer_list<css::beans::PropertyValue> list) {
    return Sequence<css::beans::PropertyValue>(list.begin(), static_cast<sal_Int32>(list.size()));
}

void close_document(Impl& impl, const Reference<css::lang::XComponent>& doc) {
    if (!doc.is()) return;
    try {
        impl.call(
            [&] {
                Reference<css::util::XCloseable> c(doc, UNO_QUERY);
                if (c.is())
                    c->close(true);
                else
                    doc->dispose();
            },
            true);
    } catch (...) {
        // An office that is gone took the document with it.
    }
}

// Stores the document under a temporary name beside the target and renames it
// when done, so that a failed save leaves no half-written file.
void store(Impl& impl, const Reference<css::lang::XComponent>& doc, const fs::path& file, const char* filter) {
    fs::path target = fs::absolute(file);
    fs::path tmp = target.parent_path() / (store_prefix + std::to_string(::getpid()) + "-" + random_letters(8) + ".tmp");
    impl.saved_folders.insert(target.parent_path());
    try {
        impl.call_doing("Сохранение файла " + target.filename().string(), [&] {
            Reference<css::frame::XStorable> s(doc, UNO_QUERY_THROW);
            s->storeToURL(file_url(tmp), props({prop("FilterName", Any(OUString::createFromAscii(filter))),
                                                prop("Overwrite", Any(true))}));
        });
    } catch (...) {
        std::error_code ec;
        fs::remove(tmp, ec);
        throw;
    }
    std::error_code ec;
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ec);
        throw Error("Не удалось сохранить файл " + target.string() + ".");
    }
}

Reference<css::lang::XComponent> load(Impl& impl, const OUString& url, bool as_template, std::string what) {
    return impl.call_doing(std::move(what), [&] {
        Reference<css::frame::XComponentLoader> loader(impl.desktop, UNO_QUERY_THROW);
        auto args = props({prop("Hidden", Any(true)), prop("AsTemplate", Any(as_template)),
                           prop("MacroExecutionMode", Any(css::document::MacroExecMode::NEVER_EXECUTE)),
                           prop("UpdateDocMode", Any(css::document::UpdateDocMode::NO_UPDATE))});
        return loader->loadComponentFromURL(url, OUString("_blank"), 0, args);
    });
}

std::string writing(int sheet) { return "Запись ячеек на лист " + std::to_string(sheet); }

class UnoWorkbook final : public Workbook {
public:
    UnoWorkbook(Impl& impl, Reference<css::lang::XComponent> doc) : impl_(impl), doc_(std::move(doc)) {
        impl_.call([&] {
            Reference<css::sheet::XSpreadsheetDocument> sd(doc_, UNO_QUERY_THROW);
            sheets_ = sd->getSheets();
            index_.set(sheets_, UNO_QUERY_THROW);
        });
    }
    ~UnoWorkbook() override { close_document(impl_, doc_); }

    int sheet_count() override {
        return impl_.call([&] { return static_cast<int>(index_->getCount()); });
    }

    void write(int sheet, int row, int col, const Block& block) override {
        if (block.rows() == 0 || block.cols() == 0) return;
        impl_.call_doing(writing(sheet), [&] {
            auto sh = sheet_of(sheet);
            // A protected sheet refuses its locked cells: write the others, the
            // same way every time.
            if (Reference<css::util::XProtectable>(sh, UNO_QUERY_THROW)->isProtected())
                put_unlocked(sh, row, col, block);
            else
                put(sh, row, col, block, 1, 1, block.rows(), block.cols());
        });
    }

    void write_unlocked(int sheet, int row, int col, const Block& block) override {
        if (block.rows() == 0 || block.cols() == 0) return;
        impl_.call_doing(writing(sheet), [&] { put_unlocked(sheet_of(sheet), row, col, block); });
    }

    static void put_unlocked(const Reference<css::sheet::XSpreadsheet>& sh, int row, int col, const Block& block) {
        {
            auto range = sh->getCellRangeByPosition(col - 1, row - 1, col - 1 + block.cols() - 1,
                                                    row - 1 + block.rows() - 1);
            Reference<css::sheet::XUniqueCellFormatRangesSupplier> formats(range, UNO_QUERY_THROW);
            auto groups = formats->getUniqueCellFormatRanges();
            for (sal_Int32 i = 0; i < groups->getCount(); ++i) {
                Reference<css::beans::XPropertySet> ps(groups->getByIndex(i), UNO_QUERY_THROW);
                css::util::CellProtection protection;
                ps->getPropertyValue(OUString("CellProtection")) >>= protection;
                if (protection.IsLocked) continue;
                Reference<css::sheet::XSheetCellRanges> ranges(ps, UNO_QUERY_THROW);
                for (const auto& a : ranges->getRangeAddresses()) {
                    // Positions inside the block, from 1.
                    int r1 = a.StartRow - (row - 1) + 1, r2 = a.EndRow - (row - 1) + 1;
                    int c1 = a.StartColumn - (col - 1) + 1, c2 = a.EndColumn - (col - 1) + 1;
                    put(sh, row, col, block, r1, c1, r2, c2);
                }
            }
        }
    }

    bool is_locked(int sheet, int row, int col) override {
        return impl_.call([&] {
            Reference<css::beans::XPropertySet> ps(sheet_of(sheet)->getCellByPosition(col - 1, row - 1),
                                                   UNO_QUERY_THROW);
            css::util::CellProtection protection;
            ps->getPropertyValue(OUString("CellProtection")) >>= protection;
            return static_cast<bool>(protection.IsLocked);
        });
    }

    bool is_protected(int sheet) override {
        return impl_.call([&] {
            Reference<css::util::XProtectable> p(sheet_of(sheet), UNO_QUERY_THROW);
            return static_cast<bool>(p->isProtected());
        });
    }

    void protect(int sheet, const std::string& password) override {
        impl_.call([&] {
            Reference<css::util::XProtectable> p(sheet_of(sheet), UNO_QUERY_THROW);
            p->protect(ou(password));
        });
    }

    void unprotect(int sheet, const std::string& password) override {
        bool wrong = impl_.call([&] {
            Reference<css::util::XProtectable> p(sheet_of(sheet), UNO_QUERY_THROW);
            try {
                p->unprotect(ou(password));
            } catch (const css::lang::IllegalArgumentException&) {
                return true;
            }
            return static_cast<bool>(p->isProtected());
        });
        if (wrong) throw WrongPassword("Неверный пароль защиты листа " + std::to_string(sheet) + ".");
    }

    Rect cell_rect(int sheet, int row, int col) override {
        return impl_.call([&] {
            Reference<css::beans::XPropertySet> ps(sheet_of(sheet)->getCellByPosition(col - 1, row - 1),
                                                   UNO_QUERY_THROW);
            css::awt::Point pos;
            css::awt::Size size;
            ps->getPropertyValue(OUString("Position")) >>= pos;
            ps->getPropertyValue(OUString("Size")) >>= size;
            return Rect{pos.X, pos.Y, size.Width, size.Height};
        });
    }

    void insert_picture(int sheet, const Picture& pic) override {
        impl_.call_doing("Вставка рисунка на лист " + std::to_string(sheet), [&] {
            auto sh = sheet_of(sheet);
            auto cell = sh->getCellByPosition(pic.col - 1, pic.row - 1);
            Reference<css::beans::XPropertySet> cps(cell, UNO_QUERY_THROW);
            css::awt::Point pos;
            cps->getPropertyValue(OUString("Position")) >>= pos;

            Sequence<sal_Int8> bytes(reinterpret_cast<const sal_Int8*>(pic.png.data()),
                                     static_cast<sal_Int32>(pic.png.size()));
            auto stream = css::io::SequenceInputStream::createStreamFromSequence(impl_.remote, bytes);
            auto provider = css::graphic::GraphicProvider::create(impl_.remote);
            auto graphic = provider->queryGraphic(props({prop("InputStream", Any(stream))}));
            if (!graphic.is()) throw Error("Офисная программа не приняла рисунок.");

            Reference<css::lang::XMultiServiceFactory> factory(doc_, UNO_QUERY_THROW);
            Reference<css::drawing::XShape> shape(
                factory->createInstance(OUString("com.sun.star.drawing.GraphicObjectShape")), UNO_QUERY_THROW);
            draw_page(sh)->add(shape);
            Reference<css::beans::XPropertySet> sps(shape, UNO_QUERY_THROW);
            sps->setPropertyValue(OUString("Graphic"), Any(graphic));
            sps->setPropertyValue(OUString("Anchor"), Any(cell));
            shape->setPosition(css::awt::Point(static_cast<sal_Int32>(pos.X + pic.dx),
                                               static_cast<sal_Int32>(pos.Y + pic.dy)));
            shape->setSize(css::awt::Size(static_cast<sal_Int32>(pic.width), static_cast<sal_Int32>(pic.height)));
        });
    }

    void save(const fs::path& file, Format format) override {
        if (is_text_format(format)) throw Error("Рабочая книга сохраняется только в формате таблиц.");
        store(impl_, doc_, file, filter_of(format));
    }

    Block read(int sheet, int row, int col, int rows, int cols) override {
        Block b(rows, cols);
        if (rows == 0 || cols == 0) return b;
        impl_.call_doing("Чтение ячеек листа " + std::to_string(sheet), [&] {
            auto range = sheet_of(sheet)->getCellRangeByPosition(col - 1, row - 1, col - 1 + cols - 1,
                                                                 row - 1 + rows - 1);
            Reference<css::sheet::XCellRangeData> data(range, UNO_QUERY_THROW);
            auto array = data->getDataArray();
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    const Any& v = array[r][c];
                    double d = 0;
                    OUString s;
                    if (v >>= d) {
                        b.at(r + 1, c + 1) = Cell::of(Figure::from_hundredths(std::llround(d * 100)));
                    } else if ((v >>= s) && !s.isEmpty()) {
                        b.at(r + 1, c + 1) = Cell::of(utf8(s));
                    } else if (v >>= s) {
                        // "" is an empty cell or an empty text: the cell's type tells.
                        auto cell = range->getCellByPosition(c, r);
                        if (cell->getType() == css::table::CellContentType_TEXT) b.at(r + 1, c + 1) = Cell::of("");
                    }
                }
        });
        return b;
    }

    std::vector<PlacedPicture> pictures(int sheet) override {
        std::vector<PlacedPicture> out;
        fs::path tmp = temp_root() / ("tesk-picture-" + std::to_string(::getpid()) + "-" + random_letters(8) + ".png");
        impl_.call([&] {
            auto page = draw_page(sheet_of(sheet));
            auto provider = css::graphic::GraphicProvider::create(impl_.remote);
            for (sal_Int32 i = 0; i < page->getCount(); ++i) {
                Reference<css::drawing::XShape> shape(page->getByIndex(i), UNO_QUERY);
                Reference<css::lang::XServiceInfo> info(shape, UNO_QUERY);
                if (!shape.is() || !info.is() ||
                    !info->supportsService(OUString("com.sun.star.drawing.GraphicObjectShape")))
                    continue;
                Reference<css::beans::XPropertySet> sps(shape, UNO_QUERY_THROW);
                Reference<css::graphic::XGraphic> graphic;
                sps->getPropertyValue(OUString("Graphic")) >>= graphic;
                PlacedPicture p;
                auto pos = shape->getPosition();
                auto size = shape->getSize();
                p.rect = Rect{pos.X, pos.Y, size.Width, size.Height};
                if (graphic.is()) {
                    provider->storeGraphic(graphic, props({prop("URL", Any(file_url(tmp))),
                                                           prop("MimeType", Any(OUString("image/png")))}));
                    std::ifstream in(tmp, std::ios::binary);
                    p.png.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                    std::error_code ec;
                    fs::remove(tmp, ec);
                }
                out.push_back(std::move(p));
            }
        });
        return out;
    }

    void set_sheet_count(int count) override {
        impl_.call([&] {
            Reference<css::container::XNameAccess> names(sheets_, UNO_QUERY_THROW);
            int n = static_cast<int>(index_->getCount());
            for (; n < count; ++n) {
                OUString name = ou("Лист" + std::to_string(n + 1));
                while (names->hasByName(name)) name += "_";
                sheets_->insertNewByName(name, static_cast<sal_Int16>(n));
            }
            for (; n > count && n > 1; --n) {
                Reference<css::container::XNamed> named(index_->getByIndex(n - 1), UNO_QUERY_THROW);
                sheets_->removeByName(named->getName());
            }
        });
    }

    void set_locked(int sheet, int row, int col, int rows, int cols, bool locked) override {
        impl_.call([&] {
            Reference<css::beans::XPropertySet> ps(
                sheet_of(sheet)->getCellRangeByPosition(col - 1, row - 1, col + cols - 2, row + rows - 2),
                UNO_QUERY_THROW);
            css::util::CellProtection protection;
            protection.IsLocked = locked;
            ps->setPropertyValue(OUString("CellProtection"), Any(protection));
        });
    }

    void set_number_format(int sheet, int row, int col, int rows, int cols, const std::string& format) override {
        CellStyle s;
        s.number_format = format;
        style(sheet, row, col, rows, cols, s);
    }

    void set_sheet_name(int sheet, const std::string& name) override {
        impl_.call([&] {
            Reference<css::container::XNamed> named(sheet_of(sheet), UNO_QUERY_THROW);
            named->setName(ou(name));
        });
    }

    std::string sheet_name(int sheet) override {
        return impl_.call([&] {
            Reference<css::container::XNamed> named(sheet_of(sheet), UNO_QUERY_THROW);
            return utf8(named->getName());
        });
    }

    void style(int sheet, int row, int col, int rows, int cols, const CellStyle& s) override {
        impl_.call([&] { uno::style_cells(doc_, sheet_of(sheet), row, col, rows, cols, s); });
    }

    void merge(int sheet, int row, int col, int rows, int cols) override {
        impl_.call([&] { uno::merge_cells(sheet_of(sheet), row, col, rows, cols); });
    }

    void set_column_width(int sheet, int col, int cols, long width) override {
        impl_.call([&] { uno::column_width(sheet_of(sheet), col, cols, width); });
    }

    void set_row_height(int sheet, int row, int rows, long height) override {
        impl_.call([&] { uno::row_height(sheet_of(sheet), row, rows, height); });
    }

    void set_page(int sheet, const PageSetup& page) override {
        impl_.call([&] { uno::sheet_page(doc_, sheet_of(sheet), sheet - 1, page); });
    }

private:
    Reference<css::sheet::XSpreadsheet> sheet_of(int n) {
        if (n < 1 || n > index_->getCount())
            throw Error("В рабочей книге нет листа " + std::to_string(n) + ".");
        Reference<css::sheet::XSpreadsheet> s(index_->getByIndex(n - 1), UNO_QUERY_THROW);
        return s;
    }

    static Reference<css::drawing::XDrawPage> draw_page(const Reference<css::sheet::XSpreadsheet>& sheet) {
        Reference<css::drawing::XDrawPageSupplier> s(sheet, UNO_QUERY_THROW);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        return s->getDrawPage();
#pragma GCC diagnostic pop
    }

    // Writes the part r1..r2 x c1..c2 of the block (positions inside it, from 1),
    // whose top-left cell stands at (row, col) of the sheet, in one call.
    static void put(const Reference<css::sheet::XSpreadsheet>& sheet, int row, int col, const Block& block, int r1,
                    int c1, int r2, int c2) {
        r1 = std::max(r1, 1);
        c1 = std::max(c1, 1);
        r2 = std::min(r2, block.rows());
        c2 = std::min(c2, block.cols());
        if (r1 > r2 || c1 > c2) return;
        Sequence<Sequence<Any>> data(r2 - r1 + 1);
        auto* rows = data.getArray();
        for (int r = r1; r <= r2; ++r) {
            Sequence<Any> line(c2 - c1 + 1);
            auto* cells = line.getArray();
            for (int c = c1; c <= c2; ++c) {
                const Cell& v = block.at(r, c);
                Any& a = cells[c - c1];
                switch (v.kind) {
                    case Cell::Kind::Number:
                        a <<= static_cast<double>(v.number.hundredths()) / 100.0;
                        break;
                    case Cell::Kind::Text:
                        a <<= ou(v.text);
                        break;
                    case Cell::Kind::Empty:
                        a <<= OUString();
                        break;
                }
            }
            rows[r - r1] = line;
        }
        auto range = sheet->getCellRangeByPosition(col - 1 + c1 - 1, row - 1 + r1 - 1, col - 1 + c2 - 1,
                                                   row - 1 + r2 - 1);
        Reference<css::sheet::XCellRangeData> target(range, UNO_QUERY_THROW);
        target->setDataArray(data);
    }

    Impl& impl_;
    Reference<css::lang::XComponent> doc_;
    Reference<css::sheet::XSpreadsheets> sheets_;
    Reference<css::container::XIndexAccess> index_;
};

class UnoTextDocument final : public TextDocument {
public:
    UnoTextDocument(Impl& impl, Reference<css::lang::XComponent> doc) : impl_(impl), doc_(std::move(doc)) {
        impl_.call([&] { Reference<css::text::XTextDocument> td(doc_, UNO_QUERY_THROW); });
    }
    ~UnoTextDocument() override { close_document(impl_, doc_); }

    int table_count() override {
        return impl_.call([&] { return static_cast<int>(tables()->getCount()); });
    }

    void write_cell(int table, int row, int col, const std::string& text) override {
        impl_.call_doing("Запись таблицы " + std::to_string(table), [&] {
            Reference<css::text::XText> t(cell(table, row, col), UNO_QUERY_THROW);
            t->setString(ou(text));
        });
    }

    void write_block(int table, int row, int col, const std::vector<std::vector<std::string>>& texts) override {
        if (texts.empty() || texts.front().empty()) return;
        const int rows = static_cast<int>(texts.size()), cols = static_cast<int>(texts.front().size());
        impl_.call_doing("Запись таблицы " + std::to_string(table), [&] {
            Reference<css::table::XCellRange> all(table_of(table), UNO_QUERY_THROW);
            Reference<css::table::XCellRange> range;
            try {
                range = all->getCellRangeByPosition(col - 1, row - 1, col + cols - 2, row + rows - 2);
            } catch (const css::lang::IndexOutOfBoundsException&) {
                throw Error("В таблице " + std::to_string(table) + " нет ячеек (" + std::to_string(row) + ", " +
                            std::to_string(col) + ") … (" + std::to_string(row + rows - 1) + ", " +
                            std::to_string(col + cols - 1) + ").");
            }
            Sequence<Sequence<Any>> data(rows);
            auto* out = data.getArray();
            for (int r = 0; r < rows; ++r) {
                Sequence<Any> line(cols);
                auto* cells = line.getArray();
                for (int c = 0; c < cols; ++c) cells[c] <<= ou(texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
                out[r] = line;
            }
            Reference<css::sheet::XCellRangeData> target(range, UNO_QUERY_THROW);
            target->setDataArray(data);
        });
    }

    std::string read_cell(int table, int row, int col) override {
        return impl_.call([&] {
            Reference<css::text::XText> t(cell(table, row, col), UNO_QUERY_THROW);
            return utf8(t->getString());
        });
    }

    void save(const fs::path& file, Format format) override {
        if (is_spreadsheet_format(format)) throw Error("Документ сохраняется только в формате текстов.");
        store(impl_, doc_, file, filter_of(format, true));
    }

    int row_count(int table) override {
        return impl_.call([&] { return static_cast<int>(table_of(table)->getRows()->getCount()); });
    }

    void add_rows(int table, int count) override {
        if (count <= 0) return;
        impl_.call([&] {
            auto rows = table_of(table)->getRows();
            rows->insertByIndex(rows->getCount(), count);
        });
    }

    void add_table(int rows, int cols) override {
        impl_.call([&] {
            Reference<css::lang::XMultiServiceFactory> factory(doc_, UNO_QUERY_THROW);
            Reference<css::text::XTextTable> table(factory->createInstance(OUString("com.sun.star.text.TextTable")),
                                                   UNO_QUERY_THROW);
            table->initialize(rows, cols);
            Reference<css::text::XTextDocument> td(doc_, UNO_QUERY_THROW);
            auto text = td->getText();
            // A paragraph between tables keeps them apart in every format.
            uno::end_paragraph_for_table(doc_);
            Reference<css::text::XTextContent> content(table, UNO_QUERY_THROW);
            text->insertTextContent(text->getEnd(), content, false);
        });
    }

    void add_paragraph(const std::string& text, const CellStyle& style) override {
        impl_.call([&] { uno::text_paragraph(doc_, text, style); });
    }

    void style_table(int table, int row, int col, int rows, int cols, const CellStyle& style) override {
        impl_.call([&] { uno::style_table_cells(table_of(table), row, col, rows, cols, style); });
    }

    void set_column_widths(int table, const std::vector<int>& parts) override {
        impl_.call([&] { uno::table_column_widths(table_of(table), parts); });
    }

    void set_heading_rows(int table, int rows) override {
        impl_.call([&] { uno::table_heading_rows(table_of(table), rows); });
    }

    void set_page(const PageSetup& page) override {
        impl_.call([&] { uno::text_page(doc_, page); });
    }

private:
    Reference<css::container::XIndexAccess> tables() {
        Reference<css::text::XTextTablesSupplier> s(doc_, UNO_QUERY_THROW);
        Reference<css::container::XIndexAccess> t(s->getTextTables(), UNO_QUERY_THROW);
        return t;
    }

    Reference<css::text::XTextTable> table_of(int table) {
        auto all = tables();
        if (table < 1 || table > all->getCount())
            throw Error("В документе нет таблицы " + std::to_string(table) + ".");
        Reference<css::text::XTextTable> t(all->getByIndex(table - 1), UNO_QUERY_THROW);
        return t;
    }

    Reference<css::table::XCell> cell(int table, int row, int col) {
        Reference<css::table::XCellRange> range(table_of(table), UNO_QUERY_THROW);
        try {
            return range->getCellByPosition(col - 1, row - 1);
        } catch (const css::lang::IndexOutOfBoundsException&) {
            throw Error("В таблице " + std::to_string(table) + " нет ячейки (" + std::to_string(row) + ", " +
                        std::to_string(col) + ").");
        }
    }

    Impl& impl_;
    Reference<css::lang::XComponent> doc_;
};

class UnoSession final : public Session {
public:
    explicit UnoSession(Impl& impl) : impl_(impl) {}

    std::unique_ptr<Workbook> workbook_from(const fs::path& file) override {
        auto doc = open(file);
        if (!supports<css::sheet::XSpreadsheetDocument>(doc)) {
            close_document(impl_, doc);
            throw Error("Файл " + file.string() + " не является рабочей книгой.");
        }
        return std::make_unique<UnoWorkbook>(impl_, doc);
    }

    std::unique_ptr<Workbook> new_workbook() override {
        return std::make_unique<UnoWorkbook>(impl_, load(impl_, OUString("private:factory/scalc"), false, "Создание книги"));
    }

    std::unique_ptr<TextDocument> document_from(const fs::path& file) override {
        auto doc = open(file);
        if (!supports<css::text::XTextDocument>(doc)) {
            close_document(impl_, doc);
            throw Error("Файл " + file.string() + " не является текстовым документом.");
        }
        return std::make_unique<UnoTextDocument>(impl_, doc);
    }

    std::unique_ptr<TextDocument> new_document() override {
        return std::make_unique<UnoTextDocument>(impl_, load(impl_, OUString("private:factory/swriter"), false, "Создание документа"));
    }

private:
    template <class I>
    bool supports(const Reference<css::lang::XComponent>& doc) {
        return impl_.call([&] { return Reference<I>(doc, UNO_QUERY).is(); });
    }

    Reference<css::lang::XComponent> open(const fs::path& file) {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) throw Error("Не найден файл " + file.string() + ".");
        Reference<css::lang::XComponent> doc;
        try {
            doc = load(impl_, file_url(file), true, "Открытие файла " + file.filename().string());
        } catch (const Error&) {
            throw Error("Файл " + file.string() + " не открывается офисной программой.");
        }
        if (!doc.is()) throw Error("Файл " + file.string() + " не открывается офисной программой.");
        return doc;
    }

    Impl& impl_;
};

}  // namespace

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
UnoOffice::~UnoOffice() = default;

Result UnoOffice::start() {
    Result r;
    impl_->post([&] {
        try {
            impl_->start_office();
        } catch (const Error& e) {
            r = Result::failure(e.what());
        } catch (const css::uno::Exception& e) {
            impl_->kill_office();
            r = Result::failure("Офисная программа не запускается: " + utf8(e.Message));
        }
    }).get();
    return r;
}

Result UnoOffice::run(const Job& job) {
    Result r;
    std::future<void> done = impl_->post([&] { r = impl_->run_job(job); });
    if (Waiter* w = impl_->waiter) {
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

namespace {

// Whether a Unix socket has nobody listening on it.
bool socket_refuses(const fs::path& p) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string s = p.string();
    if (s.size() >= sizeof(addr.sun_path)) return false;
    std::memcpy(addr.sun_path, s.c_str(), s.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    bool refused = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno == ECONNREFUSED;
    ::close(fd);
    return refused;
}

}  // namespace

int remove_stale_office_files() {
    int removed = 0;
    // The single-instance sockets of offices that were killed: nobody listens
    // on them any more (younger ones may still be starting).
    {
        std::error_code ec;
        const std::string ipc = "OSL_PIPE_" + std::to_string(::getuid()) + "_SingleOfficeIPC_";
        const auto now = fs::file_time_type::clock::now();
        for (fs::directory_iterator it("/tmp", ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().filename().string().rfind(ipc, 0) != 0) continue;
            std::error_code te;
            auto age = now - fs::last_write_time(it->path(), te);
            if (te || age < std::chrono::seconds(2) || !socket_refuses(it->path())) continue;
            std::error_code rm;
            if (fs::remove(it->path(), rm)) ++removed;
        }
    }
    std::error_code ec;
    std::vector<fs::path> dirs{temp_root()};
    if (dirs[0] != fs::path("/tmp")) dirs.emplace_back("/tmp");
    for (const fs::path& dir : dirs) {
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            pid_t pid = pid_in(name, profile_prefix);
            std::string osl = "OSL_PIPE_" + std::to_string(::getuid()) + "_" + pipe_prefix;
            if (pid == 0) pid = pid_in(name, osl);
            if (pid == 0) pid = pid_in(name, work_prefix);
            if (pid == 0 || pid == ::getpid() || process_alive(pid)) continue;
            std::error_code rm;
            fs::remove_all(it->path(), rm);
            if (!rm) ++removed;
        }
    }
    return removed;
}

namespace {

// The profile folder a LibreOffice lock file names: its text ends in the
// profile's URL ("…,file:///tmp/tesk-office-12-ab;"). Empty for a lock of
// another office.
fs::path locking_profile(const fs::path& lock) {
    std::ifstream in(lock, std::ios::binary);
    std::string text(4096, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    auto at = text.rfind("file://");
    if (at == std::string::npos) return {};
    std::string path = text.substr(at + 7, text.find_first_of(";,\r\n", at) - at - 7);
    if (fs::path(path).filename().string().rfind(profile_prefix, 0) != 0) return {};
    return path;
}

}  // namespace

namespace {

// Whether a process runs an office program (its command name, as /proc gives it).
bool runs_office(pid_t pid) {
    if (pid == ::getpid()) return false;
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string comm;
    if (!std::getline(in, comm)) return process_alive(pid);  // alive but unreadable: assume it is one
    return comm.rfind("soffice", 0) == 0 || comm.rfind("oosplash", 0) == 0;
}

}  // namespace

bool office_temporary_of_dead_process(const std::string& name, pid_t killed) {
    if (name.rfind("lu", 0) != 0) return false;
    std::size_t i = 2;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
    const std::string digits = name.substr(2, i - 2);
    std::size_t shortest = 1;
    if (killed > 0) {
        const std::string own = std::to_string(killed);
        if (digits.rfind(own, 0) != 0) return false;
        shortest = own.size();
    }
    // The file is an office's whose id is one of the readings; it is kept
    // while any of them is an office that still runs.
    bool any = false;
    for (std::size_t n = shortest; n <= digits.size() && n <= 9; ++n) {
        pid_t pid = static_cast<pid_t>(std::stol(digits.substr(0, n)));
        if (pid <= 0) continue;
        if (process_alive(pid) && runs_office(pid)) return false;
        any = true;
    }
    return any;
}

namespace {

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int remove_office_leftovers(const fs::path& folder, pid_t killed) {
    return remove_files_if(folder, [killed](const fs::path& p) {
        const std::string name = p.filename().string();
        if (name.rfind(".~lock.", 0) == 0 && ends_with(name, "#")) {
            fs::path profile = locking_profile(p);
            std::error_code ec;
            return !profile.empty() && !fs::exists(profile, ec);
        }
        if (!ends_with(name, ".tmp")) return false;
        // "lu" + pid + random base-36 letters ".tmp" of the office: the random
        // part may begin with a digit, so the file stays while any reading of
        // its digits names a live process.
        if (name.rfind("lu", 0) == 0) return office_temporary_of_dead_process(name, killed);
        // ".~tesk-<pid>-….tmp" of this program.
        pid_t pid = pid_in_name(name, store_prefix, "-");
        return pid > 0 && pid != ::getpid() && !process_alive(pid);
    });
}

}  // namespace tesk::office
