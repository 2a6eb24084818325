#pragma once

#include <opencv2/core.hpp>
#include <string>

#include "scan/TSheetReading.h"

// Where the window gets the scan of a printed sheet and how it shows the reading: the Qt
// window asks the technician (a file or a scanner, then the sheet with its verdicts); tests
// script it.
class TSheetSource {
public:
    virtual ~TSheetSource() = default;

    // The scan for a page. False when the technician cancelled (error empty) or it failed.
    virtual bool Acquire(const std::string& page, cv::Mat& scan, std::string& error) = 0;
    // The sheet with what was read on it; true when the technician takes the values.
    virtual bool Review(const cv::Mat& scan, const TSheetReading& reading) = 0;
    // A sheet that could not be had or was refused, with why.
    virtual void Refused(const std::string& error) = 0;
};
