// What the report output window makes: one report of a form, shown to the
// user, or a batch of one workbook per district or institution in a folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "db/database.h"
#include "proc/context.h"
#include "report/report.h"
#include "report/report_window.h"

namespace tesk {

// Why a form that has no printout is declined.
std::string no_printout_message(const Database& db, const std::string& form);

// One report: the form's printout for the program (2, 3; 1 the word
// processor), saved among the shown documents and shown. The job works on
// copies of the context and the window; once it is over, the context takes
// what the printout left in its copy (the form, the last section) and the
// window its copy's state.
Shown make_report(const OfficePlace& place, const Database& db, Context& ctx, ReportWindow& w, int program);

// One file of a batch: the district's or institution's code, the name its
// title carries, and the file.
struct BatchItem {
    std::string code;
    std::string name;
    std::filesystem::path file;
};

// The codes of a batch: the institutions of performs for a primary form, the
// districts of allforms for any other, for the current year, region, form and
// place ("Place": places "1" and "2", "NotPlace": "1" to "3", as their sums),
// in ascending order.
std::vector<std::string> batch_codes(const Database& db, const Context& ctx, const ReportWindow& w);

// The files of a batch into the folder: the trimmed caption, " - ", and the
// district's last three digits or the institution's name from its form's
// register (its code when it has none), made safe as a file name; names that
// would fall together in the batch are told apart by " (2)", " (3)" …
std::vector<BatchItem> batch_items(const Database& db, const Context& ctx, const ReportWindow& w,
                                   const std::filesystem::path& folder);

// Told before each file (how many are done, how many in all, the name);
// false cancels the batch there.
using BatchStep = std::function<bool(int done, int total, const std::string& name)>;

struct BatchOutcome {
    Result result;  // a failure names the file that could not be made
    std::vector<std::filesystem::path> written;
    bool cancelled = false;
    std::vector<std::string> notes;  // what its jobs told (report/report.h), each once
};

// What the user is told when a batch has ended: how many files were written
// and where, and what its jobs told, after why it stopped when it did not end.
std::string batch_outcome_text(const BatchOutcome& out, const std::filesystem::path& folder);

// Writes the files one by one, each whole or not at all (an existing file of
// the same name is replaced); a cancel (by `step`, or of the office's work)
// or a failure leaves the files done.
// The context is left at the last code, the window's print name at the last
// name, both as make_report leaves them after each file.
BatchOutcome run_batch(const OfficePlace& place, const Database& db, Context& ctx, ReportWindow& w, int program,
                       const std::vector<BatchItem>& items, const BatchStep& step);

}  // namespace tesk
