// A settings file of a test's own, the one Settings::load() reads while it stands.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace tesk::test {

class SettingsFile {
public:
    // `lines`: "key = value" lines; the file is readable by its owner only.
    explicit SettingsFile(const std::string& lines) : env_("TESK_SETTINGS", written(file_, lines)) {}

private:
    static std::string written(const std::filesystem::path& file, const std::string& lines) {
        std::ofstream(file) << lines;
        ::chmod(file.c_str(), 0600);
        return file.string();
    }
    TempFolder dir_;
    std::filesystem::path file_ = dir_ / "settings.ini";
    ScopedEnv env_;
};

}  // namespace tesk::test
