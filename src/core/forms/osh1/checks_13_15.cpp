// ОШ-1, sections 13 to 15: the check formulas, as the form's control tables give them.
#include "forms/osh1/osh1.h"

namespace tesk::osh1 {

using namespace check;

namespace {
const char* const internet = "\nПодключение к сети Интернет - ";
const char* const clubs = " - обучающихся, кружков - ";
}

// Section 13: the premises and equipment, one column of figures and yes/no
// answers; row 43 is the Internet connection, rows 44–46 its kind, 47–50 its speed.
Table checks_13() {
    return {
        cmp("1-10", "(a,b) = (16,17),(20,21),(36,37),(36,38),(36,39),(36,41),(36,51),(39,40),(41,42),(51,52)",
            "(a,1) >= (b,1)"),
        answer_choices("11", "", "(44,1) + (45,1) + (46,1) & (43,1)", "Тип подключения к сети Интернет - ", internet),
        answer_choices("12", "", "(47,1) + (48,1) + (49,1) + (50,1) & (43,1)",
                       "Скорость подключения к сети Интернет - ", internet),
        both_or_none("13", "", "(6,1) & (5,1)", "Количество рабочих мест = ", "  Число мастерских = "),
        both_or_none("14", "", "(32,1) & (31,1)", "Количество пассажирских мест = ",
                     "  Количество а/м для перевозки учащихся = "),
        both_or_none("15", "", "(35,1) & (34,1)", "Количество кабинетов информатики = ", "  Количество рабочих мест = "),
        answer_count("16", "", "(51,1) & (43,1)", "Количество персональных ЭВМ, подключенных к сети Интернет  = ",
                     std::string(". ") + internet),
        cmp("17", "", "(18,1) >= (19,1)"),
        bound_pair("18", "", "(1,1) <= (2,1)", "  Общая площадь всех помещений = ", "Число зданий и сооружений = "),
        bound_pair("19", "", "(3,1) <= (4,1)", "  Их площадь = ", "Число классных комнат = "),
        cmp("20", "", "(14,1) >= (15,1)"),
        cmp("21", "", "(23,1) >= (22,1)"),
        cmp("22", "", "(25,1) >= (24,1)"),
    };
}

// Section 14: clubs (columns 1, 2) and their pupils (3, 4); rows 1–6 add up to row 7, row 8 is part of row 7.
Table checks_14() {
    return {
        cmp("1-7", "i=1..7", "(i,1) >= (i,2)"),
        cmp("8-15", "i=1..8", "(i,3) >= (i,4)"),
        shown_terms(sum("16-19", "i=1..4", "(7,i) = (1..6,i)")),
        cmp("20-21", "i=3..4", "(7,i) >= (8,i)"),
        bound_pair("22-28", "i=1..7", "(i,3) >= (i,1)", clubs),
        bound_pair("29-35", "i=1..7", "(i,4) >= (i,2)", clubs),
    };
}

// Section 15: row 1 is the total of rows 2–16 but row 7, which is part of row 6.
Table checks_15() {
    return {
        shown_terms(sum("1-3", "i=1..3", "(1,i) = (2..6,i) + (8..16,i)")),
        cmp("4-6", "i=1..3", "(6,i) >= (7,i)"),
    };
}

}  // namespace tesk::osh1
