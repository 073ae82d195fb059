#include "util/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "util/files.h"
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
        // source through which regions are registered; how long a connection and
        // one statement may take before the upload gives up.
        {"warehouse_dsn", "dwh"},
        {"warehouse_login", ""},
        {"warehouse_password", ""},
        {"warehouse_region_dsn", "dwh_region"},
        {"warehouse_login_seconds", "30"},
        {"warehouse_statement_seconds", "300"},
    };
    return d;
}

// The numeric settings and the values they may take, in seconds. The upper
// bounds keep every wait within what the waits below can hold (SQLite's busy
// timeout counts milliseconds in an int).
struct Range {
    double min, max;
    bool zero_allowed;
};
const std::map<std::string, Range>& numeric() {
    static const std::map<std::string, Range> r{
        {"lock_wait_seconds", {0, 86400, true}},
        {"office_start_seconds", {0, 3600, false}},
        {"office_call_seconds", {0, 86400, false}},
        {"warehouse_login_seconds", {0, 3600, false}},
        {"warehouse_statement_seconds", {0, 86400, false}},
    };
    return r;
}

std::optional<double> seconds_of(const std::string& v, const Range& range) {
    const char* begin = v.c_str();
    char* end = nullptr;
    errno = 0;
    double s = std::strtod(begin, &end);
    if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(s)) return std::nullopt;
    if (s < range.min || s > range.max || (s == 0 && !range.zero_allowed)) return std::nullopt;
    return s;
}

