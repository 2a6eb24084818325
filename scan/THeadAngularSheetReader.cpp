#include "scan/THeadAngularSheetReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "catalogue/TComposedText.h"
#include "catalogue/TranslatableText.h"

namespace {

// The page's layout in page units, as the head angular page generator prints it from the
// print's origin, 42/360 inch inside the paper's left and top edges.
constexpr int64_t Origin = 42 * TSheetFrame::UnitsPerInch / 360;
constexpr int64_t DotPitch = TSheetFrame::UnitsPerInch / 360;
constexpr int64_t LinePitch = TSheetFrame::UnitsPerInch / 120;
constexpr int64_t Step = TSheetFrame::UnitsPerInch / 2880;
constexpr int64_t ReferenceTop = 19200;  // the reference band's first line
constexpr int64_t TestTop = 40800;       // the test band's first line
constexpr int64_t ReferenceX = 6 * Step;
constexpr int Groups = 5;
constexpr int64_t FirstGroup = 1080 * DotPitch;
constexpr int64_t GroupPitch = 144 * DotPitch;
constexpr int64_t BarsCentre = 5 * DotPitch;  // dots 0..3 and 6..9 inked
constexpr int Nozzles = 89;                   // nozzle 0 to nozzle 89
// Lines measured each side of the meeting: the first one either side left out, where the
// scan's blur mixes the bands.
constexpr int NearLine = 1;
constexpr int FarLine = 13;
constexpr std::array<int, Groups> Labels = {-6, -3, 0, 3, 6};  // NG -3 0 3 NG

// The ink centroid (sheet x) of the column profile of a crop, found twice: the second time in
// a window round the first, so that the noise of bare paper does not pull it.
bool Centroid(const TSheetFrame& frame, int64_t x, int64_t y, int64_t height, double& centre,
              double& peak) {
    const double upp = std::min(TSheetFrame::UnitsPerInch / frame.Dpi(), 24.0);
    const int64_t reach = 1800;
    double c = static_cast<double>(x);
    peak = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const int64_t half = pass == 0 ? reach : 700;
        const int64_t left = static_cast<int64_t>(c) - half;
        const cv::Mat ink = frame.Ink(left, y, 2 * half, height, upp).darkest;
        cv::Mat cols;
        cv::reduce(ink, cols, 0, cv::REDUCE_AVG);
        double sum = 0, moment = 0;
        for (int i = 0; i < cols.cols; ++i) {
            const double v = std::max(0.0f, cols.at<float>(0, i) - 0.05f);
            sum += v;
            moment += v * (left + (i + 0.5) * upp);
            peak = std::max(peak, static_cast<double>(cols.at<float>(0, i)));
        }
        if (sum <= 0) {
            return false;
        }
        c = moment / sum;
    }
    centre = c;
    return true;
}

// The top of the reference band (sheet y): the first row half as dark as the band.
bool BandTop(const TSheetFrame& frame, int64_t x, int64_t expected, int64_t& top) {
    const double upp = TSheetFrame::UnitsPerInch / std::max(frame.Dpi(), 300.0);
    const int64_t reach = 4000;
    const cv::Mat ink = frame.Ink(x - 1800, expected - reach, 3600, 2 * reach, upp).darkest;
    // The darkest of each row: the bars fill a small part of the crop.
    cv::Mat rows;
    cv::reduce(ink, rows, 1, cv::REDUCE_MAX);
    double peak = 0;
    cv::minMaxLoc(rows, nullptr, &peak);
    if (peak < 0.3) {
        return false;
    }
    for (int i = 0; i < rows.rows; ++i) {
        if (rows.at<float>(i, 0) > peak / 2) {
            top = expected - reach + static_cast<int64_t>(i * upp);
            return true;
        }
    }
    return false;
}

}  // namespace

double THeadAngularSheetReader::MeetingShare(double referenceLines) {
    // The mean nozzle of the reference's lines against the test's: 82.5 against 6.5 on the
    // head angular page.
    return (referenceLines - FarLine - NearLine) / Nozzles;
}

bool THeadAngularSheetReader::MeetingShift(const TSheetFrame& frame, int64_t referenceX,
                                           int64_t testX, int64_t testTop, double& steps) {
    // Each taken at the same line, so the sheet's own slant on the glass cancels.
    const int64_t height = (FarLine - NearLine) * LinePitch;
    double ref = 0, test = 0, refPeak = 0, testPeak = 0;
    if (!Centroid(frame, referenceX, testTop - FarLine * LinePitch, height, ref, refPeak) ||
        !Centroid(frame, testX, testTop + NearLine * LinePitch, height, test, testPeak) ||
        refPeak < 0.3 || testPeak < 0.3) {
        return false;
    }
    steps = (test - ref) / Step;
    return true;
}

