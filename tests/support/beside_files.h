// Database files as a damaged disk, an interrupted writer or a write-ahead-logging program leave them.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tesk::test {

inline void sqlite_exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string what = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(sql + ": " + what);
    }
}

struct RawDb {
    sqlite3* db = nullptr;
    explicit RawDb(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    }
    ~RawDb() { sqlite3_close(db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    long long number(const std::string& sql) const {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        const long long n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }
};

// Overwrites the root page of a table with 0xFF bytes: reading the table's
// rows then fails with "database disk image is malformed".
inline void damage_table(const std::filesystem::path& file, const std::string& table) {
    long long root = 0, page = 0;
    {
        RawDb d(file);
        root = d.number("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'");
        page = d.number("PRAGMA page_size");
    }
    if (root <= 0 || page <= 0) throw std::runtime_error("no table " + table);
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((root - 1) * page);
    f << std::string(static_cast<std::size_t>(page), '\xFF');
}

// Copies `file` into `folder` (as file's name) while a write `sql` made on
// it is unfinished: the copy has a hot journal beside it. `file` is left as it was.
inline void copy_with_unfinished_write(const std::filesystem::path& file, const std::filesystem::path& folder,
                                       const std::string& sql) {
    namespace fs = std::filesystem;
    RawDb d(file);
    // Unsynced, the journal's header is whole from the start (synced, it is
    // completed only as the commit begins).
    sqlite_exec(d.db, "PRAGMA journal_mode = DELETE; PRAGMA synchronous = OFF; BEGIN IMMEDIATE; " + sql);
    fs::create_directories(folder);
    const fs::path journal = file.string() + "-journal";
    if (!fs::exists(journal)) throw std::runtime_error("the write left no journal");
    fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing);
    fs::copy_file(journal, folder / journal.filename(), fs::copy_options::overwrite_existing);
    sqlite_exec(d.db, "ROLLBACK");
}

// Puts beside `file` (kept in rollback mode) a committed write-ahead log
// holding the write `sql`, as a copy of the file in WAL mode would make it.
inline void put_write_ahead_log_beside(const std::filesystem::path& file, const std::string& sql) {
    namespace fs = std::filesystem;
    const fs::path work = file.parent_path().string() + "-wal-work";  // beside the folder, not in it
    fs::create_directories(work);
    const fs::path copy = work / file.filename();
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    {
        RawDb d(copy);
        sqlite_exec(d.db, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; " + sql);
        fs::copy_file(copy.string() + "-wal", file.string() + "-wal", fs::copy_options::overwrite_existing);
    }
    fs::remove_all(work);
}

}  // namespace tesk::test
