// Д-13: the form-level formulas that tie the sections together.
#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

// Sections print as 1–7 for 01–07, 8.1–8.5 for 08–12 and 9–13 for 13–17.
// Formulas 1–20 and the left sides of 321–360 read the document of the
// current place; every other figure is read from the place-"1" document of
// the same district and year. Sections 03 and 08–12 are read under both:
// s103 and s108–s112 are their place-"1" reads. The runs over section 08
// cover its 29 figure columns (c03 … c31), those over section 14 its 5 and
// those over section 17 its 8.
std::vector<FormLevelDef> d13_form_level() {
    FormLevelDef d;
    d.forms = {"d13   "};
    d.width = 250;
    for (int s : {1, 2, 3, 6, 8, 9, 10, 11, 12, 13}) d.reads.push_back({s, ""});
    d.reads.push_back({3, "1", 103});
    for (int s : {4, 5}) d.reads.push_back({s, "1"});
    for (int s : {8, 9, 10, 11, 12}) d.reads.push_back({s, "1", 100 + s});
    for (int s : {14, 15, 16, 17}) d.reads.push_back({s, "1"});
    // The rows of section 08 paired with rows 1–8 of sections 09–12.
    const std::string row_pairs = "(a,b) = (1,1),(2,2),(7,3),(9,4),(10,5),(11,6),(14,7),(15,8)";
    d.table = {
        cmp("1-4", "k=1..4", "s01 r(k+1) c03 = s02 rk c08 + s02 r(k+4) c08 + s02 r(k+8) c08"),
        cmp("5-8", "(a,x) = (2,3),(6,4),(7,5),(8,6)", "s01 ra c03 = s13 r1 cx"),
        cmp("9-12", "(a,x) = (2,3),(6,4),(7,5),(8,6)", "s01 ra c03 >= s06 r1 cx"),
        cmp("13-16", "(a,x) = (2,3),(6,4),(7,5),(8,6)", "s03 ra c07 >= s06 r2 cx"),
        cmp("17-20", "k=1..4", "s03 r(k+1) c07 = s02 rk c09 + s02 r(k+4) c09 + s02 r(k+8) c09"),
        cmp("21-29", "i=1..9", "s103 ri c07 >= s05 ri c03"),
        cmp("30-38", "i=1..9", "s103 ri c07 >= s05 ri c09"),
        cmp("39-47", "i=1..9", "s103 ri c10 = s05 ri c09"),
        cmp("48-56", "i=1..9", "s103 ri c07 = s04 ri c03 + s04 ri c04 - s04 ri c05"),
        cmp("57-65", "i=1..9", "s103 ri c07 = s05 ri c04 + s05 ri c05 + s05 ri c06 + s05 ri c07 + s05 ri c08"),
        cmp("66-297", row_pairs + "; m=3..31", "s108 ra cm = s109 rb cm + s110 rb cm + s111 rb cm + s112 rb cm"),
        cmp("298-302", "(x,y) = (3,8),(4,9),(5,10),(6,11),(7,12)",
            "s14 r3 cx - s14 r9 cx = s15 r1 cy + s15 r20 cy"),
        cmp("303-311", "i=1..9", "s103 ri c07 >= s16 ri c03"),
        cmp("312-320", "i=1..9", "s103 ri c07 >= s16 ri c04"),
        // Row 1 of each of sections 08–12 against rows 1–5 of section 17.
        cmp("321-324", "m=3..6", "s08 r1 c03 >= s17 r1 cm"),
        cmp("325-328", "m=7..10", "s08 r1 c14 >= s17 r1 cm"),
        cmp("329-332", "m=3..6", "s09 r1 c03 >= s17 r2 cm"),
        cmp("333-336", "m=7..10", "s09 r1 c14 >= s17 r2 cm"),
        cmp("337-340", "m=3..6", "s10 r1 c03 >= s17 r3 cm"),
        cmp("341-344", "m=7..10", "s10 r1 c14 >= s17 r3 cm"),
        cmp("345-348", "m=3..6", "s11 r1 c03 >= s17 r4 cm"),
        cmp("349-352", "m=7..10", "s11 r1 c14 >= s17 r4 cm"),
        cmp("353-356", "m=3..6", "s12 r1 c03 >= s17 r5 cm"),
        cmp("357-360", "m=7..10", "s12 r1 c14 >= s17 r5 cm"),
    };
    return {d};
}

}  // namespace tesk
