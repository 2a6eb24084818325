/*
 * Sets the carriage motor's heat protection offset in EEPROM, either to a fixed byte or from six
 * samples the printer measures itself. RegisterDispersion clears the stored results and runs
 * MeasureDispersion, which warms the carriage up, waits for the printer to be ready, takes three
 * samples of each series through Sample, turns them into one byte with ComputeOffset and writes
 * it. The spread check comes after that write, so it judges an offset already stored. Progress is
 * shown as time gone since measureStartMs_, which MeasureDispersion sets first.
 */
#include "workflows/maintenance/TPHeatProtect.h"

#include "catalogue/TranslatableText.h"

#include <algorithm>

#include "commands/EepromAccess.h"
#include "commands/StatusReply.h"
#include "commands/TJobSink.h"
#include "commands/TPFactory.h"
#include "commands/TStatusFrontEnd.h"
#include "patterns/PatternSteps.h"
#include "platform/time/TClock.h"

TPHeatProtect::TPHeatProtect(TPFactory& factory, TJobSink& jobs, StatusReply& reply,
                             TStatusFrontEnd& frontEnd, TClock& clock)
    : factory_(factory), jobs_(jobs), reply_(reply), frontEnd_(frontEnd), clock_(clock) {}

ResultCode TPHeatProtect::WriteDefaultOffset() {
    return Eeprom::WriteByte(OffsetAddress, DefaultOffset);
}

// With t at 400 each and u at 700 each, s1 is 1200 and s2 is 2100, so d = 51 / 3 = 17, s = 306 /
// 10 + 88 = 118 and b = 59. The divisions are integer and drop the fraction toward zero.
void TPHeatProtect::ComputeOffset(TResults& r) {
    const int32_t s1 = r.t[0] + r.t[1] + r.t[2];
    const int32_t s2 = r.u[0] + r.u[1] + r.u[2];
    r.d = (951 - (s2 - s1)) / 3;
    r.s = r.d * 18 / 10 + 88;
    // The upper clamp continues the formula, as d = 40 already gives 72 + 88 = 160. Below, d = -77
    // gives -50, and anything lower is held at -51.
    if (r.d > 40) {
        r.s = 160;
    }
    if (r.d < -77) {
        r.s = -51;
    }
    // A negative offset is kept as its two's complement byte: s = -51 halves to -25 and is stored
    // as 231. So b stays within 0 to 255 although its field is an int32_t.
    r.b = static_cast<uint8_t>(static_cast<int8_t>(r.s / 2));
}

// Compares each pair within a series, never t against u. A difference of exactly 10 passes; 400,
// 405, 411 fails because the outer two are 11 apart.
bool TPHeatProtect::SpreadWithin(const TResults& r) {
    for (const auto* series : {&r.t, &r.u}) {
        const auto& v = *series;
        for (const int32_t diff : {v[0] - v[1], v[0] - v[2], v[1] - v[2]}) {
            if (diff < -MaxSpread || diff > MaxSpread) {
                return false;
            }
        }
    }
    return true;
}

// The carriage back to rest between samples.
ResultCode TPHeatProtect::Idle() {
    SVC_TRY(factory_.CommandCD(0, 193));
    return jobs_.FlushSend();
}

ResultCode TPHeatProtect::WaitForReady() {
    // A printer at work (busy, printing, cleaning) is waited for as long as it says so; one
    // that stops answering, or answers with an error, is given up on after the bound.
    int64_t lastAtWork = clock_.NowMs();
    for (;;) {
        const ResultCode r = QueryStatus(reply_);
        if (r != ResultOk) {
            frontEnd_.ShowStatus(StatusError,
                                 SVC_TRANSLATE_NOOP("Status", "Communication error occurred."));
            frontEnd_.SetItemAvailability(ItemsNoLink);
        }
        // After a failed query the state is the last one the printer gave.
        const uint8_t state = reply_.State();
        if (state == PrinterStateReady) {
            return ResultOk;
        }
        const bool atWork = state == PrinterStateBusy || state == PrinterStatePrinting ||
                            state == PrinterStateCleaning;
        if (r == ResultOk && atWork) {
            lastAtWork = clock_.NowMs();
        } else if (clock_.NowMs() - lastAtWork >= ReadyWaitLimitMs) {
            if (r != ResultOk) {
                return r;
            }
            // Here the last query succeeded, so the state picks the code: a printer that reported
            // an error or a pending ink charge is told apart from one in some other unexpected
            // state.
            return state == PrinterStateError || state == PrinterStateBeforeInkCharge
                       ? ResultPrinterError
                       : ResultCommunicationError;
        }
        clock_.SleepMs(ReadyPollMs);
    }
}

