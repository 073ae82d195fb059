// The conversion entries of the menu: the question, the run over the region's districts and the closing message.
#pragma once

#include <string>
#include <vector>

#include "db/database.h"
#include "proc/context.h"
#include "shell/menu.h"
#include "transfer/loaders.h"

namespace tesk::transfer {

// One conversion entry of the pad Сервис.
struct ConversionEntry {
    const char* popup;        // the owner sub-menu ("MAP_OSH1" …) or "SERVICE" for a direct entry
    int bar;                  // the bar of a direct entry in SERVICE; 0 for a sub-menu
    const char* source_name;  // the primary form in the question
    const char* targets;      // the summary forms in the question
    Loader loader;
    const char* form_label;   // the form in the messages of a sub-menu entry; nullptr for a direct entry
};
const std::vector<ConversionEntry>& conversion_entries();
// The entry of the last menu choice, or nullptr when it is no conversion.
const ConversionEntry* conversion_entry(const MenuChoice& choice);
// The owner digit of the choice ("1" … "3", the bar of the sub-menu), or "" for a direct entry.
std::string owner_digit(const ConversionEntry& entry, const MenuChoice& choice);
// The head of the messages: "Преобразование формы ФСН № ОШ-1 (ДМиВ)", or the prompt of a direct entry.
std::string message_head(const ConversionEntry& entry, const MenuChoice& choice);

// What a run did.
struct RunOutcome {
    bool declined = false;   // the question was not answered Yes
    bool no_districts = false;
    bool cancelled = false;
    Result result;           // a failure: the district it happened in is as it was
    int districts = 0;       // the region's districts
    int converted_districts = 0;
    int institutions = 0;
    std::vector<Unmatched> not_posted;
    std::vector<Subreg> subregs;
};

// A district of the run is about to be converted, or institution k of it.
struct RunProgress {
    int district = 0, districts = 0;  // district from 0
    DistrictProgress in_district;
};
using RunProgressFn = std::function<bool(const RunProgress&)>;

// Converts every district of the current region, in code order, for the
// current year: each district is one transaction. A cancel or a failure
// ends the run; the districts done before keep their new documents.
RunOutcome run_conversion(const Database& db, const Context& ctx, const ConversionEntry& entry,
                          const std::string& owner_digit, const RunProgressFn& progress = {});

struct ClosingMessage {
    int icon = 64;  // 16 failure, 48 warning, 64 done
    std::string text;
};
ClosingMessage conversion_message(const Database& db, const std::string& head, const RunOutcome& outcome);

}  // namespace tesk::transfer
