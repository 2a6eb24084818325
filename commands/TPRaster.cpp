/*
 * Collects the bytes of print jobs in data_ and passes them to the printer in blocks. The command
 * methods spell out escape sequences and append them through DataSend, which calls SendPath
 * whenever the buffer is full; FlushSend pushes out the remainder. A successful append therefore
 * means only that the bytes are buffered, and a failure may concern bytes of an earlier command.
 * Composite commands stop at the first failing part. During a counting pass DataSend adds up sizes
 * and leaves the buffer untouched.
 */
#include "commands/TPRaster.h"

#include "catalogue/TranslatableText.h"

#include "commands/StatusReply.h"
#include "commands/TCountingPass.h"
#include "platform/frontend/TMessageBoxes.h"
#include "platform/pktlink/pktlink.h"
#include "platform/time/TClock.h"

// A full buffer has to fit both one link call and the storage, so raising SendThreshold may need
// the other limits raised too.
static_assert(TPRaster::SendThreshold <= LinkMaxSendBytes);
static_assert(TPRaster::SendThreshold <= static_cast<int32_t>(JobBufferCapacity));

namespace {

constexpr uint8_t Low(uint16_t w) {
    return static_cast<uint8_t>(w & 0xFF);
}
constexpr uint8_t High(uint16_t w) {
    return static_cast<uint8_t>(w >> 8);
}

}  // namespace

TPRaster::TPRaster(StatusReply& status, TMessageBoxes& boxes, TClock& clock)
    : status_(status), boxes_(boxes), clock_(clock) {}

// Offers the whole buffer in one call and empties it only when the link has taken it. After a
// failure the bytes and count_ stay as they were, so a later call can offer them again.
ResultCode TPRaster::SendPath() {
    // No retry limit: a busy printer is waited for silently, and a paper problem is reported
    // again on every round until the technician has reloaded.
    for (;;) {
        uint8_t flag = 0;
        const ResultCode r =
            FromLink(LinkSendData(data_.data(), static_cast<uint16_t>(count_), &flag));
        if (r == ResultOk) {
            // The size is kept aside because the buffer is emptied before NoteSent runs; the
            // observer then already finds Count() at 0.
            const int32_t sent = count_;
            data_.fill(0);
            count_ = 0;
            NoteSent(sent);
            return ResultOk;
        }
        if (r != ResultLinkError) {
            return r;
        }
        if (GetLinkErrorCode() != 0x33) {  // anything but "not taken yet"
            return ResultLinkError;
        }
        const ResultCode q = QueryStatus(status_);
        if (q != ResultOk) {
            return q;
        }
        // Only the error state can end the wait here. Every other state goes on to the pause and a
        // new attempt, and so does paper out once the box has been answered.
        if (status_.State() == PrinterStateError) {
            if (status_.ErrorCode() != PrinterErrorPaperOut) {
                return ResultPrinterError;
            }
            boxes_.Ask(TPromptId::PaperReload);
        }
        clock_.SleepMs(RetryIntervalMs);
    }
}

ResultCode TPRaster::DataSend(const uint8_t* bytes, std::size_t n) {
    // These checks come before the counting test, so a counting pass refuses the same oversized or
    // null input as a real run. A null pointer is accepted when n is 0.
    if (n > static_cast<std::size_t>(SendThreshold) || (n > 0 && bytes == nullptr)) {
        return ResultBadRequest;
    }
    if (TCountingPass::Active()) {
        TCountingPass::Count(n);
        return ResultOk;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (count_ >= SendThreshold) {
            // Still full after a failed send: offer it again before taking more.
            const ResultCode r = SendPath();
            if (r != ResultOk) {
                return r;
            }
        }
        // With 998 bytes buffered, appending 5 sends a block of 1000 and leaves 3 waiting. If that
        // send fails, the first two stay buffered and the other three are not taken, so repeating
        // the whole call would duplicate bytes.
        data_[static_cast<std::size_t>(count_++)] = bytes[i];
        if (count_ >= SendThreshold) {
            const ResultCode r = SendPath();
            if (r != ResultOk) {
                return r;
            }
        }
    }
    return ResultOk;
}

ResultCode TPRaster::FlushSend() {
    if (TCountingPass::Active()) {
        return ResultOk;
    }
    return SendPath();
}

void TPRaster::NoteSent(int64_t bytes) {
    sentBytes_ += bytes;
    if (sentObserver_) {
        sentObserver_(sentBytes_);
    }
}