// Up to 12 reads in all, with 200 ms and an Idle before each repeat. A failing Idle ends the
// retries at once with its own code; otherwise the last read's code is returned.
ResultCode TPHeatProtect::ReadWithRetry(uint8_t address, uint8_t& value) {
    ResultCode r = Eeprom::ReadByte(address, value);
    for (int retry = 0; r != ResultOk && retry < ReadRetries; ++retry) {
        clock_.SleepMs(ReadRetryPauseMs);
        SVC_TRY(Idle());
        r = Eeprom::ReadByte(address, value);
    }
    return r;
}

// Runs one measurement and accepts it when lo <= v <= hi, leaving value untouched otherwise. The
// first sample out of range is measured again after an Idle; the second ends with
// ResultHeatProtectInput and sets errorKind_. Link errors return directly and leave errorKind_
// alone.
ResultCode TPHeatProtect::Sample(uint8_t unit, int64_t settleMs, int lo, int hi, int32_t& value) {
    bool retried = false;
    for (;;) {
        SVC_TRY(factory_.CommandC4(unit, 0, 1800));
        SVC_TRY(jobs_.FlushSend());
        clock_.SleepMs(settleMs);
        ShowTimeGone();
        uint8_t low = 0;
        uint8_t high = 0;
        SVC_TRY(ReadWithRetry(ResultLow, low));
        SVC_TRY(ReadWithRetry(ResultHigh, high));
        // The result is split over two EEPROM bytes, high byte at the lower address: 1 and 144
        // give 400.
        const int32_t v = high * 256 + low;
        if (v >= lo && v <= hi) {
            value = v;
            return Idle();
        }
        if (retried) {
            SVC_TRY(jobs_.FlushSend());
            errorKind_ = KindOutOfRange;
            return ResultHeatProtectInput;
        }
        retried = true;
        SVC_TRY(Idle());
    }
}

void TPHeatProtect::ShowTimeGone() {
    frontEnd_.ShowProgress(TProgressUnit::Milliseconds, clock_.NowMs() - measureStartMs_,
                           ExpectedMeasureMs);
}

ResultCode TPHeatProtect::MeasureDispersion(TResults& results) {
    measureStartMs_ = clock_.NowMs();
    ShowTimeGone();
    // Preparation and warm-up of the carriage.
    SVC_TRY(factory_.CommandC4(20, 0, 2));
    SVC_TRY(factory_.CommandC5(19, 0, 200));
    SVC_TRY(factory_.CommandC4(20, 1, 4));
    SVC_TRY(factory_.CommandC5(19, 0, 200));
    SVC_TRY(factory_.CommandC4(20, 0, 2));
    SVC_TRY(factory_.CommandCD(20, 193));
    for (int i = 0; i < 30; ++i) {
        SVC_TRY(factory_.CommandCD(0, 1993));
        SVC_TRY(factory_.CommandCD(0, 193));
    }
    SVC_TRY(jobs_.FlushSend());
    // Second by second, so the window shows the time going by.
    for (int64_t paused = 0; paused < WarmUpPauseMs; paused += ProgressStepMs) {
        clock_.SleepMs(std::min(ProgressStepMs, WarmUpPauseMs - paused));
        ShowTimeGone();
    }
    SVC_TRY(WaitForReady());

    for (int32_t& t : results.t) {
        SVC_TRY(Sample(3, FirstSettleMs, FirstMin, FirstMax, t));
    }
    for (int32_t& u : results.u) {
        SVC_TRY(Sample(1, SecondSettleMs, SecondMin, SecondMax, u));
    }
    ComputeOffset(results);
    const auto b = static_cast<uint8_t>(results.b);
    SVC_TRY(factory_.SetEepromByte(OffsetAddress, b));
    SVC_TRY(factory_.Command4C(OffsetAddress, b));
    SVC_TRY(factory_.MoveCarriageHome());

    SVC_TRY(factory_.CommandC4(20, 1, 2));
    SVC_TRY(factory_.CommandC5(19, 1, 200));
    SVC_TRY(factory_.CommandC4(20, 0, 2));
    return ResultOk;
}

// When the measurement fails, its code is returned and spreadTooWide_ stays false, so that flag
// means something only after a run that succeeded. last_ then holds the samples taken so far and
// zeros for the rest.
ResultCode TPHeatProtect::RegisterDispersion() {
    spreadTooWide_ = false;
    last_ = TResults{};
    SVC_TRY(MeasureDispersion(last_));
    if (!SpreadWithin(last_)) {
        spreadTooWide_ = true;
        frontEnd_.Ask(TPromptId::CrSpreadError);
    }
    return jobs_.FlushSend();
}
