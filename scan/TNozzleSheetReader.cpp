/*
 * Turns a scanned frame into one verdict per ink colour, listing the nozzles that left gaps. An
 * ideal staircase is drawn once, then slid over a small window of ink for each colour; the best
 * position fixes where every dash is sampled, so the pattern and the sampling must share the same
 * constants and resolution. Dashes are judged against the ink level of their own colour, which
 * lets a pale ink pass by the same rules as black. Black goes first and decides whether the sheet
 * is a nozzle check; a later colour that fails is reported unread and the loop goes on.
 */
#include "scan/TNozzleSheetReader.h"

#include <algorithm>
#include <array>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "catalogue/TComposedText.h"
#include "catalogue/TranslatableText.h"

namespace {

constexpr int64_t Origin = 42 * TSheetFrame::UnitsPerInch / 360;
constexpr int64_t DotPitch = TSheetFrame::UnitsPerInch / 360;
constexpr int64_t NozzlePitch = TSheetFrame::UnitsPerInch / 120;
constexpr int64_t ColorSpacing = TSheetFrame::UnitsPerInch / 2;
// The staircase's first line: the printer prints "NC" one text line below the title, and the
// colours' names on that line, the staircases on the next.
constexpr int64_t StaircaseTop = 2 * TSheetFrame::UnitsPerInch / 6;
constexpr int Steps = 9;
constexpr int DashDots = 12;
// In printed order from left to right: the index picks both the name and the window's place, so
// reordering would mislabel colours.
constexpr const char* Names[TNozzleSheetReader::Colors] = {"BK", "C", "LC", "M", "LM", "Y"};
// Sampling: a quarter of a dot.
constexpr double Upp = DotPitch / 4.0;
// Less than the 9 lines (1/13.3 inch) after which the staircase repeats, and small enough that a
// window stays clear of the neighbouring colours: 108 dots of staircase plus 45 of reach fit in
// the 180 dot spacing.
constexpr int64_t Reach = TSheetFrame::UnitsPerInch / 16;  // 1.6 mm either way

// The ideal staircase, as ink, at the sampling resolution.
cv::Mat Pattern() {
    // At 4 pixels a dot this is 9 x 12 x 4 = 432 wide and, with 12 pixels a nozzle, 1080 high.
    const int w = static_cast<int>(Steps * DashDots * DotPitch / Upp);
    const int h = static_cast<int>(TNozzleSheetReader::Nozzles * NozzlePitch / Upp);
    cv::Mat p(h, w, CV_32F, cv::Scalar(0));
    for (int n = 0; n < TNozzleSheetReader::Nozzles; ++n) {
        const int x = static_cast<int>((n % Steps) * DashDots * DotPitch / Upp);
        const int y = static_cast<int>(n * NozzlePitch / Upp);
        // A dash is 48 pixels by 4 (4.8 cut down). Moved one step right and one line down, 80 of
        // the 90 dashes still coincide, so the whole staircase is needed to number the nozzles
        // rightly.
        cv::rectangle(p,
                      cv::Rect(x, y, static_cast<int>(DashDots * DotPitch / Upp),
                               static_cast<int>(1.2 * DotPitch / Upp)),
                      cv::Scalar(1), cv::FILLED);
    }
    return p;
}

}  // namespace

