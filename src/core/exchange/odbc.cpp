/*
 * Runs SQL over ODBC with a time limit on calls that may wait for the server. Connection::open
 * makes the handles, starts a watchdog thread when a limit is set, and records which sockets the
 * connection brought. Prepare, execute, fetch and transaction calls pass through Handles::guarded,
 * which arms the watchdog for the length of the call; a call that overruns has its sockets cut,
 * and fail() then throws Timeout instead of Error. The cut is final for the connection. A
 * Statement keeps a plain pointer to the connection's Handles, so it must be gone before the
 * Connection is. Parameters are set first, then sent singly by execute() or gathered with
 * add_row() for one execute_rows().
 */
#include "exchange/odbc.h"

#include <sql.h>
#include <sqlext.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <type_traits>
#include <utility>

namespace tesk::odbc {

// execute() hands the address of a parameter's indicator to SQLBindParameter, which reads and
// writes it as SQLLEN, so the two types must be the same.
static_assert(std::is_same_v<SQLLEN, long>, "the indicator of a parameter is held as long");

namespace {

// The diagnostics of a failed call, secrets blotted out.
std::string diagnostics(SQLSMALLINT type, SQLHANDLE handle, const std::vector<std::string>& secrets) {
    std::string out;
    // A handle can carry several diagnostic records, numbered from 1. The loop ends at the first
    // number without a record and takes ten at the most.
    for (SQLSMALLINT rec = 1; rec <= 10; ++rec) {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLCHAR text[1024] = {};
        SQLSMALLINT len = 0;
        SQLRETURN rc = SQLGetDiagRec(type, handle, rec, state, &native, text, sizeof text, &len);
        if (rc != SQL_SUCCESS && rc != SQL_SUCCESS_WITH_INFO) break;
        if (!out.empty()) out += "; ";
        out += "[" + std::string(reinterpret_cast<char*>(state)) + "] " + reinterpret_cast<char*>(text);
    }
    for (char& ch : out)
        if (ch == '\n' || ch == '\r' || ch == '\t') ch = ' ';
    while (!out.empty() && (out.back() == ' ' || out.back() == ';')) out.pop_back();
    for (const std::string& s : secrets) {
        if (s.empty()) continue;
        // The search goes on behind the three asterisks just written. Starting again at the same
        // place would never end for a secret that is itself "*".
        for (std::size_t at = out.find(s); at != std::string::npos; at = out.find(s, at + 3))
            out.replace(at, s.size(), "***");
    }
    return out.empty() ? std::string("нет сведений от драйвера") : out;
}

// SQL_NO_DATA does not count as success here; callers for whom it is a normal outcome test for it
// themselves.
bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// A value in a connection string, braced so that ';' and '}' inside it stay part of it.
std::string braced(const std::string& v) {
    // A value without special characters goes in as it is. Otherwise it is wrapped and each
    // closing brace doubled: a;b}c becomes {a;b}}c}.
    if (v.find_first_of(";{}= ") == std::string::npos) return v;
    std::string out = "{";
    for (char c : v) {
        out += c;
        if (c == '}') out += '}';
    }
    return out + "}";
}

// The sockets this process holds: descriptor and the socket's inode.
using Socket = std::pair<int, ino_t>;
// Reads /proc/self/fd and keeps the entries that stat reports as sockets. The inode is kept
// because descriptor numbers are reused: the same number with another inode is another socket. An
// entry that vanishes between listing and stat is skipped, and an unreadable directory ends the
// list early.
std::vector<Socket> open_sockets() {
    std::vector<Socket> out;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
        struct stat st {};
        if (::stat(it->path().c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
        out.emplace_back(std::stoi(it->path().filename().string()), st.st_ino);
    }
    return out;
}

// Rounds up to whole seconds, so 1500 ms reads as 2 and 200 ms as 1, not 0.
std::string seconds_text(std::chrono::milliseconds t) { return std::to_string((t.count() + 999) / 1000); }

}  // namespace

// The connection's handles and its watchdog. The driver gives no way to bound
// a call that waits for a server that does not answer; when a call's time is
// up the watchdog cuts the connection's sockets (shutdown, never close: the
// descriptors stay the driver's), which ends the call with an error.
struct Connection::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    std::vector<std::string> secrets;
    Timeouts timeouts;

