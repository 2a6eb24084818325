#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vprinter/interp/TPageUnits.h"
#include "vprinter/render/TRgbBitmap.h"
#include "vprinter/render/TSheetLayout.h"

// An image of (part of) a printed sheet with what it takes to find the page's positions in
// it. Pixel (px, py) shows the sheet square [window.x + px * u, + u) x [window.y + py * u,
// + u) with u = UnitsPerPixel().
struct TRenderedPage {
    TRgbBitmap image;
    int dpi = 0;
    TSheetLayout layout;
    TPageRect window;         // sheet coordinates of the image
    size_t offPaperDots = 0;  // dots of the page whose centre missed the paper (or disc)
    std::vector<std::string> notes;

    int64_t UnitsPerPixel() const { return dpi > 0 ? PageUnitsPerInch / dpi : 0; }
    // The pixel column or row that holds a page-model coordinate; it may lie outside the image.
    int64_t PixelX(int64_t modelX) const;
    int64_t PixelY(int64_t modelY) const;
    // Whether ink darkened this pixel: it differs from the bare paper (or surround) there.
    bool Inked(int px, int py) const;
    // Inked pixels in columns [x0, x1) and rows [y0, y1), clipped to the image.
    size_t InkedPixels(int x0, int y0, int x1, int y1) const;
};
