// What a long load tells the window that watches it, and how the user's Cancel comes back.
#pragma once

#include <functional>
#include <string>

namespace tesk {

struct LoadProgress {
    std::string district;  // the district being loaded, by name
    std::string what;      // what of it: a form, a table
    long long done = 0;    // steps done of `total`; total 0 when not known
    long long total = 0;
};
// Told as the load goes on; false when the user has cancelled it.
using ProgressReport = std::function<bool(const LoadProgress&)>;

// Thrown out of a load whose report said cancel: its transaction rolls back.
struct LoadCancelled {};

inline void report_progress(const ProgressReport& report, const LoadProgress& p) {
    if (report && !report(p)) throw LoadCancelled{};
}

}  // namespace tesk
