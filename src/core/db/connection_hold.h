// A run of calls on one connection from one thread, made under the connection's lock taken once for all of them.
#pragma once

#include "db/database.h"

struct sqlite3_mutex;

namespace tesk {

// While it lives, this thread holds the connection's own lock (SQLite's, in
// the serialized mode the program's connections run in): the calls made on
// the connection meanwhile find it held by their thread and pass, instead of
// each taking and giving it back; other threads wait for the whole run.
class ConnectionHold {
public:
    explicit ConnectionHold(const Database& db);
    ~ConnectionHold();
    ConnectionHold(const ConnectionHold&) = delete;
    ConnectionHold& operator=(const ConnectionHold&) = delete;

private:
    sqlite3_mutex* mutex_;
};

}  // namespace tesk
