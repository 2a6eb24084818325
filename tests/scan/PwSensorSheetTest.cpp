// The PW sensor page read from scans of the virtual printer's sheets: a new main board's
// sensor edges read, written through the PW sensor workflow and read again as stored; what is
// not that page, or not all of it, gives no values.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <opencv2/imgproc.hpp>
#include <string>
#include <vector>

#include "catalogue/TPwEdgeCatalogue.h"
#include "scan/TSheetReader.h"
#include "tests/scan/TScannedSheets.h"

namespace {

// The mechanism's names of the edges, by edge number.
constexpr std::array<const char*, 4> Mechanism = {"pw-right", "pw-left", "pw-top", "pw-bottom"};

class PwSensorSheet : public TScannedSheets {
protected:
    TPageModel Print() {
        EXPECT_EQ(w_.pwSensor.Print(), ResultOk) << fe_.statusText;
        return LastPage();
    }
    TSheetReading Read(const TPageModel& page, uint32_t seed, int dpi, bool colour) {
        return TSheetReader::Read(Scan(page, TScanConditions::Random(seed, dpi, colour)),
                                  "pw-sensor", true);
    }
};

TEST_F(PwSensorSheet, ANewBoardsEdgesReadWrittenAndReadAgainAsStored) {
    struct TCase {
        std::array<int, 4> truth;  // right, left, top, bottom
        bool colour;
    };
    // The ends of each edge's range, and values between.
    const TCase cases[] = {
        {{19, -8, -10, 10}, false},
        {{-8, 19, 10, -10}, true},
        {{5, -3, 4, -6}, false},
        {{0, 1, -1, 0}, true},
    };
    uint32_t seed = 200;
    for (const TCase& c : cases) {
        SCOPED_TRACE("true " + std::to_string(c.truth[0]) + " " + std::to_string(c.truth[1]) + " " +
                     std::to_string(c.truth[2]) + " " + std::to_string(c.truth[3]));
        Printer().SetMechanism(TMechanism::Drifted(Printer().EepromImage(), seed));
        for (size_t e = 0; e < Mechanism.size(); ++e) {
            Drift(Mechanism[e], c.truth[e]);
        }
        const TSheetReading reading = Read(Print(), seed++, 600, c.colour);
        ASSERT_TRUE(reading.ok) << reading.error;
        ASSERT_EQ(reading.items.size(), 4u);
        std::vector<TPwValue> values;
        for (size_t e = 0; e < reading.items.size(); ++e) {
            const TSheetItem& item = reading.items[e];
            SCOPED_TRACE(item.verdict);
            EXPECT_EQ(item.name, std::vector<std::string>({"right", "left", "top", "bottom"})[e]);
            ASSERT_TRUE(item.readable);
            EXPECT_EQ(item.value, c.truth[e]);
            // A clean 600 dpi scan puts each edge well within a step of a whole value.
            EXPECT_GT(item.clarity, 0.8);
            values.push_back({static_cast<int>(e), std::to_string(item.value)});
        }
        std::vector<int> written;
        ASSERT_EQ(w_.pwSensor.Write(values, written), ResultOk) << fe_.statusText;
        for (const char* name : Mechanism) {
            EXPECT_EQ(Stored(name), True(name)) << name;
        }
        // The page clears the stored values before it prints: the next sheet shows the same
        // rows, now the ones stored.
        const TSheetReading again = Read(Print(), seed++, 600, !c.colour);
        ASSERT_TRUE(again.ok) << again.error;
        ASSERT_TRUE(again.AllRead());
        for (size_t e = 0; e < again.items.size(); ++e) {
            EXPECT_EQ(again.items[e].value, c.truth[e]) << again.items[e].verdict;
        }
        ASSERT_EQ(w_.pwSensor.Write(values, written), ResultOk) << fe_.statusText;
    }
}

TEST_F(PwSensorSheet, AtOtherResolutionsAnItemReadIsNeverWrong) {
    const std::array<int, 4> truth = {7, -2, 3, -4};
    for (size_t e = 0; e < Mechanism.size(); ++e) {
        Drift(Mechanism[e], truth[e]);
    }
    const TPageModel page = Print();
    uint32_t seed = 300;
    for (const int dpi : {300, 1200}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        const TSheetReading reading = Read(page, seed++, dpi, dpi == 300);
        ASSERT_TRUE(reading.ok) << reading.error;
        for (size_t e = 0; e < reading.items.size(); ++e) {
            const TSheetItem& item = reading.items[e];
            if (item.readable) {
                EXPECT_EQ(item.value, truth[e]) << item.verdict;
            } else {
                EXPECT_EQ(item.verdict.find("not readable: look at the sheet"), 0u);
            }
        }
        // A 1200 dpi scan is read averaged down to 600 dpi, and says what it was.
        EXPECT_EQ(reading.dpi, dpi);
        if (dpi == 1200) {
            EXPECT_TRUE(reading.AllRead());
        }
    }
}

TEST_F(PwSensorSheet, ASmudgedOrRubbedOutEdgeIsNotReadAndTheOthersAre) {
    Drift("pw-right", 4);
    Drift("pw-left", 4);
    // Laid either way up, the sheet's way up comes from its row marks (both its top corners
    // hold a staircase's end); the paper's top left is where its areas are drawn from.
    const TPageModel page = Print();
    TScanConditions conditions = TScanConditions::Random(400, 600, false);
    cv::Mat clean;
    TSheetFrame frame;
    std::string error;
    for (const bool headFirst : {false, true}) {
        conditions.upsideDown = headFirst;
        clean = Scan(page, conditions);
        ASSERT_TRUE(TSheetReader::Locate(clean, "pw-sensor", frame, error)) << error;
        EXPECT_EQ(frame.ToScan(0, 0).y > clean.rows / 2, headFirst);
    }
    constexpr double UnitsPerMm = TSheetFrame::UnitsPerInch / 25.4;
    const auto at = [&](double xMm, double yMm) {
        const cv::Point2d p = frame.ToScan(xMm * UnitsPerMm, yMm * UnitsPerMm);
        return cv::Point(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const int pxPerMm = static_cast<int>(frame.Dpi() / 25.4);
    const double right = TSheetFrame::A4Width / UnitsPerMm;
    const struct {
        const char* what;
        std::function<void(cv::Mat&)> spoil;
        size_t edge;  // the one not read
        const char* reason;
    } cases[] = {
        {"ink smeared over the right marks where they pass 5 mm in",
         [&](cv::Mat& scan) {
             for (int stroke = 0; stroke < 8; ++stroke) {
                 cv::line(scan, at(right - 9, 60 + 8 * stroke), at(right - 1, 64 + 8 * stroke),
                          cv::Scalar::all(60), pxPerMm * 6 / 10);
             }
         },
         0, "smudged, cut off or missing"},
        {"the left marks rubbed out where they pass 5 mm in",
         [&](cv::Mat& scan) {
             const cv::Scalar paper = cv::mean(scan(cv::Rect(at(100, 200), at(110, 210))));
             cv::fillConvexPoly(
                 scan, std::vector<cv::Point>{at(2, 72), at(8, 72), at(8, 95), at(2, 95)}, paper);
         },
         1, "smudged, cut off or missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cv::Mat scan = clean.clone();
        c.spoil(scan);
        const TSheetReading reading = TSheetReader::Read(scan, "pw-sensor", true);
        ASSERT_TRUE(reading.ok) << reading.error;
        ASSERT_EQ(reading.items.size(), 4u);
        for (size_t e = 0; e < 4; ++e) {
            const TSheetItem& item = reading.items[e];
            if (e == c.edge) {
                EXPECT_FALSE(item.readable) << item.verdict;
                EXPECT_EQ(item.verdict.find("not readable: look at the sheet"), 0u) << item.verdict;
                EXPECT_NE(item.verdict.find(c.reason), std::string::npos) << item.verdict;
            } else {
                EXPECT_TRUE(item.readable) << item.verdict;
                EXPECT_EQ(item.value, True(Mechanism[e]));
            }
        }
    }
    // A pen mark just above the left column hides where it begins: which row is which cannot
    // be told, so nothing is read.
    cv::Mat marked = clean.clone();
    cv::circle(marked, at(5, 28.3), pxPerMm / 3, cv::Scalar::all(40), cv::FILLED);
    const TSheetReading reading = TSheetReader::Read(marked, "pw-sensor", true);
    EXPECT_FALSE(reading.ok);
    EXPECT_TRUE(reading.items.empty());
    EXPECT_NE(reading.error.find("do not show where their column begins and ends"),
              std::string::npos)
        << reading.error;
}

TEST_F(PwSensorSheet, OtherPagesAndHalfASheetGiveNoValues) {
    ASSERT_EQ(w_.headAngular.Print(), ResultOk) << fe_.statusText;
    const TPageModel headAngular = LastPage();
    const TPageModel bid = PrintBid(true);
    ASSERT_EQ(w_.margins.FirstDotPrint(), ResultOk) << fe_.statusText;
    const TPageModel firstDot = LastPage();
    cv::Mat pw = Scan(Print(), TScanConditions::Random(500, 600, false));
    // The upper half of the glass, the sheet's lower half left off.
    const cv::Mat half = pw(cv::Rect(0, 0, pw.cols, pw.rows / 2)).clone();
    const struct {
        const char* name;
        cv::Mat scan;
        const char* message;
    } refused[] = {
        {"head angular", Scan(headAngular, TScanConditions::Random(501, 600, false)),
         "this sheet is not the PW sensor adjustment page"},
        {"Bi-D", Scan(bid, TScanConditions::Random(502, 600, true)),
         "this sheet is not the PW sensor adjustment page"},
        {"first dot", Scan(firstDot, TScanConditions::Random(503, 600, false)),
         "this sheet is not the PW sensor adjustment page"},
        {"head angular at 300 dpi", Scan(headAngular, TScanConditions::Random(504, 300, false)),
         "; if it is, scan it again at 600 dpi"},
        {"half", half, ""},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        const TSheetReading reading = TSheetReader::Read(r.scan, "pw-sensor", true);
        EXPECT_FALSE(reading.ok);
        EXPECT_TRUE(reading.items.empty());
        EXPECT_FALSE(reading.error.empty());
        EXPECT_NE(reading.error.find(r.message), std::string::npos) << reading.error;
    }
}

}  // namespace
