/*
 * Derives the printer's time from two anchors taken at the same moment: the printer's anchor plus
 * the given clock's elapsed time, scaled by the speed. SetSpeed() renews both anchors, while
 * Skip() moves only the printer's. The mutex guards anchors and speed, and NowLocked() expects it
 * to be held.
 */
#include "vprinter/TPrinterClock.h"

#include <cmath>
#include <cstdlib>

#include "vprinter/interp/FormatText.h"

using TLock = std::lock_guard<std::mutex>;

TPrinterClock::TPrinterClock(TClock& base) : base_(base) {
    // Starts level with the given clock, so at the normal speed both show the same time.
    baseAnchor_ = base_.NowMs();
    printerAnchor_ = baseAnchor_;
}

int64_t TPrinterClock::NowLocked() const {
    const int64_t elapsed = base_.NowMs() - baseAnchor_;
    // Instant is 0 and would divide by zero, so it runs at the normal pace. At speed 500, 100 ms
    // elapsed count as 200.
    const uint32_t pace = speed_ == InstantSpeed ? NormalSpeed : speed_;
    return printerAnchor_ + elapsed * NormalSpeed / pace;
}

int64_t TPrinterClock::NowMs() const {
    TLock lock(mutex_);
    return NowLocked();
}

void TPrinterClock::SleepMs(int64_t ms) {
    uint32_t speed = 0;
    {
        // Only the speed is read under the lock; the sleep itself must not block other threads
        // asking for the time.
        TLock lock(mutex_);
        speed = speed_;
    }
    if (speed == InstantSpeed) {
        Skip(ms);
        return;
    }
    base_.SleepMs(ms * speed / NormalSpeed);
}

TLocalTime TPrinterClock::LocalTime() const {
    return base_.LocalTime();
}

bool TPrinterClock::IsValidSpeed(uint32_t speed) {
    return speed == InstantSpeed || (speed >= MinSpeed && speed <= MaxSpeed);
}

bool TPrinterClock::SetSpeed(uint32_t speed) {
    if (!IsValidSpeed(speed)) {
        return false;
    }
    TLock lock(mutex_);
    // Re-anchored, so the printer's time goes on from where it stands, never back.
    printerAnchor_ = NowLocked();
    baseAnchor_ = base_.NowMs();
    // Changed last, because NowLocked() above must count the elapsed time at the old speed.
    speed_ = speed;
    return true;
}

uint32_t TPrinterClock::Speed() const {
    TLock lock(mutex_);
    return speed_;
}

void TPrinterClock::Skip(int64_t ms) {
    if (ms <= 0) {
        return;
    }
    TLock lock(mutex_);
    printerAnchor_ += ms;
}

bool TPrinterClock::ParseSpeed(const std::string& text, uint32_t& speed) {
    if (text == "instant") {
        speed = InstantSpeed;
        return true;
    }
    // Keeps out signs, exponents and hexadecimal, which strtod would take; a text like "1.2.3"
    // fails at the end check below.
    if (text.empty() || text.size() > 16 ||
        text.find_first_not_of("0123456789.") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    const double factor = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(factor)) {
        return false;
    }
    const double thousandths = std::round(factor * NormalSpeed);
    // "0" is refused here, so instant can be set only by its name.
    if (thousandths < MinSpeed || thousandths > MaxSpeed) {
        return false;
    }
    speed = static_cast<uint32_t>(thousandths);
    return true;
}

std::string TPrinterClock::SpeedText(uint32_t speed) {
    if (speed == InstantSpeed) {
        return "instant";
    }
    // 250 gives "0.250" and then "0.25"; 10000 gives "10.000", whose zeros are cut only up to the
    // point, leaving "10".
    std::string text = FormatText("%u.%03u", speed / NormalSpeed, speed % NormalSpeed);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}
