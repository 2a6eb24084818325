#pragma once

#include <cstddef>
#include <cstdint>

#include "commands/ResultCode.h"

class TPRaster;

// Raster colour codes of RasterSend.
inline constexpr uint8_t RasterBlack = 0;
inline constexpr uint8_t RasterMagenta = 1;
inline constexpr uint8_t RasterCyan = 2;
inline constexpr uint8_t RasterYellow = 4;
inline constexpr uint8_t RasterLightMagenta = 0x11;
inline constexpr uint8_t RasterLightCyan = 0x12;

// One run-length raster block of a page generator: the resolution command the generators use,
// the block header, then its data as literal bytes and runs. It counts the bytes its runs
// expand to, so that a block whose data does not fill exactly width x lines is caught at End
// instead of swallowing the commands after it on the printer's side.
class TRasterBlock {
public:
    explicit TRasterBlock(TPRaster& raster) : raster_(raster) {}

    // RasterResolutionSend (0x68, 0x01, 3, 1): dots 1/360 inch apart, lines one nozzle apart;
    // then RasterSend (colour, run-length, 2 bits, width, lines).
    ResultCode Begin(uint8_t colour, uint16_t width, uint16_t lines);
    // z(n): n blank bytes. A run of 0 stands for nothing and sends nothing.
    ResultCode Zeros(int32_t n) { return LongRun(n, 0); }
    // r(n, b): one run-length pair, n from 1 to 129.
    ResultCode Run(int n, uint8_t value);
    // A run of any length, in pieces of at most 120; 0 sends nothing.
    ResultCode LongRun(int32_t n, uint8_t value);
    // Each byte as a literal run of one.
    ResultCode Literals(const uint8_t* bytes, std::size_t n);
    // ResultBadRequest when the data did not add up to width x lines.
    ResultCode End() const;

    int64_t Expanded() const { return expanded_; }

private:
    TPRaster& raster_;
    int64_t expected_ = 0;
    int64_t expanded_ = 0;
};
