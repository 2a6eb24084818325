#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "commands/ResultCode.h"
#include "commands/TJobSink.h"

class TClock;
class TMessageBoxes;
struct StatusReply;

inline constexpr std::size_t JobBufferCapacity = 1024;

// The program's one print-job buffer and the printer command catalogue that writes into it.
// Every byte of a print job, remote-mode sequence or status-wait wake-up travels through here,
// in the order appended; it leaves when 1000 bytes are buffered or on FlushSend/EjectSend.
// Command operations only append; each returns the first failing send's code.
class TPRaster : public TJobSink {
public:
    static constexpr int32_t SendThreshold = 1000;
    static constexpr int RetryIntervalMs = 500;
    // How long AbandonJob waits at most for the reset printer to be up again.
    static constexpr int ResetSettleMs = 10000;
    static constexpr int MaxRunCount = 129;
    static constexpr int LongRunPiece = 120;

    TPRaster(StatusReply& status, TMessageBoxes& boxes, TClock& clock);
    TPRaster(const TPRaster&) = delete;
    TPRaster& operator=(const TPRaster&) = delete;

    using TJobSink::DataSend;
    // Appends n bytes (at most 1000; more is refused whole with ResultBadRequest).
    //
    // The buffer never holds more than 1000 bytes, so no send exceeds what one LinkSendData call
    // takes and the 1024-byte storage is never overrun: when an earlier send failed and the
    // buffer is still full, the next append first offers the buffered bytes again, and if that
    // fails too it returns the failure and appends nothing. Nothing buffered is dropped but by
    // AbandonJob.
    ResultCode DataSend(const uint8_t* bytes, std::size_t n) override;
    ResultCode FlushSend() override;

    // After a job that failed part-way, before anything more is sent: bytes of the job still
    // waiting here mean the printer stopped in the middle of the job's stream (a raster block
    // half received), where it would take whatever comes next as more of it. They are dropped
    // and the printer is reset, which forgets the half-received job, and is waited for until
    // it is up again (at most ResetSettleMs). ResultOk at once when nothing was waiting;
    // otherwise the first failing call's code.
    ResultCode AbandonJob();

    // Text appended as exactly n bytes: the text, then zeros up to n (a label with its
    // terminating zero, or a zero-filled field). A text longer than n is refused.
    ResultCode LabelSend(std::string_view text, std::size_t n);

    // One run-length pair: count 1 is one literal byte, 2 to 129 a repeat. Any other count is
    // refused with the "RepeatSend() error" box and ResultBadRequest, appending nothing.
    ResultCode RepeatSend(int count, uint8_t value);
    // A run of any length of at least 1, in pieces of at most 120.
    ResultCode LongRepeatSend(int32_t count, uint8_t value);
    // n times CR LF.
    ResultCode LineFeedSend(int n);
    // Form feed, then FlushSend.
    ResultCode EjectSend();

    ResultCode ResetSend();
    ResultCode GraphicsModeSend();
    ResultCode UnitSend(uint8_t u);
    ResultCode DirectionSend(uint8_t n);
    ResultCode DotSizeSend(uint8_t d);
    ResultCode ColorModeSend(uint8_t k);
    ResultCode JobHeaderSend(uint8_t u, uint8_t n, uint8_t d, uint8_t k);
    ResultCode HomeSend();
    // n from 0 to 65535; anything else is refused.
    ResultCode VerticalMoveSend(int32_t n);
    ResultCode AdvanceSend(uint16_t n);
    ResultCode LongAdvanceSend(uint16_t n);
    ResultCode RasterResolutionSend(uint8_t a, uint8_t b, uint8_t v, uint8_t h);
    ResultCode PaperSizeSend(const std::array<uint8_t, 8>& size);
    ResultCode MarginSend(uint16_t top, uint16_t bottom);
    ResultCode PageLengthSend(uint16_t n);
    ResultCode RasterSend(uint8_t c, uint8_t m, uint8_t b, uint16_t w, uint16_t h);
    ResultCode Unit1440Send();
    ResultCode Unit2880Send();
    ResultCode UnitsSend(uint8_t p, uint8_t v, uint8_t h, uint16_t m);
    ResultCode PositionSend(uint8_t x);
    ResultCode TextModeSend();
    ResultCode PaperFeedSend(uint16_t n);

    // Every byte of a job that has gone to the printer so far in this run, through here or (the
    // ready CD-R job) beside the buffer; the observer is told the new total after each send.
    int64_t SentBytes() const { return sentBytes_; }
    void NoteSent(int64_t bytes);
    void SetSentObserver(std::function<void(int64_t)> observer) {
        sentObserver_ = std::move(observer);
    }

    const uint8_t* Data() const { return data_.data(); }
    int32_t Count() const { return count_; }

private:
    ResultCode SendPath();

    StatusReply& status_;
    TMessageBoxes& boxes_;
    TClock& clock_;
    std::array<uint8_t, JobBufferCapacity> data_{};
    int32_t count_ = 0;
    int64_t sentBytes_ = 0;
    std::function<void(int64_t)> sentObserver_;
};
