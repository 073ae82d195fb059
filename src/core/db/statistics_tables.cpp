/*
 * Puts together CREATE TABLE statements from fixed key columns and generated runs of numbered
 * figure columns, and executes them table by table. No table here gets an index or a unique key,
 * so a record filled in twice is stored twice.
 */
#include "db/statistics_tables.h"

#include <string>

namespace tesk {

namespace {

// Both ends are included and the numbers are not padded: "zn" from 3 to 22 gives zn3 to zn22,
// twenty columns.
std::string numbered(const char* stem, int from, int to, const char* type) {
    std::string s;
    for (int i = from; i <= to; ++i) s += std::string(", ") + stem + std::to_string(i) + " " + type;
    return s;
}

// Thirteen columns, named with two digits as in allforms. A figure left out is 0 here, while in
// the zn columns it is NULL.
std::string cols_03_15() {
    std::string s;
    for (int i = 3; i <= 15; ++i) s += ", col_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " INTEGER NOT NULL DEFAULT 0";
    return s;
}

// The column row is quoted because ROW is an SQL keyword.
std::string source76(const char* table) {
    return std::string("CREATE TABLE IF NOT EXISTS ") + table +
           " (num_of_region TEXT NOT NULL, goskomst TEXT NOT NULL DEFAULT '', name_of_region TEXT NOT NULL DEFAULT '', "
           "year TEXT NOT NULL DEFAULT '', region TEXT NOT NULL DEFAULT '', form TEXT NOT NULL DEFAULT '', "
           "place TEXT NOT NULL DEFAULT '', razdel TEXT NOT NULL, \"row\" TEXT NOT NULL" + cols_03_15() + ");";
}

}  // namespace

void create_statistics_tables(const Database& db) {
    // The key columns have no default, so an insert must name them all.
    db.exec("CREATE TABLE IF NOT EXISTS danmin (kobl INTEGER NOT NULL, kawt INTEGER NOT NULL, kmin INTEGER NOT NULL, "
            "shk INTEGER NOT NULL, raz INTEGER NOT NULL, knp INTEGER NOT NULL" + numbered("zn", 1, 18, "INTEGER") + ");");
    db.exec("CREATE TABLE IF NOT EXISTS danmind4 (kter INTEGER NOT NULL, kawt INTEGER NOT NULL, priz INTEGER NOT NULL, "
            "min INTEGER NOT NULL, knp INTEGER NOT NULL" + numbered("zn", 1, 8, "INTEGER") + ");");
    // A record of the office's file fills priz … zn22 in this order; line_of_file is the line it came from.
    db.exec("CREATE TABLE IF NOT EXISTS danminpt (priz INTEGER NOT NULL DEFAULT 0, okato INTEGER NOT NULL, "
            "typ_uch INTEGER NOT NULL, knp INTEGER NOT NULL" + numbered("zn", 3, 22, "INTEGER") +
            ", line_of_file INTEGER NOT NULL DEFAULT 0);");
    db.exec(source76("goskomstat76rik"));
    db.exec(source76("goskomstat76riki"));
}

}  // namespace tesk
