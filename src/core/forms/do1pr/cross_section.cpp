// 1-ДО, the cross-section group "00": sections 2, 3 and 5, sections 2 and 7, sections 8 and 9.
#include "forms/do1pr/do1pr.h"

namespace tesk::do1pr {

using namespace check;

Table cross_checks() {
    return {
        cmp("1", "", "s05:(6,1) <= s02:(1,3) + s03:(1,2)"),
        cmp("2", "", "s02:(1,3) >= s07:(18,1)"),
        cmp("3", "", "s08:(3,1) - s08:(9,1) = s09:(1,2) + s09:(20,2)"),
    };
}

}  // namespace tesk::do1pr
