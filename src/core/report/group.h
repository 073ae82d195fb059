// The group report window ot_group without its window: the federal districts
// it lists, the forms it hands on to the report output window, its zone kinds,
// and its own printout of form Д-9 for a federal district.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/database.h"
#include "proc/context.h"
#include "report/report.h"

namespace tesk {

// cContent: the federal districts of `district`, by code.
struct FederalDistrict {
    std::string name_of_fd, num_of_fd;
};
std::vector<FederalDistrict> federal_district_list(const Database& db);

// Whether the window hands the form (six characters) on to ch_report.
bool handed_on_to_report(std::string_view form);

// A zone kind of the window: the heading's addition, the one-federal-district
// flag, the previous-year flag and which gathering program runs.
struct ZoneKind {
    const char* kind;
    const char* addstring;
    int dofd;
    int prevyear;
    bool selo;  // ot_zone_selo (countryside), else ot_zone_sum
};
const ZoneKind* zone_kind(std::string_view kind);
inline constexpr const char* group_caption = "Выбор Федерального округа";

// One row of the Д-9 printout's map: a record of a section and where its
// figures go in the word-processor template (figure NN is the field
// sum_col_NN, that is data column NN − 2).
struct D9Line {
    int section = 0;  // 1 or 2
    int record = 0;
    int table = 0;    // 7 … 10
    int row = 0;
    std::vector<std::pair<int, int>> figures;  // (figure NN, column)
    std::vector<int> crosses;                  // columns that receive "X"
};
const std::vector<D9Line>& d9_map();
// The records each section must hold for the map: 73 and 14.
int d9_records_needed(int section);

// otchet_d9: sections 01 and 02 of Д-9 summed over the region's districts of
// the federal district current_num into "d9.dot", titled current_name; then
// shown. Leaves the context's form at "d9    " and its section at "02". A
// section with rows but fewer than the map needs stops the report before
// anything is written.
Shown otchet_d9(const OfficePlace& place, const Database& db, Context& ctx, const std::string& current_name,
                const std::string& current_num);

}  // namespace tesk
