/*
 * Holds the process's one printer connection and runs request and reply exchanges over it. Open
 * replaces the stream, and Exchange sends a numbered frame and reads until its answer, a refusal,
 * a failure or the deadline. One mutex guards all the state and stays locked for a whole exchange,
 * so the other calls wait for it. Once the stream has failed, exchanges are refused until Open
 * makes a new one.
 */
#include "platform/portsel/TPortSession.h"

#include <chrono>

#include "platform/ports/TPortDirectory.h"
#include "platform/wire/TWireCodec.h"
#include "platform/wire/TWireProtocol.h"

namespace {

constexpr int DefaultReplyMs = 5000;
constexpr int DefaultDataMs = 10000;

}  // namespace

TPortSession& TPortSession::Instance() {
    static TPortSession session;
    return session;
}

// Call with mutex_ held. It writes ioError_ directly because SetIoError would lock the same
// non-recursive mutex again.
uint16_t TPortSession::Fail(uint16_t code, int16_t io) {
    ioError_ = io;
    return code;
}

uint16_t TPortSession::Open(uint16_t portCode) {
    std::function<std::unique_ptr<TByteStream>(uint16_t)> connector;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stream_.reset();
        open_ = false;
        broken_ = false;
        // Counts up even if connecting then fails, so a caller that remembered the number can tell
        // that the earlier connection is gone.
        ++generation_;
        // Copied under the lock, so SetConnector may replace the original while this one runs.
        connector = connector_;
    }
    // Connecting may start a printer process and wait for it: not under the lock.
    int16_t io = IoErrNoSuchPort;
    // A connector that was set has no way to give a detail, so its nullptr is reported with the
    // preset IoErrNoSuchPort.
    std::unique_ptr<TByteStream> stream =
        connector ? connector(portCode) : TPortDirectory::Connect(portCode, io);
    std::lock_guard<std::mutex> lock(mutex_);
    if (!stream) {
        return Fail(WireResultPortError, io);
    }
    stream_ = std::move(stream);
    open_ = true;
    ioError_ = IoErrNone;
    return WireResultOk;
}

void TPortSession::Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    stream_.reset();
    open_ = false;
    broken_ = false;
    ++generation_;
}

bool TPortSession::IsOpen() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Stays true after the peer has closed the stream; only Exchange reports that.
    return open_;
}

uint64_t TPortSession::Generation() {
    std::lock_guard<std::mutex> lock(mutex_);
    return generation_;
}

int16_t TPortSession::IoError() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ioError_;
}

void TPortSession::SetIoError(int16_t code) {
    std::lock_guard<std::mutex> lock(mutex_);
    ioError_ = code;
}

int TPortSession::ReplyTimeoutMs() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Zero or a negative setting selects the default.
    return replyMs_ > 0 ? replyMs_ : DefaultReplyMs;
}

int TPortSession::DataTimeoutMs() {
    std::lock_guard<std::mutex> lock(mutex_);
    return dataMs_ > 0 ? dataMs_ : DefaultDataMs;
}

void TPortSession::SetConnector(std::function<std::unique_ptr<TByteStream>(uint16_t)> connector) {
    std::lock_guard<std::mutex> lock(mutex_);
    connector_ = std::move(connector);
}

void TPortSession::SetTimeouts(int replyMs, int dataMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    replyMs_ = replyMs;
    dataMs_ = dataMs;
}

uint8_t TPortSession::LinkError() {
    std::lock_guard<std::mutex> lock(mutex_);
    return linkError_;
}

void TPortSession::SetLinkError(uint8_t code) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Exchange hands its link error back through a parameter and does not store it here.
    linkError_ = code;
}

// The return value tells whether a well-formed answer came; what the printer made of the request
// is in result. The three outputs are cleared first, so a failure leaves no values from an earlier
// call.
uint16_t TPortSession::Exchange(uint8_t type, const std::vector<uint8_t>& payload, int timeoutMs,
                                uint16_t& result, uint8_t& linkError, std::vector<uint8_t>& data) {
    std::lock_guard<std::mutex> lock(mutex_);
    result = 0;
    linkError = LinkErrNone;
    data.clear();
    if (!open_ || !stream_) {
        return Fail(WireResultPortError, IoErrNotOpen);
    }
    if (broken_) {
        return Fail(WireResultPortError, IoErrPeerClosed);
    }
    // Anything still waiting is the late answer to an earlier, timed-out request.
    TWireCodec::Drain(*stream_);
    // After 65535 the cast gives 0, which is skipped, so the next request is number 1.
    seq_ = static_cast<uint16_t>(seq_ + 1);
    if (seq_ == 0) {
        seq_ = 1;  // 0 is what the printer uses when it cannot tell which request it refuses
    }
    const uint16_t seq = seq_;
    TWireFrame request{type, seq, payload};
    switch (TWireCodec::Write(*stream_, request, timeoutMs)) {
        case TStreamResult::Ok:
            break;
        case TStreamResult::Timeout:
            // A timeout does not mark the stream broken: the next exchange may still use it.
            return Fail(WireResultTimeout, IoErrTimeout);
        case TStreamResult::Closed:
            broken_ = true;
            return Fail(WireResultPortError, IoErrPeerClosed);
        case TStreamResult::Error:
            broken_ = true;
            return Fail(WireResultPortError, IoErrWriteFailed);
    }
    // Taken after the write, which had its own allowance of timeoutMs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        // With a bound of 5000 ms and a stale frame after 1200, the next read gets 3800. Past the
        // deadline it gets 0, not a negative number.
        const int leftMs = left > 0 ? static_cast<int>(left) : 0;
        TWireFrame reply;
        // One bound for the whole answer, however many stale frames come first.
        switch (TWireCodec::Read(*stream_, reply, leftMs, leftMs)) {
            case TFrameRead::Ok:
                break;
            case TFrameRead::Idle:
                return Fail(WireResultTimeout, IoErrTimeout);
            case TFrameRead::Truncated:
                TWireCodec::Drain(*stream_);
                return Fail(WireResultTimeout, IoErrTimeout);
            case TFrameRead::Closed:
                broken_ = true;
                return Fail(WireResultPortError, IoErrPeerClosed);
            case TFrameRead::IoError:
                broken_ = true;
                return Fail(WireResultPortError, IoErrReadFailed);
            case TFrameRead::BadFrame:
            case TFrameRead::TooLong:
            case TFrameRead::BadCrc:
                TWireCodec::Drain(*stream_);
                // Unlike the failures above, this leaves ioError_ as it was.
                return WireResultBadReply;
        }
        if (reply.type == static_cast<uint8_t>(TMsgType::Refused) &&
            (reply.seq == seq || reply.seq == 0)) {
            // A refusal without a payload counts as a plain one; the length test guards the read
            // of its first byte.
            const bool busy = !reply.payload.empty() &&
                              reply.payload[0] == static_cast<uint8_t>(TRefuseReason::PortBusy);
            linkError = busy ? LinkErrPortBusy : LinkErrRefused;
            return WireResultLinkError;
        }
        // Checked after the refusal, since a refusal numbered 0 would otherwise be skipped as
        // stale.
        if (reply.seq != seq) {
            continue;  // a stale answer; ours may still come within the bound
        }
        if (reply.type != (type | WireResponseBit) ||
            !TWireCodec::ParseReply(reply.payload, result, linkError, data)) {
            return WireResultBadReply;
        }
        return WireResultOk;
    }
}
