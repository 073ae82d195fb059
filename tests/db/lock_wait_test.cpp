// Waiting for another copy that holds the database: every wait, the opening's included, lasts as
// long as the setting lock_wait_seconds says, and the message names a write only when one was refused.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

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

}  // namespace
}  // namespace tesk
