// Hooks on a test's connection to the database: another copy that takes the database for writing
// the moment the connection starts a chosen statement, and a process killed as it writes a table.
#pragma once

#include <functional>
#include <string>

#include "db/database.h"

namespace tesk::test {

// Another copy of the program that begins a write transaction (and so holds
// the database against every other writer) the first time `watched` starts a
// statement whose text begins with `begins` and holds `holds`; it lets go
// when released or destroyed.
class HoldWhenRun {
public:
    HoldWhenRun(const Database& watched, std::string begins, std::string holds);
    ~HoldWhenRun();
    HoldWhenRun(const HoldWhenRun&) = delete;
    HoldWhenRun& operator=(const HoldWhenRun&) = delete;

    bool held() const { return held_; }
    void release();

private:
    static int on_statement(unsigned kind, void* self, void* statement, void* text);

    const Database& watched_;
    Database other_;
    std::string begins_, holds_;
    bool held_ = false, done_ = false;
};

// From now on, the process is killed (SIGKILL) when the connection is about to
// insert a row into `table`: in the middle of whatever it writes then.
void kill_when_inserting(const Database& db, const std::string& table);

// Runs `work` in a child process, which opens connections of its own, and
// waits for it: whether it was killed (SIGKILL) before it ended.
bool killed_in_child(const std::function<void()>& work);

}  // namespace tesk::test