// The settings that name a folder or a file: "~" and "~/…" in them stand for the home folder.
bool names_a_path(const std::string& key) {
    static const char* const keys[] = {"office_program",    "office_output_folder", "templates_folder",
                                       "dev_output_folder", "dev_totals_folder",    "dev_work_folder"};
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

bool in_quotes(std::string_view v) {
    return v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
}

// A value as written after "=": blanks around it dropped, then one pair of
// matching quotes around it ("…" or '…'), which only hold it together.
std::string value_of(std::string_view written) {
    std::string v = trim(written);
    return in_quotes(v) ? v.substr(1, v.size() - 2) : v;
}

// The value as the file is to hold it so that value_of gives it back.
std::string written_value(const std::string& v) {
    const bool blank_edge = !v.empty() && (trim(v).size() != v.size());
    return blank_edge || in_quotes(v) ? '"' + v + '"' : v;
}

// A folder or a file as the file gives it: blanks around it dropped (also
// those held in quotes); "~", "$HOME" and "${HOME}" at its start, alone or
// before "/", are the home folder, as the desktop writes its own folders in
// user-dirs.dirs. The path, or why the value names none.
struct PathValue {
    std::string path;
    std::string why;
    bool echo = true;  // whether the warning may show the value as written
};
PathValue path_value(std::string_view value) {
    if (!value.empty() && (std::string_view("\"'").find(value.front()) != std::string_view::npos ||
                           std::string_view("\"'").find(value.back()) != std::string_view::npos))
        return {{}, "кавычки вокруг значения не закрыты.", false};
    const std::string v = trim(value);
    for (std::string_view mark : {"~", "${HOME}", "$HOME"}) {
        if (!starts_with(v, mark) || (v.size() > mark.size() && v[mark.size()] != '/')) continue;
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') return {{}, "домашняя папка пользователя (HOME) не задана."};
        const std::size_t rest = v.find_first_not_of('/', mark.size());
        return {rest == std::string::npos ? std::string(home) : (std::filesystem::path(home) / v.substr(rest)).string(),
                {}};
    }
    if (starts_with(v, "~")) return {{}, "вместо «~имя» укажите полный путь или путь от домашней папки «~/…»."};
    if (starts_with(v, "$"))
        return {{}, "из переменных окружения путь может начинаться только с $HOME; укажите полный путь или путь "
                    "от домашней папки «~/…»."};
    return {v, {}};
}

bool others_may_write(const struct stat& st) { return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

// Why another user could have written the file, or "" when none could.
std::string foreign_hand(const std::filesystem::path& file, const struct stat& st) {
    const uid_t me = ::geteuid();
    if (st.st_uid != me && st.st_uid != 0) return "принадлежит другому пользователю";
    if (others_may_write(st)) return "доступен для записи другим пользователям";
    std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    struct stat ds {};
    if (::stat(dir.c_str(), &ds) == 0 && others_may_write(ds) && !(ds.st_mode & S_ISVTX))
        return "лежит в папке, доступной для записи другим пользователям";
    if (::stat(dir.c_str(), &ds) == 0 && ds.st_uid != me && ds.st_uid != 0)
        return "лежит в папке другого пользователя";
    return {};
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
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return s;  // no file: the defaults
    if (std::string why = foreign_hand(file, st); !why.empty()) {
        s.refused_ = true;
        s.warnings_.push_back("Файл настроек " + file.string() + " " + why +
                              " и не используется: все настройки взяты по умолчанию. Оставьте право записи "
                              "только владельцу (chmod 600).");
        return s;
    }
    std::ifstream in(file);
    if (!in) {
        s.warnings_.push_back("Файл настроек " + file.string() + " не читается: все настройки взяты по умолчанию.");
        return s;
    }
    std::string line;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        auto eq = t.find('=');
        if (eq == std::string::npos) continue;
        s.values_[trim(t.substr(0, eq))] = value_of(t.substr(eq + 1));
    }
    if (st.st_mode & (S_IRGRP | S_IROTH)) {
        for (const auto& [key, value] : s.values_)
            if (key.find("password") != std::string::npos && !value.empty()) {
                s.warnings_.push_back("Файл настроек " + file.string() +
                                      " с паролями доступен для чтения другим пользователям. Оставьте право "
                                      "чтения только владельцу (chmod 600).");
                break;
            }
    }
    s.check_values(file);
    return s;
}

void Settings::check_values(const std::filesystem::path& file) {
    for (auto it = values_.begin(); it != values_.end();) {
        if (names_a_path(it->first)) {
            PathValue p = path_value(it->second);
            if (p.why.empty()) {
                it->second = p.path;
            } else {
                // A path, never a password: it may be shown, but for a quote left open.
                warnings_.push_back("Настройка " + it->first + (p.echo ? " = \"" + it->second + "\"" : "") +
                                    " в файле " + file.string() + " не используется: " + p.why +
                                    " Взято значение по умолчанию.");
                it = values_.erase(it);
                continue;
            }
        }
        auto range = numeric().find(it->first);
        bool bad = false;
        if (range != numeric().end())
            bad = !seconds_of(it->second, range->second);
        else if (it->first == "office_headless")
            bad = it->second != "0" && it->second != "1";
        if (!bad) {
            ++it;
            continue;
        }
        std::ostringstream w;
        w << "Настройка " << it->first << " = \"" << it->second << "\" в файле " << file.string()
          << " недопустима; взято значение по умолчанию " << defaults().at(it->first) << ".";
        warnings_.push_back(w.str());
        it = values_.erase(it);
    }
}

std::string Settings::get(const std::string& key) const {
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    if (auto it = defaults().find(key); it != defaults().end()) return it->second;
    return {};
}

std::chrono::milliseconds Settings::seconds(const std::string& key) const {
    const Range& range = numeric().at(key);
    std::optional<double> s = seconds_of(get(key), range);
    if (!s) s = seconds_of(defaults().at(key), range);
    return std::chrono::milliseconds(std::llround(*s * 1000));
}

bool Settings::save(const std::filesystem::path& file) const {
    std::error_code ec;
    if (file.has_parent_path() && !std::filesystem::exists(file.parent_path(), ec)) {
        std::filesystem::create_directories(file.parent_path().parent_path(), ec);
        ::mkdir(file.parent_path().c_str(), 0700);
    }
    std::string text;
    for (const auto& [k, v] : values_) text += k + " = " + written_value(v) + "\n";
    return write_file_whole(file, text, 0600).ok();
}

}  // namespace tesk
