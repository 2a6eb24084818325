/*
 * Fills and reads an 8-bit RGB image, with bounds checks on single pixels; Allocate sets the size
 * members last, so after a failed call At gives black and Set does nothing.
 */
#include "vprinter/render/TRgbBitmap.h"

#include <new>

bool TRgbBitmap::Allocate(int width, int height, TRgb fill, std::string& error) {
    width_ = 0;
    height_ = 0;
    pixels_.clear();
    if (width <= 0 || height <= 0) {
        error = "an image of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels has no pixels";
        return false;
    }
    // Widening before multiplying keeps the product out of int: 30000 x 30000 x 3 is 2,700,000,000
    // bytes, more than a 32-bit int holds.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
    try {
        pixels_.resize(bytes);
    } catch (const std::bad_alloc&) {
        pixels_ = {};
        error = "not enough memory for an image of " + std::to_string(width) + " x " +
                std::to_string(height) + " pixels";
        return false;
    }
    // Whole triplets fit exactly, as bytes is a multiple of 3.
    for (size_t i = 0; i < bytes; i += 3) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
    }
    width_ = width;
    height_ = height;
    return true;
}

TRgb TRgbBitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    const uint8_t* p = Row(y) + static_cast<size_t>(x) * 3;
    return {p[0], p[1], p[2]};
}

void TRgbBitmap::Set(int x, int y, TRgb color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    uint8_t* p = Row(y) + static_cast<size_t>(x) * 3;
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
}
