#pragma once

#include <cstdint>
#include <opencv2/core.hpp>

// A sheet found in a scan: where each point of the paper stands in the image. Sheet
// coordinates are page units (1/28800 inch) from the paper's top left corner, the sheet upright
// as it left the printer; Turned() gives the same sheet read the other way up.
class TSheetFrame {
public:
    static constexpr int64_t UnitsPerInch = 28800;
    static constexpr int64_t A4Width = 2976 * (UnitsPerInch / 360);
    static constexpr int64_t A4Length = 4209 * (UnitsPerInch / 360);

    TSheetFrame() = default;
    // sheetToScan maps sheet units to scan pixels.
    TSheetFrame(cv::Mat scan, const cv::Matx23d& sheetToScan, double dpi);

    const cv::Mat& Scan() const { return scan_; }
    double Dpi() const { return dpi_; }
    cv::Point2d ToScan(double sx, double sy) const;
    TSheetFrame Turned() const;

    // The region [x, x + width) x [y, y + height) of the sheet, one pixel per unitsPerPixel,
    // as ink: 0 bare paper (the region's own white), 1 full ink. Colour scans give one plane
    // per channel in B, G, R order (ink that takes away that light), and Darkest() their
    // maximum; grey scans one plane.
    struct TInk {
        std::vector<cv::Mat> planes;  // CV_32F
        cv::Mat darkest;              // CV_32F
    };
    TInk Ink(int64_t x, int64_t y, int64_t width, int64_t height, double unitsPerPixel) const;

private:
    cv::Mat scan_;
    cv::Matx23d sheetToScan_ = cv::Matx23d::eye();
    double dpi_ = 0;
};
