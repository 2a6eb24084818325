#include "scan/TBidSheetReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <vector>

#include "catalogue/TComposedText.h"
#include "catalogue/TranslatableText.h"
#include "scan/TPrintedText.h"

namespace {

// The page's layout in page units, as the Bi-D page generator prints it: the print's origin
// stands 42/360 inch inside the paper's left and top edges.
constexpr int64_t Origin = 42 * TSheetFrame::UnitsPerInch / 360;
constexpr int64_t DotPitch = TSheetFrame::UnitsPerInch / 360;
constexpr int64_t LinePitch = TSheetFrame::UnitsPerInch / 120;
constexpr int64_t FirstRow = 6400;    // row 0 of the first side
constexpr int64_t SidePitch = 33040;  // one side of an item: three rows and their numbers
constexpr int64_t RowPitch = 10480;
constexpr int64_t HeadingAbove = 1600;        // the item's heading line above its first row
constexpr int64_t NumbersBelow = 10480 + 80;  // a row's numbers: on the next row's line
constexpr int MaxSides = 14;
// Lines of a row's passes: the reference mark on 31..58, the test mark on 26..63.
constexpr int ReferenceFirst = 31;
constexpr int ReferenceLast = 58;
constexpr int TestFirst = 26;
constexpr int TestLast = 63;
constexpr int MarkDots = 80;
constexpr int NumbersLine = 44;  // a row's numbers stand on the next row's line: 44 lines down
constexpr int64_t BidStep = TSheetFrame::UnitsPerInch / 2880;
constexpr double MinDpi = 550;
// Reference marks of row 1 left to right (X-6 .. X+6), first dot; rows 0 and 2 use the middle.
constexpr std::array<int, 7> CellDots = {520, 1320, 1480, 1640, 1800, 2280, 2440};
// The character on whose place each row-1 number ends; rows 0 and 2 end theirs on 44.
constexpr std::array<int, 7> NumberEnds = {13, 35, 40, 44, 49, 62, 67};

struct TCell {
    int offset = 0;  // candidate - X
    int row = 0;
    int dot = 0;
    int numberEnd = 0;
};

std::vector<TCell> Cells() {
    std::vector<TCell> cells;
    cells.push_back({-1, 0, CellDots[3], 44});
    for (int i = 0; i < 7; ++i) {
        cells.push_back(
            {-6 + 2 * i, 1, CellDots[static_cast<size_t>(i)], NumberEnds[static_cast<size_t>(i)]});
    }
    cells.push_back({1, 2, CellDots[3], 44});
    return cells;
}

const char* ItemName(int kindDigit, bool black) {
    static const char* names[4][2] = {{"vsd1-black", "vsd1-color"},
                                      {"vsd2-black", "vsd2-color"},
                                      {"vsd3-black", "vsd3-color"},
                                      {"eco-black", "eco-color"}};
    return names[kindDigit - 1][black ? 0 : 1];
}

// Mean of the rows [from, to) of a plane, column by column.
std::vector<double> Columns(const cv::Mat& plane, int from, int to) {
    std::vector<double> profile(static_cast<size_t>(plane.cols), 0.0);
    from = std::clamp(from, 0, plane.rows);
    to = std::clamp(to, from, plane.rows);
    for (int y = from; y < to; ++y) {
        const float* row = plane.ptr<float>(y);
        for (int x = 0; x < plane.cols; ++x) {
            profile[static_cast<size_t>(x)] += row[x];
        }
    }
    for (double& v : profile) {
        v /= std::max(1, to - from);
    }
    return profile;
}

// Where the test pass of one cell landed and where its reference mark stands, sheet units
// (the centre of each); nothing when the cell does not show both marks whole.
struct TCellMeasure {
    bool ok = false;
    double test = 0;
    double reference = 0;
    std::string why;
};

// A profile averaged over one period of the dot rows (or dots), so that their ripple is gone;
// the average is symmetric, so edges and centroids stay where they were.
std::vector<double> Smooth(const std::vector<double>& p, double period) {
    const int half = std::max(0, static_cast<int>(period / 2));
    std::vector<double> out(p.size(), 0.0);
    const int n = static_cast<int>(p.size());
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        int count = 0;
        for (int k = std::max(0, i - half); k <= std::min(n - 1, i + half); ++k) {
            sum += p[static_cast<size_t>(k)];
            ++count;
        }
        out[static_cast<size_t>(i)] = sum / count;
    }
    return out;
}

