#pragma once

#include <array>
#include <cstdint>

#include "commands/ResultCode.h"

class TClock;
class TPFactory;
class TJobSink;
class TStatusFrontEnd;
struct StatusReply;

// The carriage (CR) motor heat protection offset at EEPROM 0x56: the fixed offset, or one
// derived from a drive dispersion measurement the printer runs. One instance for the run.
class TPHeatProtect {
public:
    static constexpr uint8_t OffsetAddress = 0x56;
    static constexpr uint8_t DefaultOffset = 0x42;
    static constexpr uint8_t ResultHigh = 0x52;
    static constexpr uint8_t ResultLow = 0x53;
    static constexpr int FirstMin = 274;
    static constexpr int FirstMax = 502;
    static constexpr int SecondMin = 546;
    static constexpr int SecondMax = 870;
    static constexpr int64_t WarmUpPauseMs = 30000;
    static constexpr int64_t FirstSettleMs = 2000;
    static constexpr int64_t SecondSettleMs = 1500;
    static constexpr int64_t ReadRetryPauseMs = 200;
    // What a measurement takes when every sample reads at once: the warm-up and the settling.
    static constexpr int64_t ExpectedMeasureMs =
        WarmUpPauseMs + 3 * FirstSettleMs + 3 * SecondSettleMs;
    static constexpr int ReadRetries = 11;
    static constexpr int MaxSpread = 10;
    // The ready wait after the warm-up asks again after this pause. It waits for a printer that
    // says it is at work as long as it says so, and gives up once the printer has not answered,
    // or answered only with an error, for ReadyWaitLimitMs: a printer that stops answering must
    // not hold the window forever.
    static constexpr int64_t ReadyPollMs = 100;
    static constexpr int64_t ProgressStepMs = 1000;
    static constexpr int64_t ReadyWaitLimitMs = 60000;
    // ErrorKind after a sample out of range twice.
    static constexpr int16_t KindOutOfRange = 1;

    // The nine results of a measurement: t1..t3, u1..u3, the average difference d, the scaled
    // offset s and the byte written b.
    struct TResults {
        std::array<int32_t, 3> t{};
        std::array<int32_t, 3> u{};
        int32_t d = 0;
        int32_t s = 0;
        int32_t b = 0;
    };

    TPHeatProtect(TPFactory& factory, TJobSink& jobs, StatusReply& reply, TStatusFrontEnd& frontEnd,
                  TClock& clock);

    ResultCode WriteDefaultOffset();
    ResultCode MeasureDispersion(TResults& results);
    // The measurement, then the spread check (a box when the samples lie too far apart), then
    // FlushSend. SpreadTooWide tells whether the last run's samples passed.
    ResultCode RegisterDispersion();
    bool SpreadTooWide() const { return spreadTooWide_; }
    const TResults& LastResults() const { return last_; }

    int16_t GetErrorKind() const { return errorKind_; }

    // d, s and b from the six samples.
    static void ComputeOffset(TResults& results);
    static bool SpreadWithin(const TResults& results);

private:
    ResultCode Sample(uint8_t unit, int64_t settleMs, int lo, int hi, int32_t& value);
    ResultCode ReadWithRetry(uint8_t address, uint8_t& value);
    ResultCode WaitForReady();
    ResultCode Idle();
    // The time gone since the measurement began, of the time it is expected to take.
    void ShowTimeGone();

    TPFactory& factory_;
    TJobSink& jobs_;
    StatusReply& reply_;
    TStatusFrontEnd& frontEnd_;
    int64_t measureStartMs_ = 0;
    TClock& clock_;
    int16_t errorKind_ = 0;
    bool spreadTooWide_ = false;
    TResults last_;
};
