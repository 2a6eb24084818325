#include "scan/TPhotoCheckSheetReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/TComposedText.h"
#include "catalogue/TranslatableText.h"
#include "scan/TBidSheetReader.h"
#include "scan/THeadAngularSheetReader.h"
#include "scan/TPrintedText.h"

namespace {

// The pages' layout in page units, as the check page generator prints them from the print's
// origin, 42/360 inch inside the paper's left and top edges.
constexpr int64_t Origin = 42 * TSheetFrame::UnitsPerInch / 360;
constexpr int64_t DotPitch = TSheetFrame::UnitsPerInch / 360;
constexpr int64_t LinePitch = TSheetFrame::UnitsPerInch / 120;
constexpr int64_t Step = TSheetFrame::UnitsPerInch / 2880;
// The first Bi-D check's block, and each item's from it: black then colour of each dot size.
constexpr int64_t QualityFirstRow = 101920;
constexpr int64_t PaperFirstRow = 59520;
constexpr std::array<int64_t, 8> RowOffsets = {0,     15440, 35680,  51120,
                                               71360, 86800, 107040, 122480};
constexpr std::array<const char*, 8> ItemNames = {"vsd1-black", "vsd1-color", "vsd2-black",
                                                  "vsd2-color", "vsd3-black", "vsd3-color",
                                                  "eco-black",  "eco-color"};
// The cells X, X+1, X-1: their reference marks' first dots.
struct TCell {
    int offset;
    int dot;
    const char* label;
};
constexpr std::array<TCell, 3> Cells = {{{0, 1640, "X"}, {1, 2280, "X+1"}, {-1, 2440, "X-1"}}};
// The head angular check: the reference band from line 17920 (85 lines, placed 6/2880 inch
// in), the test band from 38480, columns X, X+3, X-3 at these dots, two groups 72 dots apart
// each, placed at X + 6, X + 9 and X + 3 steps for a stored X of -3, 0 or 3.
constexpr int64_t AngularReferenceTop = 17920;
constexpr int64_t AngularTestTop = 38480;
constexpr int64_t AngularReferenceX = 6 * Step;
constexpr double AngularReferenceLines = (AngularTestTop - AngularReferenceTop) / 240.0;
struct TColumn {
    int offset;
    int dot;
    const char* label;
};
constexpr std::array<TColumn, 3> Columns = {{{0, 1404, "X"}, {3, 1836, "X+3"}, {-3, 2052, "X-3"}}};
constexpr int64_t SecondGroup = 72 * DotPitch;
constexpr int64_t BarsCentre = 5 * DotPitch;
constexpr int64_t AngularValueLine = 43360;  // "Head angular value = -003 = X"

// The page's frame: its top line from the origin across, its left edge down from it. Where
// the print landed (the first dot and top margin errors move it), sheet units; false when the
// frame is not there.
bool Register(const TSheetFrame& frame, int64_t& dx, int64_t& dy) {
    const double upp = TSheetFrame::UnitsPerInch / std::max(frame.Dpi(), 300.0);
    // Inside the paper: the lid beyond its edge is dark too. The print moves 1.1 mm at most.
    const int64_t reach = 2400;
    // The left edge is one dot wide: a quarter of the top line's darkness in the profile.
    const auto firstAbove = [](const cv::Mat& profile, int n, bool rows, int& at) {
        double peak = 0;
        cv::minMaxLoc(profile, nullptr, &peak);
        for (int i = 0; peak >= (rows ? 0.3 : 0.12) && i < n; ++i) {
            if ((rows ? profile.at<float>(i, 0) : profile.at<float>(0, i)) > peak / 2) {
                at = i;
                return true;
            }
        }
        return false;
    };
    const cv::Mat top = frame.Ink(Origin + 28800, Origin - reach, 28800, 2 * reach, upp).darkest;
    cv::Mat rows;
    cv::reduce(top, rows, 1, cv::REDUCE_AVG);
    int at = 0;
    if (!firstAbove(rows, rows.rows, true, at)) {
        return false;
    }
    dy = static_cast<int64_t>(at * upp) - reach;
    const cv::Mat left =
        frame.Ink(Origin - reach, Origin + dy + 10 * LinePitch, 2 * reach, 40 * LinePitch, upp)
            .darkest;
    cv::Mat cols;
    cv::reduce(left, cols, 0, cv::REDUCE_AVG);
    if (!firstAbove(cols, cols.cols, false, at)) {
        return false;
    }
    dx = static_cast<int64_t>(at * upp) - reach;
    return std::abs(dx) < reach - 200 && std::abs(dy) < reach - 200;
}

std::string Fixed(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", v);
    return text;
}

TSheetItem BidCheck(const TSheetFrame& frame, int64_t dx, int64_t rowY, const char* name) {
    TSheetItem item;
    item.name = name;
    item.xMm = (Origin + dx + Cells[0].dot * DotPitch) * 25.4 / TSheetFrame::UnitsPerInch;
    item.yMm = rowY * 25.4 / TSheetFrame::UnitsPerInch;
    item.widthMm = (Cells[2].dot - Cells[0].dot + 80) * DotPitch * 25.4 / TSheetFrame::UnitsPerInch;
    item.heightMm = 90 * LinePitch * 25.4 / TSheetFrame::UnitsPerInch;
    // A cell whose test pass stands s steps right says the true value is its candidate - s.
    std::vector<double> estimates;
    for (const TCell& cell : Cells) {
        double steps = 0;
        std::string why;
        if (!TBidSheetReader::CellShift(frame, Origin + dx + cell.dot * DotPitch, rowY, steps,
                                        why)) {
            item.verdict = std::string("not readable: look at the sheet (the cell ") + cell.label +
                           ": " + why + ")";
            return item;
        }
        estimates.push_back(cell.offset - steps);
    }
    std::vector<double> sorted = estimates;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[1];
    double sum = 0;
    for (const double e : estimates) {
        if (std::abs(e - median) > 0.6) {
            item.verdict =
                "not readable: look at the sheet (the cells X, X+1 and X-1 do not agree)";
            return item;
        }
        sum += e;
    }
    const double e = sum / static_cast<double>(estimates.size());
    const double whole = std::clamp(std::round(e), -1.0, 1.0);
    const double off = std::abs(e) > 1 ? 0 : std::abs(e - whole);
    if (off > 0.3) {
        item.verdict =
            "not readable: look at the sheet (between two cells, measured X" + Fixed(e) + ")";
        return item;
    }
    item.readable = true;
    item.value = static_cast<int>(whole);
    item.text = Cells[whole == 0 ? 0 : whole > 0 ? 1 : 2].label;
    item.clarity = std::clamp(1 - off / 0.5, 0.0, 1.0);
    item.verdict =
        whole == 0
            ? TComposedText::Compose(
                  SVC_TRANSLATE_NOOP("Dialogs", "X shows no seam and no overlap (measured X%1)"),
                  {Fixed(e)})
            : TComposedText::Compose(
                  SVC_TRANSLATE_NOOP("Dialogs", "%1 is better than X (measured X%2)"),
                  {item.text, Fixed(e)});
    return item;
}

TSheetItem AngularCheck(const TSheetFrame& frame, int64_t dx, int64_t dy) {
    TSheetItem item;
    item.name = "head-angular";
    item.xMm = (Origin + dx + Columns[0].dot * DotPitch) * 25.4 / TSheetFrame::UnitsPerInch;
    item.yMm = (Origin + dy + AngularReferenceTop) * 25.4 / TSheetFrame::UnitsPerInch;
    item.widthMm =
        (Columns[2].dot - Columns[0].dot + 144) * DotPitch * 25.4 / TSheetFrame::UnitsPerInch;
    item.heightMm = 2 * (AngularTestTop - AngularReferenceTop) * 25.4 / TSheetFrame::UnitsPerInch;
    // The columns stand where the stored value X puts them, which the page prints.
    const std::optional<int> x =
        TPrintedText::ReadNumber(frame, Origin + dx, Origin + dy + AngularValueLine, 21, 4);
    if (!x) {
        item.verdict = "not readable: look at the sheet (the head angular value cannot be read)";
        return item;
    }
    if (*x != -3 && *x != 0 && *x != 3) {
        item.verdict = "not readable: the stored head angular value " + std::to_string(*x) +
                       " is not -3, 0 or 3, so the columns are not X, X+3 and X-3: write one of "
                       "those first";
        return item;
    }
    const double share = THeadAngularSheetReader::MeetingShare(AngularReferenceLines);
    std::vector<double> tilts;  // the head's tilt - X, from each group
    for (const TColumn& column : Columns) {
        for (const int64_t group : {int64_t{0}, SecondGroup}) {
            const int64_t base = Origin + dx + column.dot * DotPitch + group + BarsCentre;
            const int64_t placed = (*x + 6 + column.offset) * Step;
            double shift = 0;
            if (!THeadAngularSheetReader::MeetingShift(frame, base + AngularReferenceX,
                                                       base + placed, Origin + dy + AngularTestTop,
                                                       shift)) {
                item.verdict = std::string("not readable: look at the sheet (the column ") +
                               column.label + " is smudged or missing where the bands meet)";
                return item;
            }
            // shift = placed - reference - tilt x share.
            const double tilt = ((placed - AngularReferenceX) / Step - shift) / share;
            tilts.push_back(tilt - *x);
        }
    }
    std::vector<double> sorted = tilts;
    std::sort(sorted.begin(), sorted.end());
    const double t = sorted[sorted.size() / 2];
    int disagreeing = 0;
    for (const double v : tilts) {
        disagreeing += std::abs(v - t) > 1.0 ? 1 : 0;
    }
    const double whole = std::round(t / 3.0) * 3.0;
    const double off = std::abs(t - whole);
    if (disagreeing > 1 || off > 0.9) {
        item.verdict =
            "not readable: look at the sheet (the columns do not agree on one, "
            "measured X" +
            Fixed(t) + ")";
        return item;
    }
    const int column = whole == 0 ? 0 : whole > 0 ? 1 : 2;
    item.readable = true;
    item.value = static_cast<int>(std::clamp(whole, -3.0, 3.0));
    item.text = Columns[static_cast<size_t>(column)].label;
    item.clarity = std::clamp(1 - off / 1.5, 0.0, 1.0) * (disagreeing == 0 ? 1.0 : 0.8);
    item.verdict =
        column == 0
            ? TComposedText::Compose(
                  SVC_TRANSLATE_NOOP("Dialogs", "X continues the band straight (measured X%1)"),
                  {Fixed(t)})
            : TComposedText::Compose(
                  SVC_TRANSLATE_NOOP("Dialogs", "%1 is better than X (measured X%2)"),
                  {item.text, Fixed(t)});
    return item;
}

}  // namespace