// Half-way crossings of a profile: the first rising one from the left and the last falling
// one from the right, in samples; false when there is no such pair. Half way between the
// paper's level outside and the mark's typical level inside, so that the ripple of the dot
// rows and a seam's overlap do not move it.
bool Crossings(const std::vector<double>& p, int from, int to, double& first, double& last) {
    const auto cross = [&](double half) {
        first = -1;
        last = -1;
        for (int i = from; i + 1 < to && first < 0; ++i) {
            const double a = p[static_cast<size_t>(i)];
            const double b = p[static_cast<size_t>(i) + 1];
            if (a < half && b >= half) {
                first = i + (half - a) / (b - a) + 0.5;
            }
        }
        for (int i = to - 1; i > from && last < 0; --i) {
            const double a = p[static_cast<size_t>(i)];
            const double b = p[static_cast<size_t>(i) - 1];
            if (a < half && b >= half) {
                last = i - (half - a) / (b - a) + 0.5;
            }
        }
        return first >= 0 && last > first;
    };
    const auto median = [](std::vector<double> v) {
        if (v.empty()) {
            return 0.0;
        }
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    double high = -1e9;
    for (int i = from; i < to; ++i) {
        high = std::max(high, p[static_cast<size_t>(i)]);
    }
    if (high < 0.05 || !cross(high / 2)) {
        return false;
    }
    std::vector<double> inside;
    std::vector<double> outside;
    for (int i = from; i < to; ++i) {
        if (i > first + 2 && i < last - 3) {
            inside.push_back(p[static_cast<size_t>(i)]);
        } else if (i < first - 4 || i > last + 3) {
            outside.push_back(p[static_cast<size_t>(i)]);
        }
    }
    const double plateau = median(inside);
    const double floor = median(outside);
    if (plateau - floor < 0.05) {
        return false;
    }
    return cross((plateau + floor) / 2);
}

// Mean of the columns [from, to) of a plane, row by row.
std::vector<double> Rows(const cv::Mat& plane, int from, int to) {
    std::vector<double> profile(static_cast<size_t>(plane.rows), 0.0);
    from = std::clamp(from, 0, plane.cols);
    to = std::clamp(to, from, plane.cols);
    for (int y = 0; y < plane.rows; ++y) {
        const float* row = plane.ptr<float>(y);
        for (int x = from; x < to; ++x) {
            profile[static_cast<size_t>(y)] += row[x];
        }
        profile[static_cast<size_t>(y)] /= std::max(1, to - from);
    }
    return profile;
}

TCellMeasure MeasureCell(const TSheetFrame& frame, int64_t markX, int64_t rowY) {
    TCellMeasure m;
    const double upp = TSheetFrame::UnitsPerInch / frame.Dpi();
    const int64_t pad = 12 * DotPitch;  // short of the number printed left of the mark
    const int64_t x0 = markX - pad;
    const int64_t y0 = rowY + (TestFirst - 6) * LinePitch;
    const int64_t width = MarkDots * DotPitch + 2 * pad;
    const int64_t height = (TestLast - TestFirst + 13) * LinePitch;
    const cv::Mat ink = frame.Ink(x0, y0, width, height, upp).darkest;
    const auto px = [upp](double units) { return static_cast<int>(std::lround(units / upp)); };
    // The whole mark's columns, then the outer runs (reference alone) and the test runs.
    // The numbers printed beside the marks stand on lines 44 to 56 of the row, and the one of
    // the rightmost cell touches its mark: the columns are measured above them.
    const int aboveNumbers = px((NumbersLine - 1 - (TestFirst - 6)) * LinePitch);
    const std::vector<double> all = Smooth(Columns(ink, 0, aboveNumbers), DotPitch / upp);
    double left = 0;
    double right = 0;
    if (!Crossings(all, 0, ink.cols, left, right)) {
        m.why = "no mark";
        return m;
    }
    const double dot = DotPitch / upp;
    if (std::abs((right - left) - MarkDots * dot) > 6 * dot) {
        m.why = "the mark is broken or smudged";
        return m;
    }
    // The marks' tops from their left runs (a number printed beside the mark can reach its
    // right runs); their bottoms lie where the passes end.
    const std::vector<double> outer =
        Smooth(Rows(ink, static_cast<int>(left + 3 * dot), static_cast<int>(left + 13 * dot)),
               LinePitch / upp);
    const std::vector<double> inner =
        Smooth(Rows(ink, static_cast<int>(left + 19 * dot), static_cast<int>(left + 29 * dot)),
               LinePitch / upp);
    double refTop = 0;
    double refBottom = 0;
    double testTop = 0;
    double testBottom = 0;
    if (!Crossings(outer, 0, ink.rows, refTop, refBottom)) {
        m.why = "no reference mark";
        return m;
    }
    if (!Crossings(inner, 0, ink.rows, testTop, testBottom) ||
        refTop - testTop < 3 * LinePitch / upp) {
        m.why = "no test mark";
        return m;
    }
    refBottom = refTop + (ReferenceLast - ReferenceFirst + 1) * LinePitch / upp;
    testBottom = testTop + (TestLast - TestFirst + 1) * LinePitch / upp;
    const double line = LinePitch / upp;
    // The test runs alone above and below the reference; the reference bar away from its ends.
    // The test runs alone above and below the reference; the reference bar away from its ends
    // and above the numbers. A head that is not square slants every mark, so the reference's
    // middle is taken at the test runs' mean line along the slant the test runs show.
    const int aboveFrom = static_cast<int>(testTop + 0.5 * line);
    const int aboveTo = static_cast<int>(refTop - 1.0 * line);
    const int belowFrom = static_cast<int>(refBottom + 1.0 * line);
    const int belowTo = static_cast<int>(testBottom - 0.5 * line);
    const int barFrom = static_cast<int>(refTop + 2 * line);
    const int barTo = std::min(aboveNumbers, static_cast<int>(refBottom - 2 * line));
    if (aboveTo - aboveFrom < 2 || belowTo - belowFrom < 2 || barTo - barFrom < 4) {
        m.why = "the marks are cut short";
        return m;
    }
    const std::vector<double> above = Smooth(Columns(ink, aboveFrom, aboveTo), DotPitch / upp);
    const std::vector<double> below = Smooth(Columns(ink, belowFrom, belowTo), DotPitch / upp);
    std::vector<double> test(above.size());
    for (size_t i = 0; i < test.size(); ++i) {
        test[i] = (above[i] + below[i]) / 2;
    }
    const std::vector<double> bar = Smooth(Columns(ink, barFrom, barTo), DotPitch / upp);
    double barLeft = 0;
    double barRight = 0;
    if (!Crossings(bar, 0, ink.cols, barLeft, barRight) ||
        std::abs((barRight - barLeft) - MarkDots * dot) > 4 * dot) {
        m.why = "the reference mark is broken or smudged";
        return m;
    }
    // The test runs: two runs of 16 dots between the bar's outer runs.
    double testLeft = 0;
    double testRight = 0;
    if (!Crossings(test, 0, ink.cols, testLeft, testRight) ||
        std::abs((testRight - testLeft) - 48 * dot) > 6 * dot) {
        m.why = "the test mark is broken or smudged";
        return m;
    }
    // Each place from its outer edges, half way between paper and mark: the runs' shapes are
    // the same on both sides, so the middle stands where the pass put it.
    double upperLeft = 0;
    double upperRight = 0;
    double lowerLeft = 0;
    double lowerRight = 0;
    if (!Crossings(above, 0, ink.cols, upperLeft, upperRight) ||
        !Crossings(below, 0, ink.cols, lowerLeft, lowerRight)) {
        m.why = "no test mark";
        return m;
    }
    const double upper = (upperLeft + upperRight) / 2;
    const double lower = (lowerLeft + lowerRight) / 2;
    const double upperRow = (aboveFrom + aboveTo) / 2.0;
    const double lowerRow = (belowFrom + belowTo) / 2.0;
    const double slant = (lower - upper) / (lowerRow - upperRow);
    const double testRow = (upperRow + lowerRow) / 2;
    const double barRow = (barFrom + barTo) / 2.0;
    m.test = x0 + (upper + lower) / 2 * upp;
    m.reference = x0 + ((barLeft + barRight) / 2 + slant * (testRow - barRow)) * upp;
    m.ok = true;
    return m;
}

// Finds where the print landed (the first dot and top margin errors move the whole print):
// the first side's X-6 cell, alone in its column. Its top from the mark's middle, then its left
// edge from the reference lines above the number printed beside it.
bool Register(const TSheetFrame& frame, int64_t& dx, int64_t& dy) {
    const double upp = TSheetFrame::UnitsPerInch / frame.Dpi();
    const int64_t reach = TSheetFrame::UnitsPerInch / 10;  // 2.5 mm: more than the print moves
    const int64_t markX = Origin + CellDots[0] * DotPitch;
    const int64_t rowY = Origin + FirstRow + RowPitch;
    // The first sample above a quarter of the peak: the test runs alone, at the top of the
    // cell, hold two fifths of the bar's ink.
    const auto firstAbove = [](const cv::Mat& profile, bool alongRows) {
        double peak = 0;
        cv::minMaxLoc(profile, nullptr, &peak);
        const int n = alongRows ? profile.rows : profile.cols;
        for (int i = 0; peak >= 0.15 && i < n; ++i) {
            const float v = alongRows ? profile.at<float>(i, 0) : profile.at<float>(0, i);
            if (v > peak / 4) {
                return i;
            }
        }
        return -1;
    };
    const int64_t y0 = rowY + TestFirst * LinePitch - reach;
    const cv::Mat middle =
        frame.Ink(markX + 1000, y0, 4400, (TestLast - TestFirst + 1) * LinePitch + 2 * reach, upp)
            .darkest;
    cv::Mat rows;
    cv::reduce(middle, rows, 1, cv::REDUCE_AVG);
    const int top = firstAbove(rows, true);
    if (top < 0) {
        return false;
    }
    dy = static_cast<int64_t>(y0 + top * upp) - (rowY + TestFirst * LinePitch);
    const int64_t x0 = markX - reach;
    const cv::Mat band = frame
                             .Ink(x0, rowY + dy + (ReferenceFirst + 1) * LinePitch,
                                  MarkDots * DotPitch + 2 * reach, 10 * LinePitch, upp)
                             .darkest;
    cv::Mat cols;
    cv::reduce(band, cols, 0, cv::REDUCE_AVG);
    const int left = firstAbove(cols, false);
    if (left < 0) {
        return false;
    }
    dx = static_cast<int64_t>(x0 + left * upp) - markX;
    return std::abs(dx) < reach - 2 * DotPitch && std::abs(dy) < reach - 2 * LinePitch;
}

}  // namespace