ResultCode TPRaster::AbandonJob() {
    if (count_ == 0 || TCountingPass::Active()) {
        return ResultOk;
    }
    // Emptied before the reset, so that even if the reset fails no old bytes can lead the next
    // job.
    data_.fill(0);
    count_ = 0;
    uint8_t flag = 0;
    if (const ResultCode r = FromLink(LinkReset(&flag)); r != ResultOk) {
        return r;
    }
    // The printer starts again and takes nothing until it is up: a factory packet sent now
    // would be turned away.
    for (int waited = 0; waited < ResetSettleMs; waited += RetryIntervalMs) {
        clock_.SleepMs(RetryIntervalMs);
        if (const ResultCode r = QueryStatus(status_); r != ResultOk) {
            return r;
        }
        if (status_.State() != PrinterStateBusy) {
            break;
        }
    }
    return ResultOk;
}

// "AB" with n 4 gives 41 42 00 00. A text of exactly n bytes gets no zero, so a label that needs
// its terminator must pass at least its length plus one.
ResultCode TPRaster::LabelSend(std::string_view text, std::size_t n) {
    if (text.size() > n) {
        return ResultBadRequest;
    }
    ResultCode r = DataSend(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    for (std::size_t i = text.size(); i < n && r == ResultOk; ++i) {
        r = DataSend({0x00});
    }
    return r;
}

ResultCode TPRaster::RepeatSend(int count, uint8_t value) {
    if (count < 1 || count > MaxRunCount) {
        // Count 0 would ask the printer for two literal bytes; above 129 the counter byte cannot
        // say it. Either would corrupt the rest of the raster block.
        boxes_.MessageBox(SVC_TRANSLATE_NOOP("Dialogs", "Error"), "RepeatSend() error",
                          TMsgIcon::Error, TMsgButtons::Ok);
        return ResultBadRequest;
    }
    // The counter is 1 minus the count as a signed byte: 2 gives 0xFF, 120 gives 0x89 and 129
    // gives 0x80. A count of 1 gives 0, which announces one literal byte.
    const auto counter = static_cast<uint8_t>(count == 1 ? 0 : (1 - count) & 0xFF);
    return DataSend({counter, value});
}

ResultCode TPRaster::LongRepeatSend(int32_t count, uint8_t value) {
    // A run of 250 becomes 120, 120 and 10. The strict comparison leaves 120 for the last piece of
    // a run of 240, so RepeatSend is not called with 0. A count below 1 skips the loop and is
    // refused there.
    while (count > LongRunPiece) {
        const ResultCode r = RepeatSend(LongRunPiece, value);
        if (r != ResultOk) {
            return r;
        }
        count -= LongRunPiece;
    }
    return RepeatSend(count, value);
}

ResultCode TPRaster::LineFeedSend(int n) {
    if (n < 0) {
        return ResultBadRequest;
    }
    for (int i = 0; i < n; ++i) {
        const ResultCode r = DataSend({0x0D, 0x0A});
        if (r != ResultOk) {
            return r;
        }
    }
    return ResultOk;
}

ResultCode TPRaster::EjectSend() {
    const ResultCode r = DataSend({0x0C});
    if (r != ResultOk) {
        return r;
    }
    return FlushSend();
}

ResultCode TPRaster::ResetSend() {
    return DataSend({0x1B, 0x40});
}

ResultCode TPRaster::GraphicsModeSend() {
    // Commands that open with 1B 28 carry a letter, then the number of parameter bytes as a word,
    // low byte first. That number must match what follows, or the printer misreads the bytes after
    // it.
    return DataSend({0x1B, 0x28, 0x47, 0x01, 0x00, 0x01});
}

ResultCode TPRaster::UnitSend(uint8_t u) {
    return DataSend({0x1B, 0x28, 0x55, 0x01, 0x00, u});
}

ResultCode TPRaster::DirectionSend(uint8_t n) {
    return DataSend({0x1B, 0x55, n});
}

ResultCode TPRaster::DotSizeSend(uint8_t d) {
    return DataSend({0x1B, 0x28, 0x65, 0x02, 0x00, 0x00, d});
}

ResultCode TPRaster::ColorModeSend(uint8_t k) {
    // Any value other than 1 and 2 is sent as 0.
    const uint8_t m = (k == 1 || k == 2) ? k : 0;
    return DataSend({0x1B, 0x28, 0x4B, 0x02, 0x00, 0x00, m});
}

ResultCode TPRaster::JobHeaderSend(uint8_t u, uint8_t n, uint8_t d, uint8_t k) {
    // The reset has to come first, since it would undo the settings that follow.
    ResultCode r = ResetSend();
    if (r == ResultOk) {
        r = GraphicsModeSend();
    }
    if (r == ResultOk) {
        r = UnitSend(u);
    }
    if (r == ResultOk) {
        r = DirectionSend(n);
    }
    if (r == ResultOk) {
        r = DotSizeSend(d);
    }
    if (r == ResultOk) {
        r = ColorModeSend(k);
    }
    return r;
}

ResultCode TPRaster::HomeSend() {
    return DataSend({0x1B, 0x3C, 0x0D});
}

ResultCode TPRaster::VerticalMoveSend(int32_t n) {
    // Without this check the cast would wrap, and 65536 would be sent as a move of 0.
    if (n < 0 || n > 0xFFFF) {
        return ResultBadRequest;
    }
    const auto w = static_cast<uint16_t>(n);
    return DataSend({0x1B, 0x28, 0x76, 0x02, 0x00, Low(w), High(w)});
}

ResultCode TPRaster::AdvanceSend(uint16_t n) {
    // The closing carriage return is a command of its own, so the length of 2 does not count it.
    return DataSend({0x1B, 0x28, 0x76, 0x02, 0x00, Low(n), High(n), 0x0D});
}

ResultCode TPRaster::LongAdvanceSend(uint16_t n) {
    return DataSend({0x1B, 0x28, 0x76, 0x04, 0x00, Low(n), High(n), 0x00, 0x00});
}

ResultCode TPRaster::RasterResolutionSend(uint8_t a, uint8_t b, uint8_t v, uint8_t h) {
    return DataSend({0x1B, 0x28, 0x44, 0x04, 0x00, a, b, v, h});
}

ResultCode TPRaster::PaperSizeSend(const std::array<uint8_t, 8>& size) {
    // The length of 8 matches the fixed size of the array; both have to change together.
    const ResultCode r = DataSend({0x1B, 0x28, 0x53, 0x08, 0x00});
    if (r != ResultOk) {
        return r;
    }
    return DataSend(size.data(), size.size());
}

ResultCode TPRaster::MarginSend(uint16_t top, uint16_t bottom) {
    return DataSend({0x1B, 0x28, 0x63, 0x04, 0x00, Low(top), High(top), Low(bottom), High(bottom)});
}

ResultCode TPRaster::PageLengthSend(uint16_t n) {
    return DataSend({0x1B, 0x28, 0x43, 0x04, 0x00, Low(n), High(n), 0x00, 0x00});
}

ResultCode TPRaster::RasterSend(uint8_t c, uint8_t m, uint8_t b, uint16_t w, uint16_t h) {
    return DataSend({0x1B, 0x69, c, m, b, Low(w), High(w), Low(h), High(h)});
}

ResultCode TPRaster::Unit1440Send() {
    // The last two bytes are the base unit, low byte first: A0 05 is 1440. Unit2880Send ends in 40
    // 0B, which is 2880.
    return DataSend({0x1B, 0x28, 0x55, 0x05, 0x00, 0x04, 0x08, 0x04, 0xA0, 0x05});
}

ResultCode TPRaster::Unit2880Send() {
    return DataSend({0x1B, 0x28, 0x55, 0x05, 0x00, 0x01, 0x01, 0x01, 0x40, 0x0B});
}

ResultCode TPRaster::UnitsSend(uint8_t p, uint8_t v, uint8_t h, uint16_t m) {
    return DataSend({0x1B, 0x28, 0x55, 0x05, 0x00, p, v, h, Low(m), High(m)});
}

ResultCode TPRaster::PositionSend(uint8_t x) {
    // Only the lowest of the four position bytes is filled, which limits the position to 0 to 255.
    return DataSend({0x1B, 0x28, 0x24, 0x04, 0x00, x, 0x00, 0x00, 0x00});
}

ResultCode TPRaster::TextModeSend() {
    return DataSend({0x1B, 0x40, 0x1B, 0x78, 0x30});
}

ResultCode TPRaster::PaperFeedSend(uint16_t n) {
    ResultCode r = ResetSend();
    if (r == ResultOk) {
        r = GraphicsModeSend();
    }
    if (r == ResultOk) {
        // This flush sends the reset and the graphics mode with whatever was buffered before. The
        // unit, the advance and the closing reset stay in the buffer, so the caller has to flush
        // again before the paper moves.
        r = FlushSend();
    }
    if (r == ResultOk) {
        r = UnitsSend(1, 1, 1, 5760);
    }
    if (r == ResultOk) {
        r = AdvanceSend(n);
    }
    if (r == ResultOk) {
        r = ResetSend();
    }
    return r;
}
