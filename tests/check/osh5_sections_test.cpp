// ОШ-5: the check formulas of each section against the form's worked examples, every family at its
// first and last number.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "check_cases.h"
#include "editor/primary_def.h"
#include "forms/primary_editors_list.h"
#include "numbering_cases.h"

namespace tesk {
namespace {

using test::Case;
using test::Span;
using test::terms;

// Both section helpers and the section 09 tests reach the form through this reference, so the key
// must be in the list.
const PrimaryEditor& osh5() { return *find_primary_editor("osh5"); }

void expect_section(int n, const std::vector<Case>& cases) {
    ASSERT_NE(osh5().rules(n), nullptr) << "section " << n;
    // Passing the section's mask matters to the cases that put figures into hidden cells; without
    // it they would not be tested as the form treats them.
    test::expect_rule_cases("ОШ-5 раздел " + std::to_string(n), *osh5().rules(n), osh5().mask(n), cases);
}

// Formulas 1 to 5 are the row sums of rows 1 to 5, then 6 is row 7 and 7 is row 6. Formulas 8 to
// 15 total columns 1 to 8 into row 7. From there 15+r bounds column 7 by column 6 in row r, and
// 22+r does the same for column 8, so row 7 gives 22 and 29.
TEST(Osh5Section03, EveryFamilyAtItsBounds) {
    // Row 4 consistent at `v`: r4c6 = r4c2, r7c2 and r7c6 the column totals.
    auto row4 = [](const char* v) -> std::vector<test::Cell> {
        // With all four cells equal, the row sums of rows 4 and 7 and the totals of columns 2 and
        // 6 hold, which leaves formula 30 as the one under test.
        return {{4, 2, v}, {4, 6, v}, {7, 2, v}, {7, 6, v}};
    };
    // Both vectors are taken by value, so the added cells go into a copy and row4's list can be
    // reused with other figures.
    auto with = [](std::vector<test::Cell> a, std::vector<test::Cell> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Totals use the figures entered, not those expected: r3c6 holds 8 where 4+3+2=9, and formula
    // 13 still adds the 8. Column 5 skips its hidden row 6, so 1+2+3+4+5=15 and the 7 there is
    // ignored. r7c6 is a total twice over, by formulas 6 and 13, and the later one leaves the tool
    // tip. In the case of formulas 31 to 37 each left side prints 0, so none of the seven rows set
    // to 1 serves as a bound for another.
    expect_section(3, {
        {"zeros pass", {}, {}, {}, {},
         {{{1, 6}, "Ожидается 0"}, {{6, 6}, "Ожидается 0"}, {{7, 6}, "Ожидается 0"}, {{7, 1}, "Ожидается 0"},
          {{7, 5}, "Ожидается 0"}, {{7, 8}, "Ожидается 0"}}},
        {"row 3 of the example", {{3, 2, "4"}, {3, 4, "3"}, {3, 5, "2"}, {3, 6, "8"}}, {3, 9, 11, 12, 13},
         {"8=4+3+2=9", "0=0+0+4+0+0+0=4", "0=0+0+3+0+0+0=3", "0=0+0+2+0+0=2", "0=0+0+8+0+0+0=8"},
         {{1, 7, 2, 2}, {1, 7, 4, 6}}, {{{3, 6}, "Ожидается 9"}, {{7, 6}, "Ожидается 8"}}},
        {"row 6 is tested without its hidden column 5",
         {{6, 5, "7"}, {6, 2, "1"}, {6, 6, "1"}, {7, 2, "1"}, {7, 6, "1"}}, {}, {}, {},
         {{{6, 6}, "Ожидается 1"}, {{7, 5}, "Ожидается 0"}}},
        {"column 5 over its shown rows",
         {{1, 5, "1"}, {2, 5, "2"}, {3, 5, "3"}, {4, 5, "4"}, {5, 5, "5"}, {6, 5, "7"}, {7, 5, "15"},
          {1, 6, "1"}, {2, 6, "2"}, {3, 6, "3"}, {4, 6, "4"}, {5, 6, "5"}, {7, 6, "15"}},
         {}, {}, {}, {{{7, 5}, "Ожидается 15"}}},
        {"column 5 one above them",
         {{1, 5, "1"}, {2, 5, "2"}, {3, 5, "3"}, {4, 5, "4"}, {5, 5, "5"}, {6, 5, "7"}, {7, 5, "16"},
          {1, 6, "1"}, {2, 6, "2"}, {3, 6, "3"}, {4, 6, "4"}, {5, 6, "5"}, {7, 6, "16"}},
         {12, 13}, {"16=1+2+3+4+5=15", "16=1+2+3+4+5+0=15"}, {{1, 7, 5, 6}}, {{{7, 5}, "Ожидается 15"}}},
        {"formula 1 and the first column total", {{1, 2, "1"}}, {1, 9}, {"0=1+0+0=1", "0=1+0+0+0+0+0=1"},
         {{1, 1, 2, 2}, {1, 1, 4, 6}, {1, 7, 2, 2}}, {}},
        {"formula 6 is row 7; r7c6 keeps the column's tool tip", {{7, 2, "1"}}, {6, 9},
         {"0=1+0+0=1", "1=0+0+0+0+0+0=0"}, {{7, 7, 2, 2}, {7, 7, 4, 6}, {1, 6, 2, 2}}, {{{7, 6}, "Ожидается 0"}}},
        {"formula 7", {{6, 4, "2"}, {7, 4, "2"}, {7, 6, "2"}}, {7, 13}, {"0=0+2=2", "2=0+0+0+0+0+0=0"},
         {{6, 6, 2, 2}, {6, 6, 4, 4}, {1, 7, 6, 6}}, {{{6, 6}, "Ожидается 2"}}},
        {"formula 8", {{7, 1, "1"}}, {8}, {"1=0+0+0+0+0+0=0"}, {{1, 7, 1, 1}}, {}},
        {"formulas 14, 15, 16 and 29", {{1, 7, "1"}, {7, 8, "1"}}, {14, 15, 16, 29},
         {"0=1+0+0+0+0+0=1", "1=0+0+0+0+0+0=0", "0>=1", "0>=1"}, {{1, 7, 7, 8}, {1, 1, 6, 6}, {7, 7, 6, 6}}, {}},
        {"formulas 22 and 23", {{7, 7, "1"}, {1, 8, "1"}}, {14, 15, 22, 23},
         {"1=0+0+0+0+0+0=0", "0=1+0+0+0+0+0=1", "0>=1", "0>=1"}, {{1, 7, 7, 8}, {1, 1, 6, 6}, {7, 7, 6, 6}}, {}},
        {"formula 30", with(row4("6"), {{8, 1, "3"}, {10, 1, "4"}}), {30}, {"6>=3+4=7"},
         {{4, 6}, {8, 1}, {10, 1}}, {}},
        {"formula 30 holds at equality", with(row4("7"), {{8, 1, "3"}, {10, 1, "4"}}), {}, {}, {}, {}},
        {"formulas 31 to 37",
         {{9, 1, "1"}, {11, 1, "1"}, {12, 1, "1"}, {13, 1, "1"}, {14, 1, "1"}, {15, 1, "1"}, {16, 1, "1"}},
         {31, 32, 33, 34, 35, 36, 37}, {"0>=1", "0>=1", "0>=1", "0>=1", "0>=1", "0>=1", "0>=1"},
         {{8, 16, 1, 1}, {7, 6}, {7, 4}, {5, 6}}, {}},
        {"the hidden cells of rows 8-16", {{8, 2, "9"}, {16, 8, "9"}, {12, 5, "9"}}, {}, {}, {}, {}},
    });
}

TEST(Osh5Section04, EveryFormula) {
    // Formula 1 is an upper bound, 5<=2+2=4, while the others are lower bounds on a single cell.
    // Formula 4 prints 0>=1 although row 9 holds 1, so row 11 is measured against row 8. The nines
    // in the last case must leave every formula passing; a formula that read one of those cells by
    // mistake would show up there.
    expect_section(4, {
        {"zeros pass", {}, {}, {}, {}, {}},
        {"formula 1 of the example", {{1, 5, "5"}, {2, 1, "2"}, {3, 1, "2"}}, {1}, {"5<=2+2=4"},
         {{1, 5}, {2, 1}, {3, 1}}, {}},
        {"formula 1 holds at equality", {{1, 5, "4"}, {2, 1, "2"}, {3, 1, "2"}}, {}, {}, {}, {}},
        {"formula 2 is numbered from 1 again", {{8, 1, "1"}}, {2}, {"0>=1"}, {{7, 1}, {8, 1}}, {}},
        {"formulas 3 and 4", {{9, 1, "1"}, {11, 1, "1"}}, {3, 4}, {"0>=1", "0>=1"}, {{8, 9, 1, 1}, {11, 1}}, {}},
        {"formulas 5 and 6", {{10, 1, "2"}, {12, 1, "3"}}, {5, 6}, {"0>=2", "0>=3"}, {{9, 12, 1, 1}}, {}},
        {"the cells no formula reads",
         {{1, 1, "9"}, {1, 4, "9"}, {1, 6, "9"}, {1, 12, "9"}, {4, 1, "9"}, {5, 1, "9"}, {6, 1, "9"}, {13, 1, "9"},
          {14, 1, "9"}, {2, 2, "9"}},
         {}, {}, {}, {}},
    });
}

TEST(Osh5Section05, EveryFamilyAtItsBounds) {
    // Formulas 1 to 3 add columns 2 to 5 into column 1 of their row. Formulas 4 to 8 bound row 2
    // by row 1 in columns 1 to 5, so column c is formula 3+c, and formula 9 bounds r4c1 by r1c1.
    // The 1 in r2c5 lets row 2 hold as 1=0+0+0+1 while breaking formula 8, so formula 2 stays out
    // of the failures.
    expect_section(5, {
        {"zeros pass", {}, {}, {}, {}, {{{1, 1}, "Ожидается 0"}, {{2, 1}, "Ожидается 0"}, {{3, 1}, "Ожидается 0"}}},
        {"rows 1 and 2 of the example",
         {{1, 1, "7"}, {1, 2, "1"}, {1, 3, "2"}, {1, 4, "3"}, {2, 1, "7"}, {2, 2, "1"}, {2, 3, "2"}, {2, 4, "3"}},
         {1, 2}, {"7=1+2+3+0=6", "7=1+2+3+0=6"}, {{1, 2, 1, 5}}, {{{2, 1}, "Ожидается 6"}}},
        {"formulas 3 and 8", {{3, 1, "1"}, {2, 5, "1"}, {2, 1, "1"}}, {3, 4, 8}, {"1=0+0+0+0=0", "0>=1", "0>=1"},
         {{3, 3, 1, 5}, {1, 2, 1, 1}, {1, 2, 5, 5}}, {}},
        {"formula 9 of the example", {{1, 1, "10"}, {1, 2, "10"}, {4, 1, "12"}}, {9}, {"10>=12"}, {{1, 1}, {4, 1}},
         {}},
        {"the hidden cells of row 4", {{4, 2, "9"}, {4, 5, "9"}}, {}, {}, {}, {}},
    });
}

TEST(Osh5Section06, EveryFamilyAtItsBounds) {
    // Formulas 1 and 2 total rows 2 to 9 into row 1, one for each column. Formula 2+r then bounds
    // column 2 by column 1 in row r, so row 1 is 3, row 5 is 7 and row 9 is 11. In the example the
    // totals hold as 3 and 4, and the same 3>=4 fails in the total row and in row 5. terms(8, {{8,
    // "1"}}) writes eight terms, zeros except a 1 in the eighth place.
    expect_section(6, {
        {"zeros pass", {}, {}, {}, {}, {{{1, 1}, "Ожидается 0"}, {{1, 2}, "Ожидается 0"}}},
        {"the totals hold", {{1, 1, "3"}, {2, 1, "1"}, {5, 1, "2"}, {1, 2, "3"}, {2, 2, "1"}, {5, 2, "2"}}, {}, {}, {},
         {{{1, 1}, "Ожидается 3"}, {{1, 2}, "Ожидается 3"}}},
        {"formula 7 of the example", {{1, 1, "3"}, {1, 2, "4"}, {5, 1, "3"}, {5, 2, "4"}}, {3, 7}, {"3>=4", "3>=4"},
         {{1, 1, 1, 2}, {5, 5, 1, 2}}, {}},
        {"formula 1", {{9, 1, "1"}}, {1}, {"0=" + terms(8, {{8, "1"}}) + "=1"}, {{1, 9, 1, 1}},
         {{{1, 1}, "Ожидается 1"}}},
        {"formulas 2 and 11", {{9, 2, "1"}}, {2, 11}, {"0=" + terms(8, {{8, "1"}}) + "=1", "0>=1"},
         {{1, 9, 2, 2}, {9, 1}}, {}},
    });
}

TEST(Osh5Section07, EveryFormula) {
    // The line break opens this text because it starts the second line of the message; the space
    // before it comes from the answer word, as in "Нет" or "Не выбран. ".
    const std::string connection = "\nПодключение к сети Интернет - ";
    const std::string speed = "\nСкорость подключения к сети Интернет - ";
    // Formula 12 uses this text too. There the word after it follows rows 47 to 50, and the word
    // after the speed text follows row 43: a 1 in row 47 alone gives "Выбран" and "Нет".
    const std::string kind = "Тип подключения к сети Интернет - ";
    const std::string computers = "Количество персональных ЭВМ, подключенных к сети Интернет  = ";
    // "Да" is printed when row 43 is 1, and "Нет" for 0 and for 2. Formula 11 weighs row 43
    // against rows 44 to 46 together: 2 against 1+1 holds, 2 against 1 fails. Formula 13 fails
    // when one of its two figures is zero and the other is not, and 0.5 counts as not zero.
    // Formula 18 asks for more than that: 3 buildings on an area of 2 fail, and 3 on 3 pass.
    // Formulas 21 and 22 bound the upper row by the lower one, so 1 in row 22 needs at least 1 in
    // row 23.
    expect_section(7, {
        {"zeros pass", {}, {}, {}, {}, {}},
        {"formula 1", {{17, 1, "1"}}, {1}, {"0>=1"}, {{16, 1}, {17, 1}}, {}},
        {"formulas 2 to 6", {{21, 1, "1"}, {37, 1, "1"}, {38, 1, "1"}, {39, 1, "1"}, {40, 1, "1"}, {41, 1, "1"},
                             {42, 1, "1"}},
         {2, 3, 4, 5, 6}, {"0>=1", "0>=1", "0>=1", "0>=1", "0>=1"}, {{20, 21, 1, 1}, {36, 39, 1, 1}, {41, 1}}, {}},
        {"formulas 7 to 10", {{36, 1, "1"}, {51, 1, "2"}, {40, 1, "1"}, {42, 1, "1"}, {52, 1, "3"}}, {7, 8, 9, 10, 16},
         {"1>=2", "0>=1", "0>=1", "2>=3", computers + "2. " + connection + "Нет"},
         {{36, 1}, {39, 42, 1, 1}, {43, 1}, {51, 52, 1, 1}}, {}},
        {"Internet without its kind, speed and computers", {{43, 1, "1"}}, {11, 12, 16},
         {kind + "Не выбран. " + connection + "Да", kind + "Не выбран. " + speed + "Да",
          computers + "0. " + connection + "Да"},
         {{43, 51, 1, 1}}, {}},
        {"Internet with its kind, speed and computers",
         {{43, 1, "1"}, {44, 1, "1"}, {47, 1, "1"}, {51, 1, "1"}, {36, 1, "1"}}, {}, {}, {}, {}},
        {"a speed chosen without Internet", {{47, 1, "1"}}, {12}, {kind + "Выбран. " + speed + "Нет"},
         {{43, 1}, {47, 50, 1, 1}}, {}},
        {"computers without Internet", {{51, 1, "2"}, {36, 1, "2"}}, {16}, {computers + "2. " + connection + "Нет"},
         {{43, 1}, {51, 1}}, {}},
        {"a count of answers, as in the region's total", {{43, 1, "2"}, {44, 1, "1"}, {45, 1, "1"}}, {12, 16},
         {kind + "Не выбран. " + speed + "Нет", computers + "0. " + connection + "Нет"},
         {{43, 1}, {47, 51, 1, 1}}, {}},
        {"two answers but one kind", {{43, 1, "2"}, {44, 1, "1"}, {47, 1, "2"}, {51, 1, "2"}, {36, 1, "2"}}, {11},
         {kind + "Выбран. " + connection + "Нет"}, {{43, 46, 1, 1}}, {}},
        {"workplaces without workshops", {{6, 1, "4"}}, {13}, {"Количество рабочих мест = 4  Число мастерских = 0"},
         {{5, 6, 1, 1}}, {}},
        {"workshops without workplaces", {{5, 1, "2"}}, {13}, {"Количество рабочих мест = 0  Число мастерских = 2"},
         {{5, 6, 1, 1}}, {}},
        {"halves count as above zero", {{5, 1, "0.5"}, {6, 1, "0.5"}}, {}, {}, {}, {}},
        {"vehicles without seats", {{31, 1, "1"}}, {14},
         {"Количество пассажирских мест = 0  Количество а/м для перевозки учащихся = 1"}, {{31, 32, 1, 1}}, {}},
        {"informatics rooms without workplaces", {{35, 1, "3"}}, {15},
         {"Количество кабинетов информатики = 3  Количество рабочих мест = 0"}, {{34, 35, 1, 1}}, {}},
        {"formula 17", {{19, 1, "1"}}, {17}, {"0>=1"}, {{18, 19, 1, 1}}, {}},
        {"more buildings than area", {{1, 1, "3"}, {2, 1, "2"}}, {18},
         {"Число зданий и сооружений = 3  Общая площадь всех помещений = 2"}, {{1, 2, 1, 1}}, {}},
        {"area without buildings", {{2, 1, "5"}}, {18},
         {"Число зданий и сооружений = 0  Общая площадь всех помещений = 5"}, {{1, 2, 1, 1}}, {}},
        {"as much area as buildings", {{1, 1, "3"}, {2, 1, "3"}, {3, 1, "2"}, {4, 1, "2"}}, {}, {}, {}, {}},
        {"classrooms without area", {{3, 1, "2"}}, {19}, {"Число классных комнат = 2  Их площадь = 0"},
         {{3, 4, 1, 1}}, {}},
        {"formula 20: row 15 without row 14", {{15, 1, "1"}}, {20}, {"0>=1"}, {{14, 15, 1, 1}}, {}},
        {"formula 21", {{22, 1, "1"}}, {21}, {"0>=1"}, {{22, 23, 1, 1}}, {}},
        {"formula 22", {{24, 1, "1"}}, {22}, {"0>=1"}, {{24, 25, 1, 1}}, {}},
        {"formulas 21 and 22 hold with a figure", {{22, 1, "1"}, {23, 1, "2"}, {24, 1, "1"}, {25, 1, "1"}}, {}, {}, {},
         {}},
    });
}

TEST(Osh5Section08, EveryFormula) {
    // The two leading spaces in the second text separate it from the area figure printed before
    // it.
    const std::string area = "Площадь классных комнат = ", rooms = "  Количество классных комнат = ";
    // The formula number is the row number. The text gives the area from column 2 first and the
    // room count from column 1 second, so a 2 in r2c1 reads as area 0 and rooms 2.
    expect_section(8, {
        {"zeros pass", {}, {}, {}, {}, {}},
        {"formula 2 of the example", {{2, 1, "2"}}, {2}, {area + "0" + rooms + "2"}, {{2, 2, 1, 2}}, {}},
        {"formula 1", {{1, 2, "5"}}, {1}, {area + "5" + rooms + "0"}, {{1, 1, 1, 2}}, {}},
        {"formula 3", {{3, 1, "1"}}, {3}, {area + "0" + rooms + "1"}, {{3, 3, 1, 2}}, {}},
        {"rooms with their area", {{1, 1, "1"}, {1, 2, "40"}, {3, 1, "2"}, {3, 2, "90"}}, {}, {}, {}, {}},
    });
}

// Section 09: the families by their numbers, read as the form writes them.
TEST(Osh5Section09, TheFamiliesByTheirNumbers) {
    const check::Rules& rules = *osh5().rules(9);
    // The families add up as follows: four column sums over 28 columns give 112, five row families
    // over 38 rows give 190, two column bounds give 56, seven row bounds give 266 and ten single
    // formulas close the list, 112+190+56+266+10=634.
    EXPECT_EQ(rules.formula_count(), 634);
    std::map<int, std::string> by_number;
    for (auto& [n, w] : rules.wordings("")) by_number[n] = test::cell_notation(w);
    // A number used twice would overwrite its entry in the map, so a size equal to the formula
    // count shows that the numbers are distinct.
    EXPECT_EQ(by_number.size(), 634u);
    // The first and last member of a family fix its place in the numbering, so a family moved,
    // shortened or lengthened shows up here. A member's number is the family's first number plus
    // its row or column less 1: column 5 of the family starting at 303 is 307.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "(1,1) = (2,1) + (7,1) + (37,1) + (38,1)"},
        {28, "(1,28) = (2,28) + (7,28) + (37,28) + (38,28)"},
        {29, "(2,1) = (3,1) + (4,1) + (5,1) + (6,1)"},
        {56, "(2,28) = (3,28) + (4,28) + (5,28) + (6,28)"},
        {57, "(7,1) = (8,1) + (28,1) + (29,1) + (30,1) + (31,1) + (32,1) + (33,1) + (34,1)"},
        {84, "(7,28) = (8,28) + (28,28) + (29,28) + (30,28) + (31,28) + (32,28) + (33,28) + (34,28)"},
        {85, "(8,1) = (9,1) + (10,1) + (11,1) + (12,1) + (13,1) + (14,1) + (15,1) + (16,1) + (17,1) + (18,1) + "
             "(19,1) + (20,1) + (21,1) + (22,1) + (23,1) + (24,1) + (25,1) + (26,1) + (27,1)"},
        {112, "(8,28) = (9,28) + (10,28) + (11,28) + (12,28) + (13,28) + (14,28) + (15,28) + (16,28) + (17,28) + "
              "(18,28) + (19,28) + (20,28) + (21,28) + (22,28) + (23,28) + (24,28) + (25,28) + (26,28) + (27,28)"},
        {113, "(1,1) = (1,4) + (1,5)"},
        {150, "(38,1) = (38,4) + (38,5)"},
        {151, "(1,1) = (1,7) + (1,8) + (1,9) + (1,10)"},
        {188, "(38,1) = (38,7) + (38,8) + (38,9) + (38,10)"},
        {189, "(1,1) = (1,19) + (1,20) + (1,21) + (1,22) + (1,23)"},
        {226, "(38,1) = (38,19) + (38,20) + (38,21) + (38,22) + (38,23)"},
        {227, "(1,1) = (1,24) + (1,25) + (1,26)"},
        {264, "(38,1) = (38,24) + (38,25) + (38,26)"},
        {265, "(1,1) >= (1,13) + (1,15) + (1,17) + (1,18)"},
        {302, "(38,1) >= (38,13) + (38,15) + (38,17) + (38,18)"},
        {303, "(7,1) >= (35,1)"},
        {330, "(7,28) >= (35,28)"},
        {331, "(7,1) >= (36,1)"},
        {358, "(7,28) >= (36,28)"},
        {359, "(1,1) >= (1,3)"},
        {396, "(38,1) >= (38,3)"},
        {397, "(1,1) >= (1,6)"},
        {434, "(38,1) >= (38,6)"},
        {435, "(1,11) >= (1,12)"},
        {472, "(38,11) >= (38,12)"},
        {473, "(1,13) >= (1,14)"},
        {510, "(38,13) >= (38,14)"},
        {511, "(1,15) >= (1,16)"},
        {548, "(38,15) >= (38,16)"},
        {549, "(1,26) >= (1,27)"},
        {586, "(38,26) >= (38,27)"},
        {587, "(1,27) >= (1,28)"},
        {624, "(38,27) >= (38,28)"},
        {625, "(39,1) >= (40,1)"},
        {626, "(1,1) >= (43,1)"},
        {627, "(1,11) >= (44,1)"},
        {628, "(39,1) = (41,1) + (42,1)"},
        {629, "(3,1) = (3,13) + (3,15)"},
        {630, "(5,1) = (5,13) + (5,15) + (5,17) + (5,18)"},
        {631, "(8,1) >= (45,1)"},
        {632, "(2,1) >= (46,1)"},
        {633, "(45,1) <= (8,24) + (8,25)"},
        {634, "(45,1) >= (8,24)"},
    };
    // A number without a wording yields an empty string from operator[], so it fails the
    // comparison under its own number instead of ending the loop with an exception.
    for (const auto& [n, formula] : cases) EXPECT_EQ(by_number[n], formula) << "formula " << n;
}

// One run over section 09: the outcome of formula n, and whether it failed with the text.
struct Run09 {
    check::CheckResult res;
    explicit Run09(const std::vector<test::Cell>& cells) {
        // The messages are built once and shared by the runs. Each text names its formula number,
        // so a protocol entry can be traced to the formula it came from.
        static const check::Messages all = [] {
            check::Messages m;
            for (int n = 1; n <= 634; ++n) m[n] = "формула " + std::to_string(n);
            return m;
        }();
        check::RunOptions printed;
        // The options hold only a pointer; the static map outlives the run that reads it.
        printed.messages = &all;
        res = osh5().rules(9)->run(test::grid_for(46, 28, cells), osh5().mask(9), printed);
    }
    // Outcomes lie in formula order, number 1 at index 0, and at() throws on a number outside the
    // 634.
    const check::Outcome& formula(int n) const { return res.formulas.at(static_cast<std::size_t>(n - 1)); }
    bool red(int r, int c) const { return res.colour(r, c, 28) == check::colour_red; }
    // The word "none" stands for a cell without a tool tip, so a test can compare absence like any
    // other text.
    std::string tip(int r, int c) const { return res.tooltips.count({r, c}) ? res.tooltips.at({r, c}) : "none"; }
    std::vector<int> failed() const {
        std::vector<int> v;
        for (const auto& f : res.formulas)
            if (!f.passed) v.push_back(f.number);
        return v;
    }
};

// Even a run in which nothing fails leaves one protocol entry, which the tests below depend on
// when they read the front.
TEST(Osh5Section09, ZerosPassAndTheTotalsCarryTheirToolTips) {
    Run09 run({});
    EXPECT_TRUE(run.res.correction_ok);
    EXPECT_EQ(run.res.formulas.size(), 634u);
    ASSERT_EQ(run.res.protocol.size(), 1u);
    std::set<std::pair<int, int>> expected;
    // Column 1 of rows 1 to 38 gets its tool tips from the row families, and rows 1, 2, 7 and 8
    // get theirs in all columns from the column sums. The set absorbs the four cells that belong
    // to both, leaving 38+112-4=146. Rows 39 to 46 must have none.
    for (int r = 1; r <= 38; ++r) expected.emplace(r, 1);
    for (int c = 1; c <= 28; ++c)
        for (int r : {1, 2, 7, 8}) expected.emplace(r, c);
    std::set<std::pair<int, int>> tipped;
    for (const auto& [cell, tip] : run.res.tooltips) {
        tipped.insert(cell);
        EXPECT_EQ(tip, "Ожидается 0");
    }
    EXPECT_EQ(tipped, expected);
}

TEST(Osh5Section09, TheWorkedExamples) {
    {
        SCOPED_TRACE("formula 1");
        Run09 run({{1, 1, "10"}, {2, 1, "3"}, {7, 1, "4"}, {37, 1, "1"}, {38, 1, "1"}});
        EXPECT_FALSE(run.formula(1).passed);
        EXPECT_EQ(run.formula(1).values_text, "10=3+4+1+1=9");
        for (int r : {1, 2, 7, 37, 38}) EXPECT_TRUE(run.red(r, 1)) << r;
        // Formula 1 is the first that can fail, so its entry stands at the front whatever else the
        // figures break.
        EXPECT_EQ(run.res.protocol.front().cmust, "формула 1");
        EXPECT_EQ(run.res.protocol.front().cis, "10=3+4+1+1=9");
        // r1c1 keeps the bound of formula 265, not the column sum of formula 1.
        EXPECT_EQ(run.tip(1, 1), "Ожидается 0");
    }
    {
        SCOPED_TRACE("the tool tips the last formula of a cell leaves");
        // The tool tip comes from the highest-numbered formula that sets one on the cell. r1c1
        // gets 1+2+3+4=10 from formula 265. r3c1 would get 1+2+5+0=8 from formula 267, but formula
        // 629 comes later and leaves 1+2=3. r1c2 is the target of no row family, so the column sum
        // 2+0+1+0=3 stays.
        Run09 run({{1, 13, "1"}, {1, 15, "2"}, {1, 17, "3"}, {1, 18, "4"}, {3, 13, "1"}, {3, 15, "2"}, {3, 17, "5"},
                   {2, 2, "2"}, {37, 2, "1"}});
        EXPECT_EQ(run.tip(1, 1), "Ожидается 10");
        EXPECT_EQ(run.tip(3, 1), "Ожидается 3");
        EXPECT_EQ(run.tip(1, 2), "Ожидается 3");
        EXPECT_EQ(run.formula(265).values_text, "0>=1+2+3+4=10");
    }
    {
        SCOPED_TRACE("formula 307");
        // Formula 307 is column 5 of the family that begins at 303. The pair of runs sits on
        // either side of the bound: 3>=3 passes, 2>=3 fails.
        Run09 pass({{7, 5, "3"}, {35, 5, "3"}});
        EXPECT_TRUE(pass.formula(307).passed);
        Run09 fail({{7, 5, "2"}, {35, 5, "3"}});
        EXPECT_FALSE(fail.formula(307).passed);
        EXPECT_EQ(fail.formula(307).values_text, "2>=3");
        EXPECT_TRUE(fail.red(7, 5));
        EXPECT_TRUE(fail.red(35, 5));
    }
    {
        SCOPED_TRACE("formulas 633 and 634");
        // Together the two formulas hold r45c1 between r8c24 and r8c24+r8c25, here from 5 to 5+2=7
        // with both ends allowed.
        for (int v : {5, 6, 7}) {
            // The temporary string lives until the end of this declaration, and Run09 does its
            // whole run in the constructor, so the pointer is valid while it is needed.
            Run09 run({{8, 24, "5"}, {8, 25, "2"}, {45, 1, std::to_string(v).c_str()}});
            EXPECT_TRUE(run.formula(633).passed) << v;
            EXPECT_TRUE(run.formula(634).passed) << v;
        }
        // One step outside on either side breaks exactly one of the two: 8 passes 8>=5 but not
        // 8<=7, and the 4 below passes 4<=7 but not 4>=5.
        Run09 above({{8, 24, "5"}, {8, 25, "2"}, {45, 1, "8"}});
        EXPECT_EQ(above.formula(633).values_text, "8<=5+2=7");
        EXPECT_TRUE(above.formula(634).passed);
        EXPECT_TRUE(above.red(45, 1) && above.red(8, 24) && above.red(8, 25));
        Run09 below({{8, 24, "5"}, {8, 25, "2"}, {45, 1, "4"}});
        EXPECT_TRUE(below.formula(633).passed);
        EXPECT_EQ(below.formula(634).values_text, "4>=5");
    }
    {
        SCOPED_TRACE("row 3: formula 629 holds, formula 267 does not");
        // Formula 629 leaves columns 17 and 18 out, so 3=1+2 holds. Formula 267 counts them, and
        // the 1 in column 17 takes its sum to 4. The tool tip is still 3, from the later formula.
        Run09 run({{3, 1, "3"}, {3, 13, "1"}, {3, 15, "2"}, {3, 17, "1"}});
        EXPECT_TRUE(run.formula(629).passed);
        EXPECT_FALSE(run.formula(267).passed);
        EXPECT_EQ(run.formula(267).values_text, "3>=1+2+1+0=4");
        EXPECT_EQ(run.tip(3, 1), "Ожидается 3");
    }
    {
        SCOPED_TRACE("row 5: formula 269 holds, formula 630 does not");
        // A bound can hold where the equality on the same cells does not: 5>=1 passes formula 269,
        // 5=1 fails formula 630. To satisfy both, r5c1 must equal the sum.
        Run09 run({{5, 1, "5"}, {5, 13, "1"}});
        EXPECT_TRUE(run.formula(269).passed);
        EXPECT_FALSE(run.formula(630).passed);
        EXPECT_EQ(run.formula(630).values_text, "5=1+0+0+0=1");
        EXPECT_EQ(run.tip(5, 1), "Ожидается 1");
    }
    {
        SCOPED_TRACE("formula 628 leaves no tool tip on r39c1");
        // Formula 625 also reads r39c1 but holds, as 1>=0, so formula 628 is the sole failure.
        Run09 run({{39, 1, "1"}});
        EXPECT_EQ(run.failed(), std::vector<int>{628});
        EXPECT_EQ(run.formula(628).values_text, "1=0+0=0");
        EXPECT_EQ(run.tip(39, 1), "none");
        EXPECT_TRUE(run.red(39, 1) && run.red(41, 1) && run.red(42, 1));
    }
    {
        SCOPED_TRACE("the single figures of rows 39-46");
        Run09 run({{40, 1, "1"}, {43, 1, "1"}, {44, 1, "1"}, {45, 1, "1"}, {46, 1, "1"}});
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        // Formula 634 is not in the list, since 1>=0 holds, and neither is 628, whose three cells
        // are all zero.
        EXPECT_EQ(run.failed(), (std::vector<int>{625, 626, 627, 631, 632, 633}));
        EXPECT_EQ(run.formula(633).values_text, "1<=0+0=0");
        for (int n : {625, 626, 627, 631, 632}) EXPECT_EQ(run.formula(n).values_text, "0>=1") << n;
        EXPECT_TRUE(run.red(1, 11));
        EXPECT_TRUE(run.red(2, 1));
    }
    {
        SCOPED_TRACE("the last rows and columns of the families");
        // Three figures break six formulas. r38c5 breaks the column sum 5 and the row sum 150.
        // r38c28 breaks the column sum 28 and the bound 624. r36c28 breaks bound 358 against row 7
        // and bound 622 against its neighbour in column 27, since row r of that family is 586+r.
        Run09 run({{38, 5, "1"}, {38, 28, "1"}, {36, 28, "1"}});
        EXPECT_EQ(run.failed(), (std::vector<int>{5, 28, 150, 358, 622, 624}));
        for (int n : {5, 28}) EXPECT_EQ(run.formula(n).values_text, "0=0+0+0+1=1") << n;
        EXPECT_EQ(run.formula(150).values_text, "0=0+1=1");
        EXPECT_EQ(run.formula(358).values_text, "0>=1");
        EXPECT_EQ(run.formula(624).values_text, "0>=1");
    }
    {
        SCOPED_TRACE("figures in the hidden cells change nothing");
        // Rows 39 to 46 show column 1 only. Filling the other 27 columns with nines proves that no
        // formula of the section picks up a figure from there.
        std::vector<test::Cell> hidden;
        for (int r = 39; r <= 46; ++r)
            for (int c = 2; c <= 28; ++c) hidden.push_back({r, c, "9"});
        Run09 run(hidden);
        EXPECT_TRUE(run.res.correction_ok);
    }
}

TEST(Osh5Section10, EveryFormula) {
    // The section has one row in which every third column belongs together: formula 1 is column 10
    // = 1+4+7, formula 2 is 11 = 2+5+8 and formula 3 is 12 = 3+6+9. Formulas 4 to 6 bound columns
    // 13 to 15 by these totals. Column 14 is therefore tested against the 0 entered in column 11,
    // not against its expected 1.
    expect_section(10, {
        {"zeros pass", {}, {}, {}, {},
         {{{1, 10}, "Ожидается 0"}, {{1, 11}, "Ожидается 0"}, {{1, 12}, "Ожидается 0"}}},
        {"formula 1 of the example", {{1, 10, "5"}, {1, 1, "2"}, {1, 4, "2"}}, {1}, {"5=2+2+0=4"},
         {{1, 1}, {1, 4}, {1, 7}, {1, 10}}, {{{1, 10}, "Ожидается 4"}}},
        {"formula 4 holds at equality", {{1, 10, "3"}, {1, 1, "3"}, {1, 13, "3"}}, {}, {}, {},
         {{{1, 10}, "Ожидается 3"}}},
        {"formulas 2 and 5", {{1, 2, "1"}, {1, 14, "1"}}, {2, 5}, {"0=1+0+0=1", "0>=1"},
         {{1, 2}, {1, 5}, {1, 8}, {1, 11}, {1, 14}}, {{{1, 11}, "Ожидается 1"}}},
        {"formulas 3 and 6", {{1, 9, "1"}, {1, 15, "1"}}, {3, 6}, {"0=0+0+1=1", "0>=1"},
         {{1, 3}, {1, 6}, {1, 9}, {1, 12}, {1, 15}}, {{{1, 12}, "Ожидается 1"}}},
    });
}

TEST(Osh5Section11, EveryFormula) {
    // Formula r adds columns 2 to 5 of row r into column 1. Unlike the hidden r6c5 of section 3, a
    // hidden figure counts in the sum here, so the printed terms need not add up to the printed
    // result: 3=1+2=4 includes a 1 from r3c4. The tool tip shows the full sum, 4.
    expect_section(11, {
        {"zeros pass", {}, {}, {}, {},
         {{{1, 1}, "Ожидается 0"}, {{2, 1}, "Ожидается 0"}, {{3, 1}, "Ожидается 0"}}},
        {"formula 1", {{1, 1, "1"}}, {1}, {"1=0+0+0+0=0"}, {{1, 1, 1, 5}}, {}},
        {"a figure in the hidden r2c2 counts but is not written", {{2, 2, "5"}}, {2}, {"0=0+0=5"}, {{2, 2, 1, 5}},
         {{{2, 1}, "Ожидается 5"}}},
        {"row 3 holds", {{3, 1, "3"}, {3, 2, "1"}, {3, 3, "2"}}, {}, {}, {}, {{{3, 1}, "Ожидается 3"}}},
        {"row 3 with a figure in the hidden r3c4", {{3, 1, "3"}, {3, 2, "1"}, {3, 3, "2"}, {3, 4, "1"}}, {3},
         {"3=1+2=4"}, {{3, 3, 1, 5}}, {{{3, 1}, "Ожидается 4"}}},
    });
}

}  // namespace
}  // namespace tesk