TSheetReading TBidSheetReader::Read(const TSheetFrame& frame, bool typ) {
    TSheetReading reading;
    reading.page = "bid";
    reading.dpi = static_cast<int>(std::lround(frame.Dpi()));
    // One Bi-D step is 1/2880 inch: a tenth of a pixel at 300 dpi, which the cells do not show
    // clearly enough to tell the candidates apart.
    if (frame.Dpi() < MinDpi) {
        reading.error = TComposedText::Compose(TSheetReading::CoarseScanText,
                                               {"Bi-D", std::to_string(reading.dpi)});
        return reading;
    }
    int64_t dx = 0;
    int64_t dy = 0;
    if (!Register(frame, dx, dy)) {
        reading.error =
            "this sheet is not a Bi-D adjustment page (no Bi-D marks where the page "
            "prints its first item)";
        return reading;
    }
    const std::vector<TCell> cells = Cells();
    int kindDigit = 0;
    bool black = true;
    bool pairedSide = false;
    for (int side = 0; side < MaxSides; ++side) {
        const int64_t row0 = Origin + dy + FirstRow + side * SidePitch;
        if (row0 + 3 * RowPitch > TSheetFrame::A4Length) {
            break;
        }
        // A side is there when its X-6 cell is.
        const TCellMeasure probe =
            MeasureCell(frame, Origin + dx + CellDots[0] * DotPitch, row0 + RowPitch);
        if (!probe.ok && probe.why == "no mark") {
            const cv::Mat below = frame
                                      .Ink(Origin + dx, row0 + RowPitch / 2, 2880 * DotPitch,
                                           2 * RowPitch, TSheetFrame::UnitsPerInch / 100.0)
                                      .darkest;
            double peak = 0;
            cv::minMaxLoc(below, nullptr, &peak);
            if (peak < 0.3) {
                break;  // the page ends here
            }
        }
        if (pairedSide) {
            black = false;
            pairedSide = false;
        } else {
            // The item's heading: "VSD1 Bi-D Black/Color PG-" and the like.
            const int64_t heading = row0 - HeadingAbove;
            const std::string text = TPrintedText::ReadCells(frame, Origin + dx, heading, 0, 26);
            const char k = text[3];
            kindDigit = k >= '1' && k <= '3' ? k - '0' : k == ' ' ? 4 : 0;
            // "PG-" follows the heading: after "Black/Color " or after "Black " / "Color ".
            const bool pg = text.substr(text[15] == '/' ? 22 : 16, 3).find_first_not_of(' ') !=
                            std::string::npos;
            if (kindDigit == 0 || (text[10] != 'B' && text[10] != 'C')) {
                reading.error = TComposedText::Compose(
                    SVC_TRANSLATE_NOOP("Dialogs",
                                       "the heading of Bi-D item %1 cannot be read: look at the "
                                       "sheet"),
                    {std::to_string(side + 1)});
                return reading;
            }
            if (side == 0 && pg == typ) {
                reading.error =
                    typ ? "this is the PG- Bi-D page, not the Typ one: read it with --kind pg-"
                        : "this is the Typ Bi-D page, not the PG- one: read it with --kind typ";
                return reading;
            }
            black = text[10] == 'B';
            pairedSide = black && text[15] == '/';
        }
        TSheetItem item;
        item.name = ItemName(kindDigit, black);
        item.xMm = (Origin + dx) * 25.4 / TSheetFrame::UnitsPerInch;
        item.yMm = row0 * 25.4 / TSheetFrame::UnitsPerInch;
        item.widthMm = 2880 * DotPitch * 25.4 / TSheetFrame::UnitsPerInch;
        item.heightMm = 3 * RowPitch * 25.4 / TSheetFrame::UnitsPerInch;
        // X from the printed numbers: each must read as X plus its cell's offset.
        std::optional<int> x;
        bool numbersAgree = true;
        int cleanNumbers = 0;
        std::vector<std::pair<double, double>> shifts;  // candidate - X, measured shift
        std::vector<std::pair<const TCell*, TCellMeasure>> measured;
        std::string broken;
        for (const TCell& cell : cells) {
            const int64_t rowY = row0 + cell.row * RowPitch;
            // A number counts only when it is whole: after a blank, or with its minus. A minus
            // printed over the neighbouring mark's edge reads as unclear, and such a number is
            // left out rather than read without its sign.
            const std::string text = TPrintedText::ReadCells(
                frame, Origin + dx, rowY + NumbersBelow, cell.numberEnd - 2, 3);
            const std::optional<int> number = TPrintedText::ReadNumber(
                frame, Origin + dx, rowY + NumbersBelow, cell.numberEnd - 2, 3);
            const size_t run = text.find_last_not_of("-0123456789");
            const bool whole = run == std::string::npos || text[run] == ' ' || text[run + 1] == '-';
            if (number && whole) {
                ++cleanNumbers;
                if (!x) {
                    x = *number - cell.offset;
                } else if (*x != *number - cell.offset) {
                    numbersAgree = false;
                }
            }
            const TCellMeasure m = MeasureCell(frame, Origin + dx + cell.dot * DotPitch, rowY);
            if (m.ok) {
                measured.emplace_back(&cell, m);
            } else if (broken.empty()) {
                broken = m.why;
            }
        }
        // Row 1's seven reference marks are one pass: their common place, from all fourteen
        // edges, stands for each.
        double rowOneOffset = 0;
        int rowOneCells = 0;
        for (const auto& [cell, m] : measured) {
            if (cell->row == 1) {
                rowOneOffset += m.reference - (Origin + dx + (cell->dot + MarkDots / 2) * DotPitch);
                ++rowOneCells;
            }
        }
        rowOneOffset /= std::max(1, rowOneCells);
        for (const auto& [cell, m] : measured) {
            const double reference =
                cell->row == 1 ? Origin + dx + (cell->dot + MarkDots / 2) * DotPitch + rowOneOffset
                               : m.reference;
            const double steps = (m.test - reference) / BidStep;
            shifts.emplace_back(cell->offset, steps);
        }
        if (!x || !numbersAgree || cleanNumbers < 6) {
            item.verdict = "not readable: look at the sheet (the printed values cannot be read)";
            reading.items.push_back(item);
            continue;
        }
        if (shifts.size() < cells.size() - 1) {
            item.verdict = "not readable: look at the sheet (" + broken + ")";
            reading.items.push_back(item);
            continue;
        }
        // Each cell's shift grows with its candidate: a line through them crosses zero at the
        // true value. The cells must lie on it.
        double sc = 0, ss = 0, scc = 0, scs = 0;
        const double count = static_cast<double>(shifts.size());
        for (const auto& [c, sh] : shifts) {
            sc += c;
            ss += sh;
            scc += c * c;
            scs += c * sh;
        }
        const double slope = (count * scs - sc * ss) / (count * scc - sc * sc);
        const double intercept = (ss - slope * sc) / count;
        const double estimate = -intercept / slope;
        int outliers = 0;
        for (const auto& [c, sh] : shifts) {
            outliers += std::abs(intercept + slope * c - sh) > 0.5 ? 1 : 0;
        }
        const double whole = std::round(estimate);
        const double off = std::abs(estimate - whole);
        // Beyond the printed cells every candidate out there gives the same edge value, so how
        // near a whole step the estimate falls does not matter; its distance past the edge
        // does, and is held to what the nearest accepted estimate (6.7) already has.
        const double pastEdge = std::abs(estimate) - 6.5;
        const bool beyond = pastEdge >= 0.2;
        if (outliers > 1 || (!beyond && off > 0.3) || slope < 0.7 || slope > 1.3) {
            item.verdict = "not readable: look at the sheet (the cells do not agree on one value)";
            reading.items.push_back(item);
            continue;
        }
        const int offset = static_cast<int>(whole);
        const double margin = beyond ? std::min(pastEdge, 0.5) : 0.5 - off;
        item.clarity = std::clamp(margin / 0.5, 0.0, 1.0) * (outliers == 0 ? 1.0 : 0.8);
        item.readable = true;
        const int value = *x + offset;
        if (offset < -6 || offset > 6) {
            // The true value lies beyond the printed candidates: the edge one goes in first.
            item.value = *x + (offset < 0 ? -6 : 6);
            item.verdict = TComposedText::Compose(
                SVC_TRANSLATE_NOOP("Dialogs",
                                   "the outermost cell %1 is the best; the true value lies beyond "
                                   "the printed ones: write %1 and print the page again"),
                {std::to_string(item.value)});
            reading.warnings.push_back(TComposedText::Compose(
                SVC_TRANSLATE_NOOP("Dialogs", "%1: print the Bi-D page again after writing %2"),
                {item.name, std::to_string(item.value)}));
        } else if (offset == 3 || offset == -3 || offset == 5 || offset == -5) {
            item.value = value;
            item.verdict = TComposedText::Compose(
                SVC_TRANSLATE_NOOP("Dialogs", "midway between the cells %1 and %2, measured %3"),
                {std::to_string(value - 1), std::to_string(value + 1), std::to_string(value)});
        } else {
            item.value = value;
            item.verdict = TComposedText::Compose(
                SVC_TRANSLATE_NOOP("Dialogs", "the cell %1 shows no seam and no overlap"),
                {std::to_string(value)});
        }
        item.value = std::clamp(item.value, -35, 35);
        reading.items.push_back(item);
    }
    if (reading.items.empty()) {
        reading.error = SVC_TRANSLATE_NOOP("Dialogs", "no Bi-D item found on the sheet");
        return reading;
    }
    reading.ok = true;
    return reading;
}

bool TBidSheetReader::CellShift(const TSheetFrame& frame, int64_t markX, int64_t rowY,
                                double& steps, std::string& why) {
    const TCellMeasure m = MeasureCell(frame, markX, rowY);
    if (!m.ok) {
        why = m.why;
        return false;
    }
    steps = (m.test - m.reference) / BidStep;
    return true;
}
