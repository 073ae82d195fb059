// The region of this copy and the reporting period: the directory of regions and the settings they are stored in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"

namespace tesk {

struct RegionRow {
    std::string num_of_region, name_of_region;  // name trimmed
};
// Every region, by code.
std::vector<RegionRow> regions(const Database& db);

// Confirming a region: setup takes its code and name and stops opening the
// region chooser at start (visible = 0); region "000" sets the federal level
// (level 0), another region the regional one where the level was federal.
Result store_region(const Database& db, std::string_view code, std::string_view name);

// Confirming a year: setup.cur_year, and the year offered in the query window.
Result store_period(const Database& db, std::string_view year);

// "Текущий отчетный период 2010-2011".
std::string current_period_label(std::string_view year);
// "Вы выбрали отчетный период 2010-2011. Вы согласны с выбором?"
std::string period_question(int year);
// "Вы выбрали регион  <name>. Вы согласны с выбором?"
std::string region_question(std::string_view name);

// The years the period chooser offers: 1999 to the calendar year of today.
inline constexpr int first_reporting_year = 1999;
int last_reporting_year(const std::string& today_iso);

}  // namespace tesk
