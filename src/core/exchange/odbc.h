// A small unixODBC client: one connection, prepared statements with bound values, manual transactions.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tesk::odbc {

// A failed ODBC call. The text is the driver's diagnostic with every secret of
// the connection (login, password) blotted out; the connection string itself
// never appears in it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A connection or a call that the server did not answer in time. The
// connection was cut (whatever it had not committed is given up) and is of no
// more use.
class Timeout : public Error {
public:
    using Error::Error;
};

// How long connecting, and each call after it, may take; zero: no limit.
struct Timeouts {
    std::chrono::milliseconds login{0};
    std::chrono::milliseconds statement{0};
};

class Statement;

// Whether the driver manager knows a data source of this name (its user or
// system data sources; ODBC names compare without regard to case).
bool data_source_defined(const std::string& dsn);

class Connection {
public:
    // Connects through a data source name with a login and a password (either
    // may be empty: then it is not passed). A server that stops answering ends
    // the connection attempt, or the call, with Timeout once its time is up.
    static Connection open(const std::string& dsn, const std::string& login, const std::string& password,
                           Timeouts timeouts = {});

    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    ~Connection();

    void set_autocommit(bool on);
    void commit();
    void rollback();
    // Whether a call timed out: the connection is cut.
    bool timed_out() const;

    Statement prepare(const std::string& sql);
    // Runs a statement without parameters or results.
    void exec(const std::string& sql);

private:
    Connection();
    friend class Statement;
    struct Handles;
    std::unique_ptr<Handles> h_;
};

// A statement lives no longer than its connection.
class Statement {
public:
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();

    // Values of the parameters, counted from 1; each keeps its value until set again.
    Statement& set_integer(int i, std::int64_t v);
    Statement& set_text(int i, std::string v);
    // An exact decimal written as text ("-12.50").
    Statement& set_decimal(int i, std::string v, int precision = 16, int scale = 2);

    void execute();
    // Keeps the values set so far as one set of parameters and starts the next;
    // execute_rows() runs the statement once for each kept set, all sent to the
    // server together, and forgets them. A failure of any set fails them all.
    void add_row();
    std::size_t rows() const { return rows_.size(); }
    void execute_rows();
    // After execute: the next row of the result, false when there is none.
    bool fetch();
    // Columns counted from 1; nothing for NULL.
    std::optional<std::int64_t> get_integer(int col);
    std::optional<std::string> get_text(int col);

private:
    friend class Connection;
    Statement(Connection& conn, const std::string& sql);
    struct Param {
        enum class Kind { None, Integer, Text, Decimal } kind = Kind::None;
        std::int64_t integer = 0;
        std::string text;
        int precision = 0, scale = 0;
        long indicator = 0;
    };
    Param& param(int i);
    void* stmt_ = nullptr;
    Connection::Handles* conn_ = nullptr;
    std::vector<Param> params_;
    std::vector<std::vector<Param>> rows_;
};

}  // namespace tesk::odbc
