// A file layer for SQLite under which a database file is only read: nothing is created, written or deleted beside it.
#pragma once

namespace tesk {

// The name of the layer for sqlite3_open_v2, registered on first use. Under
// it the database file and a journal left beside it open read-only; a
// write-ahead log, its index and any other file in the database's folder
// cannot be opened or made, and no file is deleted. Temporary files of
// sorts and sub-journals still go to the temporary folder.
const char* read_only_vfs();

}  // namespace tesk
