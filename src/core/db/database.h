// A connection to one SQLite database file, its prepared statements and write transactions.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

#include "db/figure.h"
#include "util/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tesk {

// A database failure: the file cannot be opened or read, a statement fails,
// or a write could not get the database within the lock wait.
class DbError : public std::runtime_error {
public:
    DbError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }
    bool busy() const;  // the database was held by another copy for the whole wait
    bool not_a_database() const;  // the file is no SQLite database
    bool damaged() const;         // the database file is damaged ("database disk image is malformed")
    // A read-only connection found beside the file the journal of a write
    // that did not finish, which only a writer can roll back.
    bool unfinished_write() const;
    bool not_null_failed() const;  // a write would have left a NOT NULL field empty
    bool out_of_memory() const;    // SQLite could not get the memory it asked for
    // What went wrong, told without a word on a write: a wait for another copy
    // that ran out says only that the database stayed held, whatever it waited to do.
    std::string cause() const;

private:
    int code_;
};

// A prepared statement belongs to the thread of its connection, as the
// connection does: binding, stepping, resetting or reading it from another
// thread is refused with a DbError and leaves it as it was.
class Statement {
public:
    Statement() = default;
    // `file`, the connection's database, is named in a refusal.
    Statement(sqlite3* db, std::string_view sql, std::string file = {});
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Parameters count from 1, as in SQL.
    Statement& bind(int i, std::string_view text);
    Statement& bind(int i, const char* text) { return bind(i, std::string_view(text)); }
    Statement& bind(int i, const std::string& text) { return bind(i, std::string_view(text)); }
    Statement& bind(int i, std::int64_t n);
    Statement& bind(int i, int n) { return bind(i, static_cast<std::int64_t>(n)); }
    Statement& bind(int i, Figure f) { return bind(i, f.hundredths()); }
    Statement& bind_null(int i);
    // Binds the text without a copy: it must stay as it is until the
    // statement is reset (or the parameter bound again).
    Statement& bind_static(int i, std::string_view text);

    // Advances to the next row; false when there is none. Throws DbError on failure.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    void reset();

    // Columns count from 0.
    std::string text(int col) const;
    // The same, valid until the statement steps again or is reset.
    std::string_view text_view(int col) const;
    std::int64_t integer(int col) const;
    Figure figure(int col) const { return Figure::from_hundredths(integer(col)); }
    bool is_null(int col) const;
    // Whether the value is stored as a whole number, or as text (not a blob or NULL).
    bool is_integer(int col) const;
    bool is_text(int col) const;
    int column_count() const;

private:
    void in_own_thread() const {
        if (std::this_thread::get_id() != owner_) used_from_another_thread();
    }
    [[noreturn]] void used_from_another_thread() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::thread::id owner_;
    std::string file_;
};

class Database {
public:
    // Foreign: another copy's database, read-only through read_only_vfs(), so
    // that nothing is made, changed or removed in its folder; its triggers and
    // views are not trusted, as with ReadOnly.
    enum class Mode { ReadWrite, ReadOnly, Foreign };

    // Opens (ReadWrite: creating when missing) the database file. Throws DbError.
    // Every wait for another copy, from the first read of the file on, lasts
    // at most `lock_wait` (set_lock_wait changes it later).
    // The connection belongs to the thread that opens it: a use from any other
    // thread is refused (a job on another thread opens a connection of its own).
    static Database open(const std::filesystem::path& file, Mode mode = Mode::ReadWrite,
                         std::chrono::milliseconds lock_wait = std::chrono::seconds(30));

    // Another connection to the same file, for the calling thread (any
    // thread may ask): the same mode, lock wait and wait observer. `cancelled`,
    // when given, is asked on that thread before each pause of a wait for
    // another copy whether the wait is to end (a job the user cancelled: the
    // cancel, made on another thread, sets what it reads). True ends the wait
    // at once as one that ran out: the statement fails with a busy DbError,
    // and a write transaction waited for is not begun. Throws DbError.
    using WaitCancelled = std::function<bool()>;
    Database open_again(WaitCancelled cancelled = {}) const;

    Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    bool is_open() const { return db_ != nullptr; }
    bool read_only() const { return read_only_; }
    const std::filesystem::path& file() const { return file_; }

