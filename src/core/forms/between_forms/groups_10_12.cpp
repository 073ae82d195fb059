// Groups 10 and 12: ПТ-1 against ПТ-5 and ПТ-3; Д-4 against 76-РИК (интернаты).
#include "forms/between_forms/groups.h"

namespace tesk {

using namespace check;

namespace {

// The nine fields c03 … c11 of ПТ-5 s01 r01 against ПТ-1, in the order
// c03, c04, c07, c08, c09, c10, c11, c05, c06; then ПТ-3.
GroupDef group_10() {
    GroupDef g;
    g.code = "10";
    g.reads = {{"pt1sv ", 1}, {"pt1sv ", 2}, {"pt1sv ", 3}, {"pt1sv ", 8}, {"pt3sv ", 1}, {"pt5sv ", 1}};
    g.table = {
        cmp("1", "", "pt1sv s01 r01 c05 = pt5sv s01 r01 c03"),
        cmp("2", "", "pt1sv s01 r01 c06 = pt5sv s01 r01 c04"),
        cmp("3", "", "pt1sv s01 r01 c17 = pt5sv s01 r01 c07"),
        cmp("4", "", "pt1sv s02 r01 c04 = pt5sv s01 r01 c08"),
        cmp("5", "", "pt1sv s02 r01 c05 = pt5sv s01 r01 c09"),
        cmp("6", "", "pt1sv s02 r01 c06 = pt5sv s01 r01 c10"),
        cmp("7", "", "pt1sv s03 r01 c03 = pt5sv s01 r01 c11"),
        cmp("8", "", "pt1sv s08 r01 c03 = pt5sv s01 r01 c05"),
        cmp("9", "", "pt1sv s08 r01 c04 = pt5sv s01 r01 c06"),
        cmp("10", "", "pt1sv s01 r01 c19 + pt1sv s02 r19 c03 >= pt3sv s01 r03 c04"),
    };
    // The vocational forms' places.
    g.place_names = {"ГОУ НПО", "ГОУ СПО (НПО)", "ГОУ ВПО (НПО)"};
    return g;
}

GroupDef group_12() {
    GroupDef g;
    g.code = "12";
    g.reads = {{"d4    ", 1}, {"d4    ", 2}, {"76rii ", 1}};
    g.table = {
        cmp("1", "", "d4 s01 r01 c06 <= 76rii s01: r03 c03 + r03 c06"),
        cmp("2", "", "d4 s02 r01 c06 <= 76rii s01: r03 c04 + r03 c07"),
    };
    return g;
}

}  // namespace

std::vector<GroupDef> between_forms_groups_10_12() { return {group_10(), group_12()}; }

}  // namespace tesk
