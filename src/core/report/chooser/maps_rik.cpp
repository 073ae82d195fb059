// The chooser's printouts of 76-РИК, 76-РИК (интернаты), 76-РИК (филиалы), 83-РИК and 103-РИК.
#include "report/chooser/maps.h"

namespace tesk {

namespace {

// 76-РИК section 01 in tables 7 and 8: table 8 from row 27 on takes the
// columns 1, 3 and 5 closed up (from row 39 column 1 alone).
std::vector<MapLine> rik76_01(bool boarding) {
    std::vector<MapLine> l{rows(1, 7, 1, 26, 2, {{1, 6, 3}})};
    if (boarding) {
        l.push_back(rows(1, 8, 27, 27, -25, {{1, 6, 3}}));
        l.push_back(rows(1, 8, 28, 38, -25, {{1, 1, 3}, {3, 3, 4}, {5, 5, 5}}));
    } else {
        l.push_back(rows(1, 8, 27, 38, -25, {{1, 1, 3}, {3, 3, 4}, {5, 5, 5}}));
    }
    l.push_back(rows(1, 8, 39, 44, -25, {{1, 1, 3}}));
    return l;
}

std::vector<MapLine> rik76(bool boarding) {
    std::vector<MapLine> l = rik76_01(boarding);
    const int cols05 = boarding ? 13 : 10;
    const std::vector<int> gaps05 = boarding ? std::vector<int>{4, 8, 12} : std::vector<int>{3, 6, 9};
    // The boarding-school printout writes section 08 only beside a section 07.
    MapLine s08 = rows(8, 15, 1, 3, 5, {{1, 1, 3}});
    if (boarding) s08.when_also(7);
    std::vector<MapLine> rest{
        whole_section(2, 9, 4, 2),
        whole_section(3, 10, 2, 2),
        whole_section(4, 11, 2, 2),
        rows(5, 12, 1, 10, 4, {{1, cols05, 3}}).skipping({1, 4}, gaps05),
        rows(5, 13, 11, 21, -9, {{1, cols05, 3}}),
        rows(5, 13, 22, 22, -8, {{1, 1, 3}}),
        rows(5, 13, 23, 23, -1, {{1, 6, 3}}),
        rows(6, 14, 1, 8, 4, {{1, 6, 6}}),
        rows(6, 14, 9, 15, 4, {{1, 7, 6}}),
        rows(6, 14, 16, 16, 5, {{1, 1, 6}}),
        rows(7, 15, 1, 1, 1, {{1, 1, 3}}),
        s08,
        whole_section(9, 16, 0, 2),
        whole_section(10, 17, 2, 2),
        whole_section(11, 18, 3, 2),
    };
    l.insert(l.end(), rest.begin(), rest.end());
    return l;
}

// 83-РИК: section 01 over tables 7–10 (tables 8 and 10 read their rows again
// for the columns from 13 on), section 02 over tables 11 and 12; marks "X"
// (Latin) in section 01, "Х" (Cyrillic) in section 02.
std::vector<MapLine> rik83() {
    const CellText n = CellText::Number;
    return {
        rows(1, 7, 1, 11, 4, {{1, 12, 4}}).as(n),
        rows(1, 8, 1, 11, 4, {{13, 24, 4}}).as(n).marking({1, 2, 3}, {14, 15}, "X"),
        rows(1, 9, 12, 18, -7, {{1, 12, 4}}).as(n).marking({}, {6}, "X").marking({18}, {10, 11, 12, 13, 14, 15}, "X"),
        rows(1, 9, 19, 21, -7, {{1, 2, 4}}).as(n),
        rows(1, 10, 12, 18, -7, {{13, 22, 4}}).as(n),
        rows(2, 11, 1, 4, 4, {{1, 24, 3}}).as(n),
        rows(2, 11, 6, 6, 4, {{1, 24, 3}}).as(n),
        rows(2, 11, 5, 5, 4, {{16, 19, 18}}).as(n),
        rows(2, 11, 7, 7, 4, {{1, 20, 3}}).as(n).marking({}, {23, 24, 25, 26}, "Х"),
        rows(2, 12, 8, 14, -7, {{1, 1, 3}}).as(n),
    };
}

// 103-РИК: section 02 by its map, skipping the cells the form does not have.
std::vector<MapLine> rik103() {
    return {
        whole_section(1, 7, 2, 2),
        rows(2, 8, 1, 20, 2, {{1, 5, 3}})
            .skipping({2}, {1, 3, 4, 5})
            .skipping({4, 12}, {4, 5})
            .skipping({6, 17, 18, 19, 20}, {2, 3, 4, 5})
            .skipping({7, 15}, {1, 2, 3}),
        whole_section(3, 9, 4, 2),
        whole_section(4, 10, 2, 2),
        whole_section(5, 11, 2, 2),
        whole_section(6, 12, 2, 2),
    };
}

}  // namespace

std::vector<ChooserPrintout> rik_printouts() {
    ChooserPrintout p83 = word_printout("otchet_83rik", "83rik ", rik83());
    p83.place_of_last_bar = true;
    return {
        word_printout("otchet_76rik", "76rik ", rik76(false)),
        word_printout("otchet_76rii", "76rii ", rik76(true), "76riki"),
        word_printout("otchet_76rikf", "76rikf", rik76_01(false)),
        p83,
        word_printout("otchet_103rik", "103rik", rik103()),
    };
}

}  // namespace tesk
