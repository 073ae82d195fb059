// Supervising the office: a job survives the office dying or hanging in its
// middle and is done once; a missing office is named; what dead offices left
// behind is removed; the office ends with the program.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <latch>
#include <set>
#include <thread>

#include "fixture.h"
#include "util/files.h"

using namespace tesk;
using office::Cell;
namespace fs = std::filesystem;

extern char** environ;

namespace {

// This program's office profiles in the temporary folder.
int own_profiles() {
    int n = 0;
    std::string prefix = "tesk-office-" + std::to_string(::getpid()) + "-";
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
        if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
}

bool process_gone(pid_t pid) {
    if (::kill(pid, 0) != 0) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string a, b, state;
    stat >> a >> b >> state;
    return state == "Z" || state.empty();
}

// A job that writes a figure and saves; on the first run it does `to_office`
// to the office between the write and the save.
void job_interrupted(office::UnoOffice& o, const fs::path& file, int& runs, int signal_first) {
    Result r = o.run([&](office::Session& s) {
        ++runs;
        auto wb = s.new_workbook();
        office::Block b(1, 1);
        b.at(1, 1) = Cell::of(Figure::from_whole(runs));
        wb->write(1, 1, 1, b);
        if (runs == 1) ::kill(o.pid(), signal_first);
        wb->write(1, 2, 1, b);
        wb->save(file, office::Format::Xlsx);
    });
    ASSERT_TRUE(r) << r.message();
}

}  // namespace

TEST(Supervision, AJobIsDoneOnceWhenTheOfficeDiesOrHangsInItsMiddle) {
    REQUIRE_OFFICE();
    office::UnoOffice& o = *test::shared_office();
    test::TempFolder tmp;
    for (int sig : {SIGKILL, SIGSTOP}) {
        SCOPED_TRACE(sig);
        o.set_call_timeout(std::chrono::milliseconds(1500));
        const int starts = o.starts();
        const pid_t before = o.pid();
        fs::path file = tmp / ("job" + std::to_string(sig) + ".xlsx");
        int runs = 0;
        job_interrupted(o, file, runs, sig);
        o.set_call_timeout(std::chrono::milliseconds(120000));
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(o.starts(), starts + 1);
        EXPECT_NE(o.pid(), before);
        EXPECT_TRUE(process_gone(before));
        EXPECT_EQ(own_profiles(), 1);
        office::Block b;
        test::in_office([&](office::Session& s) { b = s.workbook_from(file)->read(1, 1, 1, 2, 1); });
        EXPECT_EQ(b.at(1, 1), Cell::of(Figure::from_whole(2)));
        EXPECT_EQ(b.at(2, 1), Cell::of(Figure::from_whole(2)));
    }
}

// The profile folder of a running office, from its command line.
fs::path profile_of_office(pid_t office) {
    std::ifstream in("/proc/" + std::to_string(office) + "/cmdline", std::ios::binary);
    std::string arg;
    const std::string key = "-env:UserInstallation=file://";
    while (std::getline(in, arg, '\0'))
        if (arg.rfind(key, 0) == 0) return arg.substr(key.size());
    return {};
}

