#include "scan/TSheetFrame.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>
#include <vector>

TSheetFrame::TSheetFrame(cv::Mat scan, const cv::Matx23d& sheetToScan, double dpi)
    : scan_(std::move(scan)), sheetToScan_(sheetToScan), dpi_(dpi) {}

cv::Point2d TSheetFrame::ToScan(double sx, double sy) const {
    const cv::Matx23d& m = sheetToScan_;
    return {m(0, 0) * sx + m(0, 1) * sy + m(0, 2), m(1, 0) * sx + m(1, 1) * sy + m(1, 2)};
}

TSheetFrame TSheetFrame::Turned() const {
    // Sheet point (x, y) of the turned sheet is (W - x, L - y) of this one.
    const cv::Matx33d turn(-1, 0, static_cast<double>(A4Width), 0, -1,
                           static_cast<double>(A4Length), 0, 0, 1);
    const cv::Matx33d m(sheetToScan_(0, 0), sheetToScan_(0, 1), sheetToScan_(0, 2),
                        sheetToScan_(1, 0), sheetToScan_(1, 1), sheetToScan_(1, 2), 0, 0, 1);
    const cv::Matx33d t = m * turn;
    return TSheetFrame(scan_, cv::Matx23d(t(0, 0), t(0, 1), t(0, 2), t(1, 0), t(1, 1), t(1, 2)),
                       dpi_);
}

TSheetFrame::TInk TSheetFrame::Ink(int64_t x, int64_t y, int64_t width, int64_t height,
                                   double unitsPerPixel) const {
    TInk ink;
    const int w = std::max(1, static_cast<int>(width / unitsPerPixel));
    const int h = std::max(1, static_cast<int>(height / unitsPerPixel));
    // Output pixel (u, v) shows the sheet point (x + (u + 0.5) upp, y + (v + 0.5) upp).
    const cv::Matx33d crop(unitsPerPixel, 0, x + 0.5 * unitsPerPixel, 0, unitsPerPixel,
                           y + 0.5 * unitsPerPixel, 0, 0, 1);
    const cv::Matx33d m(sheetToScan_(0, 0), sheetToScan_(0, 1), sheetToScan_(0, 2),
                        sheetToScan_(1, 0), sheetToScan_(1, 1), sheetToScan_(1, 2), 0, 0, 1);
    const cv::Matx33d t = m * crop;
    // Pixel centres: OpenCV's pixel (i, j) is the point (i, j), ours the square around it.
    const cv::Matx23d map(t(0, 0), t(0, 1), t(0, 2) - 0.5, t(1, 0), t(1, 1), t(1, 2) - 0.5);
    cv::Mat region;
    cv::warpAffine(scan_, region, map, cv::Size(w, h), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                   cv::BORDER_REPLICATE);
    std::vector<cv::Mat> channels;
    cv::split(region, channels);
    for (cv::Mat& c : channels) {
        // The region's own white: the bright end of what it holds.
        cv::Mat sorted = c.reshape(1, 1).clone();
        cv::sort(sorted, sorted, cv::SORT_ASCENDING);
        const int at = std::min(sorted.cols - 1, static_cast<int>(sorted.cols * 0.97));
        const float white = std::max(1.0f, static_cast<float>(sorted.at<uint8_t>(0, at)));
        cv::Mat plane;
        c.convertTo(plane, CV_32F, -1.0 / white, 1.0);
        ink.planes.push_back(plane);
    }
    ink.darkest = ink.planes.front().clone();
    for (size_t i = 1; i < ink.planes.size(); ++i) {
        cv::max(ink.darkest, ink.planes[i], ink.darkest);
    }
    return ink;
}
