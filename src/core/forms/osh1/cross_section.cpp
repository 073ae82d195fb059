// ОШ-1, the cross-section group "00": section 04 against sections 01–03, 05, 12, 13 and 19–22,
// section 19 against sections 02 and 20.
#include "forms/osh1/osh1.h"

namespace tesk::osh1 {

using namespace check;

namespace {

// "s04:(15,7) + s04:(15,9) + … + s04:(15,21)": row `row` (a number, a range or
// a loop variable) of section 04 in every second column from `from` to 21.
std::string every_second_of_04(const std::string& row, int from) {
    std::string s;
    for (int c = from; c <= 21; c += 2) {
        if (!s.empty()) s += " + ";
        s += "s04:(" + row + "," + std::to_string(c) + ")";
    }
    return s;
}

}  // namespace

Table cross_checks() {
    const std::string odd_15 = every_second_of_04("15", 7);  // columns 7, 9, … 21 of row 15
    return {
        // Section 01, the first three languages, against column 2 of section 04.
        no_tip(sum("1", "", "s04:(1,2) = s01:(1,1) + s01:(3,1) + s01:(5,1)")),
        sums_compared("2", "", "s04:(2,2) + s04:(3,2) = s01:(2,2) + s01:(4,2) + s01:(6,2)"),
        no_tip(sum("3", "", "s04:(4,2) = s01:(2,3) + s01:(4,3) + s01:(6,3)")),
        no_tip(sum("4", "", "s04:(5,2) = s01:(2,4) + s01:(4,4) + s01:(6,4)")),
        no_tip(sum("5", "", "s04:(6,2) = s01:(1,5) + s01:(3,5) + s01:(5,5)")),
        sums_compared("6", "", "s04:(7..11,2) = s01:(1,6) + s01:(3,6) + s01:(5,6)"),
        sums_compared("7", "", "s04:(12..14,2) = s01:(1,7) + s01:(3,7) + s01:(5,7)"),
        no_tip(sum("8", "", "s04:(15,2) = s01:(1,8) + s01:(3,8) + s01:(5,8)")),
        // Section 03, column 1, against column 1 of section 04.
        sum("9", "", "s03:(1,1) <= s04:(1..6,1)"),
        sum("10", "", "s03:(2,1) <= s04:(7..11,1)"),
        sum("11", "", "s03:(3,1) <= s04:(12..14,1)"),
        cmp("12", "", "s04:(15,1) >= s03:(4,1)"),
        // Section 04 against sections 05, 12 and 13.
        cmp("13", "", "s04:(15,2) = s05:(20,1)"),
        cmp("14", "", "s04:(15,5) = s05:(20,2)"),
        cmp("15", "", "s04:(1,2) = s05:(20,3)"),
        no_tip(sum("16", "", "s05:(20,4) = s04:(2,2) + s04:(3,2)")),
        cmp("17", "", "s04:(11,2) = s05:(20,5)"),
        no_tip(sum("18", "", "s05:(20,6) = s04:(12..14,2)")),
        no_tip(sum("19", "", "s05:(21,1) <= " + odd_15)),
        no_tip(sum("20", "", "s12:(2,1) <= s04:(15,2) + " + odd_15)),
        no_tip(sum("21", "", "s13:(18,1) <= s04:(15,2) + " + odd_15)),
        // Section 19 against sections 02 and 20.
        cmp("22", "", "s19:(1,4) = s02:(30,1)"),
        cmp("23", "", "s19:(1,1) = s20:(15,11)"),
        cmp("24-26", "k=1..3", "s20:(15,1) >= s19:(1,k)"),
        // Section 04 against sections 19 and 22, on the figures shown; these turn no cell red.
        unpainted(cmp("27-34", "k=1..8", "s04:(15,2*k+5) >= s19:(k+1,1)")),
        unpainted(cmp("35-42", "k=1..8", "s04:(15,2*k+5) >= s19:(k+1,2)")),
        unpainted(cmp("43-50", "k=1..8", "s04:(15,2*k+5) >= s19:(k+1,3)")),
        unpainted(cmp("51-56", "m=1..6", "s04:(m+19,1) >= s22:(m,1)")),
        unpainted(cmp("57-62", "m=1..6", "s04:(m+19,1) >= s22:(m,3)")),
        // Section 03, column 2, against the even columns 6–20 of section 04.
        sides_only(cmp("63", "", "s03:(1,2) <= " + every_second_of_04("1..6", 6))),
        sides_only(cmp("64", "", "s03:(2,2) <= " + every_second_of_04("7..11", 6))),
        sides_only(cmp("65", "", "s03:(3,2) <= " + every_second_of_04("12..14", 6))),
        sides_only(cmp("66", "", "s03:(4,2) <= " + every_second_of_04("15", 6))),
        // Section 20, column 1, against the odd columns 7–21 of section 04.
        sides_only(cmp("67-81", "i=1..15", "s20:(i,1) = " + every_second_of_04("i", 7))),
        // Section 04 against section 21.
        cmp("82-96", "i=1..15", "s04:(i,2) >= s21:(i,1)"),
        cmp("97", "", "s04:(27,1) >= s21:(15,2)"),
        cmp("98", "", "s04:(28,1) >= s21:(15,11)"),
        // The 12th grade: section 02 rows 13 and 14 against section 04 row 14.
        both_or_none("99", "", "s02:(13,1) + s02:(14,1) & s04:(14,2)", "Раздел 2 сумма строк (13 + 14) 12 класс = ",
                     "  Раздел 4 12 класс = "),
    };
}

}  // namespace tesk::osh1