    Statement prepare(std::string_view sql) const {
        in_own_thread();
        return Statement(db_, sql, file_.string());
    }
    // A statement prepared once per connection and reused, reset, for every
    // later call with the same text (for statements run many times over).
    Statement& cached(const std::string& sql) const;
    void exec(std::string_view sql) const;  // one or more statements without parameters
    std::int64_t changes() const;

    // How long a writer waits for another copy to release the database before
    // it gives up. The wait sleeps between attempts; it never spins.
    void set_lock_wait(std::chrono::milliseconds wait);
    std::chrono::milliseconds lock_wait() const { return lock_wait_; }

    // Told between the attempts of a wait for another copy how long the wait
    // has lasted and how long it may last (a window shows that the program
    // waits). It must not use this connection. Empty: the wait says nothing.
    using WaitObserver = std::function<void(std::chrono::milliseconds waited, std::chrono::milliseconds limit)>;
    void set_wait_observer(WaitObserver observer);

    bool has_table(std::string_view name) const;

    // What the connection has seen of a table: equal stamps say the table is
    // as it was. A stamp moves on when a row of the table is written through
    // this connection, when the connection writes rows it cannot tell the
    // table of (a DELETE of a whole table), and when another connection commits.
    struct TableStamp {
        std::uint64_t unknown = 0, written = 0;
        friend bool operator==(const TableStamp&, const TableStamp&) = default;
    };
    TableStamp table_stamp(std::string_view table) const;

    // An object of the caller's kind kept with the connection and dropped
    // with it, made on first use: caches that live as long as the connection.
    template <class T>
    T& attached() const {
        in_own_thread();
        auto& slot = attached_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    sqlite3* handle() const { return db_; }

    struct Watch;

private:
    static Database open_with(const std::filesystem::path& file, Mode mode, std::chrono::milliseconds lock_wait,
                              WaitObserver observer, WaitCancelled cancelled);
    void close();
    void in_own_thread() const {
        if (std::this_thread::get_id() != owner_) used_from_another_thread();
    }
    [[noreturn]] void used_from_another_thread() const;

    sqlite3* db_ = nullptr;
    Mode mode_ = Mode::ReadWrite;
    std::thread::id owner_;
    bool read_only_ = false;
    std::filesystem::path file_;
    std::chrono::milliseconds lock_wait_{30000};
    struct Waiting;
    std::unique_ptr<Waiting> waiting_;  // an observed or cancellable wait; on the heap, where SQLite finds it
    mutable std::map<std::string, std::unique_ptr<Statement>, std::less<>> cache_;
    mutable std::map<std::type_index, std::shared_ptr<void>> attached_;
    std::unique_ptr<Watch> watch_;
};

// A write transaction: BEGIN IMMEDIATE at construction (waiting for the lock
// as the connection's lock wait allows), ROLLBACK unless commit() was called.
class WriteTransaction {
public:
    explicit WriteTransaction(const Database& db);
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    ~WriteTransaction();
    void commit();

private:
    const Database& db_;
    bool done_ = false;
};

// A read transaction: BEGIN at construction, ended at destruction. Every read
// inside it sees one state of the database and the file is locked once, not
// once per statement; other copies can read meanwhile, and their writes wait
// for it. Inside a transaction already running it does nothing.
class ReadTransaction {
public:
    explicit ReadTransaction(const Database& db);
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;
    ~ReadTransaction();
    // Ends it before its scope does.
    void end();

private:
    const Database& db_;
    bool open_ = false;
};

// Runs `work` inside one write transaction. A DbError (a failed statement, or
// the database held by another copy for the whole wait) rolls everything back
// and becomes a failed Result with a message for the user.
template <class Work>
Result in_transaction(const Database& db, Work&& work) {
    try {
        WriteTransaction tx(db);
        work();
        tx.commit();
        return {};
    } catch (const DbError& e) {
        return Result::failure(e.what());
    }
}

}  // namespace tesk
