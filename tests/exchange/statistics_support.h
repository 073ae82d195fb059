// What the tests of the statistics office's files share: a federal database with territory codes,
// cells put straight into allforms, and the golden files of tests/fixtures/statistics.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "db/database.h"
#include "exchange_support.h"
#include "proc/codes.h"
#include "proc/store.h"
#include "support/temp_folder.h"

namespace tesk::test {

inline std::filesystem::path golden_folder(const std::string& name) {
    return std::filesystem::path(TESK_EXCHANGE_FIXTURES) / ".." / "statistics" / name;
}

// The files of `folder` are those of the golden folder, byte for byte.
// TESK_WRITE_GOLDEN=1 writes them there instead (to be read through before they are committed).
inline void expect_golden(const std::filesystem::path& folder, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path golden = golden_folder(name);
    auto names = [](const fs::path& p) {
        std::set<std::string> s;
        if (fs::is_directory(p))
            for (const auto& e : fs::directory_iterator(p)) s.insert(e.path().filename().string());
        return s;
    };
    if (const char* w = std::getenv("TESK_WRITE_GOLDEN"); w && std::string(w) == "1") {
        fs::remove_all(golden);
        fs::create_directories(golden);
        for (const std::string& n : names(folder)) fs::copy_file(folder / n, golden / n);
        return;
    }
    ASSERT_EQ(names(folder), names(golden)) << name;
    for (const std::string& n : names(golden))
        EXPECT_EQ(read_file(folder / n), read_file(golden / n)) << name << "/" << n;
}

// A database of the federal level: region "000", whose districts are the regions of the country.
class FederalDb : public ::testing::Test {
protected:
    TempFolder dir;
    Database db = open_tesk(dir.path());
    std::filesystem::path out = dir / "out";

    FederalDb() {
        db.exec("DELETE FROM subreg; UPDATE setup SET level = 0, num_of_sf = '000'");
        std::filesystem::create_directories(out);
    }

    void district(const std::string& code, const std::string& name, int kobl, int kawt,
                  const std::string& region = "000") {
        auto st = db.prepare(
            "INSERT INTO subreg (num_of_region, num_of_subreg, name_of_subreg, kobl, kawt) VALUES (?1, ?2, ?3, ?4, ?5)");
        st.bind(1, region).bind(2, code).bind(3, name).bind(4, kobl).bind(5, kawt).run();
    }

    // Figures of one stored row, in hundredths: {{3, 1000}} puts 10.00 into col_03.
    void cells(const std::string& year, const std::string& subreg, const std::string& form, const std::string& place,
               const std::string& razdel, const std::string& row,
               std::initializer_list<std::pair<int, std::int64_t>> figures, const std::string& region = "000") {
        auto st = db.prepare(
            "INSERT OR IGNORE INTO allforms (cur_year, num_of_region, num_of_subreg, code_of_form, place, razdel, "
            "num_of_row) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        st.bind(1, year).bind(2, region).bind(3, subreg).bind(4, form).bind(5, place).bind(6, razdel).bind(7, row).run();
        for (auto [nn, v] : figures) {
            auto u = db.prepare("UPDATE allforms SET col_" + Get_razdel_str(nn) +
                                " = ?1 WHERE cur_year = ?2 AND num_of_region = ?3 AND num_of_subreg = ?4 AND "
                                "code_of_form = ?5 AND place = ?6 AND razdel = ?7 AND num_of_row = ?8");
            u.bind(1, v).bind(2, year).bind(3, region).bind(4, subreg).bind(5, form).bind(6, place).bind(7, razdel);
            u.bind(8, row).run();
        }
    }

    std::set<std::string> written() const {
        std::set<std::string> s;
        for (const auto& e : std::filesystem::directory_iterator(out)) s.insert(e.path().filename().string());
        return s;
    }
};

}  // namespace tesk::test
