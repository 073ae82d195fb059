/*
 * Builds the SQL text that writes rows into a table and binds a row's values to its parameters.
 * The two public upsert builders share one generator and differ only in its add flag; the
 * generator starts from the plain INSERT text. Values travel as parameters, while table and field
 * names are joined into the text as given. Parameters run row by row in column order, so for
 * several rows bind_row() is called with first raised by the number of columns each time.
 */
#include "exchange/row_copy.h"

#include <algorithm>

#include "db/figure.h"

namespace tesk {

std::string insert_sql(std::string_view table, const std::vector<Column>& columns) {
    std::string sql = "INSERT INTO \"" + std::string(table) + "\" (" + field_list(columns) + ") VALUES (";
    for (std::size_t i = 1; i <= columns.size(); ++i) sql += (i > 1 ? ", ?" : "?") + std::to_string(i);
    return sql + ")";
}

namespace {

// The upsert's text; `add` adds the figures instead of overwriting them.
std::string upsert(std::string_view table, const std::vector<Column>& columns, const std::vector<std::string>& key,
                   bool add, int rows) {
    std::string sql = insert_sql(table, columns);
    if (rows > 1) {
        // The parameters of the further rows are numbered on from the last one.
        std::string values = ", (?";
        for (std::size_t i = 1; i < columns.size(); ++i) values += ", ?";
        values += ")";
        sql.reserve(sql.size() + values.size() * static_cast<std::size_t>(rows));
        // With 3 columns and rows = 2 one group is added: its bare marks take parameters 4 to 6,
        // after ?1 to ?3.
        for (int r = 1; r < rows; ++r) sql += values;
    }
    sql += " ON CONFLICT (";
    for (std::size_t i = 0; i < key.size(); ++i) sql += (i ? ", " : "") + key[i];
    sql += ") DO UPDATE SET ";
    bool first = true;
    const std::string max = std::to_string(Figure::max_hundredths);
    for (const Column& c : columns) {
        // Key fields are equal in both rows when the conflict arises, so they need no assignment.
        if (std::find(key.begin(), key.end(), c.name) != key.end()) continue;
        sql += (first ? "" : ", ") + c.name + " = ";
        first = false;
        if (add && c.figure) {
            // The bare name reads the stored row, the excluded one the row being inserted.
            const std::string sum = c.name + " + excluded." + c.name;
            sql += "CASE WHEN " + sum + " BETWEEN -" + max + " AND " + max + " THEN " + sum + " END";
        } else {
            sql += "excluded." + c.name;
        }
    }
    return sql;
}

}  // namespace

std::string upsert_sql(std::string_view table, const std::vector<Column>& columns,
                       const std::vector<std::string>& key, int rows) {
    return upsert(table, columns, key, false, rows);
}

std::string adding_upsert_sql(std::string_view table, const std::vector<Column>& columns,
                              const std::vector<std::string>& key, int rows) {
    return upsert(table, columns, key, true, rows);
}

void bind_row(Statement& st, const std::vector<Column>& columns, const SourceRow& row, int first) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // SQLite counts parameters from 1: with first = 4, column 0 goes to parameter 4 and column
        // 2 to 6.
        const int k = static_cast<int>(i) + first;
        if (columns[i].text)
            st.bind_static(k, row[i].text);
        else
            st.bind(k, row[i].number);
    }
}

}  // namespace tesk
