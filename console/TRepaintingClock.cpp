/*
 * Splits a pause into slices, handling events after each: 120 ms sleeps 50, 50 and 20, while zero
 * or less returns at once.
 */
#include "console/TRepaintingClock.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEventLoop>

void TRepaintingClock::SleepMs(int64_t ms) {
    while (ms > 0) {
        const int64_t slice = std::min(ms, SliceMs);
        clock_.SleepMs(slice);
        ms -= slice;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}