    std::thread dog;
    std::mutex m;
    std::condition_variable wake;
    // The deadline and the flags below are shared with the watchdog and change only with m held.
    // cut is never reset.
    std::chrono::steady_clock::time_point deadline{};
    bool armed = false, stopping = false, cut = false;
    std::vector<Socket> before;   // the process's sockets before the connection was made
    std::vector<Socket> sockets;  // the connection's own

    ~Handles() {
        // The order matters: roll back, disconnect, stop the watchdog, free the handles. The
        // watchdog must outlive the first two because it bounds them.
        if (connected) {
            // Whatever was not committed is given up, so that the disconnect succeeds. A
            // cut connection is let go at once: its sockets take nothing any more.
            auto give_up = [&] { return SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK); };
            auto disconnect = [&] { return SQLDisconnect(dbc); };
            // After a cut, guarded() returns SQL_ERROR without making the call, or the call itself
            // was broken off. It is then made once more directly, so that the driver can still
            // clear its own state.
            if (!ok(guarded(timeouts.statement, give_up)) && timed_out()) give_up();
            if (!ok(guarded(timeouts.statement, disconnect)) && timed_out()) disconnect();
        }
        // A std::thread destroyed while joinable ends the program, so it is told to stop and
        // joined here. It is absent when neither limit was set.
        if (dog.joinable()) {
            {
                std::lock_guard lock(m);
                stopping = true;
            }
            wake.notify_all();
            dog.join();
        }
        // ODBC wants the connection handle freed before the environment it was allocated from.
        if (dbc) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        if (env) SQLFreeHandle(SQL_HANDLE_ENV, env);
    }

    bool timed_out() {
        std::lock_guard lock(m);
        return cut;
    }

    // Runs one call of the driver within `limit` (zero: without one).
    template <class Call>
    SQLRETURN guarded(std::chrono::milliseconds limit, Call&& call) {
        if (limit.count() <= 0 || !dog.joinable()) return call();
        {
            std::lock_guard lock(m);
            // Once the sockets are cut, further limited calls fail at once instead of reaching the
            // driver; fail() then sees cut and reports a timeout.
            if (cut) return SQL_ERROR;
            deadline = std::chrono::steady_clock::now() + limit;
            armed = true;
        }
        // Wakes the watchdog from its open-ended wait, or from a wait for an earlier call's
        // deadline, so that it takes up the new one.
        wake.notify_all();
        SQLRETURN rc = call();
        // If the watchdog is cutting at this moment, the lock makes this wait until it is done, so
        // timed_out() is settled when the caller looks at the result.
        std::lock_guard lock(m);
        armed = false;
        return rc;
    }

    // Body of the watchdog thread. It holds the lock except while waiting and tests the flags
    // before each wait, so a notification sent before the thread got going is not lost.
    void watch() {
        std::unique_lock lock(m);
        while (!stopping) {
            if (!armed) {
                wake.wait(lock);
                continue;
            }
            // A finished call disarms without waking this thread, so the wait may run out on an
            // old deadline. Only a call that is still armed and past the current deadline is cut:
            // if a new call has just set a later one, the loop waits again.
            if (wake.wait_until(lock, deadline) == std::cv_status::timeout && armed &&
                std::chrono::steady_clock::now() >= deadline) {
                cut_sockets();
                // Without this the loop would find the deadline passed again and again and cut
                // repeatedly until the call returned.
                armed = false;
            }
        }
    }

    // With the lock held.
    void cut_sockets() {
        cut = true;
        std::vector<Socket> targets = sockets;
        if (!connected) {
            // Still connecting: the sockets that have come since.
            for (const Socket& s : open_sockets())
                if (std::find(before.begin(), before.end(), s) == before.end()) targets.push_back(s);
        }
        // A recorded socket may have been closed by the driver and its number given to something
        // else. Only a descriptor still showing the same inode is shut down: if (7, 5001) was
        // recorded and 7 is now (7, 5044), it is left alone.
        const std::vector<Socket> now = open_sockets();
        for (const Socket& s : targets)
            if (std::find(now.begin(), now.end(), s) != now.end()) ::shutdown(s.first, SHUT_RDWR);
    }

    // After a failed call: the error it stands for.
    [[noreturn]] void fail(SQLSMALLINT type, SQLHANDLE handle, std::chrono::milliseconds limit) {
        // The limit serves only the message text. Callers pass an empty one for calls that did not
        // go through guarded().
        if (timed_out()) throw Timeout("сервер не ответил за " + seconds_text(limit) + " с");
        throw Error(diagnostics(type, handle, secrets));
    }
};

