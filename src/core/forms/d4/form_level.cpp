// Д-4 and Д-4 (филиалы): the form-level formulas that compare the branch sections with their parents.
#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

namespace {

// Sections 03 and 04 have 25 rows; row m stands for the row of code L(m) of
// section 01 or 02. The loop pairs m with l = L(m).
const std::string branch_rows =
    "(m,l) = (1,1),(2,6),(3,11),(4,12),(5,13),(6,14),(7,15),(8,17),(9,19),(10,20),(11,28),(12,31),(13,34),"
    "(14,36),(15,37),(16,38),(17,46),(18,52),(19,57),(20,72),(21,73),(22,74),(23,76),(24,78),(25,80)";

// Д-4: the current place; the eleven figures c03 … c13, column n outside and
// row m inside, so that formula (run k, n, m) is 275·(k − 1) + 25·(n − 1) + m.
FormLevelDef d4() {
    FormLevelDef d;
    d.forms = {"d4    "};
    d.width = 250;
    d.reads = {{1, ""}, {2, ""}, {3, ""}, {4, ""}};
    const std::string loop = "n=1..11; " + branch_rows;
    d.table = {
        cmp("1-275", loop, "s01 rl c(n+2) >= s03 rm c(n+2)"),
        cmp("276-550", loop, "s02 rl c(n+2) >= s04 rm c(n+2)"),
        sides_only(cmp("551-825", loop, "s01 r01 c(n+2) - s01 rl c(n+2) >= s03 r01 c(n+2) - s03 rm c(n+2)")),
        sides_only(cmp("826-1100", loop, "s02 r01 c(n+2) - s02 rl c(n+2) >= s04 r01 c(n+2) - s04 rm c(n+2)")),
    };
    return d;
}

// Д-4 (филиалы): place "1" whatever the current place, c03 only; the
// remainders compare section 01 with 02 and section 03 with 04.
FormLevelDef d4i() {
    FormLevelDef d;
    d.forms = {"d4i   "};
    d.width = 250;
    d.reads = {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}};
    d.table = {
        cmp("1-25", branch_rows, "s01 rl c03 >= s03 rm c03"),
        cmp("26-50", branch_rows, "s02 rl c03 >= s04 rm c03"),
        sides_only(cmp("51-75", branch_rows, "s01 r01 c03 - s01 rl c03 >= s02 r01 c03 - s02 rl c03")),
        sides_only(cmp("76-100", branch_rows, "s03 r01 c03 - s03 rm c03 >= s04 r01 c03 - s04 rm c03")),
    };
    return d;
}

}  // namespace

std::vector<FormLevelDef> d4_form_level() { return {d4(), d4i()}; }

}  // namespace tesk
