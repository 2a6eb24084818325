/*
 * Turns a scan into the reading of one named page: Read checks the name, has Locate find the sheet
 * and turn it upright, reduces a very fine scan, and passes the frame to the page's own reader
 * through ReadPage. The page names tie Pages and ReadPage together and must agree in both.
 */
#include "scan/TSheetReader.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "scan/TBidSheetReader.h"
#include "scan/THeadAngularSheetReader.h"
#include "scan/TMarginSheetReader.h"
#include "scan/TNozzleSheetReader.h"
#include "scan/TPhotoCheckSheetReader.h"
#include "scan/TPwSensorSheetReader.h"
#include "scan/TSheetFinder.h"

namespace {

// Every page prints its title from the print's origin, 42/360 inch inside the top left corner:
// the way up that has ink there and not in the opposite corner is the sheet's.
bool Upright(const TSheetFrame& frame) {
    constexpr int64_t Origin = 42 * TSheetFrame::UnitsPerInch / 360;
    constexpr int64_t Width = TSheetFrame::UnitsPerInch * 3 / 2;
    constexpr int64_t Height = TSheetFrame::UnitsPerInch / 8;
    const double upp = TSheetFrame::UnitsPerInch / 100.0;
    const auto inkAt = [&](const TSheetFrame& f) {
        // Sums the ink in a strip of 43200 x 10800 units around the title's place, rendered at 100
        // dpi as 150 x 37 pixels. It starts at 3360 - 3600 = -240 units, just outside the paper's
        // corner.
        return cv::sum(f.Ink(Origin - Height, Origin - Height, Width, 3 * Height, upp).darkest)[0];
    };
    // The turned frame shows the opposite corner in the same place. On a tie, as with two blank
    // corners, the sheet stays as it was found.
    return inkAt(frame) >= inkAt(frame.Turned());
}

}  // namespace

const std::vector<TSheetReader::TPage>& TSheetReader::Pages() {
    // Built on first use and kept until the program ends, so the returned reference stays valid. A
    // name added here also needs a branch in ReadPage, or the page is read as a Bi-D sheet.
    static const std::vector<TPage> pages = {
        {"bid", "Bi-D adjustment (Typ or PG-): the aligned cell of every item"},
        {"first-dot", "first dot adjustment: the change to the stored value from the line's place"},
        {"top-margin",
         "top margin adjustment: the change to the stored value from the line's place"},
        {"nozzle-check", "the printer's nozzle check: every nozzle line missing or broken"},
        {"head-angular", "head angular adjustment: the straight block of -3, 0, 3"},
        {"photo-quality",
         "A4 photo quality check: Bi-D and head angular, X or the better neighbour"},
        {"photo-paper", "A4 photo paper check: PG- Bi-D, X or the better neighbour"},
        {"pw-sensor", "PW sensor adjustment: for each edge the row or step 5 mm inside it"},
    };
    return pages;
}

TSheetReading TSheetReader::Read(const cv::Mat& scan, const std::string& page, bool kindTyp) {
    TSheetReading reading;
    reading.page = page;
    bool known = false;
    for (const TPage& p : Pages()) {
        known = known || page == p.name;
    }
    if (!known) {
        reading.error = "unknown page " + page;
        return reading;
    }
    TSheetFrame frame;
    if (!Locate(scan, frame, reading.error)) {
        return reading;
    }
    // Every page reads as well at 600 dpi, so a finer scan is averaged down to it once (by a
    // whole factor) and the sheet found again there: a 1200 dpi sheet reads in the time of a
    // 600 dpi one.
    const int factor = std::max(1, static_cast<int>(frame.Dpi() / FinestDpi));
    if (factor >= 2) {
        cv::Mat reduced;
        cv::resize(scan, reduced, cv::Size(), 1.0 / factor, 1.0 / factor, cv::INTER_AREA);
        // Replaces the first frame, whose map was in pixels of the larger scan. The new frame
        // shares the pixels of reduced and keeps them alive after this block.
        if (!Locate(reduced, frame, reading.error)) {
            return reading;
        }
    }
    reading = ReadPage(frame, page, kindTyp);
    // Set after ReadPage, whose result replaces the whole reading. The factor restores the
    // resolution of the scan as given: 600 after halving is reported as 1200.
    reading.dpi = static_cast<int>(std::lround(frame.Dpi() * factor));
    return reading;
}

TSheetReading TSheetReader::ReadPage(const TSheetFrame& frame, const std::string& page,
                                     bool kindTyp) {
    if (page == "head-angular") {
        return THeadAngularSheetReader::Read(frame);
    }
    if (page == "photo-quality" || page == "photo-paper") {
        return TPhotoCheckSheetReader::Read(frame, page == "photo-quality");
    }
    if (page == "first-dot" || page == "top-margin") {
        return TMarginSheetReader::Read(frame, page == "first-dot");
    }
    if (page == "pw-sensor") {
        return TPwSensorSheetReader::Read(frame);
    }
    if (page == "nozzle-check") {
        return TNozzleSheetReader::Read(frame);
    }
    // Reached by "bid" and by any name not matched above; unknown names are turned away in Read,
    // not here.
    return TBidSheetReader::Read(frame, kindTyp);
}

bool TSheetReader::Locate(const cv::Mat& scan, TSheetFrame& frame, std::string& error) {
    if (!TSheetFinder::Find(scan, frame, error)) {
        return false;
    }
    if (!Upright(frame)) {
        frame = frame.Turned();
    }
    return true;
}

// Adds a page-dependent step for callers that need the frame itself: the "pw-sensor" sheet also
// goes through its reader's WayUp. The name is not checked against Pages, so an unknown one gets
// the plain upright frame.
bool TSheetReader::Locate(const cv::Mat& scan, const std::string& page, TSheetFrame& frame,
                          std::string& error) {
    if (!Locate(scan, frame, error)) {
        return false;
    }
    if (page == "pw-sensor") {
        frame = TPwSensorSheetReader::WayUp(frame);
    }
    return true;
}