// Handles is defined in this source, so the members that create or destroy it have to be defined
// here too.
Connection::Connection() : h_(std::make_unique<Handles>()) {}
// A move hands over the pointer while Handles stays at its address. The watchdog's reference and
// the pointers held by statements therefore remain valid.
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

bool data_source_defined(const std::string& dsn) {
    SQLHENV env = SQL_NULL_HENV;
    if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) return false;
    // The version has to be declared before the environment is used for anything else; the driver
    // manager refuses the later calls otherwise.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    bool found = false;
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
    SQLCHAR description[256];
    SQLSMALLINT name_len = 0, description_len = 0;
    // The first pass asks for the start of the driver manager's list, later ones for the next
    // entry. The end of the list and an error both stop the search, giving false unless the name
    // was met; letter case is ignored.
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST; !found; direction = SQL_FETCH_NEXT) {
        const SQLRETURN rc = SQLDataSources(env, direction, name, sizeof name, &name_len, description,
                                            sizeof description, &description_len);
        if (!ok(rc)) break;
        found = ::strcasecmp(reinterpret_cast<const char*>(name), dsn.c_str()) == 0;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return found;
}

Connection Connection::open(const std::string& dsn, const std::string& login, const std::string& password,
                            Timeouts timeouts) {
    // The name goes into the connection string unbraced, so a separator in it would start a
    // further attribute: "x;UID=y" would bring a login of its own.
    if (dsn.empty() || dsn.find_first_of(";{}=[]") != std::string::npos)
        throw Error("имя источника данных хранилища задано неверно");
    // From here on a throw destroys c, and the destructor of Handles releases whatever has been
    // allocated by then.
    Connection c;
    Handles& h = *c.h_;
    h.secrets = {password};
    // Names of one or two characters are not blotted out, as they turn up inside ordinary words:
    // "sa" would make "message" into "mes***ge".
    if (login.size() >= 3) h.secrets.push_back(login);
    if (dsn.size() >= 3) h.secrets.push_back(dsn);
    h.timeouts = timeouts;
    if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h.env))) throw Error("не удалось подготовить среду ODBC");
    SQLSetEnvAttr(h.env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, h.env, &h.dbc))) throw Error(diagnostics(SQL_HANDLE_ENV, h.env, h.secrets));
    if (timeouts.login.count() > 0) {
        // Rounded up, since the attribute counts whole seconds and 0 means no limit: 200 ms
        // becomes 1, not 0.
        auto seconds = static_cast<SQLULEN>((timeouts.login.count() + 999) / 1000);
        SQLSetConnectAttr(h.dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(seconds), 0);
    }
    if (timeouts.login.count() > 0 || timeouts.statement.count() > 0) {
        // Must be taken before the driver connects: the connection's sockets are found as those
        // open later and not in this list.
        h.before = open_sockets();
        h.dog = std::thread([&h] { h.watch(); });
    }
    // A data-source name holds no separators; login and password may, so they are braced.
    std::string cs = "DSN=" + dsn + ";";
    if (!login.empty()) cs += "UID=" + braced(login) + ";";
    if (!password.empty()) cs += "PWD=" + braced(password) + ";";
    SQLCHAR out[1024];
    SQLSMALLINT out_len = 0;
    SQLRETURN rc = h.guarded(timeouts.login, [&] {
        // NOPROMPT keeps the driver from opening a dialog; incomplete settings make the call fail
        // instead.
        return SQLDriverConnect(h.dbc, nullptr, reinterpret_cast<SQLCHAR*>(cs.data()), static_cast<SQLSMALLINT>(cs.size()),
                                out, sizeof out, &out_len, SQL_DRIVER_NOPROMPT);
    });
    // The string holds the password: wipe it before anything else can see it.
    std::fill(cs.begin(), cs.end(), '\0');
    // The driver returns the completed connection string here, which may hold the password as
    // well.
    std::fill(std::begin(out), std::end(out), SQLCHAR(0));
    if (!ok(rc)) {
        // connected is still false, so the destructor will not disconnect. The call goes past
        // guarded(), which refuses after a cut. The diagnostics it may replace are not needed, as
        // fail() reports the timeout without reading them.
        if (h.timed_out()) SQLDisconnect(h.dbc);
        h.fail(SQL_HANDLE_DBC, h.dbc, timeouts.login);
    }
    {
        // cut_sockets() reads both members under this lock. Once connected is set it cuts this
        // fixed list, no longer every socket that has appeared since the start.
        std::lock_guard lock(h.m);
        for (const Socket& s : open_sockets())
            if (std::find(h.before.begin(), h.before.end(), s) == h.before.end()) h.sockets.push_back(s);
        h.connected = true;
    }
    return c;
}

