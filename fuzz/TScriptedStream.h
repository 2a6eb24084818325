#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/wire/TByteStream.h"

// A byte stream that never waits: reads take what has been queued and report silence (a
// timeout) when it runs out, or the peer gone once Hangup was called. Each write is handed to
// onWrite, which may queue the peer's answer.
class TScriptedStream : public TByteStream {
public:
    std::function<void(const uint8_t*, size_t)> onWrite;

    void Queue(const uint8_t* data, size_t count) {
        queued_.insert(queued_.end(), data, data + count);
    }
    void Hangup() { hungUp_ = true; }
    bool Drained() const { return at_ >= queued_.size(); }

    TStreamResult ReadExact(uint8_t* buffer, size_t count, int, size_t* got = nullptr) override {
        const size_t have = queued_.size() - at_;
        const size_t n = count < have ? count : have;
        if (n > 0) {
            std::memcpy(buffer, queued_.data() + at_, n);
        }
        at_ += n;
        if (got != nullptr) {
            *got = n;
        }
        if (n == count) {
            return TStreamResult::Ok;
        }
        return hungUp_ ? TStreamResult::Closed : TStreamResult::Timeout;
    }
    TStreamResult WriteAll(const uint8_t* buffer, size_t count, int) override {
        if (closed_) {
            return TStreamResult::Closed;
        }
        if (onWrite) {
            onWrite(buffer, count);
        }
        return TStreamResult::Ok;
    }
    size_t Pending() override { return queued_.size() - at_; }
    void Close() override { closed_ = true; }

private:
    std::vector<uint8_t> queued_;
    size_t at_ = 0;
    bool hungUp_ = false;
    bool closed_ = false;
};
