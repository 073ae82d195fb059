#include "office/files.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "office/uno_office.h"
#include "util/files.h"
#include "util/text.h"
#include "util/user_folders.h"

extern char** environ;

namespace tesk::office {

namespace fs = std::filesystem;

std::string safe_file_name(std::string_view name, std::size_t max_chars) {
    std::string s;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(name[i]);
        if (ch < 0x20 || ch == 0x7f || std::strchr("/\\:*?\"<>|", ch))
            s += '_';
        else
            s += static_cast<char>(ch);
    }
    // Runs of dots become one: no "..".
    std::string t;
    for (char ch : s)
        if (!(ch == '.' && !t.empty() && t.back() == '.')) t += ch;
    auto edge = [](char ch) { return ch == ' ' || ch == '.'; };
    std::size_t a = 0, b = t.size();
    while (a < b && edge(t[a])) ++a;
    while (b > a && edge(t[b - 1])) --b;
    t = cut_chars(t.substr(a, b - a), max_chars);
    while (!t.empty() && edge(t.back())) t.pop_back();
    return t.empty() ? "_" : t;
}

std::string unique_suffix() { return "_" + random_letters(9); }

namespace {

fs::path temp_root() {
    std::error_code ec;
    fs::path t = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : t;
}

}  // namespace

PrivateFolder::PrivateFolder() {
    std::string pattern = (temp_root() / ("tesk-work-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("Не удалось создать временную папку в " + temp_root().string() + ": " +
                                 std::strerror(errno));
    path_ = pattern;
}

PrivateFolder::~PrivateFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

bool is_workbook_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[8] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    std::streamsize n = in.gcount();
    static const unsigned char ole[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (n == 8 && std::memcmp(head, ole, 8) == 0) return true;
    return n >= 2 && head[0] == 'P' && head[1] == 'K';
}

fs::path templates_folder(const Settings& settings, const fs::path& data_folder) {
    std::string s = settings.get("templates_folder");
    if (!s.empty()) return s;
    fs::path d = data_folder;
    if (!d.has_filename()) d = d.parent_path();
    return d.parent_path() / "templates";
}

namespace {

// Whether the folder is the user's own, a real folder (no link) that nobody else may enter.
bool own_private_folder(const fs::path& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// The output folder without a home folder: tesk-<uid> in the temporary folder
// when it is the user's own and private (made so when missing); otherwise, when
// another user made it first or it is open to others, a new private folder of this run.
fs::path private_temporary_folder() {
    const fs::path usual = temp_root() / ("tesk-" + std::to_string(::getuid()));
    if (own_private_folder(usual)) return usual;
    if (::mkdir(usual.c_str(), 0700) == 0 && own_private_folder(usual)) return usual;
    static std::mutex m;
    static std::map<fs::path, fs::path> own;  // the usual folder -> the run's own instead
    std::lock_guard lock(m);
    fs::path& instead = own[usual];
    if (instead.empty() || !own_private_folder(instead)) {
        std::string pattern = usual.string() + "-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Не удалось создать папку в " + temp_root().string() + ": " + std::strerror(errno));
        instead = pattern;
    }
    return instead;
}

}  // namespace

fs::path output_folder(const Settings& settings) {
    std::string s = settings.get("office_output_folder");
    fs::path p = s.empty() ? documents_folder() : fs::path(s);
    if (p.empty()) p = private_temporary_folder();
    std::error_code ec;
    if (!fs::exists(p, ec)) fs::create_directories(p, ec);
    if (!fs::is_directory(p, ec)) throw std::runtime_error("Папка " + p.string() + " недоступна.");
    // What offices that were killed while saving there left behind, once a run.
    static std::mutex m;
    static std::set<fs::path> swept;
    std::lock_guard lock(m);
    if (swept.insert(p).second) remove_office_leftovers(p);
    return p;
}

bool headless(const Settings& settings) {
    if (settings.get("office_headless") == "1") return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return !(x && *x) && !(w && *w);
}

std::string saved_note(const fs::path& file, const Showing& showing) {
    if (showing.opened) return {};
    std::string note = "Документ сохранен в файле " + file.string() + ".";
    if (!showing.why.empty()) note += "\n" + showing.why;
    return note;
}

Showing show_document(const fs::path& file, const Settings& settings) {
    if (headless(settings)) return {};
    // A child that starts the handler and leaves at once, so that nothing waits
    // for the viewer and no child is left unreaped.
    std::string path = file.string();
    char arg0[] = "xdg-open";
    char* argv[] = {arg0, path.data(), nullptr};
    pid_t pid = ::fork();
    if (pid < 0) return {false, std::string("Открыть его не удалось: ") + std::strerror(errno) + "."};
    if (pid == 0) {
        ::setsid();
        pid_t viewer = 0;
        int rc = ::posix_spawnp(&viewer, "xdg-open", nullptr, nullptr, argv, environ);
        ::_exit(rc == 0 ? 0 : 127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, "Открыть его нечем: не установлена программа xdg-open, которой рабочий стол открывает документы."};
    return {true, {}};
}

}  // namespace tesk::office
