#include "db/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "db/read_only_vfs.h"

namespace tesk {

// The rows written through a connection, counted by the update hook: all of
// them, and those of the tables whose stamps were asked for.
struct Database::Watch {
    std::uint64_t hook_calls = 0;
    std::vector<std::pair<std::string, std::uint64_t>> tables;
    // What table_stamp saw last.
    std::uint64_t unknown = 0;
    std::uint64_t hook_calls_seen = 0;
    sqlite3_int64 total_changes_seen = 0;
    std::int64_t data_version = -1;
};

namespace {

void row_written(void* p, int, const char*, const char* table, sqlite3_int64) {
    auto* w = static_cast<Database::Watch*>(p);
    ++w->hook_calls;
    for (auto& [name, count] : w->tables)
        if (std::strcmp(name.c_str(), table) == 0) ++count;
}

}  // namespace

namespace {

bool is_busy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// What the user is told when another copy held the database for the whole
// wait: a change that was not made, or (opening, reading, checking the
// tables) only that the wait ran out.
constexpr const char* busy_write_message = "База данных занята другой копией программы; запись не выполнена.";
constexpr const char* busy_wait_message =
    "База данных занята другой копией программы и не освободилась за время ожидания (настройка lock_wait_seconds).";

// Whether the connection is inside a transaction that writes.
bool writing_now(sqlite3* db) { return db && sqlite3_txn_state(db, nullptr) == SQLITE_TXN_WRITE; }

// `writing`: the failed step would have changed the database.
[[noreturn]] void fail(sqlite3* db, int rc, std::string_view what, bool writing) {
    if (is_busy(rc)) throw DbError(writing || writing_now(db) ? busy_write_message : busy_wait_message, rc);
    std::string msg(what);
    msg += ": ";
    msg += db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw DbError(msg, rc);
}

}  // namespace

// A wait for another copy that a window watches or a cancel can end: SQLite's
// pauses between attempts (at most a tenth of a second, so that a cancel ends
// the wait at once), the cancel asked and the observer told before each.
struct Database::Waiting {
    std::chrono::milliseconds limit{0};
    WaitObserver observer;
    WaitCancelled cancelled;
    std::chrono::steady_clock::time_point since;

    bool wanted() const { return observer || cancelled; }

    static int on_busy(void* self, int attempt) {
        auto* w = static_cast<Waiting*>(self);
        using namespace std::chrono;
        const auto now = steady_clock::now();
        if (attempt == 0) w->since = now;
        auto waited = duration_cast<milliseconds>(now - w->since);
        if (waited >= w->limit) return 0;
        if (w->cancelled && w->cancelled()) return 0;
        if (w->observer) w->observer(waited, w->limit);
        static constexpr int pauses[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
        int pause = attempt < 12 ? pauses[attempt] : 100;
        waited = duration_cast<milliseconds>(steady_clock::now() - w->since);
        const auto left = w->limit - waited;
        if (left.count() <= 0) return 1;  // one last attempt
        sqlite3_sleep(static_cast<int>(std::min<long long>(pause, left.count())));
        return 1;
    }
};

bool DbError::busy() const { return is_busy(code_); }

bool DbError::not_a_database() const { return (code_ & 0xff) == SQLITE_NOTADB; }

bool DbError::damaged() const { return (code_ & 0xff) == SQLITE_CORRUPT; }

bool DbError::unfinished_write() const { return code_ == SQLITE_READONLY_ROLLBACK; }

bool DbError::not_null_failed() const { return code_ == SQLITE_CONSTRAINT_NOTNULL; }

bool DbError::out_of_memory() const { return (code_ & 0xff) == SQLITE_NOMEM; }

std::string DbError::cause() const { return busy() ? busy_wait_message : what(); }

// ---------------------------------------------------------------- Statement

Statement::Statement(sqlite3* db, std::string_view sql, std::string file)
    : db_(db), owner_(std::this_thread::get_id()), file_(std::move(file)) {
    int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) fail(db, rc, "Ошибка запроса к базе данных", false);
}

Statement::Statement(Statement&& o) noexcept
    : db_(std::exchange(o.db_, nullptr)),
      stmt_(std::exchange(o.stmt_, nullptr)),
      owner_(o.owner_),
      file_(std::move(o.file_)) {}

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        sqlite3_finalize(stmt_);
        db_ = std::exchange(o.db_, nullptr);
        stmt_ = std::exchange(o.stmt_, nullptr);
        owner_ = o.owner_;
        file_ = std::move(o.file_);
    }
    return *this;
}

// The connection is opened without SQLite's own lock (see open_with): a
// statement used from two threads at once would corrupt it.
void Statement::used_from_another_thread() const {
    throw DbError("Запрос к базе данных " + file_ +
                      " подготовлен в другом потоке программы; обращение к нему из этого потока не выполнено.",
                  SQLITE_MISUSE);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int i, std::string_view text) {
    in_own_thread();
    int rc = sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail(db_, rc, "Ошибка параметра запроса", false);
    return *this;
}

