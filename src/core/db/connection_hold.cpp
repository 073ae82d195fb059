/*
 * Enters the connection's SQLite mutex on construction and leaves it on destruction.
 */
#include "db/connection_hold.h"

#include <sqlite3.h>

namespace tesk {

ConnectionHold::ConnectionHold(const Database& db) : mutex_(sqlite3_db_mutex(db.handle())) { sqlite3_mutex_enter(mutex_); }

ConnectionHold::~ConnectionHold() { sqlite3_mutex_leave(mutex_); }

}  // namespace tesk
