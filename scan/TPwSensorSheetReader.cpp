#include "scan/TPwSensorSheetReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "catalogue/TComposedText.h"
#include "catalogue/TPwEdgeCatalogue.h"
#include "catalogue/TranslatableText.h"
#include "patterns/TPPWAdjust.h"

namespace {

// The page's layout in sheet units, as the PW sensor page generator prints it. The page sets
// no margin of its own: the print's origin stands 42/360 inch inside the paper's left and top.
constexpr double Upi = TSheetFrame::UnitsPerInch;
constexpr double MmPerUnit = 25.4 / Upi;
constexpr double Origin = 42 * Upi / 360;
constexpr double Dot = Upi / 360;
constexpr double Line = 3 * Upi / 360;  // the pass's line pitch
constexpr double Inset = TPwSensorSheetReader::InsetMm / MmPerUnit;
constexpr double Width = static_cast<double>(TSheetFrame::A4Width);
constexpr double Length = static_cast<double>(TSheetFrame::A4Length);
constexpr double Mm(double mm) {
    return mm / MmPerUnit;
}

// Row marks: row r (value -8 + r) is two dots at dot 55 + 2r of its group's pass, 21 lines
// from line 1 + 22 j (j = r mod 4); the pass whose dot 71 + 2 x value stands 5 mm inside the
// edge shows that value. Seven group passes, 88 lines apart; the first lands this far below
// the paper's top when the top margin is right.
constexpr int Rows = TPPWAdjust::RowCount;
constexpr int FirstValue = TPPWAdjust::FirstRowValue;
constexpr int RowsPerGroup = 4;
constexpr int MarkFirstDot = 55;
constexpr int ValueZeroDot = 71;
constexpr int MarkLines = 21;
constexpr int RowLines = 22;
constexpr double GroupPitch = 88 * Line;
constexpr double FirstGroupY = 33160;
// The print as a whole lands up to about a millimetre off (first dot and top margin); the
// rows' marks repeat every 22 lines (4.7 mm), so the search stays within half of that.
constexpr double GroupReach = Mm(2.2);
// Rows measured: those within this of the inset, away from the right row labels' digits.
constexpr double NearMm = 1.2;
constexpr double MarkWindow = Mm(0.3);

// Staircases: step k is one line (line 37 + k of the pass) of dots 136 k + 4 to 136 k + 131;
// the pass whose line 47 + value (top) or 47 - value (bottom) stands 5 mm inside the edge
// shows that value. The upper one's step k is labelled -10 + k, the lower one's 10 - k.
constexpr int Steps = 21;
constexpr int StepDots = 136;
constexpr double StepMiddle = 68 * Dot;  // the middle of a step along it
constexpr double StepTaken = 64 * Dot;   // the part of it measured, clear of its ends
constexpr double DotCentre = Dot / 2;    // a dot's middle below its line's place

constexpr double CoarseUpp = Upi / 150;
// Under this the marks are too faint to tell a missing page from a faint one.
constexpr double CoarseDpi = 550;
constexpr double FinestUpp = Upi / 600;

// What a measurement may differ by before the edge is not read: from whole (too close to
// call) and between the rows or steps (smudged, or not the printer's placing).
constexpr double MaxOff = 0.3;
constexpr double MaxSpread = 0.35;

std::string Fixed(double v, int places) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, v);
    return text;
}

// The plane black ink shows in: blue light, which the cyan row labels let through.
cv::Mat BlackInk(const TSheetFrame& frame, double x, double y, double w, double h, double upp) {
    TSheetFrame::TInk ink = frame.Ink(static_cast<int64_t>(x), static_cast<int64_t>(y),
                                      static_cast<int64_t>(w), static_cast<int64_t>(h), upp);
    return ink.planes.size() == 3 ? ink.planes[0] : ink.darkest;
}

double FineUpp(const TSheetFrame& frame) {
    return std::max(Upi / frame.Dpi(), FinestUpp);
}