// An office killed in the middle of saving a document into a folder the user
// chose: the job is done again, and nothing but the finished file ever shows
// in that folder (the office saves in its own profile). Into a folder of
// another file system the finished file is copied.
TEST(Supervision, AnOfficeKilledWhileSavingLeavesNothingOfItsOwnInTheFolder) {
    REQUIRE_OFFICE();
    office::UnoOffice& o = *test::shared_office();
    test::TempFolder tmp;
    std::set<std::string> seen;
    std::atomic<bool> stop{false}, killed{false};
    auto kill_once = [&] {
        if (!killed.exchange(true)) ::kill(o.pid(), SIGKILL);
    };
    // Kills the office as soon as its save shows, in its profile or in the folder.
    std::thread watch([&] {
        while (!stop) {
            std::error_code ec;
            if (!killed) {
                fs::path saving = profile_of_office(o.pid()) / "saving";
                for (fs::directory_iterator it(saving, ec), end; !ec && it != end; it.increment(ec)) kill_once();
            }
            for (fs::directory_iterator it(tmp.path(), ec), end; !ec && it != end; it.increment(ec)) {
                seen.insert(it->path().filename().string());
                if (it->path().filename() != "a.xlsx") kill_once();
            }
        }
    });
    auto save_big = [&](const fs::path& file, int& runs) {
        return o.run([&](office::Session& s) {
            ++runs;
            auto wb = s.new_workbook();
            office::Block b(200, 40);
            for (int i = 1; i <= 200; ++i)
                for (int j = 1; j <= 40; ++j) b.at(i, j) = Cell::of("ячейка " + std::to_string(i * j));
            wb->write(1, 1, 1, b);
            wb->save(file, office::Format::Xlsx);
        });
    };
    int runs = 0;
    Result r = save_big(tmp / "a.xlsx", runs);
    stop = true;
    watch.join();
    ASSERT_TRUE(r) << r.message();
    EXPECT_TRUE(killed);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(seen, std::set<std::string>{"a.xlsx"});
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(tmp.path())) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"a.xlsx"});

    // Another file system (the shared-memory one, where it is one).
    struct stat shm {}, here {};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(fs::temp_directory_path().c_str(), &here) != 0 ||
        shm.st_dev == here.st_dev || ::access("/dev/shm", W_OK) != 0)
        return;
    std::string made = "/dev/shm/tesk-test-XXXXXX";
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    const fs::path other = made;
    runs = 0;
    Result there_done = save_big(other / "b.xlsx", runs);
    std::vector<std::string> there;
    for (const auto& e : fs::directory_iterator(other)) there.push_back(e.path().filename().string());
    if (there_done)
        test::in_office([&](office::Session& s) {
            EXPECT_EQ(s.workbook_from(other / "b.xlsx")->read(1, 200, 40, 1, 1).at(1, 1), Cell::of("ячейка 8000"));
        });
    fs::remove_all(other);
    ASSERT_TRUE(there_done) << there_done.message();
    EXPECT_EQ(there, std::vector<std::string>{"b.xlsx"});
}

// Records what a waiting caller is told and cancels once a call has waited a while.
class CancellingWaiter : public office::Waiter {
public:
    explicit CancellingWaiter(office::Office& o) : office_(o) {}
    void waiting(const office::Activity& a) override {
        seen.push_back(a);
        if (a.call >= std::chrono::milliseconds(300) && !cancelled) {
            cancelled = true;
            office_.cancel();
        }
    }
    void done() override { ++dones; }
    std::vector<office::Activity> seen;
    bool cancelled = false;
    int dones = 0;

private:
    office::Office& office_;
};

TEST(Supervision, AFrozenOfficeShowsWhatItDoesAndTheJobCanBeCancelled) {
    REQUIRE_OFFICE();
    office::UnoOffice& o = *test::shared_office();
    test::TempFolder tmp;
    CancellingWaiter waiter(o);
    o.set_waiter(&waiter);
    o.set_call_timeout(std::chrono::milliseconds(30000));
    const pid_t frozen = o.pid();
    int runs = 0;
    const auto t0 = std::chrono::steady_clock::now();
    Result r = o.run([&](office::Session& s) {
        ++runs;
        auto wb = s.new_workbook();
        ::kill(o.pid(), SIGSTOP);  // it stops answering without dying
        wb->save(tmp / "never.xlsx", office::Format::Xlsx);
    });
    const auto waited = std::chrono::steady_clock::now() - t0;
    o.set_waiter(nullptr);
    o.set_call_timeout(std::chrono::milliseconds(120000));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message(), office::cancelled_message);
    EXPECT_EQ(runs, 1);
    EXPECT_LT(waited, std::chrono::seconds(10));
    EXPECT_EQ(waiter.dones, 1);
    ASSERT_FALSE(waiter.seen.empty());
    EXPECT_EQ(waiter.seen.back().doing, "Сохранение файла never.xlsx");
    EXPECT_EQ(waiter.seen.back().call_limit, std::chrono::milliseconds(30000));
    EXPECT_TRUE(process_gone(frozen));
    EXPECT_TRUE(fs::is_empty(tmp.path()));
    // The next job gets a new office.
    test::in_office([&](office::Session& s) { EXPECT_GT(s.new_workbook()->sheet_count(), 0); });
    EXPECT_NE(o.pid(), frozen);
}

