#pragma once

#include <opencv2/core.hpp>
#include <string>
#include <vector>

#include "vprinter/TPrintedPage.h"
#include "vprinter/interp/TPageModel.h"
#include "vprinter/scanner/TScanConditions.h"
#include "vprinter/scanner/TScanRequest.h"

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
    // The glass with the sheet on it: 8-bit BGR (or grey when conditions.colour is false).
    // False with the reason when the resolution is refused (TScanConditions::ValidDpi) or
    // memory runs out.
    static bool Scan(const TPageModel& page, const TScanConditions& conditions, cv::Mat& out,
                     std::string& error);
    // The sheet as it left the printer: the job's print with what the printer printed of its
    // own on it (the nozzle check, the firmware version).
    static TPageModel SheetOf(const TPrintedPage& printed);
    // An empty glass, for a scan with no sheet.
    static cv::Mat EmptyGlass(const TScanConditions& conditions);
    // JPEG files are saved at this quality, over what the scan's own JPEG step did.
    static constexpr int SavedJpegQuality = 92;

    // A scan as the bytes of an image file of the format (TIFF files say their resolution);
    // false with the reason.
    static bool Encode(const cv::Mat& image, TScanRequest::TFormat format, int dpi,
                       std::vector<uint8_t>& bytes, std::string& error);
    // Writes a scan as a file of the format its extension names (TScanRequest::Formats);
    // false with the reason.
    static bool Save(const cv::Mat& image, const std::string& path, int dpi, std::string& error);
};
