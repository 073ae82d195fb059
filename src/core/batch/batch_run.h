// The batch run: import a workbook, check the document for every year up to the
// current reporting year, upload it to the warehouse; no window, messages on standard error.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "db/database.h"
#include "proc/context.h"
#include "exchange/import.h"
#include "shell/start.h"

namespace tesk::batch {

// Exit statuses of the program.
inline constexpr int exit_done = 0;
inline constexpr int exit_bad_parameters = 2;
inline constexpr int exit_refused_format = 3;
inline constexpr int exit_failed_import = 4;
inline constexpr int exit_failed_upload = 5;
inline constexpr int exit_failed_control = 6;
inline constexpr int exit_database_error = 7;
inline constexpr int exit_no_display = 10;  // a run with windows where no display can be opened

// The import's answer: 64 done, 16 not done.
inline constexpr int import_done = 64;
inline constexpr int import_not_done = 16;

// One workbook import into the summary (target 1) or primary (target 0) table.
struct ImportRequest {
    int caller = 99;
    std::string year, region, subreg, teachunit, form, place;
    std::string subreg_name, teachunit_name, form_name;
    std::filesystem::path workbook;
    int target = 1;
};
struct ImportOutcome {
    int code = import_not_done;
    std::string message;  // why it was not done
};
// The request as the workbook import takes its arguments.
tesk::ImpExcelArgs imp_excel_args(const ImportRequest& request);

// The three services of other parts of the program that the batch run calls.
class Services {
public:
    virtual ~Services() = default;
    // Reads the workbook into the document; asks nothing, shows nothing.
    virtual ImportOutcome import_workbook(const Database& db, const ImportRequest& request) = 0;
    // The whole-document control of the context's document for its year,
    // writing the protocol to `protocol_file`, replaced.
    virtual Result control_document(const Database& db, const Context& ctx, const std::filesystem::path& protocol_file) = 0;
    // Replaces the form's figures in the warehouse for the year, district and place.
    virtual Result upload(const Database& db, const std::string& year, const std::string& subreg,
                          const std::string& form, const std::string& place) = 0;
};

// The services as this build has them. The import, the control and the
// warehouse upload are wired here as they become available; until then each
// answers that it is not built yet.
Services& program_services();

// The protocol file of the control: form code without blanks, "_", the last
// three characters of the district code, ".txt", in `folder`.
std::filesystem::path control_protocol_file(const std::filesystem::path& folder, const std::string& form,
                                            const std::string& subreg);

// Runs the whole batch for the start parameters on the database of the data
// folder and returns the exit status. `work_folder` receives the protocol file.
int batch_run(const StartParameters& params, const std::filesystem::path& data_folder,
              const std::filesystem::path& work_folder, Services& services, std::ostream& err);

// The sequence on an open database whose parameters are checked: import,
// the control of every year from the start year to setup.cur_year, the
// upload of the start year.
int batch_sequence(const Database& db, Context& ctx, const std::filesystem::path& work_folder, Services& services,
                   std::ostream& err);

}  // namespace tesk::batch