// A report's job that waits for another copy holding the database, cancelled
// by the office's caller: it ends within half a second with the cancel's
// message, saves nothing, and the office, not in a call, goes on as it was.
TEST(Supervision, AJobsWaitForTheDatabaseEndsWithItsCancel) {
    REQUIRE_OFFICE();
    office::UnoOffice& o = *test::shared_office();
    test::OfficeFolders f;
    Database db = Database::open(f.tmp / "wait.sqlite");
    db.exec("CREATE TABLE t (n INTEGER)");
    std::atomic<bool> waits{false};
    db.set_wait_observer([&](std::chrono::milliseconds, std::chrono::milliseconds) { waits = true; });
    Database other = Database::open(db.file());
    other.exec("BEGIN EXCLUSIVE");
    // Cancels once the job waits for the database.
    struct Canceller : office::Waiter {
        office::Office& o;
        const std::atomic<bool>& waits;
        std::chrono::steady_clock::time_point at{};
        Canceller(office::Office& o, const std::atomic<bool>& w) : o(o), waits(w) {}
        void waiting(const office::Activity&) override {
            if (!waits || at != std::chrono::steady_clock::time_point{}) return;
            at = std::chrono::steady_clock::now();
            o.cancel();
        }
        void done() override {}
    } canceller(o, waits);
    o.set_waiter(&canceller);
    const pid_t office_before = o.pid();
    int runs = 0;
    Shown shown = make_and_show(f.place(), &db, {}, report_lead, [&](ReportJob& job, ReportDocument& doc) {
        ++runs;
        job.database().prepare("SELECT COUNT(*) FROM t").step();
        doc.book = job.session.new_workbook();
        doc.file_name = "never.xls";
    });
    const auto ended = std::chrono::steady_clock::now();
    o.set_waiter(nullptr);
    other.exec("COMMIT");
    ASSERT_NE(canceller.at, std::chrono::steady_clock::time_point{}) << "the job never waited";
    EXPECT_LT(ended - canceller.at, std::chrono::milliseconds(500));
    EXPECT_FALSE(shown.result);
    EXPECT_EQ(shown.result.message(), office::cancelled_message);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(f.outputs().empty());
    EXPECT_EQ(o.pid(), office_before);
}

TEST(Supervision, AnOfficeThatDiesAgainEndsTheJobWithAMessage) {
    REQUIRE_OFFICE();
    office::UnoOffice& o = *test::shared_office();
    test::TempFolder tmp;
    int runs = 0;
    Result r = o.run([&](office::Session& s) {
        ++runs;
        auto wb = s.new_workbook();
        ::kill(o.pid(), SIGKILL);
        wb->save(tmp / "never.xls", office::Format::Xls);
    });
    EXPECT_FALSE(r);
    EXPECT_EQ(runs, 2);
    EXPECT_NE(r.message().find("завершилась аварийно"), std::string::npos) << r.message();
    EXPECT_TRUE(fs::is_empty(tmp.path()));
    // The next job gets a new office.
    test::in_office([&](office::Session& s) { EXPECT_EQ(s.new_workbook()->sheet_count() > 0, true); });
}

