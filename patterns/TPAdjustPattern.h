#pragma once

#include "link/ResultCode.h"

class TPFactory;
class TPRaster;

// The pages of the head angular, first dot and top margin adjustments, written into the job
// buffer they extend. Each builds its whole page and returns the first failing code; the
// handlers send the remote-mode block before and the eject after where theirs do.
class TPAdjustPattern {
public:
    TPAdjustPattern(TPRaster& raster, TPFactory& factory);

    // Prints with a head angular value of 0 and writes the stored value back afterwards (only
    // when the page went through: a failure leaves 0 until the value is written again).
    ResultCode HeadAngularPatternPrint();
    // Ejects its page itself.
    ResultCode FirstDotPatternPrint();
    ResultCode TopMarginPatternPrint();

private:
    ResultCode HeadAngularBlock(int groupFrom, int groupCount);

    TPRaster& raster_;
    TPFactory& factory_;
};
