// The results of the developer programs: named sets of rows (texts, figures, empty values),
// written as table files (CSV) into a folder and read back, or shown as a list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "db/database.h"
#include "db/figure.h"
#include "dev/table_reader.h"

namespace tesk::dev {

// A value: empty (a pairing found nothing), a text, or a figure.
using Value = std::variant<std::monostate, std::string, Figure>;

inline bool is_empty(const Value& v) { return std::holds_alternative<std::monostate>(v); }

struct ResultSet {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;

    // The position of a column, or -1.
    int column(std::string_view name) const;
    // The value of a row in a named column (it must be one of the set's).
    const Value& at(const std::vector<Value>& row, std::string_view column) const;
};

// Runs the statement and keeps its rows under the column names given (as
// many as the statement returns): whole numbers are figures (hundredths, as
// every figure is stored), texts texts, NULL empty.
ResultSet read_set(std::string name, std::vector<std::string> columns, Statement& st);

// The table file of a set: name + ".csv".
std::filesystem::path table_file(const std::filesystem::path& folder, std::string_view name);

// The set as CSV: a header line of the column names, then a line per row;
// texts in double quotes (blanks kept), figures with two decimals and a point,
// an empty value as nothing. Lines end with CR LF.
std::string csv_text(const ResultSet& set);
// Its parts: the header line, a row's line, a text field, a value of any kind.
std::string csv_header(const std::vector<std::string>& columns);
void append_csv_row(std::string& out, const std::vector<Value>& row);
void append_csv_text(std::string& out, std::string_view text);
void append_csv_value(std::string& out, const Value& v);
// Writes the table file whole, replacing one of that name.
Result write_table_file(const ResultSet& set, const std::filesystem::path& file);
// Puts the next row of a table file; false once the file cannot be written on.
using PutRow = std::function<bool(const std::vector<Value>& row)>;
// The same, the rows given one by one by `rows` through `put`, so that they
// are never held together; `written` counts them. On a failure the file is as it was.
Result write_table_file(const std::filesystem::path& file, const std::vector<std::string>& columns,
                        const std::function<void(const PutRow& put)>& rows, std::int64_t& written);
// The rows of a set, for such a writer (the set must outlive what it returns).
std::function<void(const PutRow& put)> rows_of(const ResultSet& set);
// A field of a table file as a value: quoted, a text; unquoted, a figure, or
// empty when it is empty; nothing when it is neither.
std::optional<Value> table_value(const TableField& field);

// A table file read back row by row: its columns by the header, quoted fields
// as texts, unquoted ones as figures (empty as empty). Only the row read is
// held, so the file may be of any size (TableReader).
class TableRows {
public:
    // Nothing and the reason when the file is missing or refused (TableReader).
    static std::optional<TableRows> open(const std::filesystem::path& file, std::string& why);

    const std::vector<std::string>& columns() const { return reader_.columns(); }
    // The position of a column, or -1.
    int column(std::string_view name) const;
    // The number of the row last read, the header being 1.
    int line() const { return reader_.line(); }
    // The next row; false at the end of the file, or at a row that is not one
    // of such a file (why() then names the row and the file).
    bool next(std::vector<Value>& row);
    const std::string& why() const { return why_; }

private:
    explicit TableRows(TableReader reader) : reader_(std::move(reader)) {}

    TableReader reader_;
    std::vector<TableField> fields_;
    std::string why_;
};

// Reads a table file back whole (TableRows). Nothing and the reason when the
// file is missing, refused or not such a file.
std::optional<ResultSet> read_table_file(const std::filesystem::path& file, std::string& why);

// The set as a list on screen: the column names, then the rows, in columns
// as wide as their widest value; figures right-aligned with two decimals.
void show_list(const ResultSet& set, std::ostream& out);

}  // namespace tesk::dev
