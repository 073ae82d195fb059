// Filling the older per-form tables in the tests: every row of the sections asked for, the
// figure of section n, row r, column c being n·10000 + r·100 + c (plus a number that tells
// regions or places apart).
#pragma once

#include <string>
#include <vector>

#include "db/database.h"
#include "db/older_tables.h"
#include "proc/codes.h"
#include "report/chooser/cell_map.h"

namespace tesk::test {

inline int older_figure(int n, int r, int c, int plus = 0) { return n * 10000 + r * 100 + c + plus; }

// The sections of the whole-form tables, rows per section.
inline const std::vector<int> rik83_rows{21, 14};
inline const std::vector<int> d13_rows{22, 3, 3, 7, 2, 21, 14, 2, 2};
inline const std::vector<int> pt1sv_rows{14, 14, 13, 4};
inline const std::vector<int> pt5sv_rows{358};

// Every row of the sections (numbered from 1; a 0 in `rows` leaves a section
// out) of a whole-form table for the region (and place, for "83rik").
inline void fill_whole_form(const Database& db, const std::string& table, const std::string& region,
                            const std::vector<int>& rows, int plus = 0, const std::string& place = "") {
    const OlderTable& t = *older_table(table);
    std::string sql = "INSERT INTO " + sql_name(table) + " (" + t.keys[0];
    for (std::size_t k = 1; k < t.keys.size(); ++k) sql += ", " + t.keys[k];
    for (const std::string& f : t.figures) sql += ", " + f;
    sql += ") VALUES (?";
    for (std::size_t k = 1; k < t.keys.size() + t.figures.size(); ++k) sql += ", ?";
    WriteTransaction tx(db);
    Statement st = db.prepare(sql + ")");
    for (std::size_t n = 1; n <= rows.size(); ++n)
        for (int r = 1; r <= rows[n - 1]; ++r) {
            int i = 1;
            st.bind(i++, region);
            if (!place.empty()) st.bind(i++, place);
            st.bind(i++, Get_razdel_str(static_cast<int>(n)));
            st.bind(i++, Get_row_str(r));
            for (std::size_t c = 1; c <= t.figures.size(); ++c)
                st.bind(i++, Figure::from_whole(older_figure(static_cast<int>(n), r, static_cast<int>(c), plus)));
            st.run();
        }
    tx.commit();
}

// A source as the cell maps read it: every row of the sections, fields 1 … fields
// (or, with first_field 3, the fields sum_col_03 …).
inline LoadedSections full_source(const std::vector<int>& rows, int fields, int first_field = 1) {
    LoadedSections s;
    for (std::size_t n = 1; n <= rows.size(); ++n)
        for (int r = 1; r <= rows[n - 1]; ++r)
            for (int c = first_field; c < first_field + fields; ++c)
                s[static_cast<int>(n)].put(r, c, Figure::from_whole(older_figure(static_cast<int>(n), r, c)));
    return s;
}

}  // namespace tesk::test
