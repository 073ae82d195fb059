#include "util/settings.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "util/text.h"

namespace tesk {

namespace {

const std::map<std::string, std::string>& defaults() {
    static const std::map<std::string, std::string> d{
        {"lock_wait_seconds", "30"},
        // The office program and its supervision.
        {"office_program", "/usr/lib/libreoffice/program/soffice.bin"},
        {"office_start_seconds", "60"},
        {"office_call_seconds", "120"},
        // "1": never open a finished document with the desktop's handler, only save it.
        {"office_headless", "0"},
        // Where shown documents are saved ("": the user's documents folder)
        // and where the report templates lie ("": the folder templates beside the data folder).
        {"office_output_folder", ""},
        {"templates_folder", ""},
        // Sheet-protection passwords of the report templates, one per kind of template.
        {"template_password_vocational", ""},
        {"template_password_summary", ""},
        {"template_password_oo1", ""},
        {"template_password_primary", ""},
        // The data warehouse: its data source, login and password, and the data
        // source through which regions are registered.
        {"warehouse_dsn", "dwh"},
        {"warehouse_login", ""},
        {"warehouse_password", ""},
        {"warehouse_region_dsn", "dwh_region"},
    };
    return d;
}

}  // namespace

std::filesystem::path Settings::default_file() {
    if (const char* p = std::getenv("TESK_SETTINGS"); p && *p) return p;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        return std::filesystem::path(x) / "tesk" / "settings.ini";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".config" / "tesk" / "settings.ini";
}

Settings Settings::load(const std::filesystem::path& file) {
    Settings s;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        auto eq = t.find('=');
        if (eq == std::string::npos) continue;
        s.values_[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
    }
    return s;
}

std::string Settings::get(const std::string& key) const {
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    if (auto it = defaults().find(key); it != defaults().end()) return it->second;
    return {};
}

bool Settings::save(const std::filesystem::path& file) const {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    auto tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) return false;
        ::chmod(tmp.c_str(), S_IRUSR | S_IWUSR);
        for (const auto& [k, v] : values_) out << k << " = " << v << "\n";
        if (!out.flush()) return false;
    }
    std::filesystem::rename(tmp, file, ec);
    return !ec;
}

std::chrono::milliseconds Settings::lock_wait() const {
    char* end = nullptr;
    std::string v = get("lock_wait_seconds");
    double seconds = std::strtod(v.c_str(), &end);
    if (end == v.c_str() || seconds < 0) seconds = 30;
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

}  // namespace tesk
