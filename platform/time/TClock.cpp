/*
 * Backs the clock interface with the system: a steady counter for intervals, a thread sleep for
 * pauses and the local calendar time for date stamps.
 */
#include "platform/time/TClock.h"

#include <chrono>
#include <ctime>
#include <thread>

int64_t TSystemClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TSystemClock::SleepMs(int64_t ms) {
    if (ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

TLocalTime TSystemClock::LocalTime() const {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0: 104 and 6 become 2004 and 7.
    return TLocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                      tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

TSystemClock& TSystemClock::Default() {
    static TSystemClock clock;
    return clock;
}
