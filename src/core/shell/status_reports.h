// The input and control status reports: which sections are stored and how their checks came out,
// per district, per form or per region, read from the journals.
#pragma once

#include <string>
#include <vector>

#include "db/database.h"
#include "proc/context.h"

namespace tesk {

// Marks: entry 0 not stored, 1 stored; control 0 no check recorded, 1 held, 2 failed.

// One district of the region (give_report1, give_report_corr).
struct DistrictStatus {
    int nnum = 0;
    std::string creg;   // last three characters of the district code
    std::string cname;  // district name
    std::vector<int> nraz;  // nraz[i]: mark of section i, from section 00 to count_of_raz
};
// Entry status of the current form and place per district of the region for
// the current year; nraz[0] stays 0.
std::vector<DistrictStatus> give_report1(const Database& db, const Context& ctx);
// Control status of the same: sections 00 (the form-level checks) to count_of_raz.
std::vector<DistrictStatus> give_report_corr(const Database& db, const Context& ctx);

// One form for the current district (give_report_terr).
struct FormStatus {
    std::string ccode;   // code as listed in nameform
    std::string cname;   // form name
    int ncol = 0;        // number of sections
    std::vector<int> control;          // section 00 … ncol
    std::vector<std::string> checked;  // day of the latest check (ISO), "" when none
    std::vector<int> entry;
    std::vector<std::string> stored;   // day of the first save (ISO), "" when none
};
// Every summary form (per exactly "0") in menu order, and last the inter-form
// control "000000", "Межформенный контроль".
std::vector<FormStatus> give_report_terr(const Database& db, const Context& ctx);

// One region (give_report, from the table of entered sections in_rep).
struct RegionStatus {
    int nnum = 0;
    std::string creg, cname;
    std::vector<int> nraz;  // sections 1 … count_of_raz at nraz[1] …
};
std::vector<RegionStatus> give_report(const Database& db, const Context& ctx);

// The question before the primary forms of a territory are converted into summary forms.
std::string warning_message_text(const std::string& primary_form, const std::string& summary_forms,
                                 const std::string& territory);

}  // namespace tesk
