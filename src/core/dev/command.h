// The command "tesk dev PROGRAM [ARGUMENTS]": runs one developer program of the registry on
// the database of the data folder, asking first when it changes data, and tells what it did.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "util/settings.h"

namespace tesk::dev {

// Exit statuses besides those of the batch run (0 done, 2 bad parameters,
// 3 database of another format, 7 database could not be opened).
inline constexpr int exit_declined = 1;  // the question was not answered "да": nothing changed
inline constexpr int exit_failed = 8;    // the program failed: nothing changed, or a file could not be written

// Whether the command line is "tesk dev …".
bool is_dev_command(int argc, const char* const* argv);

// The command line after "dev": the flags "--yes" and "--list" and the words.
struct DevCommandLine {
    bool list = false, yes = false;
    std::vector<std::string> words;  // the program's name, then its arguments
};
DevCommandLine parse_dev_command(int argc, const char* const* argv);

// Whether the command names a window with the arguments it takes, which the
// windows' part of the program opens.
bool names_window(const DevCommandLine& line);

// Where the command reads the answer to its question and writes.
struct DevConsole {
    std::istream& in;
    bool terminal;       // whether `in` is a terminal a person answers on
    std::ostream& out;   // what the program shows (lists, files made)
    std::ostream& err;   // usage, questions, messages and the report of what was done
};

// Runs the command and returns its exit status. Settings that were refused end it.
int run_dev_command(const DevCommandLine& line, const std::filesystem::path& data_folder, const Settings& settings,
                    DevConsole console);

}  // namespace tesk::dev