// The sheet finder places the paper's corners by OpenCV's pixel centres and the frame's crops
// by pixel squares, so whatever a crop shows stands half a scan pixel (right and down on the
// glass) from its sheet place; distances from the paper's edges take that back.
cv::Point2d HalfPixel(const TSheetFrame& frame) {
    const cv::Point2d o = frame.ToScan(0, 0);
    const cv::Point2d ax = frame.ToScan(1, 0) - o, ay = frame.ToScan(0, 1) - o;
    const double det = ax.x * ay.y - ay.x * ax.y;
    return {0.5 * (ay.y - ay.x) / det, 0.5 * (ax.x - ax.y) / det};
}

// The ink centroid of a profile, found twice: the second time within reach of the first, so
// that bare paper's noise does not pull it. False when the peak is too faint to be ink.
bool Centroid(const cv::Mat& profile, double reachPx, double& at, double& peak) {
    const cv::Mat p = profile.reshape(1, 1);
    double max = 0;
    cv::Point maxAt;
    cv::minMaxLoc(p, nullptr, &max, nullptr, &maxAt);
    peak = max;
    if (max < 0.2) {
        return false;
    }
    double c = maxAt.x + 0.5;
    for (int pass = 0; pass < 2; ++pass) {
        double sum = 0, moment = 0;
        for (int i = 0; i < p.cols; ++i) {
            if (std::abs(i + 0.5 - c) > reachPx) {
                continue;
            }
            const double v = std::max(0.0, p.at<float>(0, i) - 0.08);
            sum += v;
            moment += v * (i + 0.5);
        }
        if (sum <= 0) {
            return false;
        }
        c = moment / sum;
    }
    at = c;
    return true;
}

// Where the sheet's row marks of one edge stand, roughly: the whole pattern of 28 marks
// matched against the sheet (cv::matchTemplate) over every place the print can land.
struct TMarksFound {
    double score = -1;
    double passX = 0;   // sheet x of the pass's dot 0
    double groupY = 0;  // sheet y of the first group's pass
};

TMarksFound FindMarks(const TSheetFrame& frame, bool right, double groupY) {
    const double edgeRef = right ? Width - Inset : Inset;
    // The pass's dot 0 for a value t: dot 71 + 2 t at the reference.
    const auto passX = [&](double t) { return edgeRef - (ValueZeroDot + 2 * t) * Dot; };
    const double fromX = passX(TPPWAdjust::MaxValue(TPPWAdjust::Right) + 3);
    const double toX = passX(TPPWAdjust::MinValue(TPPWAdjust::Right) - 3);
    // The template at four times the coarse resolution, then averaged down.
    constexpr int Fine = 4;
    const double upp = CoarseUpp / Fine;
    const int w = static_cast<int>(std::ceil((2 * Rows + 2) * Dot / CoarseUpp)) * Fine;
    const int h = static_cast<int>(std::ceil((6 * GroupPitch + 88 * Line) / CoarseUpp)) * Fine;
    cv::Mat fine(h, w, CV_32F, cv::Scalar(0));
    for (int r = 0; r < Rows; ++r) {
        const double x = 2 * r * Dot, y = (r / RowsPerGroup) * GroupPitch +
                                          (1 + RowLines * (r % RowsPerGroup)) * Line;
        cv::rectangle(fine,
                      cv::Rect(static_cast<int>(x / upp), static_cast<int>(y / upp),
                               static_cast<int>(2 * Dot / upp),
                               static_cast<int>((MarkLines - 1) * Line / upp + Dot / upp)),
                      cv::Scalar(1), cv::FILLED);
    }
    cv::Mat pattern;
    cv::resize(fine, pattern, cv::Size(w / Fine, h / Fine), 0, 0, cv::INTER_AREA);
    const double x0 = fromX + MarkFirstDot * Dot - Mm(1);
    const double y0 = groupY - Mm(0.5);
    const cv::Mat ink = BlackInk(frame, x0, y0, toX - fromX + pattern.cols * CoarseUpp + Mm(2),
                                 pattern.rows * CoarseUpp + Mm(1), CoarseUpp);
    TMarksFound found;
    if (ink.cols < pattern.cols || ink.rows < pattern.rows) {
        return found;
    }
    cv::Mat score;
    cv::matchTemplate(ink, pattern, score, cv::TM_CCOEFF_NORMED);
    cv::Point at;
    cv::minMaxLoc(score, nullptr, &found.score, nullptr, &at);
    found.passX = x0 + at.x * CoarseUpp - MarkFirstDot * Dot;
    found.groupY = y0 + at.y * CoarseUpp;
    return found;
}

