// What the exchange tests share: the fixture workbooks, their figures, snapshots of the document tables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "db/database.h"
#include "db/figure.h"

namespace tesk::test {

inline std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(TESK_EXCHANGE_FIXTURES) / name;
}

// The figure that tests/fixtures/exchange/make_fixtures.py writes in section
// s, row r, column c (all from 1), as the import must store it.
inline Figure fixture_figure(int s, int r, int c) {
    struct Special {
        int s, r, c;
        std::int64_t hundredths;
    };
    static constexpr Special special[] = {
        {1, 1, 1, 101},           // 1.005, rounded half away from zero (as a double it lies below 1.005)
        {1, 1, 2, -325},          // -3.25
        {1, 2, 1, 123456789012},  // 1234567890.12
        {1, 2, 2, 1250},          // 12.5
        {2, 3, 2, 0},             // an empty cell
        {2, 3, 3, 30},            // the formula 0.1 + 0.2
        {3, 1, 1, 4200},          // the formula 21 * 2
        {4, 1, 1, 1500},          // the text "15"
        {4, 1, 2, 0},             // a blank text
    };
    for (const Special& x : special)
        if (x.s == s && x.r == r && x.c == c) return Figure::from_hundredths(x.hundredths);
    return Figure::from_whole(s * 10000 + r * 100 + c);
}

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every row of a table as text, in key order: equal snapshots mean an unchanged table.
inline std::string snapshot(const Database& db, const std::string& table) {
    auto st = db.prepare("SELECT * FROM " + table + " ORDER BY 1, 2, 3, 4, 5, 6, 7, 8");
    std::string out;
    while (st.step()) {
        for (int c = 0; c < st.column_count(); ++c) out += st.text(c) + "|";
        out += "\n";
    }
    return out;
}

inline long long count_of(const Database& db, const std::string& sql) {
    auto st = db.prepare(sql);
    st.step();
    return st.integer(0);
}

}  // namespace tesk::test
