// A settings file of a test's own, the one Settings::load() reads while it stands.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace tesk::test {

class SettingsFile {
public:
    // `lines`: "key = value" lines; the file is readable by its owner only.
    explicit SettingsFile(const std::string& lines) {
        std::ofstream(file_) << lines;
        ::chmod(file_.c_str(), 0600);
        if (const char* was = std::getenv("TESK_SETTINGS")) before_ = was;
        ::setenv("TESK_SETTINGS", file_.c_str(), 1);
    }
    ~SettingsFile() {
        if (before_) ::setenv("TESK_SETTINGS", before_->c_str(), 1);
        else ::unsetenv("TESK_SETTINGS");
    }
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

private:
    TempFolder dir_;
    std::filesystem::path file_ = dir_ / "settings.ini";
    std::optional<std::string> before_;
};

}  // namespace tesk::test
