// 1-ДО (сводная): the form-level formulas that tie the sections together.
#include <algorithm>

#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

// Sections print as 1–6 for 01–06, 7.1–7.9 for 07–15 and 8–11 for 16–19;
// section 20 is not read. Every read is of the current place. The runs over
// sections 07–15 cover the figure columns that the directory gives section
// 07 (29: c03 … c31), column by column within each pair of rows, and the
// numbers after them follow from there.
std::vector<FormLevelDef> do1sv_form_level() {
    FormLevelDef d;
    d.forms = {"1dosv "};
    d.width = 250;
    for (int s = 1; s <= 19; ++s) d.reads.push_back({s, ""});
    const int cols07 = std::min(directory_columns("1dosv ", 7), 29);
    int next = 86;
    const std::string sections_7 = numbers_of_run(next, 5 * cols07);
    const std::string first_of_18 = numbers_of_run(next, 9);
    const std::string with_19 = numbers_of_run(next, 9);
    const std::string with_19_c04 = numbers_of_run(next, 9);
    d.table = {
        cmp("1", "", "s01 r1 c03 = s04 r1 c03"),
        cmp("2", "", "s01 r1 c05 = s04 r1 c04"),
        cmp("3", "", "s03 r1 c03 + s03 r1 c17 = s04 r1 c05"),
        cmp("4", "", "s03 r1 c05 + s03 r1 c18 = s04 r1 c06"),
        cmp("5-13", "i=1..9", "s01 ri c03 = s16 r1 c(i+2)"),
        cmp("14-22", "i=1..9", "s01 ri c03 >= s05 ri c03"),
        cmp("23-31", "i=1..9", "s03 ri c03 + s03 ri c17 >= s06 ri c08"),
        cmp("32-40", "i=1..9", "s03 ri c03 + s03 ri c17 >= s16 r23 c(i+2)"),
        sums_compared("41-49", "i=1..9", "s03 ri c03 + s03 ri c17 >= s16 r30 c(i+2)"),
        sums_compared("50-58", "i=1..9", "s03 ri c03 + s03 ri c17 >= s16 r33 c(i+2)"),
        sums_compared("59-67", "i=1..9", "s03 ri c03 + s03 ri c17 >= s16 r35 c(i+2)"),
        none_without("68-76", "i=1..9", "s01 ri c03 & s02 ri c03", " учреждений / объединений "),
        none_without("77-85", "i=1..9", "s01 ri c03 & s02 ri c16", " учреждений / научных обществ "),
        // Row a of section 07 is the sum of row b of sections 08–15.
        cmp(sections_7, "(a,b) = (1,1),(2,2),(7,3),(15,7),(16,8); j=1.." + std::to_string(cols07),
            "s07 ra c(j+2) = " + same_cell_of_sections(8, 15, "rb c(j+2)")),
        cmp(first_of_18, "j=1..9", "s18 r1 c(j+11) + s18 r20 c(j+11) = s17 r3 c(j+2) - s17 r9 c(j+2)"),
        cmp(with_19, "i=1..9", "s19 ri c03 = s01 ri c03"),
        cmp(with_19_c04, "i=1..9", "s19 ri c04 = s01 ri c05"),
    };
    return {d};
}

}  // namespace tesk
