// What the loading tests share: a running database and another copy's folder, both made by this program.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "db/database.h"
#include "exchange/import.h"
#include "exchange_support.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk::test {

// A new database of this program, made once and copied for every test.
inline const std::filesystem::path& template_database() {
    static TempFolder folder;
    static const std::filesystem::path file = [] {
        { Database d = open_tesk(folder.path()); }
        return database_file(folder.path());
    }();
    return file;
}

inline void new_database(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(template_database(), database_file(folder),
                               std::filesystem::copy_options::overwrite_existing);
}

struct Copies {
    TempFolder dir;
    std::filesystem::path target = dir / "data", source = dir / "source";
    Database db;
    Copies() {
        new_database(target);
        new_database(source);
        db = open_tesk(target);
    }
    // The source folder's database, for filling it.
    Database source_db() const { return Database::open(database_file(source)); }
};

using Cells = std::vector<std::pair<int, std::int64_t>>;  // (column number 3 … 52, hundredths)

// One row of allforms or, with a unit, of performs.
inline void doc_row(const Database& d, const std::string& year, const std::string& district, const std::string& form,
                    const std::string& place, const std::string& razdel, const std::string& row, const Cells& cells,
                    const std::string& unit = "", std::string region = "") {
    if (region.empty()) region = district.substr(0, 3);
    const bool primary = !unit.empty();
    std::string cols = primary ? "cur_year, num_of_region, num_of_subreg, num_of_unit, code_of_form, place, razdel, num_of_row"
                               : "cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, num_of_row";
    std::string values = primary ? "?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8" : "?1, ?2, ?3, ?5, ?6, ?7, ?8";
    int n = 9;
    for (const auto& [c, v] : cells) {
        cols += ", col_" + std::string(c < 10 ? "0" : "") + std::to_string(c);
        values += ", ?" + std::to_string(n++);
    }
    auto st = d.prepare(std::string("INSERT INTO ") + (primary ? "performs" : "allforms") + " (" + cols + ") VALUES (" +
                        values + ")");
    st.bind(1, year).bind(2, region).bind(3, district).bind(5, form).bind(6, place).bind(7, razdel).bind(8, row);
    if (primary) st.bind(4, unit);
    n = 9;
    for (const auto& c : cells) st.bind(n++, c.second);
    st.run();
}

inline void journal_row(const Database& d, const std::string& table, const std::string& year,
                        const std::string& district, const std::string& form, const std::string& place,
                        const std::string& raz, const std::string& date, int flag) {
    auto st = d.prepare("INSERT INTO " + table + " (cur_year, num_of_region, num_of_subreg, code_of_form, place, num_of_raz, " +
                        (table == "jornform" ? "date_in, priz" : "data_edit, correction_ok") +
                        ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    st.bind(1, year).bind(2, district.substr(0, 3)).bind(3, district).bind(4, form).bind(5, place).bind(6, raz);
    st.bind(7, date).bind(8, flag).run();
}

inline void unit_row(const Database& d, const std::string& table, const std::string& district, const std::string& number,
                     const std::string& name, bool deleted = false) {
    auto st = d.prepare("INSERT INTO " + table +
                        " (num_of_region, num_of_subreg, num_of_unit, name_of_unit, deleted) VALUES (?1, ?2, ?3, ?4, ?5)");
    st.bind(1, district.substr(0, 3)).bind(2, district).bind(3, number).bind(4, name).bind(5, deleted ? 1 : 0).run();
}

// Another copy holding district 001001 of region 001: an institution of
// ОШ-1, its primary document, the district's Д-4 of 2010 and its control journal.
inline void fill_district_copy(const Database& s) {
    unit_row(s, "unit_osh1", "001001", "001001000001", "Школа");
    doc_row(s, "2010", "001001", "d4    ", "1", "01", "0001", {{3, 1000}});
    doc_row(s, "2010", "001001", "osh1  ", "1", "01", "0001", {{3, 7}}, "001001000001");
    journal_row(s, "jorncorr", "2010", "001001", "d4    ", "1", "01", "2010-10-01", 1);
}

// The figure of column `col` of a row of a district's allforms document
// (year 2010, place 1, section 01), or -1 when the row is not stored.
inline std::int64_t cell(const Database& d, const std::string& district, const std::string& row, int col,
                         const std::string& form = "d4    ") {
    auto st = d.prepare("SELECT col_" + std::string(col < 10 ? "0" : "") + std::to_string(col) +
                        " FROM allforms WHERE cur_year = '2010' AND num_of_subreg = ?1 AND code_of_form = ?2 AND "
                        "place = '1' AND razdel = '01' AND num_of_row = ?3");
    st.bind(1, district).bind(2, form).bind(3, row);
    return st.step() ? st.integer(0) : -1;
}

// Every file name of a folder: equal listings mean nothing was made or removed there.
inline std::string folder_listing(const std::filesystem::path& folder) {
    std::string names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names += e.path().filename().string() + " ";
    return names;
}

// The tables the loads write, as snapshots: equal states mean an unchanged database.
inline std::string loaded_tables_state(const Database& db) {
    std::string s;
    for (const char* t : {"allforms", "performs", "subreg", "unit_osh1", "jornform", "jorncorr"}) s += snapshot(db, t);
    return s;
}

// Every box of the loading window ticked.
inline std::array<bool, 8> every_box() {
    std::array<bool, 8> t;
    t.fill(true);
    return t;
}

// An asker that records the questions and gives one answer.
struct Asker {
    Reply reply = Reply::Yes;
    std::vector<Question> asked;
    YesNoCancelAsker fn() {
        return [this](const Question& q) {
            asked.push_back(q);
            return reply;
        };
    }
};

}  // namespace tesk::test
