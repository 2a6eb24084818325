/*
 * Locates an A4 sheet in two stages. A copy reduced to 400 pixels on its long side gives the
 * sheet's rough rectangle, which is checked for position and proportions; then FitEdge measures
 * each side on the full-size grey image and Intersect turns neighbouring sides into corners. The
 * corners yield the resolution and the affine map stored in the TSheetFrame. Corners and edges
 * share one numbering, clockwise from the top left, and the later steps depend on it.
 */
#include "scan/TSheetFinder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "catalogue/TComposedText.h"
#include "catalogue/TranslatableText.h"

namespace {

constexpr double A4WidthMm = 210.0;
constexpr double A4LengthMm = 297.0;

// A grey scan is returned as it is, sharing its pixels with the caller's image, so the result must
// only be read.
cv::Mat Grey(const cv::Mat& scan) {
    if (scan.channels() == 1) {
        return scan;
    }
    cv::Mat grey;
    cv::cvtColor(scan, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

// Reads the brightness between pixels by bilinear interpolation; the float patch keeps the
// fraction that FitEdge needs for its sub-pixel crossing.
double Sample(const cv::Mat& grey, cv::Point2d p) {
    cv::Mat patch;
    cv::getRectSubPix(grey, cv::Size(1, 1),
                      cv::Point2f(static_cast<float>(p.x), static_cast<float>(p.y)), patch, CV_32F);
    return patch.at<float>(0, 0);
}

// One edge of the sheet fitted through the points where the brightness crosses half way from
// the lid to the paper, on profiles across the edge's coarse place. inward points into the
// sheet. False when too few profiles cross cleanly.
bool FitEdge(const cv::Mat& grey, cv::Point2d from, cv::Point2d to, cv::Point2d inward,
             double reach, cv::Vec4f& line) {
    std::vector<cv::Point2f> points;
    constexpr int Profiles = 80;
    // About one sample per pixel over the 2 * reach span. The minimum of 8 keeps q below at 2 or
    // more, so the averages never divide by zero.
    const int steps = std::max(8, static_cast<int>(2 * reach));
    for (int i = 0; i < Profiles; ++i) {
        // Profiles run from 10% to 90% of the edge, staying clear of the corners, where the
        // neighbouring edge would disturb them.
        const double f = 0.1 + 0.8 * i / (Profiles - 1);
        const cv::Point2d base = from + (to - from) * f;
        std::vector<double> values(static_cast<size_t>(steps) + 1);
        bool inside = true;
        for (int s = 0; s <= steps; ++s) {
            const cv::Point2d p = base + inward * (-reach + 2 * reach * s / steps);
            // One sample outside the image spoils the whole profile, since its zeros would pass
            // for a dark lid.
            inside = inside && p.x >= 0 && p.y >= 0 && p.x < grey.cols - 1 && p.y < grey.rows - 1;
            values[static_cast<size_t>(s)] = inside ? Sample(grey, p) : 0;
        }
        if (!inside) {
            continue;
        }
        // Lid: the first quarter, paper: the last quarter of the profile.
        const int q = steps / 4;
        double lid = 0;
        double paper = 0;
        for (int s = 0; s < q; ++s) {
            lid += values[static_cast<size_t>(s)];
            paper += values[static_cast<size_t>(steps - s)];
        }
        lid /= q;
        paper /= q;
        // Less than 30 grey levels between lid and paper is too faint to place an edge.
        if (paper - lid < 30) {
            continue;
        }
        const double half = (lid + paper) / 2;
        for (int s = 0; s < steps; ++s) {
            const double a = values[static_cast<size_t>(s)];
            const double b = values[static_cast<size_t>(s) + 1];
            if (a < half && b >= half) {
                // Interpolates the crossing between two samples; a < half <= b keeps the divisor
                // positive. With reach 4 and 8 steps, lid 60 and paper 240 give half = 150;
                // samples 120 and 180 at s = 3 give t = 3.5 / 8, which is 0.5 pixel outside the
                // coarse edge.
                const double t = (s + (half - a) / (b - a)) / steps;
                const cv::Point2d p = base + inward * (-reach + 2 * reach * t);
                points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
                break;
            }
        }
    }
    // At least 40 of the 80 profiles must have given a point.
    if (points.size() < Profiles / 2) {
        return false;
    }
    // The Huber distance lowers the pull of stray points, such as a crossing at a speck of dust.
    // line receives a unit direction followed by a point on the line.
    cv::fitLine(points, line, cv::DIST_HUBER, 0, 0.01, 0.01);
    return true;
}

// det is the sine of the angle between the two unit directions: about 1 in size for sides at right
// angles, near 0 for parallel ones, which have no usable crossing. t is the distance along a from
// its stored point.
bool Intersect(const cv::Vec4f& a, const cv::Vec4f& b, cv::Point2d& at) {
    const double det = a[0] * b[1] - a[1] * b[0];
    if (std::abs(det) < 1e-9) {
        return false;
    }
    const double t = ((b[2] - a[2]) * b[1] - (b[3] - a[3]) * b[0]) / det;
    at = {a[2] + t * a[0], a[3] + t * a[1]};
    return true;
}

}  // namespace

bool TSheetFinder::Find(const cv::Mat& scan, TSheetFrame& frame, std::string& error) {
    if (scan.empty() || scan.depth() != CV_8U) {
        error = SVC_TRANSLATE_NOOP("Dialogs", "the scan is empty");
        return false;
    }
    const cv::Mat grey = Grey(scan);
    // A coarse look, about 25 dpi for an A4 glass.
    const double scale = 400.0 / std::max(grey.cols, grey.rows);
    // A scan finer than 600 dpi of the glass is averaged by a whole factor first: OpenCV does
    // that much faster than the odd one, which then works on a small image (a 1200 dpi scan
    // took half a second here). Coarser scans keep the one step their readings were tried on.
    constexpr int Fine = 8000;
    // A scan 14032 pixels long has 1 / scale = 35.08, so whole is 35 / 2 = 17; the first step
    // leaves about 825 pixels and the second about halves that to 400. At 8000 pixels or fewer
    // whole is 1.
    const int whole =
        std::max(grey.cols, grey.rows) > Fine ? std::max(1, static_cast<int>(1 / scale) / 2) : 1;
    cv::Mat reduced;
    cv::resize(grey, reduced, cv::Size(), 1.0 / whole, 1.0 / whole, cv::INTER_AREA);
    cv::Mat small;
    // The size is computed from grey, not from reduced, so that dividing by scale leads back to
    // full-size pixels whatever whole was.
    cv::resize(reduced, small,
               cv::Size(static_cast<int>(std::lround(grey.cols * scale)),
                        static_cast<int>(std::lround(grey.rows * scale))),
               0, 0, cv::INTER_AREA);
    cv::Mat bright;
    const double level = cv::threshold(small, bright, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    cv::Scalar mean;
    cv::Scalar spread;
    cv::meanStdDev(small, mean, spread);
    std::vector<std::vector<cv::Point>> contours;
    // Closing fills narrow dark gaps, so print near the paper's border does not split the bright
    // area. Print further inside only makes holes, which RETR_EXTERNAL ignores.
    cv::morphologyEx(bright, bright, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5)));
    cv::findContours(bright, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    const std::vector<cv::Point>* largest = nullptr;
    double largestArea = 0;
    for (const auto& c : contours) {
        const double area = cv::contourArea(c);
        if (area > largestArea) {
            largestArea = area;
            largest = &c;
        }
    }
    // Otsu's method gives a level even for a uniform image, so finding a contour proves nothing
    // yet. The grey levels must also spread, the level must leave room for a darker lid, and the
    // area must fill at least 15% of the image.
    if (largest == nullptr || spread[0] < 12 || level > 245 ||
        largestArea < 0.15 * small.cols * small.rows) {
        error =
            "no sheet found on the glass: lay the printed sheet face down and scan it with "
            "the lid closed";
        return false;
    }
    const cv::Rect box = cv::boundingRect(*largest);
    // Refuses a box that touches either of the two outermost rows or columns on a side, as the
    // sheet may go on beyond them.
    if (box.x <= 1 || box.y <= 1 || box.x + box.width >= small.cols - 1 ||
        box.y + box.height >= small.rows - 1) {
        error = SVC_TRANSLATE_NOOP(
            "Dialogs", "the sheet runs off the edge of the scan: lay it wholly on the glass");
        return false;
    }
    const cv::RotatedRect rect = cv::minAreaRect(*largest);
    std::array<cv::Point2f, 4> corners;
    rect.points(corners.data());
    // Order the corners top left, top right, bottom right, bottom left as the glass shows
    // them, the long side upright.
    cv::Point2f centre = rect.center;
    std::array<cv::Point2d, 4> c;
    for (const cv::Point2f& p : corners) {
        const bool left = p.x < centre.x;
        const bool top = p.y < centre.y;
        // minAreaRect starts its corners at a place that depends on the angle, so each is sorted
        // by its quadrant around the centre, and scaled back to full-size pixels.
        c[top ? (left ? 0 : 1) : (left ? 3 : 2)] = cv::Point2d(p.x / scale, p.y / scale);
    }
    const double w = cv::norm(c[1] - c[0]);
    const double h = cv::norm(c[3] - c[0]);
    if (w < 1 || h < 1) {
        error = SVC_TRANSLATE_NOOP("Dialogs", "no sheet found on the glass");
        return false;
    }
    const double ratio = std::max(w, h) / std::min(w, h);
    // A4 is 297 / 210 = 1.414, so about 1.374 to 1.454 passes. Letter paper, 11 / 8.5 = 1.294, is
    // refused and reported as 129%. Taking longer over shorter lets a sheet lying across the glass
    // pass here and get its own message below.
    if (std::abs(ratio - A4LengthMm / A4WidthMm) > 0.04) {
        error = TComposedText::Compose(
            SVC_TRANSLATE_NOOP("Dialogs",
                               "the paper in the scan is not a whole A4 sheet (%1% as long as "
                               "wide, A4 is 141%): a sheet cut off or another paper"),
            {std::to_string(static_cast<int>(std::lround(ratio * 100)))});
        return false;
    }
    if (w > h) {
        error = SVC_TRANSLATE_NOOP(
            "Dialogs", "the sheet lies across the glass: lay it with its long side top to bottom");
        return false;
    }
    // Refine each edge on the full image, within 3 coarse pixels of the coarse one.
    const double reach = 3 / scale;
    std::array<cv::Vec4f, 4> edges;
    // Side i runs from corner i to the next: top, right, bottom, left.
    const std::array<std::array<int, 2>, 4> sides = {{{0, 1}, {1, 2}, {2, 3}, {3, 0}}};
    const cv::Point2d mid = (c[0] + c[2]) * 0.5;
    for (size_t i = 0; i < 4; ++i) {
        const cv::Point2d a = c[static_cast<size_t>(sides[i][0])];
        const cv::Point2d b = c[static_cast<size_t>(sides[i][1])];
        cv::Point2d inward = mid - (a + b) * 0.5;
        inward *= 1.0 / cv::norm(inward);
        if (!FitEdge(grey, a, b, inward, reach, edges[i])) {
            error = SVC_TRANSLATE_NOOP(
                "Dialogs",
                "the sheet's edges are not clear in the scan: scan it with the lid closed");
            return false;
        }
    }
    std::array<cv::Point2d, 4> fine;
    for (size_t i = 0; i < 4; ++i) {
        // Corner i is where the side before it meets side i: for i = 0, side 3 (left) and side 0
        // (top) cross at the top left.
        if (!Intersect(edges[(i + 3) % 4], edges[i], fine[i])) {
            error = SVC_TRANSLATE_NOOP("Dialogs", "the sheet's edges are not clear in the scan");
            return false;
        }
    }
    const double widthPx = (cv::norm(fine[1] - fine[0]) + cv::norm(fine[2] - fine[3])) / 2;
    const double lengthPx = (cv::norm(fine[3] - fine[0]) + cv::norm(fine[2] - fine[1])) / 2;
    // Each direction is divided by the paper's size in inches and the two are averaged: 4960 /
    // 8.268 and 7016 / 11.693 both come to about 600.
    const double dpi = (widthPx / (A4WidthMm / 25.4) + lengthPx / (A4LengthMm / 25.4)) / 2;
    if (dpi < MinDpi) {
        error = TComposedText::Compose(
            SVC_TRANSLATE_NOOP("Dialogs",
                               "the scan is too coarse (%1 dpi): scan at 300 dpi or more"),
            {std::to_string(static_cast<int>(dpi))});
        return false;
    }
    // Sheet units to pixels through three corners; the fourth must agree.
    const cv::Point2f from[3] = {{0, 0},
                                 {static_cast<float>(TSheetFrame::A4Width), 0},
                                 {0, static_cast<float>(TSheetFrame::A4Length)}};
    // Must keep the order of from: top left, top right, bottom left.
    const cv::Point2f to[3] = {fine[0], fine[1], fine[3]};
    const cv::Mat m = cv::getAffineTransform(from, to);
    const cv::Matx23d map(m.at<double>(0, 0), m.at<double>(0, 1), m.at<double>(0, 2),
                          m.at<double>(1, 0), m.at<double>(1, 1), m.at<double>(1, 2));
    // The frame gets the scan itself, not grey, so that colour planes stay available; it shares
    // the pixels with the caller's image.
    frame = TSheetFrame(scan, map, dpi);
    const cv::Point2d far = frame.ToScan(static_cast<double>(TSheetFrame::A4Width),
                                         static_cast<double>(TSheetFrame::A4Length));
    // The bottom right corner took no part in the map, so it serves as the check: it may be off by
    // 1 mm, 23.6 pixels at 600 dpi. The frame is already assigned at this point, so callers must
    // go by the return value.
    if (cv::norm(far - fine[2]) > dpi / 25.4) {
        error = SVC_TRANSLATE_NOOP(
            "Dialogs", "the sheet in the scan is not a flat rectangle: lay it flat on the glass");
        return false;
    }
    return true;
}
