/*
 * Sends one block through the raster while keeping a total of the bytes its runs stand for. Begin
 * sets the target and clears the total, the run methods add to it only after a successful send,
 * and End compares the two, so the calls must come in that order.
 */
#include "patterns/TRasterBlock.h"

#include "commands/TPRaster.h"

ResultCode TRasterBlock::Begin(uint8_t colour, uint16_t width, uint16_t lines) {
    // Widened before multiplying, since 65535 x 65535 does not fit a 32-bit int.
    expected_ = static_cast<int64_t>(width) * lines;
    expanded_ = 0;
    const ResultCode r = raster_.RasterResolutionSend(0x68, 0x01, 3, 1);
    if (r != ResultOk) {
        return r;
    }
    return raster_.RasterSend(colour, 1, 2, width, lines);
}

ResultCode TRasterBlock::Run(int n, uint8_t value) {
    const ResultCode r = raster_.RepeatSend(n, value);
    if (r == ResultOk) {
        expanded_ += n;
    }
    return r;
}

ResultCode TRasterBlock::LongRun(int32_t n, uint8_t value) {
    if (n < 0) {
        return ResultBadRequest;
    }
    if (n == 0) {
        return ResultOk;
    }
    const ResultCode r = raster_.LongRepeatSend(n, value);
    if (r == ResultOk) {
        expanded_ += n;
    }
    return r;
}

ResultCode TRasterBlock::Literals(const uint8_t* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const ResultCode r = Run(1, bytes[i]);
        if (r != ResultOk) {
            return r;
        }
    }
    return ResultOk;
}

ResultCode TRasterBlock::End() const {
    return expanded_ == expected_ ? ResultOk : ResultBadRequest;
}