TSheetReading THeadAngularSheetReader::Read(const TSheetFrame& frame) {
    TSheetReading reading;
    reading.page = "head-angular";
    reading.dpi = static_cast<int>(std::lround(frame.Dpi()));
    const auto groupX = [](int g) { return Origin + FirstGroup + g * GroupPitch + BarsCentre; };
    // The first dot and top margin errors move the whole print: the band's top says how far
    // down; across, each centroid is taken in a window wide enough for them.
    int64_t top = 0;
    if (!BandTop(frame, groupX(2) + ReferenceX, Origin + ReferenceTop, top)) {
        reading.error =
            "this sheet is not a head angular adjustment page (no reference band "
            "where the page prints it)";
        return reading;
    }
    const int64_t dy = top - (Origin + ReferenceTop);
    // The page's own shape: five groups in each band with bare paper between them.
    const double upp = TSheetFrame::UnitsPerInch / 100.0;
    for (const int64_t bandY : {Origin + dy + ReferenceTop, Origin + dy + TestTop}) {
        for (int g = 0; g < Groups; ++g) {
            const auto darkest = [&](int64_t x) {
                double peak = 0;
                cv::minMaxLoc(
                    frame.Ink(x - 1800, bandY + 20 * LinePitch, 3600, 50 * LinePitch, upp).darkest,
                    nullptr, &peak);
                return peak;
            };
            if (darkest(groupX(g)) < 0.3 || darkest(groupX(g) + GroupPitch / 2) > 0.2) {
                reading.error =
                    "this sheet is not a head angular adjustment page (its bands "
                    "do not show the five groups the page prints)";
                return reading;
            }
        }
    }
    TSheetItem item;
    item.name = "head-angular";
    item.xMm = (Origin + FirstGroup) * 25.4 / TSheetFrame::UnitsPerInch;
    item.yMm = (Origin + dy + ReferenceTop) * 25.4 / TSheetFrame::UnitsPerInch;
    item.widthMm = Groups * GroupPitch * 25.4 / TSheetFrame::UnitsPerInch;
    item.heightMm = (TestTop - ReferenceTop) * 2 * 25.4 / TSheetFrame::UnitsPerInch;
    const double share = MeetingShare(static_cast<double>(TestTop - ReferenceTop) / LinePitch);
    std::vector<double> tilts;
    for (int g = 0; g < Groups; ++g) {
        double shift = 0;
        if (!MeetingShift(frame, groupX(g) + ReferenceX,
                          groupX(g) + ReferenceX + Labels[static_cast<size_t>(g)] * Step,
                          Origin + dy + TestTop, shift)) {
            item.verdict =
                "not readable: look at the sheet (a group where the bands meet is "
                "smudged or missing)";
            reading.items.push_back(item);
            reading.ok = true;
            return reading;
        }
        // shift = label - tilt x share.
        tilts.push_back((Labels[static_cast<size_t>(g)] - shift) / share);
    }
    std::vector<double> sorted = tilts;
    std::sort(sorted.begin(), sorted.end());
    const double tilt = sorted[Groups / 2];
    int disagreeing = 0;
    for (const double t : tilts) {
        disagreeing += std::abs(t - tilt) > 1.0 ? 1 : 0;
    }
    const int nearest = static_cast<int>(std::lround(tilt / 3.0)) * 3;
    const double off = std::abs(tilt - nearest);
    char measured[32];
    std::snprintf(measured, sizeof measured, "%.1f", tilt);
    if (disagreeing > 1 || off > 0.9) {
        item.verdict = std::string(
                           "not readable: look at the sheet (the groups do not agree on "
                           "one block; measured ") +
                       measured + ")";
    } else if (nearest < -3 || nearest > 3) {
        item.verdict = std::string(
                           "not readable: look at the sheet (the straight block is an NG "
                           "end, measured ") +
                       measured + "): the head is tilted beyond what the value corrects";
    } else {
        item.readable = true;
        item.value = nearest;
        item.clarity = std::clamp(1 - off / 1.5, 0.0, 1.0) * (disagreeing == 0 ? 1.0 : 0.8);
        item.verdict = TComposedText::Compose(
            SVC_TRANSLATE_NOOP("Dialogs", "the block %1 meets the band straight (measured %2)"),
            {std::to_string(nearest), measured});
    }
    reading.items.push_back(item);
    reading.ok = true;
    return reading;
}
