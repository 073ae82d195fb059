// What the benchmarks share: a fresh temporary folder and a district's document context.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "proc/codes.h"
#include "proc/context.h"

namespace tesk::bench {

inline std::filesystem::path fresh_folder() {
    std::string t = (std::filesystem::temp_directory_path() / "tesk-bench-XXXXXX").string();
    if (!mkdtemp(t.data())) std::abort();
    return t;
}

// Section 01 of 76-РИК, place 1, year 2010, of district `district` of region 001.
inline Context context_of(int district) {
    Context c;
    c.current_year = "2010";
    c.current_reg = "001";
    c.current_subreg = "001" + Get_row_str(district).substr(1);
    c.current_form = "76rik ";
    c.current_type_of_place = "1";
    c.current_raz = "01";
    return c;
}

}  // namespace tesk::bench