// Where the left row marks' column begins and ends down the sheet: the first and the last
// line with ink across the marks' reach, which no label or scale shares. The rows' marks
// differ by two dots across and stand one line apart, so only the column's ends say which
// row is which.
enum class TColumn { Missing, WrongLength, Found };

TColumn FindColumn(const TSheetFrame& frame, double& groupY) {
    constexpr double Upp = Upi / 300;
    const double x = Mm(0.5), width = Mm(11.5);
    const auto firstInk = [&](double from, double height, bool down, double& at) {
        cv::Mat ink = BlackInk(frame, x, from, width, height, Upp);
        cv::Mat rows;
        cv::reduce(ink, rows, 1, cv::REDUCE_MAX);
        // A dot every line, a line every 2.5 pixels: three pixels bridge the gaps.
        cv::blur(rows, rows, cv::Size(1, 3));
        double peak = 0;
        cv::minMaxLoc(rows, nullptr, &peak);
        if (peak < 0.25) {
            return false;
        }
        for (int i = 0; i < rows.rows; ++i) {
            const int r = down ? i : rows.rows - 1 - i;
            if (rows.at<float>(r, 0) > peak / 2) {
                at = from + (r + (down ? 0.0 : 1.0)) * Upp;
                return true;
            }
        }
        return false;
    };
    // The column's first line and the end of its last, when the print lands where it should.
    const double top = FirstGroupY + Line;
    const double bottom = FirstGroupY + (6 * 88 + 87) * Line + Dot;
    double foundTop = 0, foundBottom = 0;
    if (!firstInk(top - GroupReach, 2 * GroupReach, true, foundTop) ||
        !firstInk(bottom - GroupReach, 2 * GroupReach, false, foundBottom)) {
        return TColumn::Missing;
    }
    if (std::abs((foundBottom - foundTop) - (bottom - top)) > Mm(1)) {
        return TColumn::WrongLength;
    }
    groupY = foundTop - Line;
    return TColumn::Found;
}

// One edge's measurements: the value each row or step says, and the nozzle line it was
// measured at (the head's tilt moves each line by its share).
struct TSamples {
    std::vector<double> values;
    std::vector<double> lines;
    int missing = 0;
};

TSamples MeasureMarks(const TSheetFrame& frame, bool right, const TMarksFound& found) {
    const double edgeRef = right ? Width - Inset : Inset;
    const double upp = FineUpp(frame);
    TSamples s;
    for (int r = 0; r < Rows; ++r) {
        const int j = r % RowsPerGroup;
        // The middle of the mark, two dots from its first.
        const double predicted = found.passX + (MarkFirstDot + 2 * r + 1) * Dot;
        if (std::abs(predicted - (edgeRef + Dot)) > Mm(NearMm)) {
            continue;
        }
        const double top =
            found.groupY + (r / RowsPerGroup) * GroupPitch + (1 + RowLines * j + 2) * Line;
        const double height = (MarkLines - 4) * Line;
        const cv::Mat ink =
            BlackInk(frame, predicted - MarkWindow, top, 2 * MarkWindow, height, upp);
        cv::Mat profile;
        cv::reduce(ink, profile, 0, cv::REDUCE_AVG);
        double at = 0, peak = 0;
        if (!Centroid(profile, 2 * Dot / upp, at, peak)) {
            ++s.missing;
            continue;
        }
        const double centre = predicted - MarkWindow + at * upp - HalfPixel(frame).x;
        const int value = FirstValue + r;
        s.values.push_back(value - ((centre - edgeRef) / Dot - 1) / 2);
        s.lines.push_back(1 + RowLines * j + (MarkLines - 1) / 2.0);
    }
    return s;
}

