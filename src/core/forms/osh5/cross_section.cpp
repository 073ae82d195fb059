// ОШ-5, the cross-section group "00": section 05 against section 04, section 03 against section 07,
// section 10 against section 11.
#include "forms/osh5/osh5.h"

namespace tesk::osh5 {

using namespace check;

Table cross_checks() {
    return {
        cmp("1", "", "s05:(3,1) = s04:(4,1) + s04:(5,1)"),
        cmp("2", "", "s03:(7,6) >= s07:(18,1)"),
        cmp("3-5", "k=1..3", "s10:(1,9+k) = s11:(k,1)"),
    };
}

}  // namespace tesk::osh5
