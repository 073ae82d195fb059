// The loaders of the conversion: for one district, the institutions of a primary form, the emptied target documents and the programs called per institution.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "db/database.h"
#include "transfer/district.h"

namespace tesk::transfer {

// One loader per primary form.
enum class Loader {
    Osh1,    // Load_for_trans_osh1
    Osh2,    // Load_for_trans_osh2
    Osh5,    // Load_for_trans_osh5
    Osh9,    // Load_for_trans_osh9
    Od1pr,   // Load_for_trans_od1pr
    Do1pr,   // Load_for_trans_do1pr
    Rik83p,  // Load_for_trans_83rikp
    D3p,     // Load_for_trans_d3p
};

// The summary documents a loader empties and fills, in this order, and
// whether their place is the owner digit (otherwise "1").
struct LoaderTargets {
    std::vector<const char*> forms;
    bool by_owner = true;
};
const LoaderTargets& loader_targets(Loader loader);

// The progress of a district: institution k of n (k from 0) is about to be
// converted. The function returns false to cancel the run.
struct DistrictProgress {
    std::string district_code, district_name;
    int done = 0, count = 0;
    std::string unit_name;
};
using ProgressFn = std::function<bool(const DistrictProgress&)>;

struct DistrictOutcome {
    Result result;           // a failure leaves the district as it was
    bool cancelled = false;  // cancelled: the district is as it was
    bool rebuilt = false;    // its targets were emptied and filled
    int institutions = 0;    // institutions converted
    std::vector<Unmatched> not_posted;
};

// Rebuilds the district's target documents of the loader for `year` from the
// primary documents of that year of its institutions (of the owner kind
// `owner_digit`, "1" … "3", where the loader has one). A district none of
// whose institutions has a document of that year keeps its documents. The
// rebuild is one transaction: the targets are emptied and filled together,
// and a failure or a cancel leaves the district as it was.
DistrictOutcome convert_district(const Database& db, const Directories& dirs, Loader loader, const std::string& year,
                                 const std::string& region, const std::string& district,
                                 const std::string& owner_digit, const ProgressFn& progress = {});

// The districts of a region, by code (cListSubreg).
struct Subreg {
    std::string num_of_subreg, name_of_subreg;
};
std::vector<Subreg> Create_list_of_subreg(const Database& db, const std::string& region);

}  // namespace tesk::transfer
