#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "vprinter/interp/TPageModel.h"
#include "vprinter/render/TSheetLayout.h"

// Where a page needs a closer look than its sheet image gives: the blocks placed finer than
// one pixel of the sheet (the head angular passes at 3/2880 inch, the Bi-D return passes,
// a 1/720-inch dot pitch). Their inked area, with a small margin, is drawn again at the
// resolution their finest step needs, so that one step is a whole pixel (2880 dpi for passes
// placed in 1/2880 inch), at least four times the sheet resolution and at most 2880 dpi; when
// that is too large, four times, then twice the sheet resolution.
class TPageDetail {
public:
    // Detail files are drawn band by band, so only their file and its reader hold them whole.
    static constexpr int64_t MaxPixels = int64_t{64} * 1024 * 1024;
    static constexpr int MaxDpi = 2880;
    // A page gets at most this many close looks; more groups are joined, nearest first.
    static constexpr size_t MaxViews = 16;
    // Fine ink less than this apart vertically is looked at together: the three rows of a
    // Bi-D item (1/21 inch apart) share a view, the items (1/10 inch apart) get one each.
    static constexpr int64_t GroupGap = PageUnitsPerInch / 16;
    // A run of inked lines with fewer dots (a raster block's corner marks) joins no group.
    static constexpr int64_t MinRunDots = 4;

    struct TView {
        TPageRect window;  // sheet coordinates
        int dpi = 0;
        // What the view shows, for a person: the page's heading above it and the inks of its
        // fine passes ("VSD1 Bi-D Black/Color, black ink"); empty when the page has no heading.
        std::string title;

        bool operator==(const TView&) const = default;
    };

    // False when the page has no such blocks (or their whole area is too large even at twice
    // the resolution); otherwise window (sheet coordinates) and dpi say what to draw.
    static bool Find(const TPageModel& page, const TSheetLayout& layout, int sheetDpi,
                     TPageRect& window, int& dpi);
    // The fine blocks' runs of inked lines in groups that lie apart vertically, with the ink
    // on the grid beside them, one view each, top to bottom, each within MaxPixels. A group
    // too large even at twice the resolution gets no view. A single group's view holds all
    // that Find's does.
    static std::vector<TView> FindAll(const TPageModel& page, const TSheetLayout& layout,
                                      int sheetDpi);
};