Statement& Statement::bind_static(int i, std::string_view text) {
    in_own_thread();
    int rc = sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK) fail(db_, rc, "Ошибка параметра запроса", false);
    return *this;
}

Statement& Statement::bind(int i, std::int64_t n) {
    in_own_thread();
    int rc = sqlite3_bind_int64(stmt_, i, n);
    if (rc != SQLITE_OK) fail(db_, rc, "Ошибка параметра запроса", false);
    return *this;
}

Statement& Statement::bind_null(int i) {
    in_own_thread();
    int rc = sqlite3_bind_null(stmt_, i);
    if (rc != SQLITE_OK) fail(db_, rc, "Ошибка параметра запроса", false);
    return *this;
}

bool Statement::step() {
    in_own_thread();
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const bool writing = !sqlite3_stmt_readonly(stmt_);
    sqlite3_reset(stmt_);
    fail(db_, rc, "Ошибка обращения к базе данных", writing);
}

void Statement::run() {
    while (step()) {
    }
    reset();
}

void Statement::reset() {
    in_own_thread();
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::string Statement::text(int col) const {
    in_own_thread();
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
}

std::string_view Statement::text_view(int col) const {
    in_own_thread();
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col))) : std::string_view();
}

std::int64_t Statement::integer(int col) const {
    in_own_thread();
    return sqlite3_column_int64(stmt_, col);
}

bool Statement::is_null(int col) const {
    in_own_thread();
    return sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}

bool Statement::is_integer(int col) const {
    in_own_thread();
    return sqlite3_column_type(stmt_, col) == SQLITE_INTEGER;
}

bool Statement::is_text(int col) const {
    in_own_thread();
    return sqlite3_column_type(stmt_, col) == SQLITE_TEXT;
}

int Statement::column_count() const {
    in_own_thread();
    return sqlite3_column_count(stmt_);
}

// ---------------------------------------------------------------- Database

Database Database::open(const std::filesystem::path& file, Mode mode, std::chrono::milliseconds lock_wait) {
    return open_with(file, mode, lock_wait, {}, {});
}

// Reads only what stays as it was while the connection is open, so any thread may ask.
Database Database::open_again(WaitCancelled cancelled) const {
    return open_with(file_, mode_, lock_wait_, waiting_ ? waiting_->observer : WaitObserver{}, std::move(cancelled));
}

