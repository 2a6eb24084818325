#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

// The printer's input buffer and the work of its print head, on the printer's clock. Data
// taken for printing waits in the buffer and is printed at PrintBytesPerSecond; each sheet
// that leaves the printer takes EjectMs, during which nothing more is printed. Work stands
// still while the printer cannot print (an error, a cleaning), which the caller says through
// the time it passes to Advance.
class TPrintEngine {
public:
    // A 32 KiB input buffer printed at 8 KiB a second: a check page of a few hundred
    // kilobytes prints in well under a minute, and a host that sends faster than that meets
    // a full buffer after about four seconds' worth of data.
    static constexpr size_t InputBufferBytes = 32 * 1024;
    static constexpr int64_t PrintBytesPerSecond = 8 * 1024;
    static constexpr int64_t EjectMs = 3000;

    // Works until nowMs; the head printed only from runFromMs on (pass nowMs when it could
    // not print at all since the last call).
    void Advance(int64_t nowMs, int64_t runFromMs);
    void AddData(size_t bytes);
    void AddEject();
    void Clear();

    // Bytes taken and not printed yet.
    size_t Fill() const;
    bool HasRoom(size_t bytes) const { return Fill() + bytes <= InputBufferBytes; }
    bool Busy() const { return !work_.empty(); }
    // Time the work taken so far needs, if nothing stops it.
    int64_t RemainingMs() const;

private:
    struct TWork {
        bool eject = false;
        int64_t leftUs = 0;  // work still to do, microseconds
    };
    static int64_t DataUs(size_t bytes);

    std::deque<TWork> work_;
    int64_t lastMs_ = 0;
    bool started_ = false;
};
