// ДК: the form-level formulas, the year-to-year equalities and the comparison with "Корректировка ДК".
#include <algorithm>

#include "forms/form_level_list.h"
#include "proc/codes.h"

namespace tesk {

using namespace check;

namespace {

const std::string road_code = "road  ", maps_code = "maps  ";

// The first k column pairs of a run, as a loop level.
std::string column_pairs(const std::string& names, const std::vector<std::string>& pairs, int k) {
    std::string loop = names + " = ";
    for (int i = 0; i < k; ++i) loop += (i ? "," : "") + pairs[static_cast<std::size_t>(i)];
    return loop;
}

// Every figure of each section of "maps  " against the same cell of ДК,
// both read for place "1": s201 … of "maps  ", s301 … of ДК.
void compare_with_maps(FormLevelDef& d) {
    const FormInfo* maps = find_form(maps_code);
    const int sections = static_cast<int>(maps->sections.size());
    for (int n = 1; n <= sections; ++n) {
        d.reads.push_back({n, "1", 200 + n, maps_code});
        d.reads.push_back({n, "1", 300 + n});
    }
    for (int n = 1; n <= sections; ++n) {
        const std::string shown = printed_section(maps_code, n);
        const SectionSize& size = find_form(road_code)->sections[static_cast<std::size_t>(n - 1)];
        d.table.push_back(match("i=1.." + std::to_string(size.rows) + "; j=1.." + std::to_string(size.cols),
                                "s" + std::to_string(200 + n) + ":(i,j) & s" + std::to_string(300 + n) + ":(i,j)",
                                "Корректировка ДК (внешние данные) Раздел " + shown, " = ДК  Раздел " + shown,
                                n == 1 ? 4 : 2));
    }
}

}  // namespace

// Formulas 1–82 read the document of the current place, this year's and,
// for 53–82, the previous year's of the same district (s102 … s106); every
// figure is written with two decimals. The runs 7–52 take as many column
// pairs as section 01 has figure columns (2). The comparison with the
// external figures takes no numbers; a run where everything holds leaves
// one row with empty texts.
std::vector<FormLevelDef> road_form_level() {
    FormLevelDef d;
    d.forms = {road_code};
    d.width = 250;
    for (int s = 1; s <= 6; ++s) d.reads.push_back({s, ""});
    for (int s = 2; s <= 6; ++s) d.reads.push_back({s, "", 100 + s, "", true});
    const int k = std::min(directory_columns(road_code, 1), 2);
    const std::string to_01 = column_pairs("(x,y)", {"(4,3)", "(5,4)"}, k);
    const std::string from_06 = column_pairs("(x,y)", {"(7,3)", "(8,4)"}, k);
    int next = 7;
    const std::string n02 = numbers_of_run(next, 6 * k), n03 = numbers_of_run(next, 5 * k);
    const std::string n06a = numbers_of_run(next, 6 * k), n06b = numbers_of_run(next, 6 * k);
    auto run = [&](int count) { return numbers_of_run(next, count); };
    const std::string y02 = run(7), y03 = run(5), y04 = run(10), y05a = run(1), y05b = run(1), y06 = run(6);
    d.table = {
        cmp("1", "", "s05 r01 c05 = s06 r58 c07"),
        cmp("2", "", "s05 r01 c06 = s06 r59 c07"),
        cmp("3", "", "s05 r01 c07 = s06 r58 c08"),
        cmp("4", "", "s05 r01 c08 = s06 r59 c08"),
        cmp("5", "", "s02 r07 c04 = s01 r29 c03"),
        cmp("6", "", "s02 r07 c05 = s01 r29 c04"),
        cmp(n02, to_01 + "; (m,l) = (1,9),(2,13),(3,17),(4,22),(5,26),(6,33)", "s02 rm cx = s01 rl cy"),
        cmp(n03, to_01 + "; (m,l) = (1,7),(2,11),(3,15),(4,20),(5,24)", "s03 rm cx = s01 rl cy"),
        cmp(n06a, from_06 + "; (m,l) = (2,3),(3,7),(10,10),(11,11),(18,23),(19,24)", "s06 rm cx = s01 rl cy"),
        cmp(n06b, from_06 + "; (m,l) = (26,14),(27,15),(34,19),(35,20),(42,28),(49,30)", "s06 rm cx = s01 rl cy"),
        cmp(y02, "i=1..7", "s02 ri c03 = s102 ri c05"),
        cmp(y03, "i=1..5", "s03 ri c03 = s103 ri c05"),
        cmp(y04, "i=1..10", "s04 ri c03 = s104 ri c05"),
        cmp(y05a, "", "s05 r01 c03 = s105 r01 c07"),
        cmp(y05b, "", "s05 r01 c04 = s105 r01 c08"),
        cmp(y06, "i=58,59; j=4..6", "s06 ri cj = s106 ri cj"),
    };
    for (Block& b : d.table) b = two_decimals(std::move(b));
    compare_with_maps(d);
    d.passed_row = ProtocolRow{"", ""};
    return {d};
}

}  // namespace tesk
