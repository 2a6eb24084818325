#pragma once

#include <opencv2/core.hpp>
#include <string>

#include "scan/TSheetFrame.h"

// Finds the A4 sheet in a scan: the largest bright area against the darker lid, its four edges
// fitted to a fraction of a pixel, the resolution from the paper's size. Refuses an empty glass,
// a sheet cut off by the scan's edge or cut short, and anything that is not an A4 sheet.
class TSheetFinder {
public:
    // The least resolution the pages can be read at.
    static constexpr double MinDpi = 150;
    static bool Find(const cv::Mat& scan, TSheetFrame& frame, std::string& error);
};
