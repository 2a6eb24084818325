#pragma once

#include <opencv2/core.hpp>
#include <string>
#include <vector>

#include "scan/TSheetFrame.h"
#include "scan/TSheetReading.h"

// Reads a scan of a printed page: finds the sheet, turns it upright, checks it is the page
// asked for and reads each item. The pages by the names the terminal gives them.
class TSheetReader {
public:
    struct TPage {
        const char* name;     // "bid"
        const char* summary;  // for --help
    };
    static const std::vector<TPage>& Pages();
    // The finest resolution a sheet is read at: finer scans are averaged down to it first.
    static constexpr double FinestDpi = 600;

    // kindTyp: for the Bi-D page, Typ (true) or PG- (false).
    static TSheetReading Read(const cv::Mat& scan, const std::string& page, bool kindTyp);
    // The sheet in the scan, turned the way up it was printed: what Read reads and where the
    // items' areas lie in the scan.
    static bool Locate(const cv::Mat& scan, TSheetFrame& frame, std::string& error);
    // The same, turned the way up the page asked for shows (for drawing a reading's areas).
    static bool Locate(const cv::Mat& scan, const std::string& page, TSheetFrame& frame,
                       std::string& error);

private:
    static TSheetReading ReadPage(const TSheetFrame& frame, const std::string& page, bool kindTyp);
};
