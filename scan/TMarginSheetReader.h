#pragma once

#include "scan/TSheetFrame.h"
#include "scan/TSheetReading.h"

// The first dot and top margin pages: one line printed at the left margin (first dot, a short
// upright line) or the top margin (top margin, a level line), whose distance from the paper's
// edge shows how far the stored value is from the printer's own. The sheet cannot show the
// stored value, so the item is the change to make to it: "first-dot-change=-12" means enter
// the current value minus 12 (a line too close to the edge wants a higher value).
class TMarginSheetReader {
public:
    // Where the line stands when the stored value is right: the left margin, 42/360 inch.
    static constexpr double RightMm = 42 * 25.4 / 360;
    static constexpr double MinDpi = 550;
    static TSheetReading Read(const TSheetFrame& frame, bool firstDot);
};
