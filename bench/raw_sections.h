// Baselines' own reads and writes of section rows straight through SQLite's C API, statements prepared once.
#pragma once

#include <sqlite3.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "db/database.h"
#include "db/grid.h"
#include "proc/codes.h"
#include "proc/context.h"

namespace tesk::bench {

class RawStatement {
public:
    RawStatement(const Database& db, const std::string& sql) {
        if (sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &st_, nullptr) != SQLITE_OK) std::abort();
    }
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;
    ~RawStatement() { sqlite3_finalize(st_); }
    sqlite3_stmt* get() const { return st_; }
    void text(int i, std::string_view s) const {
        sqlite3_bind_text(st_, i, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    // Texts bound to parameters first, first + 1, …; they stay put until the statement runs.
    void texts(int first, std::initializer_list<std::string_view> values) const {
        for (std::string_view v : values) text(first++, v);
    }

private:
    sqlite3_stmt* st_ = nullptr;
};

inline std::string columns(int n, const char* open = "", const char* close = "") {
    std::string s;
    for (int j = 1; j <= n; ++j) s += std::string(j > 1 ? ", " : "") + open + Get_name_of_col(j) + close;
    return s;
}

// One section's rows of a document: the row code and the section's own columns.
class RawSectionLoad {
public:
    RawSectionLoad(const Database& db, int rows, int cols)
        : rows_(rows),
          cols_(cols),
          st_(db, "SELECT num_of_row, " + columns(cols) +
                      " FROM allforms WHERE cur_year = ?1 AND num_of_region = ?2 AND num_of_subreg = ?3 AND "
                      "code_of_form = ?4 AND place = ?5 AND razdel = ?6 ORDER BY num_of_row") {}

    // False when nothing of the section is stored.
    bool load(const Context& c, const std::string& razdel, Grid& g) const {
        st_.text(1, c.current_year);
        st_.text(2, c.current_reg);
        st_.text(3, c.current_subreg);
        st_.text(4, c.current_form);
        st_.text(5, c.current_type_of_place);
        st_.text(6, razdel);
        g = Grid(rows_, cols_);
        bool any = false;
        while (sqlite3_step(st_.get()) == SQLITE_ROW) {
            any = true;
            int r = std::atoi(reinterpret_cast<const char*>(sqlite3_column_text(st_.get(), 0)));
            if (r < 1 || r > rows_) continue;
            for (int j = 1; j <= cols_; ++j) g.at(r, j) = Figure::from_hundredths(sqlite3_column_int64(st_.get(), j));
        }
        sqlite3_reset(st_.get());
        return any;
    }

private:
    int rows_, cols_;
    RawStatement st_;
};

inline void raw_exec(const Database& db, const char* sql) {
    if (sqlite3_exec(db.handle(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

}  // namespace tesk::bench
