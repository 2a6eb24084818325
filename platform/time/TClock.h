#pragma once

#include <cstdint>

// Wall-clock date and time as the technician's computer shows it.
struct TLocalTime {
    int year = 2000;  // four digits
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Every pause, polling loop and time stamp goes through this, so tests can run a 70 s
// ink charge in no real time and the in-process virtual printer shares the same clock.
class TClock {
public:
    virtual ~TClock() = default;
    // Monotonic milliseconds since an arbitrary start.
    virtual int64_t NowMs() const = 0;
    virtual void SleepMs(int64_t ms) = 0;
    virtual TLocalTime LocalTime() const = 0;
};

// The real clock; Default() is what the program uses when nothing else is set.
class TSystemClock : public TClock {
public:
    int64_t NowMs() const override;
    void SleepMs(int64_t ms) override;
    TLocalTime LocalTime() const override;
    static TSystemClock& Default();
};
