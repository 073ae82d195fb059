// The text form of the statistics office's exchange files and the files of one export run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.h"
#include "db/figure.h"

namespace tesk {

// One record: numbers only, separated by "#", nothing quoted.
class ExchangeRecord {
public:
    ExchangeRecord& whole(std::int64_t n);  // a whole-number field: "13240", "-1"
    ExchangeRecord& figure(Figure f);       // a figure with its two decimals: "12.50", "-3.00"
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// The records of one file in the order they are added.
class ExchangeFile {
public:
    explicit ExchangeFile(std::string name) : name_(std::move(name)) {}
    void add(const ExchangeRecord& r) { records_.push_back(r.text()); }
    // Adds the record unless the file holds an identical one already.
    void add_once(const ExchangeRecord& r);
    const std::string& name() const { return name_; }
    std::size_t size() const { return records_.size(); }
    // Every record followed by CR LF.
    std::string bytes() const;

private:
    std::string name_;
    std::vector<std::string> records_;
    std::set<std::string> seen_;
};

// The files of one export run into one folder. Nothing is written before
// write(); a name the run already holds is refused, so no file of the run
// replaces another one of it. A file of the same name left in the folder by an
// earlier run is replaced.
class ExportRun {
public:
    explicit ExportRun(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // Takes a finished file; fails when the run holds one of that name already.
    Result add(ExchangeFile file);
    // A file given whole (the older text export).
    Result add(std::string name, std::string bytes);
    // Writes every file whole, in the order taken. Stops at the first failure,
    // whose message names the file and the files written before it.
    Result write();
    const std::vector<std::string>& names() const { return names_; }
    const std::filesystem::path& folder() const { return folder_; }

    // Whether any gathering of the run found a row: an export of nothing is no export.
    bool gathered = false;

private:
    std::filesystem::path folder_;
    std::vector<std::string> names_;
    std::vector<std::string> contents_;
};

// "12" + two digits + ".txt" and the like.
std::string exchange_file_name(std::string_view prefix, int number);

}  // namespace tesk
