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

// XDG_DOCUMENTS_DIR="$HOME/Документы": a quoted path, absolute or under $HOME.
fs::path configured_documents(const fs::path& home) {
    fs::path config = env_path("XDG_CONFIG_HOME");
    if (config.empty()) config = home / ".config";
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, key.size(), key) != 0) continue;
        std::string value = line.substr(at + key.size());
        if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
        value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) {
            std::string rest = value.substr(5);
            if (!rest.empty() && rest.front() != '/') continue;
            // "$HOME/" alone is the home folder itself, which is no documents folder.
            if (rest.find_first_not_of('/') == std::string::npos) return {};
            return home / rest.substr(rest.find_first_not_of('/'));
        }
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}

}  // namespace

fs::path documents_folder() {
    fs::path home = env_path("HOME");
    if (home.empty()) return {};
    fs::path configured = configured_documents(home);
    return configured.empty() ? home / "Documents" : configured;
}

}  // namespace tesk
