// ОШ-2 (сводная): the form-level formulas that tie the sections together.
#include <algorithm>

#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

// Sections print as 3.1 and 3.2 for 03 and 04, "3 Справка" for 05 and
// 6.1–6.13 for 08–20. Every read is of the current place; sections 01, 06
// and 07 are not read. Section 08 is the sum of sections 09–19 cell by
// cell, row by row and within a row column by column.
FormLevelDef osh2s_member(int k) {
    FormLevelDef d;
    d.forms = {"osh2s "};
    d.width = 254;
    for (int s : {2, 3, 4, 5}) d.reads.push_back({s, ""});
    for (int s = 8; s <= 20; ++s) d.reads.push_back({s, ""});
    int next = 1;
    const std::string sums = numbers_of_run(next, 11 * k);
    const std::string balance_03 = numbers_of_run(next, 3);
    const std::string balance_04 = numbers_of_run(next, 3);
    auto one = [&] { return std::to_string(next++); };
    d.table = {cmp(sums, "i=1..11; j=1.." + std::to_string(k), "s08 ri c(j+2) = " + same_cell_of_sections(9, 19, "ri c(j+2)")),
               cmp(balance_03, "(x,y) = (3,7),(4,8),(5,6)",
                   "s02 r06 cx + s05 r01 cx - s05 r02 cx = s03 r01 cy + s03 r18 cy"),
               cmp(balance_04, "(x,e,y) = (3,6,7),(4,7,8),(5,8,6)",
                   "s02 r50 cx + s05 r01 ce - s05 r02 ce = s04 r01 cy + s04 r18 cy")};
    for (const char* f : {"s03 r02 c03 + s03 r02 c06 >= s08 r01 c03 + s08 r01 c05",
                          "s03 r02 c05 + s03 r02 c08 >= s08 r01 c04 + s08 r01 c06",
                          "s04 r02 c03 + s04 r02 c06 >= s20 r01 c03 + s20 r01 c05",
                          "s04 r02 c05 + s04 r02 c08 >= s20 r01 c04 + s20 r01 c06",
                          "s03 r02 c04 >= s05 r04 c03", "s03 r02 c05 >= s05 r04 c04", "s03 r02 c03 >= s05 r04 c05",
                          "s04 r02 c04 >= s05 r04 c06", "s04 r02 c05 >= s05 r04 c07", "s04 r02 c03 >= s05 r04 c08"})
        d.table.push_back(cmp(one(), "", f));
    return d;
}

// The columns of section 08 as the directory gives them, at most the eight (c03 … c10) read.
std::vector<FormLevelDef> osh2s_form_level() { return {osh2s_member(std::min(directory_columns("osh2s ", 8), 8))}; }

}  // namespace tesk