Database Database::open_with(const std::filesystem::path& file, Mode mode, std::chrono::milliseconds lock_wait,
                             WaitObserver observer, WaitCancelled cancelled) {
    Database d;
    d.file_ = file;
    d.mode_ = mode;
    d.owner_ = std::this_thread::get_id();
    d.lock_wait_ = lock_wait;
    d.read_only_ = mode != Mode::ReadWrite;
    // No connection is shared between threads (a job on another thread opens
    // its own), so SQLite's lock around every call of a connection is left out.
    int flags = (d.read_only_ ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) |
                SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(file.string().c_str(), &d.db_, flags, mode == Mode::Foreign ? read_only_vfs() : nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = "Не удалось открыть базу данных " + file.string() + ": " +
                          (d.db_ ? sqlite3_errmsg(d.db_) : sqlite3_errstr(rc));
        sqlite3_close(d.db_);
        d.db_ = nullptr;
        throw DbError(msg, rc);
    }
    sqlite3_extended_result_codes(d.db_, 1);
    d.watch_ = std::make_unique<Watch>();
    sqlite3_update_hook(d.db_, row_written, d.watch_.get());
    // Before anything reads the file: the settings below already wait for another copy.
    d.waiting_ = std::make_unique<Waiting>();
    d.waiting_->observer = std::move(observer);
    d.waiting_->cancelled = std::move(cancelled);
    d.set_lock_wait(d.lock_wait_);
    if (d.read_only_) {
        // Another copy's database: its triggers and views are not ours to trust.
        sqlite3_db_config(d.db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(d.db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        d.exec("PRAGMA query_only = 1");
    } else {
        // Several copies may share the file, possibly in a network folder:
        // a rollback journal and full syncs, never WAL or exclusive locking.
        d.exec("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA foreign_keys = OFF");
    }
    return d;
}

Database::Database() = default;

Database::Database(Database&& o) noexcept
    : db_(std::exchange(o.db_, nullptr)),
      mode_(o.mode_),
      owner_(o.owner_),
      read_only_(o.read_only_),
      file_(std::move(o.file_)),
      lock_wait_(o.lock_wait_),
      waiting_(std::move(o.waiting_)),
      cache_(std::move(o.cache_)),
      attached_(std::move(o.attached_)),
      watch_(std::move(o.watch_)) {}

Database& Database::operator=(Database&& o) noexcept {
    if (this != &o) {
        close();
        db_ = std::exchange(o.db_, nullptr);
        mode_ = o.mode_;
        owner_ = o.owner_;
        read_only_ = o.read_only_;
        file_ = std::move(o.file_);
        lock_wait_ = o.lock_wait_;
        waiting_ = std::move(o.waiting_);
        cache_ = std::move(o.cache_);
        attached_ = std::move(o.attached_);
        watch_ = std::move(o.watch_);
    }
    return *this;
}

Database::~Database() { close(); }

// What is kept with the connection goes first: it may hold statements.
void Database::close() {
    attached_.clear();
    cache_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    watch_.reset();
}

void Database::used_from_another_thread() const {
    throw DbError("Соединение с базой данных " + file_.string() +
                      " открыто в другом потоке программы; обращение к нему из этого потока не выполнено.",
                  SQLITE_MISUSE);
}

Database::TableStamp Database::table_stamp(std::string_view table) const {
    if (!watch_) return {};
    in_own_thread();
    Watch& w = *watch_;
    Statement& version = cached("PRAGMA data_version");
    std::int64_t v = version.step() ? version.integer(0) : 0;
    version.reset();
    if (v != w.data_version) {
        w.data_version = v;
        ++w.unknown;
    }
    sqlite3_int64 changes = sqlite3_total_changes64(db_);
    if (static_cast<std::uint64_t>(changes - w.total_changes_seen) != w.hook_calls - w.hook_calls_seen) ++w.unknown;
    w.total_changes_seen = changes;
    w.hook_calls_seen = w.hook_calls;
    for (const auto& [name, count] : w.tables)
        if (name == table) return {w.unknown, count};
    // Rows written before the table was watched are not known.
    w.tables.emplace_back(std::string(table), 0);
    return {++w.unknown, 0};
}

Statement& Database::cached(const std::string& sql) const {
    in_own_thread();
    auto it = cache_.find(sql);
    if (it == cache_.end()) it = cache_.emplace(sql, std::make_unique<Statement>(db_, sql, file_.string())).first;
    it->second->reset();
    return *it->second;
}

// Each statement in turn, as sqlite3_exec runs them, so that a failure knows
// whether its statement would have written.
void Database::exec(std::string_view sql) const {
    in_own_thread();
    const char* next = sql.data();
    const char* const end = sql.data() + sql.size();
    while (next < end) {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db_, next, static_cast<int>(end - next), &st, &tail);
        bool writing = false;
        if (rc == SQLITE_OK && st) {
            writing = !sqlite3_stmt_readonly(st);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) {
            std::string msg = sqlite3_errmsg(db_);
            sqlite3_finalize(st);
            if (is_busy(rc)) fail(db_, rc, "", writing);
            throw DbError("Ошибка обращения к базе данных: " + msg, rc);
        }
        sqlite3_finalize(st);
        if (!tail || tail <= next) break;
        next = tail;
    }
}

std::int64_t Database::changes() const {
    in_own_thread();
    return sqlite3_changes64(db_);
}

void Database::set_lock_wait(std::chrono::milliseconds wait) {
    lock_wait_ = wait;
    if (waiting_ && waiting_->wanted()) {
        waiting_->limit = wait;
        sqlite3_busy_handler(db_, &Waiting::on_busy, waiting_.get());
        return;
    }
    // SQLite's busy handler sleeps between its attempts (1 ms growing to 100 ms).
    const long long ms = std::clamp<long long>(wait.count(), 0, std::numeric_limits<int>::max());
    sqlite3_busy_timeout(db_, static_cast<int>(ms));
    waiting_.reset();  // SQLite no longer reaches it
}

void Database::set_wait_observer(WaitObserver observer) {
    if (!waiting_) waiting_ = std::make_unique<Waiting>();
    waiting_->observer = std::move(observer);
    set_lock_wait(lock_wait_);
}

bool Database::has_table(std::string_view name) const {
    auto st = prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    st.bind(1, name);
    return st.step();
}

// ---------------------------------------------------------------- ReadTransaction

ReadTransaction::ReadTransaction(const Database& db) : db_(db) {
    if (!sqlite3_get_autocommit(db_.handle())) return;
    db_.exec("BEGIN");
    open_ = true;
}

ReadTransaction::~ReadTransaction() { end(); }

void ReadTransaction::end() {
    if (open_ && sqlite3_exec(db_.handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    open_ = false;
}

// ---------------------------------------------------------------- WriteTransaction

// BEGIN IMMEDIATE reads as a statement that changes nothing; waited for in
// vain, it is a write not done.
WriteTransaction::WriteTransaction(const Database& db) : db_(db) {
    try {
        db_.exec("BEGIN IMMEDIATE");
    } catch (const DbError& e) {
        if (!e.busy()) throw;
        throw DbError(busy_write_message, e.code());
    }
}

WriteTransaction::~WriteTransaction() {
    if (!done_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteTransaction::commit() {
    db_.exec("COMMIT");
    done_ = true;
}

}  // namespace tesk
