/*
 * Reads dots back out of a block's packed raster bytes, singly by position or all together as a
 * count.
 */
#include "vprinter/interp/TPageBlock.h"

uint8_t TPageBlock::DotCode(int line, int dot) const {
    if (line < 0 || line >= lines || dot < 0 || dot >= DotsPerLine()) {
        return 0;
    }
    const size_t index = static_cast<size_t>(line) * width + static_cast<size_t>(dot / 4);
    if (index >= data.size()) {
        return 0;
    }
    // Dot 5 is in byte 1 of its line, shifted by 4.
    return (data[index] >> (6 - 2 * (dot % 4))) & 0x03;
}

size_t TPageBlock::InkedDots() const {
    size_t count = 0;
    for (uint8_t byte : data) {
        for (int shift = 0; shift < 8; shift += 2) {
            if ((byte >> shift) & 0x03) {
                ++count;
            }
        }
    }
    return count;
}
