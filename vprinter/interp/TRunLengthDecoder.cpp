/*
 * Expands run-length data as a state machine: what the last counter left pending decides whether a
 * byte is a literal, a value to repeat or a new counter.
 */
#include "vprinter/interp/TRunLengthDecoder.h"

void TRunLengthDecoder::Start(size_t total, std::vector<uint8_t>* out) {
    out_ = out;
    total_ = total;
    produced_ = 0;
    literalLeft_ = 0;
    repeatCount_ = 0;
    awaitingRepeat_ = false;
    if (out_) {
        out_->clear();
        out_->reserve(total);
    }
}

TRunLengthDecoder::TStep TRunLengthDecoder::Push(uint8_t byte) {
    if (literalLeft_ > 0) {
        Emit(byte, 1);
        --literalLeft_;
    } else if (awaitingRepeat_) {
        Emit(byte, repeatCount_);
        awaitingRepeat_ = false;
    } else {
        const size_t run = RunLength(byte);
        // Checked before the run starts, so produced_ never passes total_ and the subtraction
        // cannot wrap. With 3 bytes left, counter 0xFD (4 repeats) is an overrun.
        if (run > total_ - produced_) {
            return TStep::Overrun;
        }
        if (byte < 0x80) {
            literalLeft_ = run;
        } else {
            repeatCount_ = run;
            awaitingRepeat_ = true;
        }
        return TStep::More;
    }
    return produced_ == total_ && AtCounter() ? TStep::Done : TStep::More;
}

void TRunLengthDecoder::Emit(uint8_t byte, size_t count) {
    produced_ += count;
    if (out_) {
        out_->insert(out_->end(), count, byte);
    }
}
