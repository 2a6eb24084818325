#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One raster block as it landed on the page: one pass of the head, line i on nozzle i.
struct TPageBlock {
    uint8_t color = 0;      // raster colour code: 0 black, 1 magenta, 2 cyan, 4 yellow,
                            // 0x11 light magenta, 0x12 light cyan
    uint8_t dotSize = 0;    // dot-size table in force
    uint8_t direction = 0;  // direction setting in force (0, 1 or 3)
    uint8_t colorMode = 0;  // colour mode in force (0 default, 1 monochrome, 2 colour)
    int64_t x = 0;          // first dot, page units from the left margin
    int64_t y = 0;          // first line, page units from the top of the page
    int64_t dotPitch = 0;   // page units between two dots of a line
    int64_t linePitch = 0;  // page units between two lines
    uint16_t width = 0;     // bytes per line, four dots each
    uint16_t lines = 0;
    std::vector<uint8_t> data;  // width x lines bytes, two bits per dot, leftmost dot highest
    uint64_t streamOffset = 0;  // where its header was in the received data

    int DotsPerLine() const { return width * 4; }
    // 0 for no dot, 1 to 3 for a dot of that size code; 0 outside the block.
    uint8_t DotCode(int line, int dot) const;
    int64_t DotX(int dot) const { return x + dot * dotPitch; }
    int64_t LineY(int line) const { return y + line * linePitch; }
    size_t InkedDots() const;
};
