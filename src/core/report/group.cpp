/*
 * Supplies the group report's lists and choices: the federal districts come from the database,
 * while the forms handed on and the zone kinds are fixed tables searched from the start.
 */
#include "report/group.h"

#include <algorithm>

namespace tesk {

std::vector<FederalDistrict> federal_district_list(const Database& db) {
    std::vector<FederalDistrict> out;
    auto st = db.prepare("SELECT name_of_fd, num_of_fd FROM district ORDER BY num_of_fd");
    while (st.step()) out.push_back({st.text(0), st.text(1)});
    return out;
}

bool handed_on_to_report(std::string_view form) {
    // Codes are padded with blanks to six characters and compared whole: "d7    " is found, a bare
    // "d7" is not.
    static const std::vector<std::string_view> codes{
        "pt5sv ", "76rik ", "76rii ", "76rikf", "pt1sv ", "d13   ", "pt3sv ", "d7    ", "d7s   ",
        "pt2sv ", "sv_1  ", "d4    ", "d4i   ", "d6    ", "d8    ", "d11   ", "d12   ", "pt20s ",
        "pt11s ", "103rik", "1dosv ", "83rik ", "nd1   ", "osh2s ", "d3    "};
    return std::find(codes.begin(), codes.end(), form) != codes.end();
}

const ZoneKind* zone_kind(std::string_view kind) {
    // Static storage keeps the returned pointer valid; callers must handle nullptr for an unlisted
    // kind. For example, "zone_sum_d4_minus" gives dofd 1, prevyear 0 and selo false.
    static const ZoneKind kinds[] = {
        {"zone_selo_d4", "в сельской местности", 1, 1, true},
        {"zone_sum_d4", "", 1, 1, false},
        {"zone_selo_d4_minus", "в сельской местности", 1, 0, true},
        {"zone_sum_d4_minus", "", 1, 0, false},
    };
    for (const ZoneKind& k : kinds)
        if (kind == k.kind) return &k;
    return nullptr;
}

}  // namespace tesk
