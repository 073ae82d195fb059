#include "office/files.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "office/uno_office.h"
#include "util/files.h"
#include "util/text.h"
#include "util/user_folders.h"

extern char** environ;

namespace tesk::office {

namespace fs = std::filesystem;

namespace {

// What a file name keeps besides its stem: the lock file's ".~lock." and "#",
// a further copy's number and the extension.
constexpr std::size_t lock_bytes = 8;
constexpr std::size_t copy_bytes = 5;  // " (99)"
constexpr std::size_t usual_name_bytes = 255;
constexpr std::size_t usual_ext_bytes = 5;  // ".xlsx", ".docx"

std::size_t stem_bytes(std::size_t max_bytes, std::size_t suffix_bytes, std::size_t ext_bytes) {
    const std::size_t other = lock_bytes + std::max(copy_bytes, suffix_bytes) + ext_bytes;
    return max_bytes > other + 1 ? max_bytes - other : 1;
}

bool name_edge(char ch) { return ch == ' ' || ch == '.'; }

constexpr std::string_view part_separator = " - ";
constexpr std::string_view cut_mark = "…";
// How far back from a cut inside a word a blank is looked for: about the
// longest word of an official name ("общеобразовательное" takes 38 bytes).
constexpr std::size_t word_reach = 40;

// The text cut to at most n bytes and marked "…": on a character boundary,
// at a blank when the cut falls inside a word and a blank stands near, without
// blanks or punctuation before the mark. Empty when no letter would be left.
std::string cut_marked(std::string_view text, std::size_t n) {
    if (n <= cut_mark.size()) return {};
    std::string t = cut_bytes(text, n - cut_mark.size());
    if (t.size() < text.size() && text[t.size()] != ' ') {
        const std::size_t blank = t.rfind(' ');
        if (blank != std::string::npos && blank > 0 && t.size() - blank <= word_reach) t.resize(blank);
    }
    while (!t.empty() && std::string_view(" .,;:-(").find(t.back()) != std::string_view::npos) t.pop_back();
    return t.empty() ? std::string() : t + std::string(cut_mark);
}

// The stem within n bytes. A stem too long loses the end of one part (the
// parts are what document_stem joined by " - "), which is marked "…", and
// keeps the others whole: of three parts or more the longest between the
// first and the last (the form and the year), of two the longer, or, when
// that one cannot give room enough, the longest of all. Only when no part
// can is the stem's own end cut.
std::string stem_within(std::string_view stem, std::size_t n) {
    std::string t(stem);
    if (t.size() > n) {
        std::vector<std::string_view> parts;
        for (std::size_t at = 0;;) {
            const std::size_t next = stem.find(part_separator, at);
            parts.push_back(stem.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
            if (next == std::string_view::npos) break;
            at = next + part_separator.size();
        }
        auto longest = [](auto from, auto to) {
            return std::max_element(from, to, [](std::string_view a, std::string_view b) { return a.size() < b.size(); });
        };
        const std::size_t over = t.size() - n;
        auto cut_in = [&](std::vector<std::string_view>::iterator part) -> std::optional<std::string> {
            std::string cut = part->size() > over ? cut_marked(*part, part->size() - over) : std::string();
            if (cut.empty()) return std::nullopt;
            std::string joined;
            for (auto p = parts.begin(); p != parts.end(); ++p)
                joined += (p == parts.begin() ? "" : std::string(part_separator)) + (p == part ? cut : std::string(*p));
            return joined;
        };
        std::optional<std::string> fit;
        if (parts.size() > 2) fit = cut_in(longest(parts.begin() + 1, parts.end() - 1));
        if (!fit) fit = cut_in(longest(parts.begin(), parts.end()));
        if (!fit) fit = cut_marked(stem, n);
        t = fit->empty() ? cut_bytes(stem, n) : *fit;
    }
    while (!t.empty() && name_edge(t.back())) t.pop_back();
    return t.empty() ? "_" : t;
}

}  // namespace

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
    std::size_t a = 0, b = t.size();
    while (a < b && name_edge(t[a])) ++a;
    while (b > a && name_edge(t[b - 1])) --b;
    t = cut_chars(t.substr(a, b - a), max_chars);
    while (!t.empty() && name_edge(t.back())) t.pop_back();
    return t.empty() ? "_" : t;
}

std::string unique_suffix() { return "_" + random_letters(9); }

std::string document_stem(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view part : parts)
        if (std::string t = trim(part); !t.empty()) s += (s.empty() ? "" : std::string(part_separator)) + t;
    return stem_within(safe_file_name(s, std::string::npos), stem_bytes(usual_name_bytes, 0, usual_ext_bytes));
}

