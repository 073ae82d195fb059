/*
 * Lets a test disturb database work at an exact statement. A trace on the watched connection makes
 * a second connection take the write lock at the first matching statement and keep it until
 * release. Separately, a trigger kills the process at an insert, and the fork helper reports
 * whether a child died that way.
 */
#include "support/database_hooks.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace tesk::test {

HoldWhenRun::HoldWhenRun(const Database& watched, std::string begins, std::string holds)
    : watched_(watched), other_(Database::open(watched.file())), begins_(std::move(begins)), holds_(std::move(holds)) {
    sqlite3_trace_v2(watched_.handle(), SQLITE_TRACE_STMT, &HoldWhenRun::on_statement, this);
}

HoldWhenRun::~HoldWhenRun() {
    // The trace goes first, so that no statement can call back into an object being destroyed.
    sqlite3_trace_v2(watched_.handle(), 0, nullptr, nullptr);
    release();
}

void HoldWhenRun::release() {
    if (held_) other_.exec("ROLLBACK");
    held_ = false;
}

int HoldWhenRun::on_statement(unsigned, void* self, void* statement, void*) {
    auto* h = static_cast<HoldWhenRun*>(self);
    if (h->done_) return 0;
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (!sql || std::strncmp(sql, h->begins_.c_str(), h->begins_.size()) != 0 || !std::strstr(sql, h->holds_.c_str()))
        return 0;
    // Set before the lock is taken and never cleared, so a later match does not lock again after
    // release.
    h->done_ = true;
    h->other_.exec("BEGIN IMMEDIATE");
    h->held_ = true;
    return 0;
}

void kill_when_inserting(const Database& db, const std::string& table) {
    const auto die = [](sqlite3_context*, int, sqlite3_value**) { ::raise(SIGKILL); };
    if (sqlite3_create_function_v2(db.handle(), "die_here", 0, SQLITE_UTF8, nullptr, die, nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error("die_here not made");
    // A temporary trigger belongs to this connection alone and leaves the file's schema unchanged.
    db.exec("CREATE TEMP TRIGGER die_when_inserting BEFORE INSERT ON main." + table + " BEGIN SELECT die_here(); END");
}

bool killed_in_child(const std::function<void()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            work();
        } catch (...) {
        }
        ::_exit(0);
    }
    int raw = 0;
    if (pid < 0 || ::waitpid(pid, &raw, 0) != pid) return false;
    return WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL;
}

}  // namespace tesk::test
