/*
 * Writes allforms in three ways: a single row by a cached insert, a document by a delete, and the
 * rows of a query by one upsert. The insert and the upsert leave it to the unique index on the
 * seven keys to notice a stored row. No function here opens a transaction, so grouping several
 * calls is up to the caller.
 */
#include "dev/allforms_rows.h"

#include <algorithm>
#include <limits>
#include <string>

#include "db/older_tables.h"

namespace tesk::dev {

namespace {

// The order counts: parameters ?1 to ?7 and the queries given to copy_into_allforms follow it.
constexpr const char* keys = "cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row";

void bind_document(Statement& st, const AllformsRow& r) {
    st.bind(1, r.cur_year).bind(2, r.num_of_region).bind(3, r.num_of_subreg).bind(4, r.code_of_form).bind(5, r.place);
}

const std::string& add_sql() {
    static const std::string s = [] {
        std::string sql = std::string("INSERT INTO allforms (") + keys;
        std::string values = "?1, ?2, ?3, ?4, ?5, ?6, ?7";
        // Figure j goes to the field numbered j + 2 and to parameter j + 7: figure 1 is field 3
        // and ?8, the first after the seven keys.
        for (int j = 1; j <= allforms_figure_columns; ++j) {
            sql += ", " + numbered_field(j + 2);
            values += ", ?" + std::to_string(j + 7);
        }
        return sql + ") VALUES (" + values + ") ON CONFLICT DO NOTHING";
    }();
    return s;
}

std::int64_t last_rowid(const Database& db) {
    // MAX is NULL for an empty table; COALESCE makes it 0.
    Statement st = db.prepare("SELECT COALESCE(MAX(rowid), 0) FROM allforms");
    st.step();
    return st.integer(0);
}

}  // namespace

bool add_allforms_row(const Database& db, const AllformsRow& r) {
    Statement& add = db.cached(add_sql());
    bind_document(add, r);
    add.bind(6, r.razdel).bind(7, r.num_of_row);
    for (int j = 1; j <= allforms_figure_columns; ++j) add.bind(j + 7, r.figure(j));
    add.run();
    // An insert that ends in DO NOTHING changes no row, so a count of 0 means the key was there.
    return db.changes() > 0;
}

// Only the five document fields of the key are used; its section, row and figures play no part.
std::int64_t remove_allforms_document(const Database& db, const AllformsRow& key) {
    Statement st = db.prepare(
        "DELETE FROM allforms WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 AND code_of_form = ?4 "
        "AND place = ?5");
    bind_document(st, key);
    st.run();
    return db.changes();
}

// The query needs its WHERE clause because SQLite would otherwise take the ON of ON CONFLICT for a
// join condition.
Copied copy_into_allforms(const Database& db, const std::string& select, const std::vector<std::string>& values,
                          const std::vector<std::string>& figures) {
    std::string sql = std::string("INSERT INTO allforms (") + keys;
    for (const std::string& f : figures) sql += ", " + f;
    sql += ") " + select + " ON CONFLICT (" + keys + ") DO UPDATE SET ";
    for (int j = 1; j <= allforms_figure_columns; ++j) {
        const std::string c = numbered_field(j + 2);
        const bool copied = std::find(figures.begin(), figures.end(), c) != figures.end();
        // Fields that are not copied are set to 0, so no figure of the replaced row is left
        // behind.
        sql += (j > 1 ? ", " : "") + c + " = " + (copied ? "excluded." + c : std::string("0"));
    }
    // A new row takes the next rowid after the largest, so that the rows added
    // are told from the rows replaced by the rowids: but where the largest
    // rowid is the largest there is, and SQLite picks free ones at random.
    Statement copy = db.prepare(sql);
    for (std::size_t i = 0; i < values.size(); ++i) copy.bind(static_cast<int>(i) + 1, values[i]);
    const std::int64_t before = last_rowid(db);
    Copied c;
    if (before == std::numeric_limits<std::int64_t>::max()) {
        Statement count = db.prepare("SELECT COUNT(*) FROM allforms");
        count.step();
        const std::int64_t rows = count.integer(0);
        copy.run();
        c.read = db.changes();
        // A statement that has run must be reset before it can count again.
        count.reset();
        count.step();
        c.added = count.integer(0) - rows;
    } else {
        copy.run();
        c.read = db.changes();
        // A replaced row keeps its rowid, so only new rows raise the largest one: if it goes from
        // 10 to 13 while 5 rows are read, 3 were added and 2 replaced.
        c.added = last_rowid(db) - before;
    }
    c.replaced = c.read - c.added;
    return c;
}

}  // namespace tesk::dev
