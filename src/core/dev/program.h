// A developer program: its name in the fixed registry, what it changes, and its run, which
// gets the database (in one transaction), the folders it writes into and where lists are shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "db/database.h"
#include "dev/result_set.h"
#include "report/report.h"
#include "util/settings.h"

namespace tesk::dev {

// The folders the programs write their tables into: the row sums' output
// folder, the totals folder of some totals, and the working folder of the
// other totals and the selections (settings "dev_output_folder",
// "dev_totals_folder", "dev_work_folder"; each by default "dev" beside the
// data folder).
struct Folders {
    std::filesystem::path output, totals, work;
    static Folders from(const Settings& settings, const std::filesystem::path& data_folder);
};

// What a program did, told when it ends.
struct Report {
    std::int64_t read = 0;      // rows read
    std::int64_t written = 0;   // rows written: added to a table, written to a file or shown
    std::int64_t replaced = 0;  // rows that took the place of stored ones
    std::int64_t kept = 0;      // rows that were there already and were left as they were
    std::vector<std::pair<std::filesystem::path, std::int64_t>> files;  // each file written and its rows
    std::vector<std::string> notes;
};

// One run of a program.
struct Run {
    const Database& db;
    const Folders& folders;
    const std::vector<std::string>& args;
    std::ostream& out;               // what the program shows on screen
    const OfficePlace* office;       // for the printouts
    Report report;

    // Writes the set as its table file into the folder (replacing one of that
    // name) and counts its rows. Throws std::runtime_error when it cannot.
    void save(const ResultSet& set, const std::filesystem::path& folder);
    // The same for a table whose rows `rows` gives one by one through `put`.
    void save(const std::string& name, const std::vector<std::string>& columns, const std::filesystem::path& folder,
              const std::function<void(const PutRow& put)>& rows);
    // Shows the set as a list and counts its rows.
    void show(const ResultSet& set);
    // Runs the statement into a set and counts its rows as read.
    ResultSet read(std::string name, std::vector<std::string> columns, Statement& st);
};

enum class Family { RowSums, Migration, Totals, Selections, Printouts, Windows };

struct Program {
    std::string name;
    Family family;
    std::string summary;    // what it does, in one line
    std::string changes;    // what it changes, asked before it runs; "" when it changes nothing
    std::string arguments;  // how its arguments are written ("" when it takes none)
    int min_args = 0, max_args = 0;
    std::function<Result(Run&)> run;  // empty for a window, which the windows' part of the program opens
    // What the question adds to `changes` once it has looked (rows and
    // documents it will replace); a failure ends the run before the question.
    std::function<Result(Run&, std::string& details)> details = {};
    // Whether it works on the database: one that only rewrites a table file
    // runs with none opened (its Run's database is not open).
    bool uses_database = true;
};

}  // namespace tesk::dev
