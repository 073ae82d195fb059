// The current context of the application: the key of the document and section at hand.
#pragma once

#include <string>

namespace tesk {

// What the application object holds for the windows and hands to the library:
// every code at its stored width (year 4, region 3, district 6, institution 12,
// form 6 padded with blanks, place 1, section 2 characters).
struct Context {
    std::string current_year = "2000";
    std::string current_reg = "000";
    std::string current_name_of_reg;
    std::string current_subreg = "000001";
    std::string current_name_of_subreg;
    std::string current_teachunit = "000001000001";
    std::string current_name_of_teachunit;
    std::string current_unit = "000001000001";
    std::string current_form = "103rik";
    std::string current_name_of_form;
    int count_of_raz = 1;
    std::string current_type_of_place = "1";
    std::string current_raz = "01";
    int version = 1;       // working level: 0 federal, any other value regional
    std::string ver = "1"; // database format version read from about.ver
    int tipushr = 69;      // copy of setup.type_2011
    int current_status = 0;  // 0 interactive, 1 batch, 9 single-chooser start
    std::string current_path;  // workbook of the batch run
};

// The document context that Save_cst_MyApp keeps and Restore_cst_MyApp puts back.
struct SavedContext {
    std::string current_year, current_reg, current_subreg, current_form, current_type_of_place,
        current_raz;
};

}  // namespace tesk
