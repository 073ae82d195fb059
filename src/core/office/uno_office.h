// The office layer over LibreOffice's UNO API: a private headless soffice.bin that
// the program starts, supervises and ends.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "office/office.h"
#include "util/settings.h"

namespace tesk::office {

struct OfficeOptions {
    std::filesystem::path program;               // setting "office_program"
    std::chrono::milliseconds start_timeout{60000};  // setting "office_start_seconds"
    std::chrono::milliseconds call_timeout{120000};  // setting "office_call_seconds"

    static OfficeOptions from(const Settings& settings);
};

// One soffice.bin of its own (own profile folder, own pipe, own process group,
// killed when the program ends), owned by one worker thread that runs every job.
// Each call into the office has a watchdog: an office that does not answer in
// time is killed, which ends the call. An office that dies is started again and
// the job run once more.
class UnoOffice final : public Office {
public:
    explicit UnoOffice(OfficeOptions options);
    ~UnoOffice() override;
    UnoOffice(const UnoOffice&) = delete;
    UnoOffice& operator=(const UnoOffice&) = delete;

    Started start() override;
    // While the job runs, the waiter (when one is set) is told how it goes.
    Result run(const Job& job) override;
    void cancel() override;
    // Who is told while a job runs (nullptr: nobody); set before jobs run.
    void set_waiter(Waiter* waiter);

    // How long one call into the office may take before the watchdog ends it.
    void set_call_timeout(std::chrono::milliseconds timeout);

    // The running office's process (0 when none) and how often one was started.
    pid_t pid() const;
    int starts() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Removes what offices of programs that no longer run left behind: their profile
// folders and pipe sockets in the temporary folder, whole when it returns even
// where another program clears the same at once. Returns how many were removed.
int remove_stale_office_files();

// Removes what killed offices left in a folder they saved documents into: lock
// files of offices whose profile is gone, and the temporary files of a save of
// a process that no longer runs (`killed`: the office this program just killed,
// whose files are the ones removed). Returns how many were removed.
int remove_office_leftovers(const std::filesystem::path& folder, pid_t killed = 0);
// Whether a temporary file of the office ("lu" + pid + random base-36 letters
// + ".tmp") belongs to a process that is gone. The letters may begin with
// digits, so it is gone only when no reading of the digits (from the killed
// office's id on, when one is given) names an office program that still runs.
bool office_temporary_of_dead_process(const std::string& name, pid_t killed = 0);

}  // namespace tesk::office