TEST(Supervision, AMissingOfficeOrFileIsNamed) {
    test::TempFolder tmp;
    office::OfficeOptions options;
    options.program = tmp / "nowhere" / "soffice.bin";
    office::UnoOffice none(options);
    office::Started started = none.start();
    EXPECT_FALSE(started);
    EXPECT_NE(started.message().find(options.program.string()), std::string::npos) << started.message();
    bool ran = false;
    EXPECT_FALSE(none.run([&](office::Session&) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(none.pid(), 0);

    REQUIRE_OFFICE();
    Result missing = test::shared_office()->run([&](office::Session& s) { s.workbook_from(tmp / "76rik.xlt"); });
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.message().find((tmp / "76rik.xlt").string()), std::string::npos) << missing.message();
    fs::path text = tmp / "text.odt";
    test::in_office([&](office::Session& s) { s.new_document()->save(text, office::Format::Odt); });
    Result not_book = test::shared_office()->run([&](office::Session& s) { s.workbook_from(text); });
    EXPECT_NE(not_book.message().find("не является рабочей книгой"), std::string::npos) << not_book.message();
}

// Another test run on the machine may clean the same temporary folder at
// the same time: the entries planted here carry ids of this run alone, and
// only they are looked at afterwards, whoever removed them.
TEST(Supervision, WhatDeadOfficesLeftBehindIsRemoved) {
    // An id no process can have (above the kernel's highest pid limit), and
    // no other run's (offset by this process's own id).
    constexpr pid_t pid_limit = 1 << 22;
    const pid_t dead = pid_limit + ::getpid();
    ASSERT_FALSE(process_alive(dead));
    // A live process that is not this one, until the end of the test.
    const pid_t live_child = ::fork();
    if (live_child == 0) {
        for (;;) ::pause();
    }
    ASSERT_GT(live_child, 0);
    const std::string d = std::to_string(dead), uid = std::to_string(::getuid());
    fs::path tmp = fs::temp_directory_path();
    std::vector<fs::path> stale{tmp / ("tesk-office-" + d + "-abc"), tmp / ("tesk-work-" + d + "-xyz")};
    std::vector<fs::path> kept{tmp / ("tesk-office-" + std::to_string(live_child) + "-live"),
                               tmp / ("tesk-office-" + d + "x")};
    std::error_code ec;  // a stale entry may be taken by another run's cleaning while it is made
    for (const auto& p : stale) fs::create_directories(p / "user", ec);
    for (const auto& p : kept) fs::create_directories(p);
    fs::path pipe = fs::path("/tmp") / ("OSL_PIPE_" + uid + "_tesk_" + d + "_1");
    std::ofstream(pipe) << "";
    // A single-instance socket nobody listens on any more, and one still listened on.
    auto make_socket = [](const fs::path& p, bool listen) {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, p.c_str());
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        if (listen) ::listen(fd, 1);
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(1));
        if (!listen) ::close(fd);
        return fd;
    };
    fs::path dead_ipc = fs::path("/tmp") / ("OSL_PIPE_" + uid + "_SingleOfficeIPC_testdead" + d);
    fs::path live_ipc = fs::path("/tmp") / ("OSL_PIPE_" + uid + "_SingleOfficeIPC_testlive" + d);
    make_socket(dead_ipc, false);
    int live = make_socket(live_ipc, true);
    office::remove_stale_office_files();
    for (const auto& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
    EXPECT_FALSE(fs::exists(pipe));
    EXPECT_FALSE(fs::exists(dead_ipc));
    EXPECT_TRUE(fs::exists(live_ipc));
    ::close(live);
    fs::remove(live_ipc);
    for (const auto& p : kept) {
        EXPECT_TRUE(fs::exists(p)) << p;
        fs::remove_all(p);
    }
    ::kill(live_child, SIGKILL);
    ::waitpid(live_child, nullptr, 0);
}

// Two programs starting their offices at once clean the same dead profile:
// each, when its cleaning returns, leaves the profile gone, the one that finds
// entries already taken by the other as well as the one that takes them.
TEST(Supervision, TwoCleaningsAtOnceEachLeaveADeadProfileGone) {
    constexpr pid_t pid_limit = 1 << 22;
    const pid_t dead = pid_limit + ::getpid();
    const fs::path profile = fs::temp_directory_path() / ("tesk-office-" + std::to_string(dead) + "-both");
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // A profile of some depth and breadth, as an office leaves it.
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                const fs::path folder = profile / "user" / std::to_string(i) / std::to_string(j);
                fs::create_directories(folder);
                for (int k = 0; k < 4; ++k) std::ofstream(folder / ("f" + std::to_string(k) + ".xcu")) << k;
            }
        std::latch start(2);
        bool left[2] = {true, true};
        auto clean = [&](int k) {
            start.arrive_and_wait();
            office::remove_stale_office_files();
            left[k] = fs::exists(profile);
        };
        std::thread a(clean, 0), b(clean, 1);
        a.join();
        b.join();
        EXPECT_FALSE(left[0]);
        EXPECT_FALSE(left[1]);
        std::error_code ec;
        fs::remove_all(profile, ec);
    }
}

