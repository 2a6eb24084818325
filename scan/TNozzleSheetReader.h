#pragma once

#include "scan/TSheetFrame.h"
#include "scan/TSheetReading.h"

// Reads the printer's nozzle check: for each colour (BK C LC M LM Y, half an inch apart) a
// staircase of 90 dashes, nozzle n on line n (1/120 inch apart) at dot 12 x (n mod 9) (1/360
// inch). The staircase is found by matching its whole pattern (OpenCV's template matching), then
// each dash is judged by its three thirds: all inked, printed; none, missing; the ends without
// the middle, broken. Anything between is not read.
class TNozzleSheetReader {
public:
    static constexpr int Colors = 6;
    static constexpr int Nozzles = 90;
    static TSheetReading Read(const TSheetFrame& frame);
};
