// Loading one summary or primary document from another copy's database folder.
#pragma once

#include <filesystem>
#include <string>

#include "db/database.h"
#include "exchange/import.h"
#include "exchange/source.h"

namespace tesk {

// The arguments of loading_svod_forms and loading_per_forms, in the callers' order.
struct LoadingArgs {
    std::string mode;      // "svod", "summa_svod", "add_svod", "simple_svod", "simple_add_svod", "add_all"; "per"
    std::string year;      // C(4)
    std::string region;    // C(3)
    std::string district;  // C(6)
    std::string unit;      // C(12), "" for a summary document
    std::string form;      // C(6) with its trailing blanks
    std::string place;     // C(1)
    std::string district_name, unit_name, form_name;  // for the question and the messages
    std::filesystem::path folder;                     // the source folder
};

// How a load ended: the message the window shows under the main window's
// caption with its icon (64 done, 16 not done), unless `show` is false.
struct LoadingOutcome {
    bool done = false;
    bool cancelled = false;  // the user cancelled; nothing changed
    std::string message;
    int icon = 16;
    bool show = true;
};

// Runs a load so that no exception leaves it: a refusal of the source or a
// failure of a database that escaped the load's own handling becomes the
// outcome head + " " + the reason, shown with icon 16.
template <class Load>
LoadingOutcome without_escape(const char* head, Load&& load) {
    try {
        return load();
    } catch (const SourceError& e) {
        return {false, false, std::string(head) + " " + e.what(), 16, true};
    } catch (const DbError& e) {
        return {false, false, std::string(head) + " " + e.what(), 16, true};
    }
}

inline constexpr const char* loading_done = "Преобразование выполнено!";
inline constexpr const char* loading_not_done = "Преобразование не выполнено!";
// " В директории " + folder + " файлов с данными не обнаруженно!"
std::string no_data_files_text(const std::string& folder_text);

// Loads the summary document (year, region, district, form, place) from the
// folder's allforms by the merge mode, in one transaction: in mode "svod" the
// journals with it. The folder must hold allforms, jornform and jorncorr of
// this database format; the running database's own folder is refused. A
// stored document is overwritten or added to only after `ask` answers Yes
// (not asked in mode "add_all"). In mode "add_all" the outcome is shown only
// when the source is refused or the load failed.
LoadingOutcome loading_svod_forms(const Database& db, const LoadingArgs& args, const YesNoCancelAsker& ask);
// The same for the primary document of institution `unit` from performs; the
// journals are never loaded.
LoadingOutcome loading_per_forms(const Database& db, const LoadingArgs& args, const YesNoCancelAsker& ask);

// Opens the source and checks that it holds the tables, of this database's
// layout and format. Unless the outcome is empty, it is the refusal to show.
struct SourceOpened {
    SourceDatabase src;
    std::string missing_table;  // the first table the source lacks
    std::string refusal;        // why it cannot be used
};
SourceOpened open_source(const Database& db, const std::filesystem::path& folder,
                         const std::vector<std::string>& tables);

}  // namespace tesk
