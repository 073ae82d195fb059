// 76-РИК, sections 3 to 10: grids, closed cells and check formulas; and the
// editors of the common pattern for the sections after 10.
#include <stdexcept>

#include "forms/catalog.h"
#include "forms/editors_list.h"
#include "proc/codes.h"

namespace tesk {

using namespace check;

namespace {

const std::vector<std::string> rik76_codes{"76rik ", "76rii "};

// Section 3 (code 05): 22 rows × 3 columns. Row 20 holds one figure, the
// count of ЕГЭ subjects in column 3.
SectionDef section_3() {
    return {"76rik05", rik76_codes, {"05"}, 22, 3, {{20, 20, 1, 2}},
            {
                visible_only(sum("1-3", "c=1..3", "(1,c) >= (2,c) + (3,c)")),
                visible_only(sum("4-6", "c=1..3", "(6,c) >= (7,c) + (8,c) + (9,c)")),
                visible_only(sum("7-9", "c=1..3", "(10,c) <= (7,c) + (9,c)")),
                visible_only(sum("10-12", "c=1..3", "(12,c) <= (7,c) + (9,c)")),
                visible_only(sum("13-15", "c=1..3", "(13,c) <= (1,c) + (4,c) + (6,c)")),
                listed_shown(sum("16-36", "r=1..19,21,22", "(r,3) = (r,1) + (r,2)")),
                cmp("37-39", "c=1..3", "(1,c) >= (2,c)"),
                cmp("40-42", "c=1..3", "(1,c) >= (3,c)"),
                cmp("43-45", "c=1..3", "(4,c) >= (5,c)"),
                cmp("46-48", "c=1..3", "(5,c) >= (11,c)"),
                cmp("49-51", "c=1..3", "(6,c) >= (7,c)"),
                cmp("52-54", "c=1..3", "(6,c) >= (8,c)"),
                cmp("55-57", "c=1..3", "(6,c) >= (9,c)"),
                cmp("58-60", "c=1..3", "(14,c) >= (15,c)"),
                cmp("61-63", "c=1..3", "(15,c) >= (16,c)"),
                cmp("64-66", "c=1..3", "(15,c) >= (18,c)"),
                cmp("67-69", "c=1..3", "(16,c) >= (17,c)"),
                cmp("70-72", "c=1..3", "(18,c) >= (19,c)"),
                visible_only(sum("73-75", "c=1..3", "(21,c) <= (7,c) + (9,c)")),
                visible_only(sum("76-78", "c=1..3", "(22,c) <= (7,c) + (9,c)")),
                range("79", "", "(20,3)", 0, 16, " - предметов ЕГЭ / должно быть больше 0 и меньше или равно 16"),
            },
            "76RIK05.BMP"};
}

// Section 4 (code 06): 20 rows × 13 columns; column j is field col_(j+2), so
// c03 is column 1, c11 column 9 and c15 column 13. Rows 7, 13 and 17 are
// subtotals, row 18 their total; row 19 has one figure (c03), row 20 six (c03–c08).
SectionDef section_4() {
    // Closed: r19 c04–c15 and r20 c09–c15.
    return {"76rik06", rik76_codes, {"06"}, 20, 13, {{19, 19, 2, 13}, {20, 20, 7, 13}},
            {
                visible_only(sum("1-13", "c=1..13", "(7,c) = (1..6,c)")),
                visible_only(sum("14-26", "c=1..13", "(13,c) = (8..12,c)")),
                visible_only(sum("27-39", "c=1..13", "(17,c) = (14..16,c)")),
                visible_only(sum("40-52", "c=1..13", "(18,c) = (7,c) + (13,c) + (17,c)")),
                listed_shown(sum("53-70", "r=1..18", "(r,9) = (r,1) + (r,5)")),    // c11 = c03 + c07
                listed_shown(sum("71-88", "r=1..18", "(r,10) = (r,2) + (r,6)")),   // c12 = c04 + c08
                listed_shown(sum("89-106", "r=1..18", "(r,11) = (r,3) + (r,7)")),  // c13 = c05 + c09
                listed_shown(sum("107-124", "r=1..18", "(r,12) = (r,4) + (r,8)")), // c14 = c06 + c10
                listed_shown(sum("125", "", "(7,2) = (20,1) + (20,2) + (20,3)")),  // r07 c04 = r20 c03 + c04 + c05
                listed_shown(sum("126", "", "(7,6) = (20,4) + (20,5) + (20,6)")),  // r07 c08 = r20 c06 + c07 + c08
                cmp("127", "", "(18,10) >= (19,1)"),                                // r18 c12 >= r19 c03
                cmp("128-145", "r=1..18", "(r,2) >= (r,3)"),                         // c04 >= c05
                cmp("146-163", "r=1..18", "(r,2) >= (r,4)"),                         // c04 >= c06
                cmp("164-181", "r=1..18", "(r,6) >= (r,7)"),                         // c08 >= c09
                cmp("182-199", "r=1..18", "(r,6) >= (r,8)"),                         // c08 >= c10
                cmp("200-217", "r=1..18", "(r,10) >= (r,11)"),                       // c12 >= c13
                cmp("218-235", "r=1..18", "(r,10) >= (r,12)"),                       // c12 >= c14
                cmp("236-253", "r=1..18", "(r,10) >= (r,13)"),                       // c12 >= c15
            },
            "76RIK06.BMP"};
}

// Section 5 (code 07): 21 rows × 11 columns; column j is field col_(j+2), so
// c03 is column 1, c07 column 5 and c13 column 11. Row 20 is the total row;
// row 21 has one figure (c03), which no formula reads.
SectionDef section_5() {
    // Closed: r21 c04–c13.
    return {"76rik07", rik76_codes, {"07"}, 21, 11, {{21, 21, 2, 11}},
            {
                visible_only(sum("1-11", "c=1..11", "(20,c) = (1..19,c)")),
                listed_shown(sum("12-31", "r=1..20", "(r,5) = (r,1) + (r,3)")),  // c07 = c03 + c05
                listed_shown(sum("32-51", "r=1..20", "(r,6) = (r,2) + (r,4)")),  // c08 = c04 + c06
                cmp("52-71", "r=1..20", "(r,1) >= (r,2)"),                         // c03 >= c04
                cmp("72-91", "r=1..20", "(r,3) >= (r,4)"),                         // c05 >= c06
                cmp("92-111", "r=1..20", "(r,5) >= (r,6)"),                        // c07 >= c08
                cmp("112-131", "r=1..20", "(r,5) >= (r,7)"),                       // c07 >= c09
                cmp("132-151", "r=1..20", "(r,5) >= (r,8)"),                       // c07 >= c10
                cmp("152-171", "r=1..20", "(r,5) >= (r,9)"),                       // c07 >= c11
                cmp("172-191", "r=1..20", "(r,5) >= (r,10)"),                      // c07 >= c12
                cmp("192-211", "r=1..20", "(r,10) >= (r,11)"),                     // c12 >= c13
                // c07 >= c09 + c10 + c11 + c12
                listed_shown(sum("212-231", "r=1..20", "(r,5) >= (r,7) + (r,8) + (r,9) + (r,10)")),
                zero("232-246", "r=5..19", "(r,7)"),                               // c09 = 0
                zero("247-260", "r=6..19", "(r,8)"),                               // c10 = 0
                zero("261-268", "r=1..8", "(r,9)"),                                // c11 = 0
                zero("269-276", "r=1..8", "(r,10)"),                               // c12 = 0
                zero("277-284", "r=1..8", "(r,11)"),                               // c13 = 0
            },
            "76rik07.bmp"};
}

// Section 6 (code 08): one figure, no formula.
SectionDef section_6() { return {"76rik08", rik76_codes, {"08"}, 1, 1, {}, {}, "76RIK08.BMP"}; }

// Sections 7, 8 and 9 (codes 09, 10, 11): one column each; only section 8 has a formula.
SectionDef section_7() { return {"76rik09", rik76_codes, {"09"}, 6, 1, {}, {}, "76RIK09.BMP"}; }

SectionDef section_8() {
    return {"76rik10", rik76_codes, {"10"}, 3, 1, {}, {cmp("1", "", "(1,1) >= (2,1)")}, "76RIK10.BMP"};
}

SectionDef section_9() { return {"76rik11", rik76_codes, {"11"}, 3, 1, {}, {}, "76RIK11.BMP"}; }

// Section 10 (code 12): 15 rows × 6 columns. Rows 1–12 are six pairs of
// clubs (odd row) and pupils (even row); row 13 totals the odd rows, row 14
// the even ones; column 5 is columns 1 + 3, column 6 columns 2 + 4.
SectionDef section_10() {
    const std::string clubs = " кружков / обучающихся ";
    return {"76rik12", rik76_codes, {"12"}, 15, 6, {},
            {
                visible_only(sum("1-6", "c=1..6", "(13,c) = (1,c) + (3,c) + (5,c) + (7,c) + (9,c) + (11,c)")),
                visible_only(sum("7-12", "c=1..6", "(14,c) = (2,c) + (4,c) + (6,c) + (8,c) + (10,c) + (12,c)")),
                listed_shown(sum("13-27", "r=1..15", "(r,5) = (r,1) + (r,3)")),
                listed_shown(sum("28-42", "r=1..15", "(r,6) = (r,2) + (r,4)")),
                cmp("43-48", "c=1..6", "(14,c) >= (15,c)"),
                cmp("49-63", "r=1..15", "(r,1) >= (r,2)"),
                cmp("64-78", "r=1..15", "(r,3) >= (r,4)"),
                cmp("79-93", "r=1..15", "(r,5) >= (r,6)"),
                both_or_none("94-99", "c=1..6", "(1,c) & (2,c)", clubs),
                both_or_none("100-105", "c=1..6", "(3,c) & (4,c)", clubs),
                both_or_none("106-111", "c=1..6", "(5,c) & (6,c)", clubs),
                both_or_none("112-117", "c=1..6", "(7,c) & (8,c)", clubs),
                both_or_none("118-123", "c=1..6", "(9,c) & (10,c)", clubs),
                both_or_none("124-129", "c=1..6", "(11,c) & (12,c)", clubs),
            },
            "76RIK12.BMP"};
}

// Sections after 10 (codes 13–17) are edited in editors of the common
// pattern: the grid of the directory, every cell shown, no formulas. The
// section chooser opens 76rik15 for codes 15 and 16, which share one grid.
SectionDef plain(std::string name, std::vector<std::string> sections) {
    const FormInfo* form = find_form("76rik ");
    if (!form) throw std::logic_error("76-РИК is missing from the form catalogue");
    int rows = 0, cols = 0;
    for (const std::string& raz : sections) {
        int n = Get_razdel_dig(raz);
        if (n < 1 || n > static_cast<int>(form->sections.size()))
            throw std::logic_error(name + ": section " + raz + " is not in the directory");
        const SectionSize& size = form->sections[static_cast<std::size_t>(n - 1)];
        if (rows && (size.rows != rows || size.cols != cols))
            throw std::logic_error(name + ": its sections differ in size");
        rows = size.rows;
        cols = size.cols;
    }
    return {std::move(name), rik76_codes, std::move(sections), rows, cols, {}, {}, ""};
}

}  // namespace

std::vector<SectionDef> rik76_editors_3_10() {
    return {section_3(), section_4(),  section_5(),  section_6(),  section_7(),
            section_8(), section_9(),  section_10(), plain("76rik13", {"13"}),
            plain("76rik14", {"14"}), plain("76rik15", {"15", "16"}), plain("76rik17", {"17"})};
}

}  // namespace tesk
