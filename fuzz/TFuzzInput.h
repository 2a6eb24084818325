#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Takes a fuzzer's bytes apart front to back; past the end it hands out zeros and empty spans,
// so a harness never reads outside the input.
class TFuzzInput {
public:
    TFuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return at_ >= size_; }
    size_t Left() const { return size_ - at_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t Word() {
        const uint8_t low = Byte();
        return static_cast<uint16_t>(low | (Byte() << 8));
    }
    std::span<const uint8_t> Take(size_t count) {
        if (count > Left()) {
            count = Left();
        }
        std::span<const uint8_t> part(data_ + at_, count);
        at_ += count;
        return part;
    }
    std::span<const uint8_t> Rest() { return Take(Left()); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};