TSheetReading TNozzleSheetReader::Read(const TSheetFrame& frame) {
    TSheetReading reading;
    reading.page = "nozzle-check";
    reading.dpi = static_cast<int>(std::lround(frame.Dpi()));
    static const cv::Mat pattern = Pattern();
    bool anyFault = false;
    for (int c = 0; c < Colors; ++c) {
        const int64_t x0 = Origin + c * ColorSpacing - Reach;
        const int64_t y0 = Origin + StaircaseTop - Reach;
        // Sampled at the pattern's own resolution, so a match position in pixels is also the
        // offset of the dashes in this image.
        const cv::Mat ink = frame
                                .Ink(x0, y0, static_cast<int64_t>(pattern.cols * Upp) + 2 * Reach,
                                     static_cast<int64_t>(pattern.rows * Upp) + 2 * Reach, Upp)
                                .darkest;
        cv::Mat score;
        cv::matchTemplate(ink, pattern, score, cv::TM_CCORR_NORMED);
        double best = 0;
        cv::Point at;
        cv::minMaxLoc(score, nullptr, &best, nullptr, &at);
        TSheetItem item;
        item.name = Names[c];
        item.xMm = (x0 + at.x * Upp) * 25.4 / TSheetFrame::UnitsPerInch;
        item.yMm = (y0 + at.y * Upp) * 25.4 / TSheetFrame::UnitsPerInch;
        item.widthMm = pattern.cols * Upp * 25.4 / TSheetFrame::UnitsPerInch;
        item.heightMm = pattern.rows * Upp * 25.4 / TSheetFrame::UnitsPerInch;
        // The score is normalised, so it tells shape and not darkness: evenly grey paper scores
        // about 0.19, as the dashes fill 1/27 of the pattern.
        if (best < 0.5) {
            if (c == 0) {
                reading.error =
                    "this sheet is not a nozzle check (no staircase where the printer "
                    "prints its black one)";
                return reading;
            }
            item.verdict = "not readable: look at the sheet (no staircase found)";
            reading.items.push_back(item);
            continue;
        }
        // Each dash's thirds, as mean ink over the dash's line.
        std::vector<std::array<double, 3>> thirds(Nozzles);
        std::vector<double> levels;
        const int thick = std::max(1, static_cast<int>(DotPitch / Upp));
        for (int n = 0; n < Nozzles; ++n) {
            const int dx = at.x + static_cast<int>((n % Steps) * DashDots * DotPitch / Upp);
            const int dy = at.y + static_cast<int>(n * NozzlePitch / Upp);
            const int third = static_cast<int>(DashDots * DotPitch / Upp / 3);
            for (int t = 0; t < 3; ++t) {
                // With thick 4 and third 16 this box is 14 wide and 5 high, starting 1 pixel in,
                // which keeps a dash's ends and the neighbouring thirds out of the mean. The next
                // nozzle is 12 pixels down, beyond the box.
                const cv::Rect r =
                    cv::Rect(dx + t * third + thick / 4, dy, third - thick / 2, thick + 1) &
                    cv::Rect(0, 0, ink.cols, ink.rows);
                thirds[static_cast<size_t>(n)][static_cast<size_t>(t)] =
                    r.area() > 0 ? cv::mean(ink(r))[0] : 0;
                levels.push_back(thirds[static_cast<size_t>(n)][static_cast<size_t>(t)]);
            }
        }
        // The colour's own level: what most thirds show (most nozzles print).
        std::sort(levels.begin(), levels.end());
        // The upper quartile, entry 202 of 270, still comes from a printed dash with up to 67
        // nozzles missing, where a median would fail at 46.
        const double level = levels[levels.size() * 3 / 4];
        if (level < 0.05) {
            item.verdict = "not readable: look at the sheet (the staircase is too faint)";
            reading.items.push_back(item);
            continue;
        }
        std::vector<int> missing;
        std::vector<int> broken;
        std::vector<int> unclear;
        for (int n = 0; n < Nozzles; ++n) {
            const auto& t = thirds[static_cast<size_t>(n)];
            // Between the two limits a third counts as neither: at level 0.8, above 0.48 is on,
            // below 0.2 is off, and 0.3 makes the nozzle unclear.
            const auto on = [level](double v) { return v > 0.6 * level; };
            const auto off = [level](double v) { return v < 0.25 * level; };
            if (on(t[0]) && on(t[1]) && on(t[2])) {
                continue;
            }
            if (off(t[0]) && off(t[1]) && off(t[2])) {
                missing.push_back(n);
            } else if (on(t[0]) && off(t[1]) && on(t[2])) {
                broken.push_back(n);
            } else {
                unclear.push_back(n);
            }
        }
        const auto list = [](const std::vector<int>& v) {
            std::string s;
            for (int n : v) {
                s += (s.empty() ? "" : ",") + std::to_string(n);
            }
            return s;
        };
        // One unclear nozzle leaves the whole colour unread, and its missing and broken nozzles
        // are not reported.
        if (!unclear.empty()) {
            item.verdict = "not readable: look at the sheet (nozzle " + list(unclear) +
                           " neither prints nor fails clearly)";
            reading.items.push_back(item);
            continue;
        }
        item.readable = true;
        // The value counts failing nozzles and the text names them from 0: missing 12 and 40 with
        // broken 7 gives 3 and "7,12,40".
        item.value = static_cast<int>(missing.size() + broken.size());
        item.clarity = std::clamp((best - 0.5) / 0.4, 0.0, 1.0);
        std::vector<int> all = missing;
        all.insert(all.end(), broken.begin(), broken.end());
        std::sort(all.begin(), all.end());
        item.text = all.empty() ? "ok" : list(all);
        const std::string missingText =
            TComposedText::Compose(SVC_TRANSLATE_NOOP("Dialogs", "missing %1"), {list(missing)});
        const std::string brokenText =
            TComposedText::Compose(SVC_TRANSLATE_NOOP("Dialogs", "broken %1"), {list(broken)});
        item.verdict = all.empty()      ? SVC_TRANSLATE_NOOP("Dialogs", "every nozzle prints")
                       : broken.empty() ? missingText
                       : missing.empty()
                           ? brokenText
                           : TComposedText::Compose("%1; %2", {missingText, brokenText});
        anyFault = anyFault || !all.empty();
        reading.items.push_back(item);
    }
    if (anyFault) {
        reading.warnings.push_back(SVC_TRANSLATE_NOOP(
            "Dialogs",
            "nozzles fail: run a head cleaning and print the nozzle check again; when two "
            "cleanings in a row change nothing, check that the ink cartridges are seated and not "
            "empty, then charge the ink (ink-charge), and if the same nozzles still fail the "
            "print head needs replacing"));
    }
    // Set even when some colours were not read, so a caller has to check readable on each item.
    reading.ok = true;
    return reading;
}
