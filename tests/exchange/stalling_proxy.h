// A warehouse server that stops answering, for the timeout tests: a proxy in front of the test warehouse.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace tesk::test {

// Listens on a Unix socket of its own and relays every connection to the test
// warehouse's socket, until stall(): from then on it reads nothing and answers
// nothing, yet keeps every connection open, as a server that hangs does. Made
// stalled, it never answers at all. Its data source (data_source()) is defined
// in an ODBC file of its own beside the test warehouse's, which ODBCINI names
// while the proxy lives.
class StallingProxy {
public:
    explicit StallingProxy(bool stalled_from_start);
    ~StallingProxy();
    StallingProxy(const StallingProxy&) = delete;
    StallingProxy& operator=(const StallingProxy&) = delete;

    void stall() { stalled_ = true; }
    std::string data_source() const { return "tesk_stalled"; }
    // Whether the test warehouse was found (ODBCINI and TESK_TEST_WAREHOUSE_DSN).
    bool ready() const { return listen_fd_ >= 0; }

private:
    void relay();

    std::filesystem::path folder_, server_socket_, saved_odbcini_;
    int listen_fd_ = -1, wake_[2] = {-1, -1};
    std::atomic<bool> stalled_{false}, stopping_{false};
    std::thread thread_;
};

}  // namespace tesk::test
