// The chooser's printouts of Д-7 (город), Д-7 (село), Д-8, Д-11, Д-12 and Д-13.
#include "report/chooser/maps.h"

namespace tesk {

namespace {

// Д-7: section 01, 89 rows over tables 7–9, columns 1–10 into 3–12.
std::vector<MapLine> d7() {
    // Skipped columns are counted in the section, not in the document: rows 2 and 50 keep source
    // column 2 alone, which lands in document column 4. The negative shifts restart the rows in
    // each further table, so row 30 goes to row 2 of table 8.
    const std::vector<int> all_but_2{1, 3, 4, 5, 6, 7, 8, 9, 10};
    return {
        rows(1, 7, 1, 29, 3, {{1, 10, 3}}).skipping({1}, {6}).skipping({2}, all_but_2),
        rows(1, 8, 30, 63, -28, {{1, 10, 3}}).skipping({49}, {6, 7, 8, 9, 10}).skipping({50}, all_but_2),
        rows(1, 9, 64, 89, -60, {{1, 10, 3}})
            .skipping({86, 87, 88}, {6, 7, 8, 9, 10})
            .skipping({89}, {2, 3, 4, 5, 6, 7, 8, 9}),
    };
}

std::vector<MapLine> d8() {
    const CellText n = CellText::Number;
    std::vector<MapLine> l{rows(1, 7, 1, 14, 3, {{1, 10, 3}}).as(n)};
    // Section s sits in table s + 6, so section 2 fills table 8 and section 5 table 11.
    for (int s = 2; s <= 5; ++s) l.push_back(rows(s, s + 6, 1, 11, 4, {{1, 9, 3}}).as(n));
    return l;
}

// Section 02 breaks after row 14, which ends in row 17 of table 8; row 15 opens table 9 in row 2.
std::vector<MapLine> d11() {
    return {
        rows(1, 7, 1, 15, 4, {{1, 12, 3}}),
        rows(2, 8, 1, 14, 3, {{1, 3, 3}}),
        rows(2, 9, 15, 26, -13, {{1, 3, 3}}),
    };
}

std::vector<MapLine> d12() { return {rows(1, 7, 1, 15, 2, {{1, 4, 3}})}; }

// Д-13: section 01 over tables 7 and 8, section k from 02 on in table k + 7;
// section 06 one column further right.
std::vector<MapLine> d13() {
    const CellText n = CellText::Number;
    return {
        rows(1, 7, 1, 7, 3, {{1, 9, 3}}).as(n),
        rows(1, 8, 8, 22, -4, {{1, 7, 3}}).as(n),
        rows(2, 9, 1, 3, 3, {{1, 14, 3}}).as(n),
        rows(3, 10, 1, 3, 4, {{1, 14, 3}}).as(n),
        rows(4, 11, 1, 7, 4, {{1, 4, 3}}).as(n),
        rows(5, 12, 1, 2, 3, {{1, 3, 3}}).as(n),
        rows(6, 13, 1, 21, 4, {{1, 5, 4}}).as(n),
        rows(7, 14, 1, 14, 2, {{1, 3, 3}}).as(n),
        rows(8, 15, 1, 2, 2, {{1, 3, 3}}).as(n),
        rows(9, 16, 1, 2, 2, {{1, 3, 3}}).as(n),
    };
}

}  // namespace

// Both Д-7 forms use one map and differ in the form code, which also gives the template: d7.dot or
// d7s.dot.
std::vector<ChooserPrintout> d7_d13_printouts() {
    return {
        word_printout("otchet_d7", "d7    ", d7()),
        word_printout("otchet_d7s", "d7s   ", d7()),
        word_printout("otchet_d8", "d8    ", d8()),
        word_printout("otchet_d11", "d11   ", d11()),
        word_printout("otchet_d12", "d12   ", d12()),
        word_printout("otchet_d13", "d13   ", d13()),
    };
}

}  // namespace tesk
