#pragma once

#include <atomic>
#include <mutex>

#include "platform/time/TClock.h"

// A clock that moves only when someone sleeps on it or advances it. Thread-safe, so a printer
// served on another thread sees the same time as the host code that waits on it.
class TManualClock : public TClock {
public:
    int64_t NowMs() const override { return now_.load(); }
    void SleepMs(int64_t ms) override;
    TLocalTime LocalTime() const override;

    void Advance(int64_t ms);
    void SetLocalTime(const TLocalTime& t);
    int64_t TotalSleptMs() const { return slept_.load(); }

private:
    std::atomic<int64_t> now_{0};
    std::atomic<int64_t> slept_{0};
    mutable std::mutex mutex_;
    TLocalTime base_{2004, 7, 3, 14, 45, 10};
    int64_t baseMs_ = 0;
};
