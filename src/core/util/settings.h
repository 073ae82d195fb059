// Per-user settings that do not live in the database (lock wait, passwords toward
// outside programs, the office program's path), with the system's values as defaults.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace tesk {

class Settings {
public:
    // The settings file: $TESK_SETTINGS, else $XDG_CONFIG_HOME/tesk/settings.ini,
    // else ~/.config/tesk/settings.ini.
    static std::filesystem::path default_file();
    // Reads the file; a missing file leaves every default. Lines are "key = value";
    // '#' starts a comment.
    static Settings load(const std::filesystem::path& file = default_file());

    // The value of a key, or its default ("" for a key without one).
    std::string get(const std::string& key) const;
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }
    // Writes the file readable and writable by its owner only.
    bool save(const std::filesystem::path& file = default_file()) const;

    std::chrono::milliseconds lock_wait() const;  // key "lock_wait_seconds", default 30

private:
    std::map<std::string, std::string> values_;
};

}  // namespace tesk
