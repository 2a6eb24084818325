/*
 * Answers questions about a page's inked dots straight from the blocks' packed data, without
 * drawing. The region query turns a rectangle into index ranges of lines and dots for each block,
 * so it walks just the part of the grid that can lie inside. The bounds queries scan the data byte
 * by byte, four dots to a byte, and a page's bounds are the union of its blocks' bounds. Nothing
 * is kept between calls.
 */
#include "vprinter/render/TPageDots.h"

#include <algorithm>
#include <limits>

namespace {

// First index i >= 0 with start + i * pitch >= value (pitch > 0).
int64_t FirstAtOrAfter(int64_t start, int64_t pitch, int64_t value) {
    if (value <= start) {
        return 0;
    }
    // Rounds the quotient up: start 100, pitch 40 and value 150 give (50 + 39) / 40 = 2, which
    // lies at 180, while place 1 at 140 is still short.
    return (value - start + pitch - 1) / pitch;
}

}  // namespace

std::vector<TInkDot> TPageDots::InRegion(const TPageModel& page, const TPageRect& region) {
    std::vector<TInkDot> dots;
    if (region.width <= 0 || region.height <= 0) {
        return dots;
    }
    const int64_t right = region.x + region.width;
    const int64_t bottom = region.y + region.height;
    const auto& blocks = page.Blocks();
    for (size_t b = 0; b < blocks.size(); ++b) {
        const TPageBlock& block = blocks[b];
        // FirstAtOrAfter divides by the pitch.
        if (block.dotPitch <= 0 || block.linePitch <= 0) {
            continue;
        }
        const int64_t firstLine = FirstAtOrAfter(block.y, block.linePitch, region.y);
        // The same search with the region's far edge gives the end index, so a dot exactly on that
        // edge is left out.
        const int64_t endLine =
            std::min<int64_t>(block.lines, FirstAtOrAfter(block.y, block.linePitch, bottom));
        const int64_t firstDot = FirstAtOrAfter(block.x, block.dotPitch, region.x);
        const int64_t endDot =
            std::min<int64_t>(block.DotsPerLine(), FirstAtOrAfter(block.x, block.dotPitch, right));
        for (int64_t line = firstLine; line < endLine; ++line) {
            for (int64_t dot = firstDot; dot < endDot; ++dot) {
                const uint8_t code = block.DotCode(static_cast<int>(line), static_cast<int>(dot));
                if (code == 0) {
                    continue;
                }
                dots.push_back(TInkDot{block.DotX(static_cast<int>(dot)),
                                       block.LineY(static_cast<int>(line)), block.color, code,
                                       block.dotSize, b, static_cast<int>(line),
                                       static_cast<int>(dot)});
            }
        }
    }
    return dots;
}

TPageRect TPageDots::InkBounds(const TPageBlock& block) {
    // The edges start at the opposite extremes, so the first inked dot sets all four, and right <
    // left at the end means there was none.
    int64_t left = std::numeric_limits<int64_t>::max();
    int64_t top = left;
    int64_t right = std::numeric_limits<int64_t>::min();
    int64_t bottom = right;
    for (int line = 0; line < block.lines; ++line) {
        for (int byte = 0; byte < block.width; ++byte) {
            const size_t index = static_cast<size_t>(line) * block.width + byte;
            if (index >= block.data.size() || block.data[index] == 0) {
                continue;
            }
            for (int dot = byte * 4; dot < byte * 4 + 4; ++dot) {
                if (block.DotCode(line, dot) == 0) {
                    continue;
                }
                left = std::min(left, block.DotX(dot));
                right = std::max(right, block.DotX(dot));
                top = std::min(top, block.LineY(line));
                bottom = std::max(bottom, block.LineY(line));
            }
        }
    }
    if (right < left) {
        return {};
    }
    // The + 1 makes the far edges exclusive: a single dot gives a 1 x 1 rectangle, and width 0 is
    // left to mean no ink.
    return {left, top, right - left + 1, bottom - top + 1};
}

TPageRect TPageDots::InkBounds(const TPageModel& page) {
    TPageRect all;
    for (const TPageBlock& block : page.Blocks()) {
        const TPageRect ink = InkBounds(block);
        if (ink.width == 0) {
            continue;
        }
        if (all.width == 0) {
            all = ink;
            continue;
        }
        const int64_t left = std::min(all.x, ink.x);
        const int64_t top = std::min(all.y, ink.y);
        const int64_t right = std::max(all.x + all.width, ink.x + ink.width);
        const int64_t bottom = std::max(all.y + all.height, ink.y + ink.height);
        all = {left, top, right - left, bottom - top};
    }
    return all;
}
