/*
 * Maps page model coordinates to pixels of a rendered image and tells inked pixels from bare ones
 * by comparing them with the layout's background.
 */
#include "vprinter/render/TRenderedPage.h"

#include <algorithm>

namespace {

// Division in C++ truncates towards zero; rounding down instead puts a point just left of the
// window in pixel -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

int64_t TRenderedPage::PixelX(int64_t modelX) const {
    return FloorDiv(layout.OriginX() + modelX - window.x, UnitsPerPixel());
}

int64_t TRenderedPage::PixelY(int64_t modelY) const {
    return FloorDiv(layout.OriginY() + modelY - window.y, UnitsPerPixel());
}

bool TRenderedPage::Inked(int px, int py) const {
    if (px < 0 || py < 0 || px >= image.Width() || py >= image.Height()) {
        return false;
    }
    const int64_t u = UnitsPerPixel();
    // The background is sampled at the pixel's centre, and any difference in colour counts as ink.
    const TRgb bare = layout.Background(window.x + px * u + u / 2, window.y + py * u + u / 2);
    return image.At(px, py) != bare;
}

size_t TRenderedPage::InkedPixels(int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, image.Width());
    y1 = std::min(y1, image.Height());
    size_t count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += Inked(x, y) ? 1 : 0;
        }
    }
    return count;
}
