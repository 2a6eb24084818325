/*
 * Turns mechanism commands into stretches of time on the printer's clock, with a single end time
 * standing for the whole queue. Accept lengthens the queue and, for a measurement, notes when its
 * result is due; Settle, called with the current time, then draws the sample and writes it to
 * EEPROM. Nothing is written just because time passes, so a result waits until Settle is called.
 * Reset drops the queue and a waiting measurement but keeps the counters, records and fault
 * settings.
 */
#include "vprinter/TServiceMotion.h"

#include <algorithm>

#include "vprinter/body/TPrinterBody.h"
#include "vprinter/interp/FormatText.h"

namespace {

bool ExchangeUnit(uint8_t unit) {
    return unit >= 0x21 && unit <= 0x24;
}

}  // namespace

TServiceMotion::TServiceMotion(TPrinterBody& body) : body_(body) {}

// Adds after what is queued, or from now when idle: at 1000 with the end at 1800, 500 ms more end
// at 2300; with the end at 400 they end at 1500.
void TServiceMotion::Queue(int64_t durationMs) {
    const int64_t now = body_.NowMs();
    endsMs_ = std::max(endsMs_, now) + std::max<int64_t>(durationMs, 0);
}

void TServiceMotion::Record(const std::string& what) {
    if (records_.size() >= MaxKeptRecords) {
        records_.pop_front();
    }
    records_.push_back(what);
    body_.Note(what);
}

void TServiceMotion::Accept(const TFactoryCommand& c) {
    switch (c.kind) {
        case TFactoryCommandKind::CommandC5: {
            const uint8_t unit = c.args[0];
            const uint16_t w = c.Word(2);
            if (c.args[1] == 0) {
                Queue(w);  // a set-up move of w ms
                return;
            }
            // 5000 steps take 500 ms. The division drops fractions, so fewer than 10 steps take no
            // time but still count as a drive.
            Queue(static_cast<int64_t>(w) * 1000 / DriveStepsPerSecond);
            driveSteps_ += w;
            ++drives_;
            if (ExchangeUnit(unit) && !cartridgesOut_) {
                ++drivesWithCartridges_;
                Record(
                    FormatText("exchange drive of unit 0x%02X, %u steps, with the ink "
                               "cartridges installed",
                               unit, w));
            }
            return;
        }
        case TFactoryCommandKind::CommandCA:
            Queue(c.args[0] * HoldUnitMs);
            return;
        case TFactoryCommandKind::MoveCarriageHome:
            Queue(CarriageHomeMs);
            return;
        case TFactoryCommandKind::CommandCD:
            if (c.args[0] == 0 && c.Word(2) == 1993) {
                Queue(WarmUpPassMs);
            }
            return;
        case TFactoryCommandKind::CommandC4:
            if ((c.args[0] == 3 || c.args[0] == 1) && c.args[1] == 0) {
                Queue(MeasureMs);
                measureSeries_ = c.args[0] == 3 ? 1 : 2;
                // Motions queued later move endsMs_ on but not this, so a result can be due while
                // the printer is still busy.
                measureEndsMs_ = endsMs_;
            }
            return;
        default:
            return;
    }
}

int TServiceMotion::Sample(int series) {
    const TCarriageLoad load = body_.CarriageLoad();
    const bool first = series == 1;
    ++samples_;
    if (!chosen_.empty()) {
        const int value = chosen_.front();
        chosen_.pop_front();
        return value;
    }
    if (outOfRange_ > 0) {
        --outOfRange_;
        return (first ? TCarriageLoad::FirstMin : TCarriageLoad::SecondMin) - 1;
    }
    // The generator starts at 1 in each object, so the noise repeats from run to run. Its first
    // draw is 16838, and 16838 % 7 = 3 gives an offset of 0.
    noise_ = noise_ * 1103515245u + 12345u;
    int offset = static_cast<int>((noise_ >> 16) % (2 * NoiseUnits + 1)) - NoiseUnits;
    if (wide_) {
        // Samples 1, 2 and 3 are shifted by 0, +15 and -15, and so on in turn.
        offset += (static_cast<int>(samples_ % 3) - 1) * WideSpreadUnits;
    }
    return std::clamp((first ? load.First() : load.Second()) + offset, 0, 0xFFFF);
}

bool TServiceMotion::Settle(int64_t nowMs) {
    if (measureSeries_ == 0 || nowMs < measureEndsMs_) {
        return false;
    }
    const int series = measureSeries_;
    measureSeries_ = 0;
    const int value = Sample(series);
    ++measurements_;
    // 2500 is 0x09C4: 0x09 goes to the high address and 0xC4 to the low one.
    body_.SetEeprom(ResultHigh, static_cast<uint8_t>(value >> 8));
    body_.SetEeprom(ResultLow, static_cast<uint8_t>(value & 0xFF));
    Record(FormatText("CR drive dispersion, %s drive: measured %d",
                      series == 1 ? "first" : "second", value));
    return true;
}

void TServiceMotion::Reset() {
    if (Busy(body_.NowMs())) {
        Record("service motion stopped part-way");
    }
    endsMs_ = 0;
    measureSeries_ = 0;
}

void TServiceMotion::SetCartridgesOut(bool out) {
    cartridgesOut_ = out;
    body_.Note(out ? "ink cartridges pulled out" : "ink cartridges installed");
}

std::string TServiceMotion::Report(int64_t nowMs) const {
    std::string r;
    r += FormatText("service motion left: %lld ms\n",
                    static_cast<long long>(std::max<int64_t>(endsMs_ - nowMs, 0)));
    r += FormatText("ink cartridges: %s\n", cartridgesOut_ ? "out" : "installed");
    r += FormatText("drives: %u (%llu steps), %u with the cartridges installed\n", drives_,
                    static_cast<unsigned long long>(driveSteps_), drivesWithCartridges_);
    r += FormatText("CR measurements: %u\n", measurements_);
    r += FormatText("CR sample faults: %d out of range next, spread %s\n", outOfRange_,
                    wide_ ? "wide" : "normal");
    for (const std::string& record : records_) {
        r += "motion: " + record + "\n";
    }
    return r;
}
