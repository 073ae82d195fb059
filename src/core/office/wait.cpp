/*
 * Turns the timings of a running activity into a wait notice, which stays hidden at first and
 * gains a warning once a single call runs long.
 */
#include "office/office.h"

namespace tesk::office {

namespace {

// Rounds to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
std::string seconds(std::chrono::milliseconds t) { return std::to_string((t.count() + 500) / 1000); }

}  // namespace

WaitView wait_view(const Activity& a) {
    WaitView v;
    if (a.job < wait_shown_after) return v;
    v.visible = true;
    v.text = (a.doing.empty() ? std::string("Работа с офисной программой") : a.doing) + "…";
    if (a.call >= call_slow_after) {
        v.text += "\nОфисная программа не отвечает " + seconds(a.call) + " с.";
        if (a.call_limit > a.call)
            v.text += " Если она не ответит ещё " + seconds(a.call_limit - a.call) + " с, она будет запущена заново.";
    }
    return v;
}

}  // namespace tesk::office