TSamples MeasureSteps(const TSheetFrame& frame, bool top) {
    const double upp = FineUpp(frame);
    TSamples s;
    for (int k = 0; k < Steps; ++k) {
        const int value = top ? -10 + k : 10 - k;
        // Where step k stands for each value the edge can take, and a little beyond.
        const auto stepY = [&](double t) {
            return top ? Inset + (value - t) * Line + DotCentre
                       : Length - Inset + (t - value) * Line + DotCentre;
        };
        const double fromY = std::max(Mm(0.35), std::min(stepY(-11), stepY(11)));
        const double toY = std::min(Length - Mm(0.35), std::max(stepY(-11), stepY(11)));
        // The first dot error moves the steps less than a millimetre along: well within.
        const double x = Origin + k * StepDots * Dot + StepMiddle - StepTaken / 2;
        const cv::Mat ink = BlackInk(frame, x, fromY, StepTaken, toY - fromY, upp);
        cv::Mat profile;
        cv::reduce(ink, profile, 1, cv::REDUCE_AVG);
        double at = 0, peak = 0;
        if (!Centroid(profile.t(), Dot / upp, at, peak)) {
            ++s.missing;
            continue;
        }
        const double y = fromY + at * upp - HalfPixel(frame).y;
        s.values.push_back(top ? value - (y - Inset - DotCentre) / Line
                               : value + (y - Length + Inset - DotCentre) / Line);
        s.lines.push_back(37 + k);
    }
    return s;
}

// The value an edge's samples agree on: a line through them against the nozzle line (zero
// slope for the steps, the tilt's share for the marks) taken at line 0.
struct TFit {
    bool ok = false;
    double value = 0;
    double spread = 0;  // the largest distance of a sample from the line
};

TFit Fit(const TSamples& s, bool withSlope) {
    TFit f;
    const size_t n = s.values.size();
    if (n < 6) {
        return f;
    }
    double mx = 0, my = 0;
    for (size_t i = 0; i < n; ++i) {
        mx += s.lines[i];
        my += s.values[i];
    }
    mx /= n;
    my /= n;
    double sxx = 0, sxy = 0;
    for (size_t i = 0; i < n; ++i) {
        sxx += (s.lines[i] - mx) * (s.lines[i] - mx);
        sxy += (s.lines[i] - mx) * (s.values[i] - my);
    }
    const double slope = withSlope && sxx > 0 ? sxy / sxx : 0;
    f.value = my - slope * mx;
    for (size_t i = 0; i < n; ++i) {
        f.spread = std::max(f.spread, std::abs(s.values[i] - (f.value + slope * s.lines[i])));
    }
    f.ok = true;
    return f;
}

TSheetItem Judge(int edge, const TSamples& s, bool withSlope) {
    const TPwEdgeRow& row = *TPwEdgeCatalogue::Find(edge);
    TSheetItem item;
    item.name = row.name;
    const TFit f = Fit(s, withSlope);
    const std::string what = withSlope ? "row marks" : "staircase steps";
    if (!f.ok || s.missing > 2) {
        item.verdict = "not readable: look at the sheet (the " + what + " by the " + row.name +
                       " edge are smudged, cut off or missing)";
        return item;
    }
    const int nearest = static_cast<int>(std::lround(f.value));
    const double off = std::abs(f.value - nearest);
    const std::string measured = TComposedText::Compose(
        SVC_TRANSLATE_NOOP("Dialogs", " (measured %1)"), {Fixed(f.value, 2)});
    if (f.spread > MaxSpread) {
        item.verdict = "not readable: look at the sheet (the " + what + " by the " + row.name +
                       " edge do not agree on one value" + measured + ")";
    } else if (off > MaxOff) {
        item.verdict = "not readable: look at the sheet (two " + what + " by the " + row.name +
                       " edge are too close to call" + measured + ")";
    } else if (nearest < row.min || nearest > row.max) {
        item.verdict = "not readable: look at the sheet (5 mm inside the " + std::string(row.name) +
                       " edge lies beyond the values the page prints" + measured + ")";
    } else {
        item.readable = true;
        item.value = nearest;
        item.clarity = std::clamp(1 - off / 0.5, 0.0, 1.0) * (s.missing == 0 ? 1.0 : 0.9);
        item.verdict = TComposedText::Compose(
            withSlope
                ? SVC_TRANSLATE_NOOP("Dialogs", "the row %1 stands 5 mm inside the %2 edge%3")
                : SVC_TRANSLATE_NOOP("Dialogs", "the step %1 stands 5 mm inside the %2 edge%3"),
            {std::to_string(nearest), row.name, measured});
    }
    return item;
}

// The way up whose left row marks stand where the page prints them, in its upper half (the
// staircases at both ends make the title's corner no guide on this page).
struct TWay {
    TSheetFrame frame;
    TMarksFound left;
    bool endsUnclear = false;
};

