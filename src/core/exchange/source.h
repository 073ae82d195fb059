// Another copy's database folder as a source of loads: opened read-only, its schema and values distrusted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "proc/value_check.h"

namespace tesk {

// The TEXT and INTEGER fields of a table as this database's schema made them
// (read from the running database, which is trusted), in their order.
std::vector<Column> layout_of(const Database& running, std::string_view table);

// A source that cannot be read as this program's database, or a value in it
// that is not what its field must hold. The text is the reason to show.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// A read of the source that failed: a damaged file, a journal of an
// unfinished write beside it, a file that cannot be read.
class SourceUnreadable : public SourceError {
public:
    using SourceError::SourceError;
};

class SourceDatabase {
public:
    enum class State { Ready, NoDatabase, Refused };

    // Opens the database file of `folder` read-only, never creating,
    // changing or removing a file in the folder. NoDatabase when the folder
    // holds none; Refused, with the reason, when it is the running database's
    // own file, a file that cannot be read as a database, or one with a
    // write-ahead log (-wal), its index (-shm) or the journal of an unfinished
    // write beside it. Triggers and views of it never run. `running` must
    // outlive the source: its directories judge the source's values.
    static SourceDatabase open(const std::filesystem::path& folder, const Database& running);

    State state() const { return state_; }
    bool ready() const { return state_ == State::Ready; }
    const std::string& refusal() const { return refusal_; }
    // The folder as the messages name it: its full path with the closing separator.
    const std::string& folder_text() const { return folder_text_; }
    const Database& db() const { return db_; }

    // Whether the source holds the table as a stored table: a view of that
    // name does not count (it would run code of the source). Every read of
    // the source that fails throws SourceUnreadable, here and below.
    bool has_table(std::string_view table) const;
    // Throws SourceError unless the table is a plain stored table holding every
    // field of this database's table of that name, each declared as ours and
    // none computed. The answer is kept for later calls.
    void check_layout(const Database& running, std::string_view table) const;
    // Throws SourceError unless the source's about.ver is the running
    // database's (the same database format).
    void check_format(const Database& running) const;

    // The source's name of a district from its subreg, "" when it has none
    // or a name this program would not store.
    std::string name_of_subreg(std::string_view code) const;

    // The forms and sections of the running database, made on first use.
    const KnownCodes& known() const;
    // Throws SourceUnreadable for a failed read of the source.
    [[noreturn]] void unreadable(const DbError& e) const;

private:
    std::string unreadable_text(const DbError& e) const;

    State state_ = State::NoDatabase;
    std::string refusal_;
    std::string folder_text_;
    Database db_;
    const Database* running_ = nullptr;
    mutable std::unique_ptr<KnownCodes> known_;
    mutable std::map<std::string, std::string, std::less<>> layout_checked_;  // table -> "" or the reason
};

// The rows of one source table: the named fields (this database's names)
// under a condition written by the caller with bound parameters (never text
// of the source), each value checked against its field as it is read.
class SourceReader {
public:
    // `rest` follows "FROM table": " WHERE … ORDER BY …". The `fixed` fields
    // are ones that `rest` holds equal, under BINARY collation, to a bound
    // text, in a table whose layout check_layout passed: every row holds that
    // text there (a TEXT field equal to a text is that text), so it is not
    // read back but given by fix().
    SourceReader(const SourceDatabase& src, std::string_view table, std::vector<Column> columns,
                 const std::string& rest, const std::vector<std::string_view>& fixed = {});
    Statement& statement() { return st_; }
    // The text of the k-th fixed field (in the constructor's order) for the rows to come.
    void fix(std::size_t k, std::string_view text) { fixed_text_[k] = text; }
    // The next row, or false at the end. Throws SourceError for a value that
    // is not its field's kind, a figure outside N(16,2) or a text this
    // program would not store (ValueCheck), SourceUnreadable when the
    // read fails.
    bool next(SourceRow& row);
    const std::vector<Column>& columns() const { return columns_; }

private:
    const SourceDatabase& src_;
    std::string table_;
    std::vector<Column> columns_;
    std::vector<int> fixed_of_;            // by column: the fixed field it is, or -1 when read
    std::vector<std::string> fixed_text_;  // by fixed field
    Statement st_;
    ValueCheck check_;
};

// The field list "a, b, c" of columns.
std::string field_list(const std::vector<Column>& columns);
// The position of a field among the columns; -1 when absent.
int position_of(const std::vector<Column>& columns, std::string_view field);

// "Таблица T в директории F не соответствует формату ТЕСК: detail."
std::string source_table_problem(std::string_view table, const std::string& folder_text, const std::string& detail);

// The check of the rows about to be written into a table of these columns:
// every code has its stored width (year 4, region 3, district 6, institution
// 12, form 6, place 1, section 2, row 4 characters) and every journal date is
// an ISO date.
class CodeCheck {
public:
    explicit CodeCheck(const std::vector<Column>& columns);
    // Throws SourceError (naming the table and the folder) for the first field that fails.
    void check(std::string_view table, const SourceRow& row, const std::string& folder_text) const;

private:
    struct Field {
        std::size_t at;     // the column
        std::size_t width;  // of a code; 0 for a date
    };
    const std::vector<Column>& columns_;
    std::vector<Field> fields_;
};

}  // namespace tesk
