#pragma once

#include <string>

#include "scan/TSheetFrame.h"
#include "scan/TSheetReading.h"

// Reads a Bi-D adjustment page (Typ or PG-): for every item on it, the candidate whose test
// mark fills the gaps of its reference mark.
//
// Each item's side prints three rows: X-1, then X-6 .. X+6 by 2, then X+1, a test mark printed
// on the way back into each reference mark. Above and below the reference the test mark stands
// alone, so each cell shows where the test pass landed against its reference: the test runs'
// ink centroid against the middle of the reference bar (its outer edges are the reference's).
// A cell whose test pass stands s Bi-D steps right says the true value is its candidate - s;
// the nine cells must agree, and the value is proposed only when they do and it falls clearly
// on one whole value. X comes from the numbers printed under the marks, all nine of which must
// read as the page prints them.
class TBidSheetReader {
public:
    static TSheetReading Read(const TSheetFrame& frame, bool typ);
    // One cell of this layout anywhere on a sheet (the photo check pages print them too): how
    // many Bi-D steps right of its reference mark its test pass landed. markX is the
    // reference mark's first dot, rowY its block's first line; false with why when the cell
    // does not show both marks whole.
    static bool CellShift(const TSheetFrame& frame, int64_t markX, int64_t rowY, double& steps,
                          std::string& why);
};
