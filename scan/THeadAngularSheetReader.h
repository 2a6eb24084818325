#pragma once

#include "scan/TSheetFrame.h"
#include "scan/TSheetReading.h"

// Reads the head angular page: a reference band of five groups (two bars each) above a test
// band that prints group m again 3 (m - 2) / 2880 inch from it, the page printed at 0. The
// head's tilt moves each nozzle line by its share of it, so where the bands meet each test
// group stands 3 (m - 2) - tilt x (the lines between) / 89 steps from its reference: the group
// under -3, 0 or 3 that continues the band straight is the value to write. The NG ends are
// never straight; a tilt that lands there or between two blocks is not read.
class THeadAngularSheetReader {
public:
    static TSheetReading Read(const TSheetFrame& frame);
    // Where a test group (two bars, 4 dots each with 2 between) meets its reference group at
    // the line testTop (sheet units): test - reference in 1/2880 inch steps, from the 12 lines
    // either side but the nearest; false when either is smudged or missing. A tilt t moves
    // this by -t x MeetingShare(lines of the reference band).
    static bool MeetingShift(const TSheetFrame& frame, int64_t referenceX, int64_t testX,
                             int64_t testTop, double& steps);
    static double MeetingShare(double referenceLines);
};
