/*
 * Resolves the output folders and gives programs their ways to read, save and show rows. Each way
 * also updates the report, so a program that uses them must not count the same rows again.
 */
#include "dev/program.h"

#include <stdexcept>

namespace tesk::dev {

namespace fs = std::filesystem;

Folders Folders::from(const Settings& settings, const fs::path& data_folder) {
    fs::path d = data_folder;
    // A path ending in a separator has no filename: "/a/data/" becomes "/a/data" first, so that
    // the default is "/a/dev" and not "/a/data/dev".
    if (!d.has_filename()) d = d.parent_path();
    const fs::path fallback = d.parent_path() / "dev";
    auto folder = [&](const char* key) {
        const std::string s = settings.get(key);
        return s.empty() ? fallback : fs::path(s);
    };
    return {folder("dev_output_folder"), folder("dev_totals_folder"), folder("dev_work_folder")};
}

void Run::save(const ResultSet& set, const fs::path& folder) {
    save(set.name, set.columns, folder, rows_of(set));
}

void Run::save(const std::string& name, const std::vector<std::string>& columns, const fs::path& folder,
               const std::function<void(const PutRow& put)>& rows) {
    const fs::path file = table_file(folder, name);
    std::int64_t written = 0;
    // Throws before the report is touched, so a file that could not be written is not listed or
    // counted.
    if (Result r = write_table_file(file, columns, rows, written); !r) throw std::runtime_error(r.message());
    report.files.emplace_back(file, written);
    report.written += written;
}

void Run::show(const ResultSet& set) {
    show_list(set, out);
    report.written += static_cast<std::int64_t>(set.rows.size());
}

ResultSet Run::read(std::string name, std::vector<std::string> columns, Statement& st) {
    ResultSet set = read_set(std::move(name), std::move(columns), st);
    report.read += static_cast<std::int64_t>(set.rows.size());
    return set;
}

}  // namespace tesk::dev