bool Connection::timed_out() const { return h_->timed_out(); }

// With autocommit off, changes wait for commit(); what is left uncommitted is rolled back when the
// connection is destroyed.
void Connection::set_autocommit(bool on) {
    SQLRETURN rc = h_->guarded(h_->timeouts.statement, [&] {
        return SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT,
                                 reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0);
    });
    if (!ok(rc)) h_->fail(SQL_HANDLE_DBC, h_->dbc, h_->timeouts.statement);
}

// A Timeout from here leaves the outcome open: the server may have committed before the sockets
// were cut.
void Connection::commit() {
    SQLRETURN rc = h_->guarded(h_->timeouts.statement, [&] { return SQLEndTran(SQL_HANDLE_DBC, h_->dbc, SQL_COMMIT); });
    if (!ok(rc)) h_->fail(SQL_HANDLE_DBC, h_->dbc, h_->timeouts.statement);
}

void Connection::rollback() {
    SQLRETURN rc = h_->guarded(h_->timeouts.statement, [&] { return SQLEndTran(SQL_HANDLE_DBC, h_->dbc, SQL_ROLLBACK); });
    if (!ok(rc)) h_->fail(SQL_HANDLE_DBC, h_->dbc, h_->timeouts.statement);
}

Statement Connection::prepare(const std::string& sql) { return Statement(*this, sql); }

// The temporary statement is freed as soon as it has run, so any rows it yields are dropped.
void Connection::exec(const std::string& sql) { prepare(sql).execute(); }

Statement::Statement(Connection& conn, const std::string& sql) : conn_(conn.h_.get()) {
    SQLHSTMT st = SQL_NULL_HSTMT;
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, conn_->dbc, &st))) conn_->fail(SQL_HANDLE_DBC, conn_->dbc, {});
    stmt_ = st;
    // SQLPrepare takes a pointer to non-const characters, hence a copy of its own.
    std::string text = sql;
    SQLRETURN rc = conn_->guarded(conn_->timeouts.statement, [&] {
        return SQLPrepare(st, reinterpret_cast<SQLCHAR*>(text.data()), static_cast<SQLINTEGER>(text.size()));
    });
    if (!ok(rc)) {
        // The destructor does not run for a constructor that throws, so the handle is freed here,
        // and only after fail() has read the diagnostics from it.
        try {
            conn_->fail(SQL_HANDLE_STMT, st, conn_->timeouts.statement);
        } catch (...) {
            SQLFreeHandle(SQL_HANDLE_STMT, st);
            stmt_ = nullptr;
            throw;
        }
    }
}

Statement::Statement(Statement&& o) noexcept
    : stmt_(std::exchange(o.stmt_, nullptr)),
      conn_(o.conn_),
      params_(std::move(o.params_)),
      rows_(std::move(o.rows_)) {}

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        // The handle held so far is freed before the other one is taken over, or it would be lost.
        if (stmt_) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
        stmt_ = std::exchange(o.stmt_, nullptr);
        conn_ = o.conn_;
        params_ = std::move(o.params_);
        rows_ = std::move(o.rows_);
    }
    return *this;
}

