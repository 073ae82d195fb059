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
                   bool add) {
    std::string sql = insert_sql(table, columns) + " ON CONFLICT (";
    for (std::size_t i = 0; i < key.size(); ++i) sql += (i ? ", " : "") + key[i];
    sql += ") DO UPDATE SET ";
    bool first = true;
    const std::string max = std::to_string(Figure::max_hundredths);
    for (const Column& c : columns) {
        if (std::find(key.begin(), key.end(), c.name) != key.end()) continue;
        sql += (first ? "" : ", ") + c.name + " = ";
        first = false;
        if (add && c.figure) {
            const std::string sum = c.name + " + excluded." + c.name;
            sql += "CASE WHEN abs(" + sum + ") <= " + max + " THEN " + sum + " END";
        } else {
            sql += "excluded." + c.name;
        }
    }
    return sql;
}

}  // namespace

std::string upsert_sql(std::string_view table, const std::vector<Column>& columns,
                       const std::vector<std::string>& key) {
    return upsert(table, columns, key, false);
}

std::string adding_upsert_sql(std::string_view table, const std::vector<Column>& columns,
                              const std::vector<std::string>& key) {
    return upsert(table, columns, key, true);
}

void bind_row(Statement& st, const std::vector<Column>& columns, const SourceRow& row) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        if (columns[i].text)
            st.bind_static(k, row[i].text);
        else
            st.bind(k, row[i].number);
    }
}

}  // namespace tesk
