#pragma once

#include <cstdint>

// A rectangle in page units, [x, x + width) x [y, y + height).
struct TPageRect {
    int64_t x = 0;
    int64_t y = 0;
    int64_t width = 0;
    int64_t height = 0;

    bool operator==(const TPageRect&) const = default;
};
