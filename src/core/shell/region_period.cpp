/*
 * Reads the directory of regions, stores the confirmed region or year in the settings, and builds
 * the texts shown with those choices. The two store functions do their writes inside
 * in_transaction and hand back its Result, while the text functions touch no database.
 */
#include "shell/region_period.h"

#include "proc/codes.h"
#include "util/text.h"

namespace tesk {

std::vector<RegionRow> regions(const Database& db) {
    auto st = db.prepare("SELECT num_of_region, name_of_region FROM region ORDER BY num_of_region");
    std::vector<RegionRow> out;
    while (st.step()) out.push_back({st.text(0), trim(st.text(1))});
    return out;
}

Result store_region(const Database& db, std::string_view code, std::string_view name) {
    return in_transaction(db, [&] {
        // Region "000" is the federal level; another region leaves it for the regional one.
        auto st = db.prepare(
            "UPDATE setup SET num_of_sf = ?1, name_of_sf = ?2, visible = 0, "
            "level = CASE WHEN ?1 = '000' THEN 0 WHEN level = 0 THEN 1 ELSE level END");
        st.bind(1, code).bind(2, name).run();
    });
}

Result store_period(const Database& db, std::string_view year) {
    return in_transaction(db, [&] {
        auto setup = db.prepare("UPDATE setup SET cur_year = ?1");
        setup.bind(1, year).run();
        // The conflict clause lets a year be confirmed again: an existing row is made visible
        // instead of a second one being inserted.
        auto period = db.prepare(
            "INSERT INTO period (cur_year, visible) VALUES (?1, 1) ON CONFLICT (cur_year) DO UPDATE SET visible = 1");
        period.bind(1, year).run();
    });
}

std::string current_period_label(std::string_view year) {
    return "Текущий отчетный период " + std::string(year) + "-" + std::to_string(Get_row_dig(year) + 1);
}

std::string period_question(int year) {
    return "Вы выбрали отчетный период " + std::to_string(year) + "-" + std::to_string(year + 1) +
           ". Вы согласны с выбором?";
}

std::string region_question(std::string_view name) {
    return "Вы выбрали регион  " + std::string(name) + ". Вы согласны с выбором?";
}

int last_reporting_year(const std::string& today_iso) { return Get_row_dig(today_iso); }

}  // namespace tesk
