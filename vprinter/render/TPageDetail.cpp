#include "vprinter/render/TPageDetail.h"

#include <algorithm>
#include <limits>

#include "vprinter/interp/TPageUnits.h"
#include "vprinter/render/TPageDots.h"
#include "vprinter/render/TPageRenderer.h"

namespace {

constexpr int64_t Margin = PageUnitsPerInch / 36;

}  // namespace

bool TPageDetail::Find(const TPageModel& page, const TSheetLayout& layout, int sheetDpi,
                       TPageRect& window, int& dpi) {
    std::string ignored;
    if (!TPageRenderer::ValidDpi(sheetDpi, ignored)) {
        return false;
    }
    const int64_t pixel = PageUnitsPerInch / sheetDpi;
    int64_t left = std::numeric_limits<int64_t>::max();
    int64_t top = left;
    int64_t right = std::numeric_limits<int64_t>::min();
    int64_t bottom = right;
    for (const TPageBlock& block : page.Blocks()) {
        const int64_t sheetX = layout.OriginX() + block.x;
        if (sheetX % pixel == 0 && block.dotPitch % pixel == 0) {
            continue;
        }
        const TPageRect ink = TPageDots::InkBounds(block);
        if (ink.width == 0) {
            continue;
        }
        left = std::min(left, ink.x);
        top = std::min(top, ink.y);
        right = std::max(right, ink.x + ink.width + block.dotPitch);
        bottom = std::max(bottom, ink.y + ink.height + block.linePitch);
    }
    if (right < left) {
        return false;
    }
    const TPageRect area{layout.OriginX() + left - Margin, layout.OriginY() + top - Margin,
                         right - left + 2 * Margin, bottom - top + 2 * Margin};
    for (int factor : {4, 2}) {
        const int candidate = std::min(sheetDpi * factor, 2880);
        if (candidate <= sheetDpi || !TPageRenderer::ValidDpi(candidate, ignored)) {
            continue;
        }
        const int64_t u = PageUnitsPerInch / candidate;
        const int64_t columns = (area.width + u - 1) / u;
        const int64_t rows = (area.height + u - 1) / u;
        if (columns <= MaxPixels && rows <= MaxPixels && columns * rows <= MaxPixels) {
            window = area;
            dpi = candidate;
            return true;
        }
    }
    return false;
}
