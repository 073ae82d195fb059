// An office that keeps what is written into its documents instead of driving a
// real one: the tests of the printouts' layouts, of the batches and of the
// report windows read back every cell from it.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "office/office.h"

namespace tesk::test {

// One document as it was opened and written.
struct Recorded {
    std::filesystem::path from;  // the template or file it was made from (empty for a new one)
    bool text = false;           // a word-processor document
    // (sheet or table, row, column) -> what the cell was given.
    std::map<std::tuple<int, int, int>, office::Cell> cells;
    // What the file it was made from holds, where that is a file of this office.
    std::map<std::tuple<int, int, int>, std::string> from_file;
    int write_calls = 0;  // calls that wrote cells
    std::vector<std::pair<int, office::Picture>> pictures;
    std::set<int> protected_sheets;
    std::vector<std::filesystem::path> saved;

    // What the document was given in the cell ("" when nothing), a figure as its exact text.
    std::string at(int sheet, int row, int col) const;
    // The cells written on a sheet (a table).
    std::vector<std::tuple<int, int, int>> written(int sheet) const;
};

// What a saved file of the recording office holds: its cells by (sheet, row, column).
std::map<std::tuple<int, int, int>, std::string> read_recorded_file(const std::filesystem::path& file);

class RecordingOffice : public office::Office {
public:
    office::Started start() override { return {start_result, !start_result && program_missing}; }
    Result run(const office::Job& job) override;
    // As the real office's: the job's session says it is cancelled, and a job
    // that fails once cancelled ends with office::cancelled_message.
    void cancel() override { cancelled = true; }

    Result start_result;
    bool program_missing = true;  // a failed start is for want of the office program
    // Cells a template locks (sheet, row, column); the spreadsheet program leaves them.
    std::set<std::tuple<int, int, int>> locked;
    int table_count = 20;       // of every text document
    int rows_per_table = 60;
    // Every document made, in order.
    std::vector<std::shared_ptr<Recorded>> documents;
    // Runs before cells are written into a sheet of a workbook.
    std::function<void(int sheet)> on_write;
    // Runs at the start of every call that opens, makes, writes or saves a
    // document, on the job's thread: a test can make a call last.
    std::function<void()> on_call;
    // Runs before a job's documents are saved: a test can make one fail.
    std::function<void(const std::filesystem::path&)> before_save;
    // Each job runs on a thread of its own, as in the real office; set, the
    // caller tells this waiter, as the real office does, when the job begins,
    // about ten times a second while it waits, and when it has ended.
    office::Waiter* worker_waiter = nullptr;
    std::atomic<bool> cancelled{false};  // of the job in progress
};

}  // namespace tesk::test
