/*
 * Deletes rows and leaves the tables themselves in place. Both zap functions hand a list of names
 * to empty_tables() inside one transaction: a fixed list, or what sqlite_master holds less the
 * identity tables.
 */
#include "exchange/zap.h"

#include <algorithm>

namespace tesk {

const std::vector<std::string>& data_tables() {
    static const std::vector<std::string> t{"allforms", "performs", "jornform",  "jorncorr",  "teachuni",
                                            "unit_do",  "unit_od",  "unit_osh1", "unit_osh5", "unit_osh9"};
    return t;
}

// Views are left out by the type, and SQLite's own tables, such as sqlite_sequence, by the name.
std::vector<std::string> every_table(const Database& db) {
    std::vector<std::string> out;
    auto st = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name");
    while (st.step()) out.push_back(st.text(0));
    return out;
}

const std::vector<std::string>& identity_tables() {
    static const std::vector<std::string> t{"about"};
    return t;
}

std::vector<std::string> rec_tables(const Database& db) {
    std::vector<std::string> out;
    for (std::string& t : every_table(db))
        if (std::find(identity_tables().begin(), identity_tables().end(), t) == identity_tables().end())
            out.push_back(std::move(t));
    return out;
}

void empty_tables(const Database& db, const std::vector<std::string>& tables) {
    for (const std::string& t : tables) {
        // Without this a listed table that the database lacks would make the DELETE fail.
        if (!db.has_table(t)) continue;
        std::string quoted;
        // A quote inside a quoted name is doubled: a"b becomes "a""b".
        for (char c : t) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        db.exec("DELETE FROM \"" + quoted + "\"");
    }
}

Result zap_inlist(const Database& db) {
    return in_transaction(db, [&] { empty_tables(db, data_tables()); });
}

Result zap_rec(const Database& db) {
    // The list is read inside the transaction too, together with the deletes.
    return in_transaction(db, [&] { empty_tables(db, rec_tables(db)); });
}

}  // namespace tesk
