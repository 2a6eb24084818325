#include "scan/TMarginSheetReader.h"

#include <cmath>
#include <cstdio>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <string>

#include "catalogue/TComposedText.h"
#include "catalogue/TranslatableText.h"

namespace {

constexpr int64_t Upi = TSheetFrame::UnitsPerInch;
constexpr double MmPerUnit = 25.4 / Upi;
constexpr int64_t Mm(double mm) {
    return static_cast<int64_t>(mm / MmPerUnit);
}
// One step: the first dot moves by 1/1440 inch, the top margin by 1/720 inch.
constexpr double FirstDotStepMm = 25.4 / 1440;
constexpr double TopMarginStepMm = 25.4 / 720;
// The line's middle against its place (the dot fills the cell to its right and below).
constexpr double FirstDotCentreMm = 0.0445;
constexpr double TopMarginCentreMm = 0.0445;
// Where the line is looked for, across it: from just inside the paper's edge to well past any
// value the byte holds (127 steps of the top margin are 4.5 mm).
constexpr double SearchFromMm = 0.4;
constexpr double SearchToMm = 9.0;

struct TLine {
    bool found = false;
    double atMm = 0;      // the middle of the line across it, from the paper's edge
    double lengthMm = 0;  // its inked run along it
    double clarity = 0;   // the share of the band's ink that is the line's
};

// Finds the one line across [from, to) of a band: ink summed along the band, the peak, its
// centroid within 0.3 mm and the share of all the band's ink standing there.
TLine FindLine(const cv::Mat& ink, double upp, bool alongRows) {
    // Bare paper's noise is no ink; a one-nozzle line scanned at 300 dpi is faint.
    double darkest = 0;
    cv::minMaxLoc(ink, nullptr, &darkest);
    cv::Mat clean;
    cv::threshold(ink, clean, std::max(0.06, 0.3 * darkest), 0, cv::THRESH_TOZERO);
    cv::Mat profile;
    cv::reduce(clean, profile, alongRows ? 0 : 1, cv::REDUCE_SUM, CV_64F);
    profile = profile.reshape(1, 1);
    const double pxPerMm = 1.0 / (upp * MmPerUnit);
    TLine line;
    double peak = 0;
    cv::Point at;
    cv::minMaxLoc(profile, nullptr, &peak, nullptr, &at);
    const double total = cv::sum(profile)[0];
    if (peak <= 0 || total <= 0) {
        return line;
    }
    const int half = std::max(2, static_cast<int>(std::lround(0.3 * pxPerMm)));
    double mass = 0, moment = 0;
    for (int i = std::max(0, at.x - half); i <= std::min(profile.cols - 1, at.x + half); ++i) {
        const double v = profile.at<double>(0, i);
        mass += v;
        moment += v * (i + 0.5);
    }
    line.clarity = mass / total;
    line.atMm = moment / mass / pxPerMm;
    // Along the line: the length of the inked stretch of the peak's strip.
    const int from = std::max(0, at.x - half),
              width = std::min(profile.cols, at.x + half + 1) - from;
    cv::Mat strip =
        alongRows ? clean.colRange(from, from + width) : clean.rowRange(from, from + width);
    cv::Mat along;
    cv::reduce(strip, along, alongRows ? 1 : 0, cv::REDUCE_MAX, CV_32F);
    along = along.reshape(1, 1);
    int first = -1, last = -1;
    for (int i = 0; i < along.cols; ++i) {
        if (along.at<float>(0, i) > 0.5 * darkest) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    line.lengthMm = first < 0 ? 0 : (last - first + 1) / pxPerMm;
    line.found = true;
    return line;
}

// The page's line, if the sheet this way up shows one standing alone and as long as the page
// prints it.
TLine PageLine(const TSheetFrame& frame, bool firstDot) {
    const double upp = std::min<double>(Upi / frame.Dpi(), Upi / 1200.0 * 2);
    const int64_t from = Mm(SearchFromMm), across = Mm(SearchToMm - SearchFromMm);
    const int64_t alongFrom = Mm(1.0), along = firstDot ? Mm(14) : Mm(34);
    const cv::Mat ink = firstDot ? frame.Ink(from, alongFrom, across, along, upp).darkest
                                 : frame.Ink(alongFrom, from, along, across, upp).darkest;
    TLine line = FindLine(ink, upp, firstDot);
    const double minLength = firstDot ? 5.0 : 25.0, maxLength = firstDot ? 8.0 : 33.5;
    line.found = line.found && line.clarity >= 0.9 && line.lengthMm >= minLength &&
                 line.lengthMm <= maxLength;
    return line;
}

std::string Fixed(double v, int places) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, v);
    return text;
}

}  // namespace

