#pragma once

#include <cstddef>
#include <cstdint>

// One dot of ink as the page model holds it, at the exact position the job gave it.
struct TInkDot {
    int64_t x = 0;  // the dot's position (TPageBlock::DotX), page units from the left margin
    int64_t y = 0;  // its line's position (TPageBlock::LineY), page units from the top
    uint8_t color = 0;
    uint8_t code = 0;          // dot code 1 to 3
    uint8_t dotSizeTable = 0;  // the dot-size table it was printed with
    size_t block = 0;          // index into TPageModel::Blocks()
    int line = 0;
    int dot = 0;

    bool operator==(const TInkDot&) const = default;
};
