/*
 * Keeps pending work as a queue of microsecond amounts, data and ejects in the order taken.
 * Advance() spends elapsed time from the front; Fill() and RemainingMs() only add up what is left,
 * so callers advance first.
 */
#include "vprinter/TPrintEngine.h"

#include <algorithm>

// Rounded up, so even one byte costs time: 122.07 becomes 123 microseconds.
int64_t TPrintEngine::DataUs(size_t bytes) {
    return (static_cast<int64_t>(bytes) * 1000000 + PrintBytesPerSecond - 1) / PrintBytesPerSecond;
}

void TPrintEngine::Advance(int64_t nowMs, int64_t runFromMs) {
    if (!started_) {
        started_ = true;
        lastMs_ = nowMs;
    }
    // Time before lastMs_ is already spent, and a runFromMs at or after nowMs leaves no budget.
    const int64_t from = std::max(lastMs_, runFromMs);
    int64_t budgetUs = nowMs > from ? (nowMs - from) * 1000 : 0;
    lastMs_ = std::max(lastMs_, nowMs);
    while (budgetUs > 0 && !work_.empty()) {
        TWork& front = work_.front();
        const int64_t used = std::min(budgetUs, front.leftUs);
        front.leftUs -= used;
        budgetUs -= used;
        if (front.leftUs == 0) {
            work_.pop_front();
        }
    }
}

void TPrintEngine::AddData(size_t bytes) {
    if (bytes == 0) {
        return;
    }
    // Only trailing data grows; data after an eject needs its own entry to keep the order.
    if (!work_.empty() && !work_.back().eject) {
        work_.back().leftUs += DataUs(bytes);
    } else {
        work_.push_back(TWork{false, DataUs(bytes)});
    }
}

void TPrintEngine::AddEject() {
    work_.push_back(TWork{true, EjectMs * 1000});
}

void TPrintEngine::Clear() {
    work_.clear();
}

size_t TPrintEngine::Fill() const {
    int64_t us = 0;
    for (const TWork& w : work_) {
        if (!w.eject) {
            us += w.leftUs;
        }
    }
    return static_cast<size_t>((us * PrintBytesPerSecond + 999999) / 1000000);
}

int64_t TPrintEngine::RemainingMs() const {
    int64_t us = 0;
    for (const TWork& w : work_) {
        us += w.leftUs;
    }
    return (us + 999) / 1000;
}