TSheetReading TMarginSheetReader::Read(const TSheetFrame& frame, bool firstDot) {
    TSheetReading reading;
    reading.page = firstDot ? "first-dot" : "top-margin";
    reading.dpi = static_cast<int>(std::lround(frame.Dpi()));
    // The first dot's line runs down 29 nozzles (about 6 mm) from the top margin; the top
    // margin's along 424 dots of 1/360 inch (about 30 mm) from the left margin.
    const int64_t alongFrom = Mm(1.0), along = firstDot ? Mm(14) : Mm(34);
    const char* what = firstDot ? SVC_TRANSLATE_NOOP("Dialogs", "first dot")
                                : SVC_TRANSLATE_NOOP("Dialogs", "top margin");
    // One step is 1/1440 or 1/720 inch, a fifth or two fifths of a pixel at 300 dpi: too fine
    // to keep the reading within its steps there.
    if (frame.Dpi() < MinDpi) {
        reading.error = TComposedText::Compose(TSheetReading::CoarseScanText,
                                               {what, std::to_string(reading.dpi)});
        return reading;
    }
    // The sheet's way up comes from ink at the title's place, which a faint line may not win:
    // the way up is the one that shows the page's line, and a sheet showing it both ways is
    // not read.
    TLine line;
    int ways = 0;
    for (const TSheetFrame& way : {frame, frame.Turned()}) {
        const TLine found = PageLine(way, firstDot);
        if (found.found) {
            line = ways == 0 ? found : line;
            ++ways;
        }
    }
    if (ways != 1) {
        reading.error = TComposedText::Compose(
            SVC_TRANSLATE_NOOP("Dialogs", "this is not the %1 adjustment page: %2"),
            {what, ways == 0
                       ? TComposedText::Compose(
                             SVC_TRANSLATE_NOOP("Dialogs",
                                                "no single line stands at the paper's %1 edge"),
                             {firstDot ? SVC_TRANSLATE_NOOP("Dialogs", "left")
                                       : SVC_TRANSLATE_NOOP("Dialogs", "top")})
                       : SVC_TRANSLATE_NOOP("Dialogs", "a line stands at both ends of the sheet")});
        return reading;
    }
    const double atMm =
        SearchFromMm + line.atMm - (firstDot ? FirstDotCentreMm : TopMarginCentreMm);
    const double stepMm = firstDot ? FirstDotStepMm : TopMarginStepMm;
    // A line further from the edge than the left margin means the stored value is above the
    // printer's own: enter a lower one.
    const double steps = (atMm - RightMm) / stepMm;
    TSheetItem item;
    item.name = firstDot ? "first-dot-change" : "top-margin-change";
    item.value = -static_cast<int>(std::lround(steps));
    item.readable = true;
    item.clarity = line.clarity;
    item.verdict = TComposedText::Compose(
        SVC_TRANSLATE_NOOP(
            "Dialogs", "the %1 line stands %2 mm from the paper's %3 edge (%4 mm is right): %5"),
        {what, Fixed(atMm, 2),
         firstDot ? SVC_TRANSLATE_NOOP("Dialogs", "left") : SVC_TRANSLATE_NOOP("Dialogs", "top"),
         Fixed(RightMm, 2),
         item.value == 0
             ? SVC_TRANSLATE_NOOP("Dialogs", "the stored value is right")
             : TComposedText::Compose(
                   SVC_TRANSLATE_NOOP("Dialogs", "enter the current value %1 %2"),
                   {item.value > 0 ? "+" : "-", std::to_string(std::abs(item.value))})});
    const double lineFrom = alongFrom * MmPerUnit;
    item.xMm = firstDot ? atMm - 0.3 : lineFrom;
    item.yMm = firstDot ? lineFrom : atMm - 0.3;
    item.widthMm = firstDot ? 0.6 : along * MmPerUnit;
    item.heightMm = firstDot ? along * MmPerUnit : 0.6;
    reading.items.push_back(item);
    reading.ok = true;
    return reading;
}
