#pragma once

#include "platform/time/TClock.h"

// The window's clock: a pause of a workflow (up to 30 s) sleeps in short slices and lets the
// window repaint between them, so it never looks frozen. Input events wait until the workflow
// is over, so nothing new can start meanwhile.
class TRepaintingClock : public TClock {
public:
    static constexpr int64_t SliceMs = 50;

    explicit TRepaintingClock(TClock& clock) : clock_(clock) {}

    int64_t NowMs() const override { return clock_.NowMs(); }
    void SleepMs(int64_t ms) override;
    TLocalTime LocalTime() const override { return clock_.LocalTime(); }

private:
    TClock& clock_;
};
