// The chooser's printouts of Д-4, Д-4 (филиалы) and Д-6.
#include "report/chooser/maps.h"

namespace tesk {

namespace {

// Д-4 and Д-4 (филиалы), section 01: 35 rows of 12 columns over tables 7
// and 8; rows 2, 4, 16, 18, 25 and 26 with two decimals.
std::vector<MapLine> d4() {
    return {
        rows(1, 7, 1, 20, 5, {{1, 12, 3}}).decimals({2, 4, 16, 18}),
        rows(1, 8, 21, 35, -19, {{1, 12, 3}}).decimals({25, 26}),
    };
}

// Д-6: section 01's rows 7 and 9 share document row 11 of table 7; sections
// 03 and 04 each over three tables (columns 1–12, 13–20, 21–31), each table
// reading the same three rows.
std::vector<MapLine> d6() {
    std::vector<MapLine> l{
        rows(1, 7, 1, 6, 4, {{1, 12, 3}}),
        rows(1, 7, 7, 7, 4, {{1, 1, 3}}),
        rows(1, 7, 8, 8, 4, {{1, 1, 6}}),
        rows(1, 7, 9, 9, 2, {{1, 1, 9}}),
        rows(2, 8, 1, 13, 3, {{1, 6, 3}}),
        rows(2, 8, 14, 14, 4, {{1, 1, 3}}),
    };
    for (auto [section, table] : {std::pair{3, 9}, {4, 12}}) {
        l.push_back(rows(section, table, 1, 3, 3, {{1, 12, 3}}));
        l.push_back(rows(section, table + 1, 1, 3, 3, {{13, 20, 3}}));
        l.push_back(rows(section, table + 2, 1, 3, 3, {{21, 31, 3}}));
    }
    return l;
}

}  // namespace

std::vector<ChooserPrintout> d4_d6_printouts() {
    return {
        word_printout("otchet_d4", "d4    ", d4()),
        word_printout("otchet_d4i", "d4i   ", d4()),
        word_printout("otchet_d6", "d6    ", d6()),
    };
}

}  // namespace tesk
