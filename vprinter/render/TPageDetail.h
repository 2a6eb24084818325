#pragma once

#include "vprinter/interp/TPageModel.h"
#include "vprinter/render/TSheetLayout.h"

// Where a page needs a closer look than its sheet image gives: the blocks placed finer than
// one pixel of the sheet (the head angular passes at 3/2880 inch, a 1/720-inch dot pitch).
// Their inked area, with a small margin, is drawn again at four times the sheet resolution
// (at most 2880 dpi), or twice when that is too large, so that one such step is a pixel or
// more.
class TPageDetail {
public:
    static constexpr int64_t MaxPixels = int64_t{32} * 1024 * 1024;

    // False when the page has no such blocks (or the area is too large even at twice the
    // resolution); otherwise window (sheet coordinates) and dpi say what to draw.
    static bool Find(const TPageModel& page, const TSheetLayout& layout, int sheetDpi,
                     TPageRect& window, int& dpi);
};
