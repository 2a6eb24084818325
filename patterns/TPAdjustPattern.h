#pragma once

#include <string>

#include "commands/ResultCode.h"

class TPFactory;
class TPRaster;

// The pages of the head angular, first dot and top margin adjustments, written into the job
// buffer they extend. Each builds its whole page and returns the first failing code; the
// handlers send the remote-mode block before and the eject after where theirs do.
class TPAdjustPattern {
public:
    TPAdjustPattern(TPRaster& raster, TPFactory& factory);

    // Prints with a head angular value of 0 and writes the stored value back afterwards, also
    // after a failure (one try; the first failure is the result).
    ResultCode HeadAngularPatternPrint();
    // Ejects its page itself.
    ResultCode FirstDotPatternPrint();
    ResultCode TopMarginPatternPrint();

    // After a failed print: the line that says which value the printer may hold in place of
    // the stored one, when putting it back failed too; empty otherwise.
    const std::string& UnrestoredValue() const { return unrestored_; }
    void ClearUnrestored() { unrestored_.clear(); }

private:
    ResultCode HeadAngularPage();
    ResultCode HeadAngularBlock(int groupFrom, int groupCount);

    TPRaster& raster_;
    TPFactory& factory_;
    std::string unrestored_;
};
