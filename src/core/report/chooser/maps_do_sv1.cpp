// The chooser's printouts of 1-ДО (сводная) and СВ-1.
#include "report/chooser/maps.h"

namespace tesk {

namespace {

// 1-ДО (сводная): section 01 over tables 7 and 8 (table 8 reads its rows
// again for the columns 22–27); column 2 of section 04 with two decimals.
std::vector<MapLine> do_sv() {
    return {
        rows(1, 7, 1, 12, 4, {{1, 21, 3}}),
        rows(1, 8, 1, 12, 4, {{22, 27, 3}}),
        rows(2, 9, 1, 9, 3, {{1, 4, 3}}),
        whole_section(3, 10, 5, 2),
        rows(4, 11, 1, 12, 3, {{1, 8, 3}}).decimals({}, {2}),
        rows(5, 12, 1, 12, 3, {{1, 3, 3}}),
        rows(6, 13, 1, 11, 4, {{1, 7, 3}}),
        rows(7, 14, 1, 11, 3, {{1, 9, 3}}),
    };
}

// СВ-1: document row 22 of table 7 takes nothing (row 18 goes to 21, row 19
// to 23); in table 10 rows 6 and 7 share document row 8; section 07 and
// column 3 of section 09 with two decimals.
std::vector<MapLine> sv1() {
    return {
        rows(1, 7, 1, 1, 3, {{1, 5, 4}}),
        rows(1, 7, 6, 17, 3, {{1, 5, 4}}),
        rows(1, 7, 2, 4, 3, {{1, 3, 4}}),
        rows(1, 7, 5, 5, 3, {{2, 2, 5}}),
        rows(1, 7, 18, 18, 3, {{2, 5, 5}}),
        rows(1, 7, 19, 19, 4, {{1, 1, 4}}),
        rows(2, 8, 1, 3, 2, {{1, 1, 3}}),
        whole_section(3, 9, 4, 2),
        rows(4, 10, 1, 1, 2, {{1, 12, 3}}),
        rows(4, 10, 2, 6, 2, {{1, 1, 3}}),
        rows(4, 10, 7, 7, 1, {{1, 1, 6}}),
        rows(4, 10, 8, 8, 1, {{1, 1, 3}}),
        rows(5, 11, 1, 16, 2, {{1, 1, 3}}),
        rows(6, 12, 1, 3, 5, {{1, 5, 3}}),
        rows(6, 12, 4, 4, 5, {{1, 1, 3}}),
        rows(7, 13, 1, 1, 2, {{1, 3, 2}}).as(CellText::TwoDecimals),
        rows(8, 14, 1, 2, 3, {{1, 8, 3}}),
        rows(9, 15, 1, 4, 2, {{1, 3, 3}}).decimals({}, {3}),
    };
}

}  // namespace

std::vector<ChooserPrintout> do_sv1_printouts() {
    return {
        word_printout("otchet_1do_sv", "1dosv ", do_sv(), "1do_sv"),
        word_printout("otchet_sv_1", "sv_1  ", sv1()),
    };
}

}  // namespace tesk