TEST(Supervision, AnOfficeTemporaryIsOnlyTakenForADeadProcessWhateverItsRandomLetters) {
    REQUIRE_OFFICE();
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    ASSERT_TRUE(test::shared_office()->run([](office::Session&) {}));
    const std::string d = std::to_string(dead), office = std::to_string(test::shared_office()->pid()),
                      me = std::to_string(::getpid());
    struct Case {
        std::string name;
        pid_t killed;
        bool gone;
    };
    const std::vector<Case> cases{
        {"lu" + d + "swj.tmp", dead, true},      // letters after the id of the office just killed
        {"lu" + d + "0k2.tmp", dead, true},      // digits after it
        {"lu" + d + "swj.tmp", dead + 1, false},  // another office was killed
        {"lu" + office + "swj.tmp", 0, false},   // a running office's save
        {"lu" + office + "1a.tmp", 0, false},    // random part beginning with a digit
        {"lu" + me + "swj.tmp", 0, true},        // a live process that is no office
        {"luabc.tmp", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(office::office_temporary_of_dead_process(c.name, c.killed), c.gone) << c.name << " " << c.killed;
}

namespace {

// This program again in one of its helper modes (main.cpp): its exit status
// and what it printed.
std::pair<int, std::string> run_self(std::vector<std::string> args) {
    int out[2];
    if (::pipe(out) != 0) return {-1, "pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    args.insert(args.begin(), fs::read_symlink("/proc/self/exe").string());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buf[64];
    ssize_t n;
    while ((n = ::read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    if (spawned != 0) return {-1, "spawn"};
    int status = 0;
    ::waitpid(child, &status, 0);
    return {status, std::to_string(child) + " " + text};
}

// Waits for a process to be gone, and kills it when it stays.
bool gone_soon(pid_t pid) {
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
        gone = process_gone(pid);
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    if (!gone) ::kill(pid, SIGKILL);
    return gone;
}

bool profile_of(pid_t program) {
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
        if (e.path().filename().string().rfind("tesk-office-" + std::to_string(program) + "-", 0) == 0) return true;
    return false;
}

}  // namespace

TEST(Supervision, TheOfficeEndsWithTheProgram) {
    REQUIRE_OFFICE();
    // The program starts an office and dies at once.
    auto [status, text] = run_self({"--start-office-and-die"});
    ASSERT_TRUE(WIFSIGNALED(status)) << text;
    pid_t child = 0, office = 0;
    std::sscanf(text.c_str(), "%d %d", &child, &office);
    ASSERT_GT(office, 0) << text;
    EXPECT_TRUE(gone_soon(office)) << "office " << office << " outlived its program";
    // What the dead program left behind goes at the next clean-up.
    office::remove_stale_office_files();
    EXPECT_FALSE(profile_of(child));
    EXPECT_FALSE(fs::exists(fs::path("/tmp") / ("OSL_PIPE_" + std::to_string(::getuid()) + "_tesk_" +
                                                std::to_string(child) + "_1")));
}

// A program that ends by exit() while it holds an office in a static, as the
// desktop does when its display goes away, ends with its own status: the
// office's end makes no call into the runtime that exit() is tearing down.
TEST(Supervision, AProgramEndingByExitEndsItsOfficeWithoutACrash) {
    REQUIRE_OFFICE();
    test::TempFolder tmp;
    auto [status, text] = run_self({"--end-by-exit", tmp.path().string()});
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ": "
                                   << text;
    EXPECT_EQ(WEXITSTATUS(status), 1) << text;
    pid_t child = 0, office = 0;
    std::sscanf(text.c_str(), "%d %d", &child, &office);
    ASSERT_GT(office, 0) << text;
    EXPECT_TRUE(gone_soon(office));
    EXPECT_FALSE(profile_of(child)) << "the profile stays behind";
    EXPECT_TRUE(fs::exists(tmp / "made.xlsx"));
}
