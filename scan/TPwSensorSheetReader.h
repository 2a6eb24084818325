#pragma once

#include "scan/TSheetFrame.h"
#include "scan/TSheetReading.h"

// Reads the PW sensor adjustment page. Under each sensor setting the printer places the next
// black pass from the paper edge its sensor found, so for each edge the row mark (right, left)
// or staircase step (top, bottom) whose printed value is the sensor's own error stands 5 mm
// inside that edge: that value is the one to write. The page clears the stored values before
// it prints, so it shows the printer's own values whatever was stored.
class TPwSensorSheetReader {
public:
    static constexpr double InsetMm = 5.0;
    static TSheetReading Read(const TSheetFrame& frame);
    // The sheet turned the way up its row marks show (the title's corner does not).
    static TSheetFrame WayUp(const TSheetFrame& frame);
};
