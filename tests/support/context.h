// The document context the tests work on.
#pragma once

#include <string>

#include "proc/context.h"

namespace tesk::test {

// The defaults name section 01 of one document. Arguments go by position, so a test that wants
// another year has to give the five before it too.
inline Context context(const std::string& reg = "001", const std::string& subreg = "001001",
                       const std::string& form = "76rik ", const std::string& place = "1",
                       const std::string& raz = "01", const std::string& year = "2010") {
    Context c;
    c.current_year = year;
    c.current_reg = reg;
    c.current_subreg = subreg;
    c.current_form = form;
    c.current_type_of_place = place;
    c.current_raz = raz;
    return c;
}

}  // namespace tesk::test