Statement::~Statement() {
    if (stmt_) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

// Numbers start at 1, as in ODBC, and the list grows on demand: setting 3 first also creates
// default entries for 1 and 2. Growing may move the entries, so the returned reference is good
// only until the next call.
Statement::Param& Statement::param(int i) {
    if (i < 1 || i > 1000) throw Error("неверный номер параметра");
    if (params_.size() < std::size_t(i)) params_.resize(std::size_t(i));
    return params_[std::size_t(i) - 1];
}

Statement& Statement::set_integer(int i, std::int64_t v) {
    Param& p = param(i);
    p.kind = Param::Kind::Integer;
    p.integer = v;
    return *this;
}

Statement& Statement::set_text(int i, std::string v) {
    Param& p = param(i);
    p.kind = Param::Kind::Text;
    p.text = std::move(v);
    return *this;
}

// The number stays text up to the driver, which converts it to NUMERIC with the given precision
// and scale, so no binary floating point comes in between.
Statement& Statement::set_decimal(int i, std::string v, int precision, int scale) {
    Param& p = param(i);
    p.kind = Param::Kind::Decimal;
    p.text = std::move(v);
    p.precision = precision;
    p.scale = scale;
    return *this;
}

namespace {

// One parameter bound to an array of values, one per set: integers, or texts
// each in a slot of the longest one's width.
struct Column {
    std::vector<SQLBIGINT> integers;
    std::vector<char> texts;
    std::vector<SQLLEN> indicators;
    // Starts at 1 so that a column of nothing but empty texts still has slots of a nonzero size.
    std::size_t width = 1;
};

}  // namespace

void Statement::execute() {
    SQLHSTMT st = stmt_;
    // Closes a cursor left from an earlier run, without which the statement could not be executed
    // again. The prepared text stays, and it is no error if no cursor is open.
    SQLFreeStmt(st, SQL_CLOSE);
    // Binding stores addresses that the driver reads during SQLExecute. Setting a new text or
    // growing the list may change them, so all parameters are bound afresh on each run.
    for (std::size_t k = 0; k < params_.size(); ++k) {
        Param& p = params_[k];
        auto n = static_cast<SQLUSMALLINT>(k + 1);
        SQLRETURN rc = SQL_ERROR;
        switch (p.kind) {
            case Param::Kind::Integer:
                p.indicator = 0;
                rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &p.integer, 0,
                                      &p.indicator);
                break;
            case Param::Kind::Text:
                // The length goes with the text, so the driver needs no terminating zero. An empty
                // text has length 0 but a column size of 1, as a size of 0 may be refused.
                p.indicator = static_cast<SQLLEN>(p.text.size());
                rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                      std::max<SQLULEN>(p.text.size(), 1), 0, p.text.data(),
                                      static_cast<SQLLEN>(p.text.size()), &p.indicator);
                break;
            case Param::Kind::Decimal:
                p.indicator = static_cast<SQLLEN>(p.text.size());
                rc = SQLBindParameter(st, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_NUMERIC, SQLULEN(p.precision),
                                      static_cast<SQLSMALLINT>(p.scale), p.text.data(),
                                      static_cast<SQLLEN>(p.text.size()), &p.indicator);
                break;
            case Param::Kind::None:
                throw Error("параметр " + std::to_string(n) + " не задан");
        }
        if (!ok(rc)) conn_->fail(SQL_HANDLE_STMT, st, {});
    }
    SQLRETURN rc = conn_->guarded(conn_->timeouts.statement, [&] { return SQLExecute(st); });
    // SQL_NO_DATA is what an UPDATE or DELETE that touched no row returns, and it is not a
    // failure.
    if (!ok(rc) && rc != SQL_NO_DATA) conn_->fail(SQL_HANDLE_STMT, st, conn_->timeouts.statement);
}

void Statement::add_row() {
    if (!rows_.empty() && rows_.front().size() != params_.size()) throw Error("наборы параметров различаются");
    // Stores a copy and leaves the current values in place, so for the next set only the
    // parameters that differ have to be set again.
    rows_.push_back(params_);
}

