// ОШ-2: the check formulas of sections 02 to 06 and across them, as the form's control tables give them.
#include "forms/osh2/osh2.h"

namespace tesk::osh2 {

using namespace check;

namespace {

// A total or bound: only the shown terms are summed, painted and written.
Block total(std::string numbers, std::string loop, std::string formula) {
    return visible_only(sum(std::move(numbers), std::move(loop), std::move(formula)));
}

}  // namespace

// Section 02: pupils; row 1 the total of rows 2 and 6.
Table checks_02() {
    return {
        total("1", "", "(1,1) = (2,1) + (6,1)"),
        total("2", "", "(2,1) = (3..5,1)"),
        total("3", "", "(6,1) = (7..10,1)"),
        cmp("4", "", "(6,1) >= (11,1)"),
    };
}

// Section 03: funds in column 1 and 2; column 2 of rows 23–26 is not printed.
Table checks_03() {
    return {
        total("1-2", "c=1..2", "(1,c) = (2,c) + (6,c) + (13,c) + (17,c)"),
        total("3-4", "c=1..2", "(2,c) = (3..5,c)"),
        total("5-6", "c=1..2", "(6,c) = (7..12,c)"),
        total("7-8", "c=1..2", "(13,c) = (14..16,c)"),
        total("9-10", "c=1..2", "(18,c) = (19..22,c)"),
        cmp("11", "", "(2,1) >= (26,1)"),
        // The funds of the state assignment and the wages paid from them.
        both_or_none("12", "", "(25,1) & (26,1)",
                     " Средства на гос. задание / Расходы на оплату труда из средств на гос. задание "),
    };
}

Table checks_04() {
    return {
        total("1", "", "(1,1) >= (2..5,1)"),
    };
}

Table checks_05() {
    return {
        cmp("1-3", "r=2..4", "(1,1) >= (r,1)"),
        cmp("4", "", "(5,1) >= (6,1)"),
    };
}

// Section 06: columns 1 and 2 the payroll funds of the regular staff and of the
// external part-time staff, columns 3 and 4 their average headcounts.
Table checks_06() {
    return {
        total("1-4", "c=1..4", "(1,c) = (2,c) + (4,c) + (9,c) + (11,c)"),
        cmp("5-8", "c=1..4", "(2,c) >= (3,c)"),
        cmp("9-12", "c=1..4", "(4,c) >= (5,c)"),
        cmp("13-16", "c=1..4", "(4,c) >= (6,c)"),
        cmp("17-20", "c=1..4", "(4,c) >= (7,c)"),
        cmp("21-24", "c=1..4", "(4,c) >= (8,c)"),
        cmp("25-28", "c=1..4", "(9,c) >= (10,c)"),
        total("29-32", "c=1..4", "(4,c) >= (5..8,c)"),
        both_or_none("33-43", "r=1..11", "(r,1) & (r,3)",
                     " Фонд з/п списочного состава - Средняя численность списочного состава "),
        both_or_none("44-54", "r=1..11", "(r,2) & (r,4)",
                     " Фонд з/п внешних совместителей - Средняя численность внешних совместителей "),
    };
}

// Pupils of section 02 against the funds of section 03, the funds of section 03 against section 06.
Table cross_checks() {
    return {
        cmp("1", "", "s02:(6,1) + s03:(23,1) - s03:(24,1) = s03:(1,2) + s03:(18,2)"),
        cmp("2", "", "s03:(2,1) + s03:(2,2) >= s06:(1,1) + s06:(1,2)"),
        cmp("3", "", "s02:(6,1) + s03:(23,1) >= s03:(24,1)"),
    };
}

}  // namespace tesk::osh2
