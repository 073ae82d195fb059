// ОШ-5, sections 05 to 08: the check formulas, as the form's control tables give them.
#include <string>

#include "forms/osh5/osh5.h"

namespace tesk::osh5 {

using namespace check;

namespace {
const char* const internet = "\nПодключение к сети Интернет - ";
}

// Section 05: column 1 is the total of columns 2–5 in rows 1–3; row 1 bounds
// row 2 in every column and row 4 (one figure) in column 1.
Table checks_05() {
    return {
        sum("1-3", "i=1..3", "(i,1) = (i,2..5)"),
        cmp("4-8", "j=1..5", "(1,j) >= (2,j)"),
        cmp("9", "", "(1,1) >= (4,1)"),
    };
}

// Section 06: row 1 is the total of rows 2–9; column 1 bounds column 2.
Table checks_06() {
    return {
        visible_only(sum("1-2", "j=1..2", "(1,j) = (2..9,j)")),
        cmp("3-11", "i=1..9", "(i,1) >= (i,2)"),
    };
}

// Section 07: the premises and equipment, one column of figures and yes/no
// answers; row 43 is the Internet connection, rows 44–46 its kind, 47–50 its speed.
Table checks_07() {
    return {
        cmp("1-10", "(a,b) = (16,17),(20,21),(36,37),(36,38),(36,39),(36,41),(36,51),(39,40),(41,42),(51,52)",
            "(a,1) >= (b,1)"),
        answer_choices("11", "", "(44,1) + (45,1) + (46,1) & (43,1)", "Тип подключения к сети Интернет - ", internet),
        answer_choices("12", "", "(47,1) + (48,1) + (49,1) + (50,1) & (43,1)", "Тип подключения к сети Интернет - ",
                       "\nСкорость подключения к сети Интернет - "),
        both_or_none("13", "", "(6,1) & (5,1)", "Количество рабочих мест = ", "  Число мастерских = "),
        both_or_none("14", "", "(32,1) & (31,1)", "Количество пассажирских мест = ",
                     "  Количество а/м для перевозки учащихся = "),
        both_or_none("15", "", "(35,1) & (34,1)", "Количество кабинетов информатики = ",
                     "  Количество рабочих мест = "),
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

// Section 08: the classrooms (column 1) and their area (column 2), three rows.
Table checks_08() {
    return {
        both_or_none("1-3", "i=1..3", "(i,2) & (i,1)", "Площадь классных комнат = ", "  Количество классных комнат = "),
    };
}

}  // namespace tesk::osh5
