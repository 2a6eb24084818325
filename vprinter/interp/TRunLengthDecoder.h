#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Expands the run-length data of one raster block, one byte at a time, as one stream over
// all its lines: a run may end on the next line. A counter c of 0 to 127 takes c+1 literal
// bytes; 128 to 255 repeat the next byte 257-c times (0x80, 129 times, is what the host writes
// for its longest run).
class TRunLengthDecoder {
public:
    enum class TStep {
        More,     // the block wants further bytes
        Done,     // the block is complete with this byte
        Overrun,  // this counter byte announces a run past the end of the block
    };

    // out: the block's bytes, or nullptr to count only (a block being skipped).
    void Start(size_t total, std::vector<uint8_t>* out);
    TStep Push(uint8_t byte);

    size_t Total() const { return total_; }
    size_t Produced() const { return produced_; }
    bool AtCounter() const { return literalLeft_ == 0 && !awaitingRepeat_; }
    // Length of the run a counter byte announces.
    static size_t RunLength(uint8_t counter) {
        return counter < 0x80 ? counter + 1u : 257u - counter;
    }

private:
    void Emit(uint8_t byte, size_t count);

    std::vector<uint8_t>* out_ = nullptr;
    size_t total_ = 0;
    size_t produced_ = 0;
    size_t literalLeft_ = 0;
    size_t repeatCount_ = 0;
    bool awaitingRepeat_ = false;
};
