// Waiting for another copy that holds the database: every wait, the opening's included, lasts as
// long as the setting lock_wait_seconds says, and the message names a write only when one was refused.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "proc/store.h"
#include "support/settings_file.h"
#include "support/temp_folder.h"

namespace tesk {
namespace {

using namespace std::chrono;

class LockWait : public ::testing::Test {
protected:
    test::TempFolder dir;
    Database holder = open_tesk(dir.path());
    test::SettingsFile settings{"lock_wait_seconds = 0.3\n"};
};

TEST_F(LockWait, EveryWaitEndsWithTheSettingAndOnlyARefusedWriteSaysSo) {
    Database reader = open_tesk(dir.path());  // opened while the file is free
    EXPECT_EQ(reader.lock_wait(), milliseconds(300));
    struct Case {
        const char* name;
        const char* held;  // what the other copy holds meanwhile
        std::function<void()> work;
        bool writes;
    } cases[] = {
        {"opening the program's database", "BEGIN EXCLUSIVE", [&] { open_tesk(dir.path()); }, false},
        {"opening another copy's database and reading it", "BEGIN EXCLUSIVE",
         [&] { open_foreign(dir.path()).prepare("SELECT COUNT(*) FROM setup").step(); }, false},
        {"a read", "BEGIN EXCLUSIVE", [&] { reader.prepare("SELECT COUNT(*) FROM setup").step(); }, false},
        {"a read of several statements", "BEGIN EXCLUSIVE", [&] { reader.exec("SELECT 1 FROM setup; SELECT 2"); },
         false},
        {"a change", "BEGIN IMMEDIATE", [&] { reader.prepare("UPDATE setup SET visible = 1").run(); }, true},
        {"a change through exec", "BEGIN IMMEDIATE", [&] { reader.exec("UPDATE setup SET visible = 1"); }, true},
        {"a write transaction", "BEGIN IMMEDIATE", [&] { WriteTransaction tx(reader); }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        holder.exec(k.held);
        const auto start = steady_clock::now();
        std::string message;
        try {
            k.work();
            ADD_FAILURE() << "no wait";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.busy());
            message = e.what();
        }
        const auto waited = steady_clock::now() - start;
        holder.exec("ROLLBACK");
        EXPECT_GE(waited, milliseconds(250));
        EXPECT_LT(waited, seconds(3));
        EXPECT_NE(message.find("База данных занята другой копией программы"), std::string::npos) << message;
        EXPECT_EQ(message.find("запись") != std::string::npos, k.writes) << message;
    }
    // Once the other copy lets go, everything goes through.
    EXPECT_NO_THROW(open_tesk(dir.path()));
    EXPECT_NO_THROW(reader.exec("UPDATE setup SET visible = 1"));
}

// A failed Result for a DbError of the wait that ran out.
Result refused_when_busy(const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const DbError& e) {
        if (!e.busy()) throw;
        return Result::failure(e.what());
    }
}

// A job the user cancels while it waits for another copy: its connection's wait
// ends within half a second of the cancel, made on another thread, as one that
// ran out; what it waited to write is not written, and until then it waited
// with pauses, never spinning. A new connection's waits end so from its opening on.
// (A wait the cancel did not end would run out 2.7 s after it.)
TEST(WaitCancel, ACancelEndsTheWaitAtOnceAndNothingIsWritten) {
    test::TempFolder dir;
    Database holder = Database::open(dir / "wait.sqlite", Database::Mode::ReadWrite, seconds(3));
    holder.exec("CREATE TABLE t (n INTEGER)");
    std::atomic<bool> cancel{false};
    std::atomic<int> asked{0};
    auto cancelled = [&] {
        ++asked;
        return cancel.load();
    };
    Database job = holder.open_again(cancelled);
    auto write = [&] { return in_transaction(job, [&] { job.exec("INSERT INTO t VALUES (1)"); }); };
    struct Case {
        const char* name;
        const char* held;  // what the other copy holds meanwhile
        std::function<Result()> work;
    } cases[] = {
        {"a new connection's read", "BEGIN EXCLUSIVE",
         [&] { return refused_when_busy([&] { holder.open_again(cancelled).prepare("SELECT COUNT(*) FROM t").step(); }); }},
        {"a read", "BEGIN EXCLUSIVE",
         [&] { return refused_when_busy([&] { job.prepare("SELECT COUNT(*) FROM t").step(); }); }},
        {"a write transaction's beginning", "BEGIN IMMEDIATE", write},
        {"its commit, which waits for a reader", "BEGIN; SELECT COUNT(*) FROM t", write},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        cancel = false;
        asked = 0;
        holder.exec(k.held);
        steady_clock::time_point cancelled_at;
        std::thread user([&] {
            std::this_thread::sleep_for(milliseconds(300));
            cancelled_at = steady_clock::now();
            cancel = true;
        });
        const auto start = steady_clock::now();
        const Result done = k.work();
        const auto ended = steady_clock::now();
        user.join();
        holder.exec("ROLLBACK");
        EXPECT_FALSE(done);
        EXPECT_NE(done.message().find("База данных занята другой копией программы"), std::string::npos)
            << done.message();
        EXPECT_GE(ended - start, milliseconds(250));
        EXPECT_LT(ended - cancelled_at, milliseconds(500));
        EXPECT_GT(asked.load(), 0);
        EXPECT_LT(asked.load(), 40);  // a pause between two attempts
        auto st = holder.prepare("SELECT COUNT(*) FROM t");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.integer(0), 0);
    }
}

}  // namespace
}  // namespace tesk
