// A small unixODBC client: one connection, prepared statements with bound values, manual transactions.
#pragma once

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

class Statement;

class Connection {
public:
    // Connects through a data source name with a login and a password (either
    // may be empty: then it is not passed).
    static Connection open(const std::string& dsn, const std::string& login, const std::string& password);

    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    ~Connection();

    void set_autocommit(bool on);
    void commit();
    void rollback();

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
    const std::vector<std::string>* secrets_ = nullptr;
    std::vector<Param> params_;
};

}  // namespace tesk::odbc
