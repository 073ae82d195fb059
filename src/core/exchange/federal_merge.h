// The merges of the federal level: the summary documents of every region added from another copy's folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "db/database.h"
#include "exchange/loading.h"
#include "exchange/progress.h"

namespace tesk {

struct MergeForm {
    std::string form, place;
    std::string name;  // the directory's menu name, for the progress window
};
// The forms that the merge entry of bar `bar` of the pad Общее takes from
// nameform (4 the vocational forms, 5 the summary forms of the general
// merge, 6 ОШ-2 (сводная), 7 Д-3): the code's first five characters and a
// blank, the place from its sixth character ("1" when blank); each pair once.
std::vector<MergeForm> merge_forms(const Database& db, int bar);

struct MergeDistrict {
    std::string code, name;
};
// The districts of region "000": the regions of the country.
std::vector<MergeDistrict> federal_districts(const Database& db);

// Adds, for every form and within it every district, the folder's figures of
// the year to the stored ones (mode "add_all" of loading_svod_forms), all in
// one transaction: afterwards every document is merged, or none is (a
// failure, or the user's cancel through `progress`). A form or district the
// folder lacks adds nothing, silently; the outcome is shown only when the
// folder or a load failed.
LoadingOutcome merge_regions(const Database& db, const std::string& year, const std::vector<MergeForm>& forms,
                             const std::vector<MergeDistrict>& districts, const std::filesystem::path& folder,
                             const ProgressReport& progress = {});

}  // namespace tesk