std::size_t name_bytes(const fs::path& folder) {
    fs::path at = folder.empty() ? fs::path(".") : folder;
    for (;;) {
        errno = 0;
        long n = ::pathconf(at.c_str(), _PC_NAME_MAX);
        if (n > 0) return static_cast<std::size_t>(n);
        if (errno != ENOENT || !at.has_relative_path()) return usual_name_bytes;
        at = at.parent_path();
    }
}

std::string numbered_name(std::string_view stem, int k, std::string_view ext, std::size_t max_bytes) {
    const std::string suffix = k > 1 ? " (" + std::to_string(k) + ")" : "";
    return stem_within(stem, stem_bytes(max_bytes, suffix.size(), ext.size())) + suffix + std::string(ext);
}

namespace {

// What a file was like when this run saved it.
struct SavedState {
    std::uintmax_t size = 0;
    fs::file_time_type written;
    bool operator==(const SavedState&) const = default;
};

std::mutex saved_mutex;
std::map<fs::path, SavedState>& saved_documents() {
    static std::map<fs::path, SavedState> saved;
    return saved;
}

std::optional<SavedState> state_of(const fs::path& file) {
    std::error_code a, b;
    SavedState s{fs::file_size(file, a), fs::last_write_time(file, b)};
    if (a || b) return std::nullopt;
    return s;
}

// Whether an office program holds the file open: the lock files of
// LibreOffice (".~lock.<name>#") and of Microsoft Office ("~$<name>") beside it.
bool held_open(const fs::path& file) {
    std::error_code a, b;
    const std::string name = file.filename().string();
    return fs::exists(file.parent_path() / (".~lock." + name + "#"), a) ||
           fs::exists(file.parent_path() / ("~$" + name), b);
}

}  // namespace

fs::path document_file(const fs::path& folder, std::string_view stem, std::string_view ext) {
    const std::size_t max_bytes = name_bytes(folder);
    for (int k = 1;; ++k) {
        fs::path file = folder / numbered_name(stem, k, ext, max_bytes);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(file, ec))) return file;
        std::lock_guard lock(saved_mutex);
        auto it = saved_documents().find(file);
        if (it != saved_documents().end() && fs::is_regular_file(fs::symlink_status(file, ec)) &&
            state_of(file) == it->second && !held_open(file))
            return file;
    }
}

void note_saved_document(const fs::path& file) {
    auto state = state_of(file);
    std::lock_guard lock(saved_mutex);
    if (state)
        saved_documents()[file] = *state;
    else
        saved_documents().erase(file);
}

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

fs::path own_templates_folder() {
    const fs::path data = user_data_folder();
    const fs::path base = data.empty() ? private_temporary_folder() : data / "tesk";
    if (!data.empty()) {
        std::error_code ec;
        fs::create_directories(data, ec);
        ::mkdir(base.c_str(), 0700);
    }
    const fs::path folder = base / "templates";
    ::mkdir(folder.c_str(), 0700);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        throw std::runtime_error("Папка " + folder.string() +
                                 " недоступна для шаблонов программы: это должна быть папка самого пользователя.");
    // The user's alone, even where it was opened to others since.
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        throw std::runtime_error("Не удалось закрыть папку " + folder.string() + " для других пользователей: " +
                                 std::strerror(errno) + ".");
    return folder;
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

namespace {

void sleep_ms(long ms) {
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

}  // namespace

Showing show_document(const fs::path& file, const Settings& settings, std::chrono::milliseconds wait) {
    if (headless(settings)) return {};
    std::string path = file.string();
    char arg0[] = "xdg-open";
    char* argv[] = {arg0, path.data(), nullptr};
    // What the opener and the viewer it starts write is theirs, not the program's.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const long limit = static_cast<long>(wait.count());
    // A child starts the opener and waits a moment for it: an opener that
    // fails does so at once, one that runs on has started the viewer. The
    // child then leaves, so that nothing waits for the viewer and no child is
    // left unreaped.
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        ::signal(SIGPIPE, SIG_DFL);  // the office layer ignores it; the opener need not
        pid_t opener = 0;
        if (::posix_spawnp(&opener, "xdg-open", &actions, nullptr, argv, environ) != 0) ::_exit(127);
        for (long waited = 0; waited < limit; waited += 20) {
            int status = 0;
            if (::waitpid(opener, &status, WNOHANG) == opener) ::_exit(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1);
            sleep_ms(20);
        }
        ::_exit(0);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0) return {false, std::string("Открыть его не удалось: ") + std::strerror(errno) + "."};
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {true, {}};
    // No opener on the desktop, or one that knows no program for the document.
    return {false, no_program_to_open};
}

}  // namespace tesk::office
