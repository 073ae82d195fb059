// 1-ДО, sections 07 to 09: the premises and their yes/no answers, and the sums of sections 8 and 9.
#include "forms/do1pr/do1pr.h"

namespace tesk::do1pr {

using namespace check;

namespace {
const char* const connection_kind = "Тип подключения к сети Интернет - ";
const char* const connected = "\nПодключение к сети Интернет - ";

// A total whose values text writes every figure with one decimal.
Block tenths(Block b) { return one_decimal(shown_terms(std::move(b))); }
}  // namespace

// Row 43 is the Internet connection, rows 44–46 its kind, 47–50 its speed.
Table premises_checks() {
    return {
        cmp("1", "", "(16,1) >= (17,1)"),
        cmp("2", "", "(20,1) >= (21,1)"),
        cmp("3-7", "r=37,38,39,41,51", "(36,1) >= (r,1)"),
        cmp("8", "", "(39,1) >= (40,1)"),
        cmp("9", "", "(41,1) >= (42,1)"),
        cmp("10", "", "(51,1) >= (52,1)"),
        answer_choices("11", "", "(44,1) + (45,1) + (46,1) & (43,1)", connection_kind, connected),
        answer_choices("12", "", "(47,1) + (48,1) + (49,1) + (50,1) & (43,1)", connection_kind,
                       "\nСкорость подключения к сети Интернет - "),
        both_or_none("13", "", "(6,1) & (5,1)", "Количество рабочих мест = ", "  Число мастерских = "),
        both_or_none("14", "", "(32,1) & (31,1)", "Количество пассажирских мест = ",
                     "  Количество а/м для перевозки учащихся = "),
        both_or_none("15", "", "(35,1) & (34,1)", "Количество кабинетов информатики = ", "  Количество рабочих мест = "),
        answer_count("16", "", "(51,1) & (43,1)", "Количество персональных ЭВМ, подключенных к сети Интернет  = ",
                     std::string(". ") + connected),
        cmp("17", "", "(18,1) >= (19,1)"),
    };
}

// Section 07: the premises checks, then the buildings, rooms and repairs.
Table checks_07() {
    Table t = premises_checks();
    Table more = {
        bound_pair("18", "", "(1,1) <= (2,1)", "  Общая площадь всех помещений = ", "Число зданий и сооружений = "),
        bound_pair("19", "", "(3,1) <= (4,1)", "  Их площадь = ", "Число классных комнат = "),
        cmp("20", "", "(14,1) >= (15,1)"),
        bound_pair("21", "", "(22,1) <= (23,1)", "  В них зданий = ",
                   "Состояние учреждения (1 - требуют капремонта, 0 - нет) = "),
        bound_pair("22", "", "(24,1) <= (25,1)", "  В них зданий = ",
                   "Находятся в аварийном состоянии (1 - да, 0 - нет) = "),
    };
    t.insert(t.end(), more.begin(), more.end());
    return t;
}

// Section 08: row 1 is rows 2 and 3, row 3 rows 4–8.
Table checks_08() {
    return {
        tenths(sum("1", "c=1..1", "(1,c) = (2,c) + (3,c)")),
        tenths(sum("2", "c=1..1", "(3,c) = (4..8,c)")),
    };
}

// Section 09: row 1 is rows 2, 11, 18 and 19; row 2 rows 3, 9 and 10; row 3
// rows 4–8; row 11 rows 12–17; column by column.
Table checks_09() {
    return {
        tenths(sum("1-2", "c=1..2", "(1,c) = (2,c) + (11,c) + (18,c) + (19,c)")),
        tenths(sum("3-4", "c=1..2", "(2,c) = (3,c) + (9,c) + (10,c)")),
        tenths(sum("5-6", "c=1..2", "(3,c) = (4..8,c)")),
        tenths(sum("7-8", "c=1..2", "(11,c) = (12..17,c)")),
    };
}

}  // namespace tesk::do1pr
