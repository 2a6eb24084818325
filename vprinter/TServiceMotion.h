#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "vprinter/interp/TFactoryCommand.h"

class TPrinterBody;

// The mechanism commands of the service sequences, carried out on the printer's clock: the
// pump and carriage drives of the transportation liquid exchange and the carriage (CR) motor's
// drive dispersion measurement. The printer takes them into a queue and runs them one after
// another; while any runs it reports busy (and keeps taking commands). Every duration is a
// stretch of the printer's own clock. Acts on the printer's body alone and runs under the
// printer's lock (TPrinterExecution owns it).
//
// The rules (docs/virtual-printer.md):
// - CommandC5 (unit, 1, w) drives the unit w steps at DriveStepsPerSecond; CommandC5 (unit, 0,
//   w) is a set-up move of w ms; CommandCA (v) holds v x HoldUnitMs; MoveCarriageHome takes
//   CarriageHomeMs; a warm-up pass CommandCD (0, 1993) WarmUpPassMs; other commands no time.
// - A drive of the exchange units (0x21 to 0x24) with the ink cartridges still installed runs
//   all the same (the printer cannot refuse a step the technician confirmed) and is recorded.
// - CommandC4 (3, 0, w) and CommandC4 (1, 0, w) measure the first and the second drive: the
//   result is in EEPROM 0x52 (high) and 0x53 (low) MeasureMs after the queue reaches it, and
//   EEPROM reads are answered "not now" until then. A sample is the true load of that drive
//   (TCarriageLoad) plus a noise of up to NoiseUnits either way; fault knobs make the next
//   samples fall just below their accepted range, or spread WideSpreadUnits apart.
class TServiceMotion {
public:
    static constexpr int64_t DriveStepsPerSecond = 10000;
    static constexpr int64_t HoldUnitMs = 100;
    static constexpr int64_t CarriageHomeMs = 800;
    static constexpr int64_t WarmUpPassMs = 1050;
    static constexpr int64_t MeasureMs = 1200;
    static constexpr int NoiseUnits = 3;
    static constexpr int WideSpreadUnits = 15;
    static constexpr uint8_t ResultHigh = 0x52;
    static constexpr uint8_t ResultLow = 0x53;
    static constexpr size_t MaxKeptRecords = 12;

    explicit TServiceMotion(TPrinterBody& body);

    // A factory command the printer took.
    void Accept(const TFactoryCommand& command);
    // Writes a measurement that has ended into EEPROM; true when it wrote.
    bool Settle(int64_t nowMs);
    bool Busy(int64_t nowMs) const { return nowMs < endsMs_; }
    // When the last queued motion ends (on the printer's clock).
    int64_t EndsMs() const { return endsMs_; }
    bool Measuring(int64_t nowMs) const { return measureSeries_ != 0 && nowMs < measureEndsMs_; }
    // Power off or a reset: whatever was queued stops.
    void Reset();

    // The next count samples fall just below their range; spread: samples WideSpreadUnits apart.
    void SetOutOfRangeSamples(int count) { outOfRange_ = count; }
    void SetWideSpread(bool wide) { wide_ = wide; }
    // Tests: the next samples read exactly these values, in turn, before any fault knob.
    void QueueSamples(const std::vector<int>& values) {
        chosen_.insert(chosen_.end(), values.begin(), values.end());
    }
    void SetCartridgesOut(bool out);
    bool CartridgesOut() const { return cartridgesOut_; }

    // "key: value" lines for the control report.
    std::string Report(int64_t nowMs) const;

private:
    void Queue(int64_t durationMs);
    int Sample(int series);
    void Record(const std::string& what);

    TPrinterBody& body_;
    int64_t endsMs_ = 0;
    int measureSeries_ = 0;
    int64_t measureEndsMs_ = 0;
    std::deque<int> chosen_;
    int outOfRange_ = 0;
    bool wide_ = false;
    uint32_t noise_ = 1;
    unsigned samples_ = 0;
    bool cartridgesOut_ = false;
    uint64_t driveSteps_ = 0;
    unsigned drives_ = 0;
    unsigned drivesWithCartridges_ = 0;
    unsigned measurements_ = 0;
    std::deque<std::string> records_;
};