TSheetReading TPhotoCheckSheetReader::Read(const TSheetFrame& frame, bool photoQuality) {
    TSheetReading reading;
    reading.page = photoQuality ? "photo-quality" : "photo-paper";
    reading.dpi = static_cast<int>(std::lround(frame.Dpi()));
    const std::string pageName = photoQuality
                                     ? SVC_TRANSLATE_NOOP("Dialogs", "A4 photo quality check")
                                     : SVC_TRANSLATE_NOOP("Dialogs", "A4 photo paper check");
    // The Bi-D checks stand a step of 1/2880 inch apart, as on the Bi-D page.
    if (frame.Dpi() < 550) {
        reading.error = TComposedText::Compose(TSheetReading::CoarseScanText,
                                               {pageName, std::to_string(reading.dpi)});
        return reading;
    }
    int64_t dx = 0, dy = 0;
    if (!Register(frame, dx, dy)) {
        reading.error = TComposedText::Compose(
            SVC_TRANSLATE_NOOP("Dialogs",
                               "this sheet is not the %1 page (no frame line where the page "
                               "prints it)"),
            {pageName});
        return reading;
    }
    // Only the photo quality page prints the head angular check above its Bi-D checks.
    double band = 0;
    cv::minMaxLoc(frame
                      .Ink(Origin + dx + Columns[0].dot * DotPitch,
                           Origin + dy + AngularReferenceTop + 20 * LinePitch, 800, 40 * LinePitch,
                           TSheetFrame::UnitsPerInch / 100.0)
                      .darkest,
                  nullptr, &band);
    if ((band > 0.3) != photoQuality) {
        reading.error = photoQuality
                            ? SVC_TRANSLATE_NOOP("Dialogs",
                                                 "this is the A4 photo paper check page, not the "
                                                 "photo quality one: read it as photo-paper")
                            : SVC_TRANSLATE_NOOP("Dialogs",
                                                 "this is the A4 photo quality check page, not the "
                                                 "photo paper one: read it as photo-quality");
        return reading;
    }
    const int64_t firstRow = Origin + dy + (photoQuality ? QualityFirstRow : PaperFirstRow);
    const size_t items = photoQuality ? 8 : 6;
    // The other page of the two prints its first check elsewhere: its X cell must be there.
    double probe = 0;
    std::string why;
    if (!TBidSheetReader::CellShift(frame, Origin + dx + Cells[0].dot * DotPitch, firstRow, probe,
                                    why) &&
        why == "no mark") {
        reading.error = TComposedText::Compose(
            SVC_TRANSLATE_NOOP("Dialogs",
                               "this sheet is not the %1 page (no Bi-D check where the page "
                               "prints its first one)"),
            {pageName});
        return reading;
    }
    if (photoQuality) {
        reading.items.push_back(AngularCheck(frame, dx, dy));
    }
    for (size_t i = 0; i < items; ++i) {
        reading.items.push_back(BidCheck(frame, dx, firstRow + RowOffsets[i], ItemNames[i]));
    }
    for (const TSheetItem& item : reading.items) {
        if (item.readable && item.value != 0) {
            reading.warnings.push_back(TComposedText::Compose(
                SVC_TRANSLATE_NOOP("Dialogs",
                                   "%1: %2 is better: run that adjustment and print this page "
                                   "again"),
                {item.name, item.text}));
        }
    }
    reading.ok = true;
    return reading;
}
