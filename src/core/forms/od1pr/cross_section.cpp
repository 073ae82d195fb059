// 1-ОД, the cross-section group "00": section 2 against sections 3, 4 and 9, section 5 against
// the page "Справка", section 7 against section 8.
#include "forms/od1pr/od1pr.h"

namespace tesk::od1pr {

using namespace check;

Table cross_checks() {
    return {
        cmp("1", "", "s02:(10,1) >= s04:(1,1)"),
        cmp("2", "", "s02:(10,1) >= s04:(2,1)"),
        cmp("3", "", "s02:(10,1) = s03:(1,1) + s03:(2,1) - s03:(3,1)"),
        cmp("4", "", "s02:(10,1) >= s09:(1,1)"),
        cmp("5", "", "s02:(10,1) >= s09:(2,1)"),
        // Column 1 of the page "Справка" against 5:(1,1), column 2 against 5:(1,12).
        cmp("6", "", "s05:(1,1) >= s10:(1,1)"),
        cmp("7", "", "s05:(1,1) >= s10:(2,1)"),
        cmp("8", "", "s05:(1,12) >= s10:(1,2)"),
        cmp("9", "", "s05:(1,12) >= s10:(2,2)"),
        cmp("10", "", "s05:(1,1) >= s10:(3,1)"),
        cmp("11", "", "s05:(1,1) >= s10:(4,1)"),
        cmp("12", "", "s05:(1,12) >= s10:(3,2)"),
        cmp("13", "", "s05:(1,12) >= s10:(4,2)"),
        cmp("14", "", "s07:(3,1) - s07:(9,1) = s08:(1,2) + s08:(20,2)"),
    };
}

}  // namespace tesk::od1pr
