#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TRgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    bool operator==(const TRgb&) const = default;
};

// An 8-bit RGB image, rows top to bottom, three bytes a pixel.
class TRgbBitmap {
public:
    // False (and an empty bitmap) when the memory cannot be had.
    bool Allocate(int width, int height, TRgb fill, std::string& error);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    TRgb At(int x, int y) const;
    void Set(int x, int y, TRgb color);
    const uint8_t* Row(int y) const { return pixels_.data() + RowOffset(y); }
    uint8_t* Row(int y) { return pixels_.data() + RowOffset(y); }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

private:
    size_t RowOffset(int y) const { return static_cast<size_t>(y) * width_ * 3; }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};
