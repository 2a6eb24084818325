#pragma once

#include <opencv2/core.hpp>
#include <string>

#include "vprinter/TPrintedPage.h"
#include "vprinter/interp/TPageModel.h"
#include "vprinter/scanner/TScanConditions.h"

// A flatbed scanner beside the virtual printer: it scans a sheet the printer printed from the
// sheet's page model (every dot where it landed, not the preview PNG) at the resolution asked
// for, and does to the image what a real one does (TScanConditions). The glass is a little
// larger than A4 and the lid dark, so the sheet's edges show all round.
class TVirtualScanner {
public:
    static constexpr double GlassWidthMm = 240;
    static constexpr double GlassLengthMm = 330;
    // Lid brightness, 0..255.
    static constexpr int Lid = 40;
    static constexpr int MinDpi = 75;
    static constexpr int MaxDpi = 1200;

    // Resolutions whose pixel holds a whole number of page units (75, 100, 150, 200, 300, 600,
    // 1200, ...) within MinDpi..MaxDpi.
    static bool ValidDpi(int dpi, std::string& error);

    // The glass with the sheet on it: 8-bit BGR (or grey when conditions.colour is false).
    // False with the reason when the resolution is refused or memory runs out.
    static bool Scan(const TPageModel& page, const TScanConditions& conditions, cv::Mat& out,
                     std::string& error);
    // The sheet as it left the printer: the job's print with what the printer printed of its
    // own on it (the nozzle check, the firmware version).
    static TPageModel SheetOf(const TPrintedPage& printed);
    // An empty glass, for a scan with no sheet.
    static cv::Mat EmptyGlass(const TScanConditions& conditions);
    // Writes a scan as PNG, JPEG (by the conditions' quality, else 92), TIFF or PNM by the
    // file's extension; false with the reason.
    static bool Save(const cv::Mat& image, const std::string& path, int dpi, std::string& error);
};