// Turns the gathered sets from rows into columns, one array per parameter, and sends them all with
// a single SQLExecute. A parameter must have the same kind in every set.
void Statement::execute_rows() {
    if (rows_.empty()) return;
    const std::size_t n = rows_.size(), width = rows_.front().size();
    std::vector<Column> columns(width);
    for (std::size_t k = 0; k < width; ++k) {
        Column& c = columns[k];
        const Param::Kind kind = rows_.front()[k].kind;
        if (kind == Param::Kind::None) throw Error("параметр " + std::to_string(k + 1) + " не задан");
        for (const auto& row : rows_) {
            if (row[k].kind != kind) throw Error("параметр " + std::to_string(k + 1) + " различается по наборам");
            c.width = std::max(c.width, row[k].text.size());
        }
        c.indicators.resize(n);
        if (kind == Param::Kind::Integer) {
            c.integers.resize(n);
            for (std::size_t r = 0; r < n; ++r) c.integers[r] = rows_[r][k].integer;
        } else {
            // One block with equal slots: the texts "a", "bcd" and "" give width 3, nine bytes and
            // lengths 1, 3 and 0. The driver finds set r at r times the width, which is passed as
            // the buffer length when binding.
            c.texts.assign(n * c.width, '\0');
            for (std::size_t r = 0; r < n; ++r) {
                const std::string& t = rows_[r][k].text;
                std::copy(t.begin(), t.end(), c.texts.begin() + static_cast<long>(r * c.width));
                c.indicators[r] = static_cast<SQLLEN>(t.size());
            }
        }
    }
    SQLHSTMT st = stmt_;
    SQLFreeStmt(st, SQL_CLOSE);
    SQLSetStmtAttr(st, SQL_ATTR_PARAM_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_PARAM_BIND_BY_COLUMN), 0);
    // Makes the one execution run through n sets, each bound address being the start of an array
    // of n values.
    SQLSetStmtAttr(st, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(n), 0);
    for (std::size_t k = 0; k < width; ++k) {
        // For decimals, the precision and scale of the first set apply to the whole column.
        const Param& p = rows_.front()[k];
        Column& c = columns[k];
        auto i = static_cast<SQLUSMALLINT>(k + 1);
        SQLRETURN rc =
            p.kind == Param::Kind::Integer
                ? SQLBindParameter(st, i, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, c.integers.data(), 0,
                                   c.indicators.data())
                : SQLBindParameter(st, i, SQL_PARAM_INPUT, SQL_C_CHAR,
                                   p.kind == Param::Kind::Decimal ? SQL_NUMERIC : SQL_VARCHAR,
                                   p.kind == Param::Kind::Decimal ? SQLULEN(p.precision) : SQLULEN(c.width),
                                   p.kind == Param::Kind::Decimal ? static_cast<SQLSMALLINT>(p.scale) : 0,
                                   c.texts.data(), static_cast<SQLLEN>(c.width), c.indicators.data());
        if (!ok(rc)) conn_->fail(SQL_HANDLE_STMT, st, {});
    }
    SQLRETURN rc = conn_->guarded(conn_->timeouts.statement, [&] { return SQLExecute(st); });
    // Back to single sets: execute() binds one value per parameter and does not set this itself,
    // so a size of n would have the driver read past it.
    SQLSetStmtAttr(st, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(1), 0);
    // The sets are dropped whether the call succeeded or not, so a later batch starts empty and
    // does not send them again.
    rows_.clear();
    if (!ok(rc) && rc != SQL_NO_DATA) conn_->fail(SQL_HANDLE_STMT, st, conn_->timeouts.statement);
}

// False means the rows are at an end; a failure throws. The call is bounded because the driver may
// have to wait for the server to send more rows.
bool Statement::fetch() {
    SQLRETURN rc = conn_->guarded(conn_->timeouts.statement, [&] { return SQLFetch(stmt_); });
    if (rc == SQL_NO_DATA) return false;
    if (!ok(rc)) conn_->fail(SQL_HANDLE_STMT, stmt_, conn_->timeouts.statement);
    return true;
}

std::optional<std::int64_t> Statement::get_integer(int col) {
    SQLBIGINT v = 0;
    SQLLEN ind = 0;
    if (!ok(SQLGetData(stmt_, static_cast<SQLUSMALLINT>(col), SQL_C_SBIGINT, &v, 0, &ind)))
        conn_->fail(SQL_HANDLE_STMT, stmt_, {});
    // An SQL NULL is reported through the indicator alone and leaves v at 0, so it must be told
    // apart from a real zero here.
    if (ind == SQL_NULL_DATA) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

// Reads the value piecewise, so its length is not bounded by the buffer. An SQL NULL gives
// nullopt, an empty text an empty string.
std::optional<std::string> Statement::get_text(int col) {
    std::string out;
    char buf[4096];
    for (;;) {
        SQLLEN ind = 0;
        SQLRETURN rc = SQLGetData(stmt_, static_cast<SQLUSMALLINT>(col), SQL_C_CHAR, buf, sizeof buf, &ind);
        if (rc == SQL_NO_DATA) break;
        if (!ok(rc)) conn_->fail(SQL_HANDLE_STMT, stmt_, {});
        if (ind == SQL_NULL_DATA) return std::nullopt;
        // The indicator tells what was left before this call, not what was copied, and one byte of
        // the buffer goes to the terminating zero. For 5000 bytes the first call reports 5000 and
        // 4095 are taken; the second reports 905 and takes them all.
        std::size_t got = (ind == SQL_NO_TOTAL || ind >= SQLLEN(sizeof buf)) ? sizeof buf - 1 : std::size_t(ind);
        out.append(buf, got);
        // A cut-off piece comes with SQL_SUCCESS_WITH_INFO and the loop goes on; plain success
        // marks the last piece.
        if (rc == SQL_SUCCESS) break;
    }
    return out;
}

}  // namespace tesk::odbc
