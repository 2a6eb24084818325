/*
 * Keeps time as a counter that sleeping or advancing moves on at once, and derives the local time
 * from a set date plus the whole seconds counted since.
 */
#include "platform/time/TManualClock.h"

#include <ctime>

void TManualClock::SleepMs(int64_t ms) {
    if (ms > 0) {
        // Only sleeping counts towards the total slept; Advance leaves it alone.
        slept_ += ms;
        now_ += ms;
    }
}

void TManualClock::Advance(int64_t ms) {
    if (ms > 0) {
        now_ += ms;
    }
}

void TManualClock::SetLocalTime(const TLocalTime& t) {
    std::lock_guard<std::mutex> lock(mutex_);
    base_ = t;
    baseMs_ = now_.load();
}

TLocalTime TManualClock::LocalTime() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::tm tm{};
    tm.tm_year = base_.year - 1900;
    tm.tm_mon = base_.month - 1;
    tm.tm_mday = base_.day;
    tm.tm_hour = base_.hour;
    tm.tm_min = base_.minute;
    // From 14:45:10, after 70500 ms, this gives 80 seconds, which timegm turns into 14:46:20.
    tm.tm_sec = base_.second + static_cast<int>((now_.load() - baseMs_) / 1000);
    tm.tm_isdst = 0;
    timegm(&tm);  // normalises the fields after the seconds were moved on
    return TLocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                      tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}
