#include "db/read_only_vfs.h"

#include <sqlite3.h>

namespace tesk {

namespace {

sqlite3_vfs* underlying(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

int open_file(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    // A file without a name is a temporary one, made in the temporary folder.
    if (name != nullptr) {
        // The database itself, and a journal beside it that SQLite reads to
        // tell whether an unfinished write left it: read-only, never made.
        if ((flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) == 0 || (flags & SQLITE_OPEN_CREATE) != 0) {
            file->pMethods = nullptr;
            return SQLITE_CANTOPEN;
        }
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_DELETEONCLOSE | SQLITE_OPEN_EXCLUSIVE)) |
                SQLITE_OPEN_READONLY;
    }
    sqlite3_vfs* real = underlying(vfs);
    return real->xOpen(real, name, file, flags, out_flags);
}

int delete_file(sqlite3_vfs*, const char*, int) { return SQLITE_IOERR_DELETE; }

sqlite3_vfs* make() {
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs vfs = *real;
    vfs.pNext = nullptr;
    vfs.zName = "tesk-read-only";
    vfs.pAppData = real;
    vfs.xOpen = open_file;
    vfs.xDelete = delete_file;
    sqlite3_vfs_register(&vfs, 0);
    return &vfs;
}

}  // namespace

const char* read_only_vfs() {
    static sqlite3_vfs* vfs = make();
    return vfs->zName;
}

}  // namespace tesk
