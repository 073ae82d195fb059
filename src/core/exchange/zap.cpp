#include "exchange/zap.h"

namespace tesk {

const std::vector<std::string>& data_tables() {
    static const std::vector<std::string> t{"allforms", "performs", "jornform",  "jorncorr",  "teachuni",
                                            "unit_do",  "unit_od",  "unit_osh1", "unit_osh5", "unit_osh9"};
    return t;
}

std::vector<std::string> every_table(const Database& db) {
    std::vector<std::string> out;
    auto st = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name");
    while (st.step()) out.push_back(st.text(0));
    return out;
}

void empty_tables(const Database& db, const std::vector<std::string>& tables) {
    for (const std::string& t : tables) {
        if (!db.has_table(t)) continue;
        std::string quoted;
        for (char c : t) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        db.exec("DELETE FROM \"" + quoted + "\"");
    }
}

Result zap_inlist(const Database& db) {
    return in_transaction(db, [&] { empty_tables(db, data_tables()); });
}

Result zap_rec(const Database& db) {
    return in_transaction(db, [&] { empty_tables(db, every_table(db)); });
}

}  // namespace tesk