TWay FindWay(const TSheetFrame& upright) {
    TWay best{upright, {}, false};
    for (const TSheetFrame& way : {upright, upright.Turned()}) {
        double groupY = 0;
        const TColumn column = FindColumn(way, groupY);
        best.endsUnclear = best.endsUnclear || column == TColumn::WrongLength;
        if (column != TColumn::Found) {
            continue;
        }
        const TMarksFound l = FindMarks(way, false, groupY);
        if (l.score > best.left.score) {
            best.frame = way;
            best.left = l;
        }
    }
    return best;
}

}  // namespace

TSheetFrame TPwSensorSheetReader::WayUp(const TSheetFrame& frame) {
    return FindWay(frame).frame;
}

TSheetReading TPwSensorSheetReader::Read(const TSheetFrame& upright) {
    TSheetReading reading;
    reading.page = "pw-sensor";
    reading.dpi = static_cast<int>(std::lround(upright.Dpi()));
    const TWay way = FindWay(upright);
    const TSheetFrame& frame = way.frame;
    const TMarksFound& left = way.left;
    const bool endsUnclear = way.endsUnclear;
    constexpr double MinScore = 0.3;
    if (left.score < MinScore && endsUnclear) {
        // Without the column's ends no row can be told from its neighbour.
        reading.error =
            "the PW sensor page's row marks by the left edge do not show where their column "
            "begins and ends (a mark or smudge above or below it): look at the sheet, or print "
            "the page again";
        return reading;
    }
    if (left.score < MinScore) {
        reading.error =
            "this sheet is not the PW sensor adjustment page (no column of row marks 5 mm "
            "inside the left edge where the page prints it)";
        // Two dots are under two pixels there: a faint column may be the page's own.
        if (upright.Dpi() < CoarseDpi) {
            reading.error += "; if it is, scan it again at 600 dpi";
        }
        return reading;
    }
    // The right marks share the left ones' passes down the sheet; a smudge can hide them.
    const TMarksFound right = FindMarks(frame, true, left.groupY);
    TSamples rightSamples;
    if (right.score >= MinScore) {
        rightSamples = MeasureMarks(frame, true, right);
    } else {
        rightSamples.missing = Rows;
    }
    const TSamples top = MeasureSteps(frame, true);
    const TSamples bottom = MeasureSteps(frame, false);
    if (static_cast<int>(top.values.size()) < Steps / 2 ||
        static_cast<int>(bottom.values.size()) < Steps / 2) {
        reading.error =
            "this sheet is not the PW sensor adjustment page (no staircase along the top and "
            "bottom edges)";
        return reading;
    }
    // Each item's area: the 3 mm either side of the inset along its edge.
    const double marksTop = left.groupY * MmPerUnit;
    const double marksHeight = (6 * GroupPitch + 88 * Line) * MmPerUnit;
    const double w = Width * MmPerUnit, l = Length * MmPerUnit;
    struct TArea {
        double x, y, width, height;
    };
    const std::array<TArea, TPwEdgeCatalogue::EdgeCount> areas = {{
        {w - InsetMm - 3, marksTop, 6, marksHeight},
        {InsetMm - 3, marksTop, 6, marksHeight},
        {Origin * MmPerUnit, InsetMm - 3, Steps * StepDots * Dot * MmPerUnit, 6},
        {Origin * MmPerUnit, l - InsetMm - 3, Steps * StepDots * Dot * MmPerUnit, 6},
    }};
    const std::array<TSheetItem, TPwEdgeCatalogue::EdgeCount> items = {
        Judge(TPwEdgeCatalogue::Right, rightSamples, true),
        Judge(TPwEdgeCatalogue::Left, MeasureMarks(frame, false, left), true),
        Judge(TPwEdgeCatalogue::Top, top, false),
        Judge(TPwEdgeCatalogue::Bottom, bottom, false),
    };
    for (size_t e = 0; e < items.size(); ++e) {
        TSheetItem item = items[e];
        item.xMm = areas[e].x;
        item.yMm = areas[e].y;
        item.widthMm = areas[e].width;
        item.heightMm = areas[e].height;
        reading.items.push_back(std::move(item));
    }
    reading.ok = true;
    return reading;
}
