// The zone reports of a federal district: 31 indicators per district from the
// summary forms of this year's database and of the previous year's
// (prev_data), with a total line, into a word-processor template.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/figure.h"
#include "proc/context.h"
#include "report/report.h"

namespace tesk {

inline constexpr int zone_indicators = 31;
using ZoneFigures = std::array<Figure, zone_indicators>;  // z01 … z31

// The parameters of ot_zone_selo and ot_zone_sum.
struct ZoneRequest {
    std::string cnum_of_region;
    int nprev_years = 1;  // 1: the Д-4 indicators from this year's database, else from prev_data
    int nfd = 1;          // 1: the two-table layout of one federal district, 0: one table
    std::string cnum_of_fd;
    std::string cname_of_fd;  // in the genitive case
    std::string cadd_str;
};

// cZItog: a district with its indicators (0 where it has no figure).
struct ZoneRow {
    std::string num_of_fd, num_of_subreg, name_of_subreg;
    ZoneFigures z{};
};

// What joinprint prints: the listed districts of the federal district, by
// code, and the totals over every district of the region.
struct ZoneTable {
    std::vector<ZoneRow> listed;
    ZoneFigures total{};
};

// Gathers the indicators (selo: the countryside report ot_zone_selo, else the
// all-areas report ot_zone_sum) and joins them. Each indicator is the figure of
// section 01 of the district's document of the reporting year (`year` in this
// year's database, the year before it in prev_data), every place the district
// stored added up; "76rii " and "1dosv " are the stored codes of 76-РИК
// (интернаты) and 1-ДО (сводная).
ZoneTable gather_zone(const Database& data, const Database* prev_data, const std::string& year, bool selo,
                      const ZoneRequest& r);

// The template of a report: "zone.dot" for the all-areas report and for the
// countryside report of one federal district, "ot_zone_all.dot" for the
// countryside report in one table.
std::string zone_template(bool selo, int nfd);

// ot_zone_selo / ot_zone_sum and joinprint: gathers, fills the template of the
// templates folder and shows the document. Says which is missing when the
// office, the template or prev_data is.
Shown zone_report(const OfficePlace& place, const Database& data, const std::filesystem::path& data_folder,
                  const Context& ctx, bool selo, const ZoneRequest& r);

}  // namespace tesk
