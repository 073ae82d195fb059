#include "util/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace tesk {

namespace fs = std::filesystem;

namespace {

fs::path env_path(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? fs::path(v) : fs::path();
}

// XDG_DOCUMENTS_DIR="$HOME/Документы", as xdg-user-dirs writes it: in double
// quotes, "$HOME" at its start for the home folder, a backslash before each
// "$", "`", '"' and backslash of the name itself ("$HOME/Документы \$ отдел");
// an absolute path or one under $HOME. A later line for the folder replaces an
// earlier one.
fs::path configured_documents(const fs::path& home) {
    fs::path config = env_path("XDG_CONFIG_HOME");
    if (config.empty()) config = home / ".config";
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    fs::path found;
    while (std::getline(in, line)) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line.compare(i, key.size(), key) != 0) continue;
        i += key.size();
        if (i >= line.size() || line[i] != '"') continue;
        ++i;
        const bool under_home = line.compare(i, 5, "$HOME") == 0;
        if (under_home) i += 5;
        std::string path;
        bool closed = false;
        for (; i < line.size() && !closed; ++i) {
            if (line[i] == '\\' && i + 1 < line.size())
                path += line[++i];
            else if (line[i] == '"')
                closed = true;
            else
                path += line[i];
        }
        if (!closed) continue;
        if (under_home) {
            if (!path.empty() && path.front() != '/') continue;
            // "$HOME/" alone is the home folder itself, which is no documents folder.
            const std::size_t rest = path.find_first_not_of('/');
            found = rest == std::string::npos ? fs::path() : home / path.substr(rest);
        } else if (!path.empty() && path.front() == '/') {
            found = path;
        }
    }
    return found;
}

}  // namespace

fs::path documents_folder() {
    fs::path home = env_path("HOME");
    if (home.empty()) return {};
    fs::path configured = configured_documents(home);
    return configured.empty() ? home / "Documents" : configured;
}

fs::path user_data_folder() {
    if (fs::path data = env_path("XDG_DATA_HOME"); data.is_absolute()) return data;
    fs::path home = env_path("HOME");
    return home.empty() ? fs::path() : home / ".local" / "share";
}

}  // namespace tesk
