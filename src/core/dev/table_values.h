// The values the developer programs read from table files, checked as the loads from another copy's
// folder check theirs: tables of allforms rows, and the rows of result sets, read row by row.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dev/result_set.h"
#include "dev/table_reader.h"
#include "proc/rows.h"
#include "proc/value_check.h"

namespace tesk::dev {

// The forms and sections of the directories, and the older code "76riki"
// that the developer programs store 76-РИК (интернаты) under.
KnownCodes known_codes(const Database& db);

// A table file laid out as allforms: the seven keys, then col_03 … col_40, by
// position (the header's names are the table's own). Every key must be a
// text and every figure a figure or empty (0); with `known`, every key is
// checked against its field as the loads from another copy check theirs, a
// district also standing as its row's region code (the district of a total).
class AllformsTable {
public:
    static std::optional<AllformsTable> open(const std::filesystem::path& file, const KnownCodes* known,
                                             std::string& why);

    // Reads the next row; false at the end or at the first value that is not
    // sound (why() then names the row, the field and the value).
    bool next();
    const std::string& why() const { return why_; }
    const std::filesystem::path& file() const { return reader_.file(); }
    const std::vector<std::string>& columns() const { return reader_.columns(); }
    int line() const { return reader_.line(); }

    // The row read: its fields as they stand in the file (valid until the next
    // row), and the row as values: with `known`, as allforms stores it (the
    // district padded to six characters); without, its keys as they stand.
    const std::vector<TableField>& fields() const { return fields_; }
    const AllformsRow& row() const { return row_; }

private:
    AllformsTable(TableReader reader, const KnownCodes* known);
    bool refuse(const std::string& problem);

    TableReader reader_;
    std::optional<ValueCheck> check_;
    std::vector<TableField> fields_;
    SourceRow keys_;
    AllformsRow row_;
    std::string why_;
};

// Checks the rows of a table file (TableRows) one by one: a field that holds a
// code (ValueCheck::names_code) must hold a sound code, the fields named in
// `figures` figures or nothing, every other text a sound text.
class RowCheck {
public:
    RowCheck(const std::vector<std::string>& columns, const KnownCodes& known, const std::vector<std::string>& figures);
    // What is wrong with the row, naming the field and the value; "" when nothing is.
    std::string problem(const std::vector<Value>& row);

private:
    static std::vector<Column> texts(const std::vector<std::string>& columns);

    std::vector<std::string> columns_;
    std::vector<bool> figure_, code_;  // by column: a figure, a code
    ValueCheck check_;
    SourceRow texts_;
};

}  // namespace tesk::dev
