/*
 * Stands between an ODBC client and the test warehouse's PostgreSQL socket, passing bytes both
 * ways until told to stall. The constructor finds the real socket through the ODBC file, opens its
 * own, writes an extended ODBC file and starts the relay thread last, when the descriptors it
 * polls exist. The connection pairs are local to that thread; the other side reaches it through
 * two atomic flags and a wake pipe. The destructor joins the thread before closing the descriptors
 * it polls.
 */
#include "stalling_proxy.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>
#include <vector>

namespace tesk::test {

namespace fs = std::filesystem;

namespace {

std::string trimmed(std::string s) {
    // For a string of blanks find_first_not_of gives npos and the whole string is erased; in the
    // next line npos + 1 wraps to 0, which is valid on the empty rest.
    s.erase(0, s.find_first_not_of(" \t"));
    s.erase(s.find_last_not_of(" \t\r") + 1);
    return s;
}

// The fields of one data source of an ODBC file.
std::map<std::string, std::string> data_source_fields(const fs::path& ini, const std::string& dsn) {
    std::ifstream in(ini);
    std::map<std::string, std::string> fields;
    std::string line, section;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (!line.empty() && line.front() == '[') {
            section = line.substr(1, line.find(']') - 1);
        } else if (auto eq = line.find('='); section == dsn && eq != std::string::npos) {
            fields[trimmed(line.substr(0, eq))] = trimmed(line.substr(eq + 1));
        }
    }
    return fields;
}

int unix_socket(const fs::path& p, bool listening) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, p.c_str(), sizeof addr.sun_path - 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    auto* a = reinterpret_cast<sockaddr*>(&addr);
    if (fd >= 0 && (listening ? ::bind(fd, a, sizeof addr) == 0 && ::listen(fd, 16) == 0 : ::connect(fd, a, sizeof addr) == 0))
        return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

}  // namespace

StallingProxy::StallingProxy(bool stalled_from_start) : stalled_(stalled_from_start) {
    const char* ini = std::getenv("ODBCINI");
    const char* dsn = std::getenv("TESK_TEST_WAREHOUSE_DSN");
    if (!ini || !dsn) return;
    saved_odbcini_ = ini;
    auto fields = data_source_fields(ini, dsn);
    const std::string port = fields["Port"].empty() ? "5432" : fields["Port"];
    // The PostgreSQL client library takes a folder as host name and looks there for
    // .s.PGSQL.<port>. The proxy can therefore keep the port and change Servername alone.
    server_socket_ = fs::path(fields["Servername"]) / (".s.PGSQL." + port);
    // One folder per test program: the driver manager keeps a data source's
    // fields once it has read them, so every proxy of the program stands at the
    // same place.
    folder_ = fs::temp_directory_path() / ("tesk-proxy-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(folder_, ec);
    if (::mkdir(folder_.c_str(), 0700) != 0) return;
    listen_fd_ = unix_socket(folder_ / (".s.PGSQL." + port), true);
    if (listen_fd_ < 0) return;
    // Both data sources in one file: the test warehouse's and the proxy's.
    std::ofstream out(folder_ / "odbc.ini");
    out << std::ifstream(ini).rdbuf() << "\n[" << data_source() << "]\n";
    for (const auto& [k, v] : fields) out << k << " = " << (k == "Servername" ? folder_.string() : v) << "\n";
    // Closed first, so that the file is complete on disk before ODBCINI names it.
    out.close();
    ::setenv("ODBCINI", (folder_ / "odbc.ini").c_str(), 1);
    if (::pipe2(wake_, O_CLOEXEC) != 0) return;
    thread_ = std::thread([this] { relay(); });
}

StallingProxy::~StallingProxy() {
    // Set before the wake byte is written, so the relay sees the flag when poll returns.
    stopping_ = true;
    if (wake_[1] >= 0 && ::write(wake_[1], "x", 1) < 0) {
        // The relay ends within its next poll all the same.
    }
    if (thread_.joinable()) thread_.join();
    for (int fd : {listen_fd_, wake_[0], wake_[1]})
        if (fd >= 0) ::close(fd);
    if (!saved_odbcini_.empty()) ::setenv("ODBCINI", saved_odbcini_.c_str(), 1);
    std::error_code ec;
    if (!folder_.empty()) fs::remove_all(folder_, ec);
}

void StallingProxy::relay() {
    std::vector<std::pair<int, int>> pairs;  // client, server
    while (!stopping_) {
        std::vector<pollfd> fds{{listen_fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // Read once a round: the list built here and the loop that walks it below must agree even
        // if stall() is called in between.
        const bool relaying = !stalled_;
        if (relaying)
            for (auto [c, s] : pairs) {
                fds.push_back({c, POLLIN, 0});
                fds.push_back({s, POLLIN, 0});
            }
        // The limit of 50 ms lets the loop notice a changed flag when no descriptor has anything
        // to report.
        if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
        if (fds[0].revents & POLLIN) {
            int c = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
            int s = c >= 0 ? unix_socket(server_socket_, false) : -1;
            if (s >= 0) pairs.emplace_back(c, s);
        }
        std::vector<bool> ended(pairs.size(), false);
        // Descriptors 0 and 1 are the listener and the pipe, then come two per pair: i = 5 gives
        // (5 - 2) / 2 = 1, the second pair. A pair accepted this round was not polled yet and
        // waits for the next.
        for (std::size_t i = 2; relaying && i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            auto [c, s] = pairs[(i - 2) / 2];
            int from = fds[i].fd, to = from == c ? s : c;
            char buf[8192];
            ssize_t n = ::read(from, buf, sizeof buf);
            if (n <= 0 || ::write(to, buf, static_cast<std::size_t>(n)) != n) ended[(i - 2) / 2] = true;
        }
        // Goes backwards, so erasing a pair does not shift those still to be visited.
        for (std::size_t k = ended.size(); k-- > 0;)
            if (ended[k]) {
                ::close(pairs[k].first);
                ::close(pairs[k].second);
                pairs.erase(pairs.begin() + static_cast<long>(k));
            }
    }
    for (auto [c, s] : pairs) {
        ::close(c);
        ::close(s);
    }
}

}  // namespace tesk::test
