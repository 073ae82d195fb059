// Д-11: the form-level formulas; section 02 is not read.
#include "forms/form_level_list.h"

namespace tesk {

using namespace check;

namespace {

// Both zero or both positive, with the labels of the form.
Block together(std::string numbers, std::string loop, std::string formula, std::string first, std::string second) {
    Block b = block(Kind::Pair, std::move(numbers), std::move(loop), std::move(formula));
    b.label_first = std::move(first);
    b.label_second = std::move(second);
    return b;
}

}  // namespace

std::vector<FormLevelDef> d11_form_level() {
    const std::string pupils = "Количество обучающихся = ", base = " / база для подготовки = ";
    FormLevelDef d;
    d.forms = {"d11   "};
    d.width = 250;
    d.reads = {{1, ""}, {3, ""}, {4, ""}};
    d.table = {
        // (a, b) = (s01 r1 c05, s03 r1 c04), (c06, r2 c04), (c07, r3 c04), (c12, r1 c05), (c13, r2 c05), (c14, r3 c05).
        together("1-6", "(a,k,b) = (5,1,4),(6,2,4),(7,3,4),(12,1,5),(13,2,5),(14,3,5)", "s01 r1 ca & s03 rk cb",
                 pupils, base),
        together("7", "",
                 "s03 r1 c03 + s03 r2 c03 + s03 r3 c03 + s03 r4 c03 & s04 r1 c03 + s04 r1 c06",
                 "Раздел 3 сумма строк (01+02+03+04) = ", "  Раздел 4 сумма граф (03+06) = "),
    };
    return {d};
}

}  // namespace tesk
