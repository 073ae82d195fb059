#include "exchange/odbc.h"

#include <sql.h>
#include <sqlext.h>

#include <type_traits>
#include <utility>

namespace tesk::odbc {

static_assert(std::is_same_v<SQLLEN, long>, "the indicator of a parameter is held as long");

namespace {

// The diagnostics of a failed call, secrets blotted out.
std::string diagnostics(SQLSMALLINT type, SQLHANDLE handle, const std::vector<std::string>& secrets) {
    std::string out;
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
        for (std::size_t at = out.find(s); at != std::string::npos; at = out.find(s, at + 3))
            out.replace(at, s.size(), "***");
    }
    return out.empty() ? std::string("нет сведений от драйвера") : out;
}

bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// A value in a connection string, braced so that ';' and '}' inside it stay part of it.
std::string braced(const std::string& v) {
    if (v.find_first_of(";{}= ") == std::string::npos) return v;
    std::string out = "{";
    for (char c : v) {
        out += c;
        if (c == '}') out += '}';
    }
    return out + "}";
}

}  // namespace

struct Connection::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    std::vector<std::string> secrets;
    ~Handles() {
        if (connected) {
            // Whatever was not committed is given up, so that the disconnect succeeds.
            SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK);
            SQLDisconnect(dbc);
        }
        if (dbc) SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        if (env) SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
};

Connection::Connection() : h_(std::make_unique<Handles>()) {}
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

Connection Connection::open(const std::string& dsn, const std::string& login, const std::string& password) {
    if (dsn.empty() || dsn.find_first_of(";{}=[]") != std::string::npos)
        throw Error("имя источника данных хранилища задано неверно");
    Connection c;
    c.h_->secrets = {password};
    if (login.size() >= 3) c.h_->secrets.push_back(login);
    if (dsn.size() >= 3) c.h_->secrets.push_back(dsn);
    if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &c.h_->env)))
        throw Error("не удалось подготовить среду ODBC");
    SQLSetEnvAttr(c.h_->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, c.h_->env, &c.h_->dbc)))
        throw Error(diagnostics(SQL_HANDLE_ENV, c.h_->env, c.h_->secrets));
    SQLSetConnectAttr(c.h_->dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(30), 0);
    // A data-source name holds no separators; login and password may, so they are braced.
    std::string cs = "DSN=" + dsn + ";";
    if (!login.empty()) cs += "UID=" + braced(login) + ";";
    if (!password.empty()) cs += "PWD=" + braced(password) + ";";
    SQLCHAR out[1024];
    SQLSMALLINT out_len = 0;
    SQLRETURN rc = SQLDriverConnect(c.h_->dbc, nullptr, reinterpret_cast<SQLCHAR*>(cs.data()),
                                    static_cast<SQLSMALLINT>(cs.size()), out, sizeof out, &out_len,
                                    SQL_DRIVER_NOPROMPT);
    // The string holds the password: wipe it before anything else can see it.
    std::fill(cs.begin(), cs.end(), '\0');
    std::fill(std::begin(out), std::end(out), SQLCHAR(0));
    if (!ok(rc)) throw Error(diagnostics(SQL_HANDLE_DBC, c.h_->dbc, c.h_->secrets));
    c.h_->connected = true;
    return c;
}

void Connection::set_autocommit(bool on) {
    SQLRETURN rc = SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT,
                                     reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0);
    if (!ok(rc)) throw Error(diagnostics(SQL_HANDLE_DBC, h_->dbc, h_->secrets));
}

void Connection::commit() {
    if (!ok(SQLEndTran(SQL_HANDLE_DBC, h_->dbc, SQL_COMMIT))) throw Error(diagnostics(SQL_HANDLE_DBC, h_->dbc, h_->secrets));
}

void Connection::rollback() {
    if (!ok(SQLEndTran(SQL_HANDLE_DBC, h_->dbc, SQL_ROLLBACK)))
        throw Error(diagnostics(SQL_HANDLE_DBC, h_->dbc, h_->secrets));
}

Statement Connection::prepare(const std::string& sql) { return Statement(*this, sql); }

void Connection::exec(const std::string& sql) { prepare(sql).execute(); }

Statement::Statement(Connection& conn, const std::string& sql) : secrets_(&conn.h_->secrets) {
    SQLHSTMT st = SQL_NULL_HSTMT;
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, conn.h_->dbc, &st)))
        throw Error(diagnostics(SQL_HANDLE_DBC, conn.h_->dbc, conn.h_->secrets));
    stmt_ = st;
    std::string text = sql;
    if (!ok(SQLPrepare(st, reinterpret_cast<SQLCHAR*>(text.data()), static_cast<SQLINTEGER>(text.size())))) {
        std::string msg = diagnostics(SQL_HANDLE_STMT, st, conn.h_->secrets);
        SQLFreeHandle(SQL_HANDLE_STMT, st);
        stmt_ = nullptr;
        throw Error(msg);
    }
}

Statement::Statement(Statement&& o) noexcept
    : stmt_(std::exchange(o.stmt_, nullptr)), secrets_(o.secrets_), params_(std::move(o.params_)) {}

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        if (stmt_) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
        stmt_ = std::exchange(o.stmt_, nullptr);
        secrets_ = o.secrets_;
        params_ = std::move(o.params_);
    }
    return *this;
}

Statement::~Statement() {
    if (stmt_) SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
}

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

Statement& Statement::set_decimal(int i, std::string v, int precision, int scale) {
    Param& p = param(i);
    p.kind = Param::Kind::Decimal;
    p.text = std::move(v);
    p.precision = precision;
    p.scale = scale;
    return *this;
}

void Statement::execute() {
    SQLHSTMT st = stmt_;
    SQLFreeStmt(st, SQL_CLOSE);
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
        if (!ok(rc)) throw Error(diagnostics(SQL_HANDLE_STMT, st, *secrets_));
    }
    SQLRETURN rc = SQLExecute(st);
    if (!ok(rc) && rc != SQL_NO_DATA) throw Error(diagnostics(SQL_HANDLE_STMT, st, *secrets_));
}

bool Statement::fetch() {
    SQLRETURN rc = SQLFetch(stmt_);
    if (rc == SQL_NO_DATA) return false;
    if (!ok(rc)) throw Error(diagnostics(SQL_HANDLE_STMT, stmt_, *secrets_));
    return true;
}

std::optional<std::int64_t> Statement::get_integer(int col) {
    SQLBIGINT v = 0;
    SQLLEN ind = 0;
    if (!ok(SQLGetData(stmt_, static_cast<SQLUSMALLINT>(col), SQL_C_SBIGINT, &v, 0, &ind)))
        throw Error(diagnostics(SQL_HANDLE_STMT, stmt_, *secrets_));
    if (ind == SQL_NULL_DATA) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

std::optional<std::string> Statement::get_text(int col) {
    std::string out;
    char buf[4096];
    for (;;) {
        SQLLEN ind = 0;
        SQLRETURN rc = SQLGetData(stmt_, static_cast<SQLUSMALLINT>(col), SQL_C_CHAR, buf, sizeof buf, &ind);
        if (rc == SQL_NO_DATA) break;
        if (!ok(rc)) throw Error(diagnostics(SQL_HANDLE_STMT, stmt_, *secrets_));
        if (ind == SQL_NULL_DATA) return std::nullopt;
        std::size_t got = (ind == SQL_NO_TOTAL || ind >= SQLLEN(sizeof buf)) ? sizeof buf - 1 : std::size_t(ind);
        out.append(buf, got);
        if (rc == SQL_SUCCESS) break;
    }
    return out;
}

}  // namespace tesk::odbc
