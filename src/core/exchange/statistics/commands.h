// The statistics office's stand-alone jobs as commands of the program: no window, messages on
// standard error, an exit status that says how it went.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace tesk {

// Exit statuses of the commands besides those of the batch run (0 done,
// 2 bad parameters, 3 database of another format, 4 import failed,
// 7 database could not be opened).
inline constexpr int exit_failed_export = 8;  // a file could not be written, or the data do not fit the layout
inline constexpr int exit_nothing_found = 9;  // nothing to export, or none of the files to import

// Whether the first argument names one of the commands ("export-76rik-text",
// "export-goskomstat", "import-vocational"); any other command line is the batch run's or the interactive run's.
bool is_statistics_command(int argc, const char* const* argv);
// Runs the command on the database of the data folder and returns its exit status.
int run_statistics_command(int argc, const char* const* argv, const std::filesystem::path& data_folder,
                           const std::filesystem::path& work_folder, std::ostream& out, std::ostream& err);

}  // namespace tesk
