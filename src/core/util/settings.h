// Per-user settings that do not live in the database (lock wait, passwords toward
// outside programs, the office program's path), with the system's values as defaults.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tesk {

class Settings {
public:
    // The settings file: $TESK_SETTINGS, else $XDG_CONFIG_HOME/tesk/settings.ini,
    // else ~/.config/tesk/settings.ini.
    static std::filesystem::path default_file();
    // Reads the file; a missing file leaves every default. Lines are "key = value";
    // '#' starts a comment; a value may stand in quotes ("…" or '…'), which are
    // not part of it. A folder or a file of the settings drops the blanks around
    // it, and "~", "$HOME" or "${HOME}" at its start ("$HOME/Отчёты") is the home
    // folder. A file that another user could have written (it, or its folder,
    // writable by others, or owned by another user) is refused: every value keeps
    // its default and refused() says so. Values that are out of range, a path
    // that cannot be read (a quote left open, "~user/…", another variable than
    // $HOME) and a password that others can read are named in warnings(), which
    // never show a password.
    static Settings load(const std::filesystem::path& file = default_file());

    // The value of a key, or its default ("" for a key without one).
    std::string get(const std::string& key) const;
    // Whether the file (or set) gives the key a value of its own.
    bool given(const std::string& key) const { return values_.count(key) != 0; }
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }
    // Writes the file readable and writable by its owner only.
    bool save(const std::filesystem::path& file = default_file()) const;

    // A number of seconds: the value when it is a finite number within the key's
    // range, else the key's default.
    std::chrono::milliseconds seconds(const std::string& key) const;
    std::chrono::milliseconds lock_wait() const { return seconds("lock_wait_seconds"); }  // default 30

    // What the user should be told of the file, once, in words: the refusal
    // first, then each value replaced by its default and each exposed password.
    const std::vector<std::string>& warnings() const { return warnings_; }
    bool refused() const { return refused_; }

private:
    void check_values(const std::filesystem::path& file);

    std::map<std::string, std::string> values_;
    std::vector<std::string> warnings_;
    bool refused_ = false;
};

}  // namespace tesk
