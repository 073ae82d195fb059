// What offices leave behind when they are killed: profiles, pipe sockets, lock
// files and the temporary files of a save.

#include "office/uno_office.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "office/uno_support.h"
#include "util/files.h"

namespace tesk::office {

namespace fs = std::filesystem;
using uno::pid_in;
using uno::pipe_prefix;
using uno::profile_prefix;
using uno::store_prefix;
using uno::temp_root;
using uno::work_prefix;

namespace {

// Whether a Unix socket has nobody listening on it.
bool socket_refuses(const fs::path& p) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string s = p.string();
    if (s.size() >= sizeof(addr.sun_path)) return false;
    std::memcpy(addr.sun_path, s.c_str(), s.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    bool refused = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno == ECONNREFUSED;
    ::close(fd);
    return refused;
}

}  // namespace

int remove_stale_office_files() {
    int removed = 0;
    // The single-instance sockets of offices that were killed: nobody listens
    // on them any more (younger ones may still be starting).
    {
        std::error_code ec;
        const std::string ipc = "OSL_PIPE_" + std::to_string(::getuid()) + "_SingleOfficeIPC_";
        const auto now = fs::file_time_type::clock::now();
        for (fs::directory_iterator it("/tmp", ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().filename().string().rfind(ipc, 0) != 0) continue;
            std::error_code te;
            auto age = now - fs::last_write_time(it->path(), te);
            if (te || age < std::chrono::seconds(2) || !socket_refuses(it->path())) continue;
            std::error_code rm;
            if (fs::remove(it->path(), rm)) ++removed;
        }
    }
    std::error_code ec;
    std::vector<fs::path> dirs{temp_root()};
    if (dirs[0] != fs::path("/tmp")) dirs.emplace_back("/tmp");
    for (const fs::path& dir : dirs) {
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            pid_t pid = pid_in(name, profile_prefix);
            std::string osl = "OSL_PIPE_" + std::to_string(::getuid()) + "_" + pipe_prefix;
            if (pid == 0) pid = pid_in(name, osl);
            if (pid == 0) pid = pid_in(name, work_prefix);
            if (pid == 0 || pid == ::getpid() || process_alive(pid)) continue;
            // Another program's office may be clearing the same entry at once.
            std::error_code rm;
            if (remove_tree(it->path(), rm)) ++removed;
        }
    }
    return removed;
}

namespace {

// The profile folder a LibreOffice lock file names: its text ends in the
// profile's URL ("…,file:///tmp/tesk-office-12-ab;"). Empty for a lock of
// another office.
fs::path locking_profile(const fs::path& lock) {
    std::ifstream in(lock, std::ios::binary);
    std::string text(4096, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    auto at = text.rfind("file://");
    if (at == std::string::npos) return {};
    std::string path = text.substr(at + 7, text.find_first_of(";,\r\n", at) - at - 7);
    if (fs::path(path).filename().string().rfind(profile_prefix, 0) != 0) return {};
    return path;
}

}  // namespace

namespace {

// Whether a process runs an office program (its command name, as /proc gives it).
bool runs_office(pid_t pid) {
    if (pid == ::getpid()) return false;
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string comm;
    if (!std::getline(in, comm)) return process_alive(pid);  // alive but unreadable: assume it is one
    return comm.rfind("soffice", 0) == 0 || comm.rfind("oosplash", 0) == 0;
}

}  // namespace

bool office_temporary_of_dead_process(const std::string& name, pid_t killed) {
    if (name.rfind("lu", 0) != 0) return false;
    std::size_t i = 2;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
    const std::string digits = name.substr(2, i - 2);
    std::size_t shortest = 1;
    if (killed > 0) {
        const std::string own = std::to_string(killed);
        if (digits.rfind(own, 0) != 0) return false;
        shortest = own.size();
    }
    // The file is an office's whose id is one of the readings; it is kept
    // while any of them is an office that still runs.
    bool any = false;
    for (std::size_t n = shortest; n <= digits.size() && n <= 9; ++n) {
        pid_t pid = static_cast<pid_t>(std::stol(digits.substr(0, n)));
        if (pid <= 0) continue;
        if (process_alive(pid) && runs_office(pid)) return false;
        any = true;
    }
    return any;
}

namespace {

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int remove_office_leftovers(const fs::path& folder, pid_t killed) {
    return remove_files_if(folder, [killed](const fs::path& p) {
        const std::string name = p.filename().string();
        if (name.rfind(".~lock.", 0) == 0 && ends_with(name, "#")) {
            fs::path profile = locking_profile(p);
            std::error_code ec;
            return !profile.empty() && !fs::exists(profile, ec);
        }
        if (!ends_with(name, ".tmp")) return false;
        // "lu" + pid + random base-36 letters ".tmp" of the office: the random
        // part may begin with a digit, so the file stays while any reading of
        // its digits names a live process.
        if (name.rfind("lu", 0) == 0) return office_temporary_of_dead_process(name, killed);
        // ".~tesk-<pid>-….tmp" of this program.
        pid_t pid = pid_in_name(name, store_prefix, "-");
        return pid > 0 && pid != ::getpid() && !process_alive(pid);
    });
}

}  // namespace tesk::office
