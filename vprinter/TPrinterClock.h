#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/time/TClock.h"

// The printer's own time, on which every duration it has is measured (start-up and reset
// busy, cleaning, ink charge, printing, ejecting). It runs on the clock it was given, at
// 1 / speed of its pace: at speed 0.5 every duration takes half as long, at 2 twice. At
// instant it runs at the given pace, and the printer moves it forward over all its work
// before it answers a request (TVirtualPrinter), so nothing it was given is left to wait for.
class TPrinterClock : public TClock {
public:
    // The speed in thousandths: 1000 is the printer's real pace, 0 instant.
    static constexpr uint32_t NormalSpeed = 1000;
    static constexpr uint32_t InstantSpeed = 0;
    static constexpr uint32_t MinSpeed = 10;      // 0.01
    static constexpr uint32_t MaxSpeed = 100000;  // 100

    explicit TPrinterClock(TClock& base);

    int64_t NowMs() const override;
    // Sleeps the given clock for the scaled time; at instant not at all, the time moves on.
    void SleepMs(int64_t ms) override;
    TLocalTime LocalTime() const override;

    // False (and no change) for a speed outside MinSpeed..MaxSpeed that is not instant.
    bool SetSpeed(uint32_t speed);
    uint32_t Speed() const;
    bool Instant() const { return Speed() == InstantSpeed; }
    // Moves the printer's time forward by ms.
    void Skip(int64_t ms);

    static bool IsValidSpeed(uint32_t speed);
    // "instant", or a factor such as 1, 0.25 or 10 (to three decimals).
    static bool ParseSpeed(const std::string& text, uint32_t& speed);
    static std::string SpeedText(uint32_t speed);

private:
    int64_t NowLocked() const;

    TClock& base_;
    mutable std::mutex mutex_;
    uint32_t speed_ = NormalSpeed;
    int64_t baseAnchor_ = 0;     // the given clock's time when the speed last changed
    int64_t printerAnchor_ = 0;  // the printer's time then
};
