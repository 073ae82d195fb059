#include "dev/program.h"

#include <stdexcept>

namespace tesk::dev {

namespace fs = std::filesystem;

Folders Folders::from(const Settings& settings, const fs::path& data_folder) {
    fs::path d = data_folder;
    if (!d.has_filename()) d = d.parent_path();
    const fs::path fallback = d.parent_path() / "dev";
    auto folder = [&](const char* key) {
        const std::string s = settings.get(key);
        return s.empty() ? fallback : fs::path(s);
    };
    return {folder("dev_output_folder"), folder("dev_totals_folder"), folder("dev_work_folder")};
}

void Run::save(const ResultSet& set, const fs::path& folder) {
    const fs::path file = table_file(folder, set.name);
    if (Result r = write_table_file(set, file); !r) throw std::runtime_error(r.message());
    report.files.emplace_back(file, static_cast<std::int64_t>(set.rows.size()));
    report.written += static_cast<std::int64_t>(set.rows.size());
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
