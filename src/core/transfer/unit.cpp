/*
 * Compares a unit's two-character codes as text and reads a code as a number; the broader tests
 * call the narrower ones, so a change to one reaches its callers.
 */
#include "transfer/unit.h"

namespace tesk::transfer {

int code_number(std::string_view code) {
    int n = 0;
    bool any = false;
    for (char c : code) {
        // One other character voids the whole code: "4a" gives 0, not 4.
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
        any = true;
    }
    return any ? n : 0;
}

bool town(const Unit& u) { return u.pr_place == "01"; }

bool school_kind_listed(const Unit& u) { return u.pr_school == "01" || u.pr_school == "02" || u.pr_school == "03"; }

bool general_school(const Unit& u) { return school_kind_listed(u) && u.type_of_unit != "04"; }

bool host_test(const Unit& u) { return u.pr_host == "02" || (u.pr_host == "01" && u.pr_san == "02"); }

bool day_test(const Unit& u) { return u.pr_host == "03" || (u.pr_host == "01" && u.pr_san == "01"); }

// Text order: "03" and "10" pass, the default "00" does not.
bool d9_institution(const Unit& u) { return host_test(u) || u.type_of_unit > "02"; }

bool boarding_school(const Unit& u) { return u.type_of_unit == "02"; }

bool general_boarding(const Unit& u) { return general_school(u) && boarding_school(u); }

bool branch(const Unit& u) { return u.pr_branch == "02"; }

bool not_branch(const Unit& u) { return u.pr_branch == "01"; }

}  // namespace tesk::transfer
