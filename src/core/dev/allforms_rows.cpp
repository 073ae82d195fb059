#include "dev/allforms_rows.h"

#include <string>

#include "db/older_tables.h"

namespace tesk::dev {

namespace {

constexpr const char* key_condition =
    "cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 AND code_of_form = ?4 AND place = ?5";

void bind_document(Statement& st, const AllformsRow& r) {
    st.bind(1, r.cur_year).bind(2, r.num_of_region).bind(3, r.num_of_subreg).bind(4, r.code_of_form).bind(5, r.place);
}

const std::string& update_sql() {
    static const std::string s = [] {
        std::string sql = "UPDATE allforms SET ";
        for (int j = 1; j <= allforms_figure_columns; ++j)
            sql += (j > 1 ? ", " : "") + numbered_field(j + 2) + " = ?" + std::to_string(j + 7);
        return sql + " WHERE " + key_condition + " AND razdel = ?6 AND num_of_row = ?7";
    }();
    return s;
}

const std::string& insert_sql() {
    static const std::string s = [] {
        std::string sql =
            "INSERT INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row";
        std::string values = "?1, ?2, ?3, ?4, ?5, ?6, ?7";
        for (int j = 1; j <= allforms_figure_columns; ++j) {
            sql += ", " + numbered_field(j + 2);
            values += ", ?" + std::to_string(j + 7);
        }
        return sql + ") VALUES (" + values + ")";
    }();
    return s;
}

void bind_row(Statement& st, const AllformsRow& r) {
    bind_document(st, r);
    st.bind(6, r.razdel).bind(7, r.num_of_row);
    for (int j = 1; j <= allforms_figure_columns; ++j) st.bind(j + 7, r.figure(j));
}

}  // namespace

bool put_allforms_row(const Database& db, const AllformsRow& row) {
    Statement& update = db.cached(update_sql());
    bind_row(update, row);
    update.run();
    if (db.changes() > 0) return true;
    Statement& insert = db.cached(insert_sql());
    bind_row(insert, row);
    insert.run();
    return false;
}

std::int64_t remove_allforms_document(const Database& db, const AllformsRow& key) {
    Statement st = db.prepare(std::string("DELETE FROM allforms WHERE ") + key_condition);
    bind_document(st, key);
    st.run();
    return db.changes();
}

}  // namespace tesk::dev
