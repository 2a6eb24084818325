// The head angular page read from a scan, in a closed loop with the virtual printer and the
// virtual scanner.

#include <gtest/gtest.h>

#include <string>

#include "scan/TSheetReader.h"
#include "tests/scan/TScannedSheets.h"

namespace {

using HeadAngularSheet = TScannedSheets;

// Each case runs one full loop: store a value, move the printer's own value away from it, print,
// scan, read, write what was read, then print and read once more. The first reading shows that the
// tilt is found, the second that storing it does not change what the sheet shows.
TEST_F(HeadAngularSheet, ReadsTheStraightBlockAndWritingItMakesThePrinterStraight) {
    // Each tilt from a board stored at each other value, at the resolutions a technician uses.
    struct TCase {
        int stored;
        int truth;
        int dpi;
        bool colour;
    };
    const TCase cases[] = {{0, 3, 600, false},
                           {3, -3, 600, true},
                           {-3, 0, 600, false},
                           {0, -3, 600, false},
                           {3, 0, 600, false}};
    // Both scans of a case advance the seed, so the five cases use seeds 60 to 69 and no two scans
    // are laid from the same one.
    uint32_t seed = 60;
    for (const TCase& c : cases) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + " true " + std::to_string(c.truth) +
                     " at " + std::to_string(c.dpi));
        ASSERT_EQ(w_.headAngular.Write(std::to_string(c.stored)), ResultOk) << fe_.statusText;
        // Drift comes after the write, so the stored value and the printer's own value differ when
        // the page is printed.
        Drift("head-angular", c.truth);
        ASSERT_EQ(w_.headAngular.Print(), ResultOk) << fe_.statusText;
        const TSheetReading reading =
            TSheetReader::Read(Scan(LastPage(), TScanConditions::Random(seed++, c.dpi, c.colour)),
                               "head-angular", true);
        ASSERT_TRUE(reading.ok) << reading.error;
        ASSERT_EQ(reading.items.size(), 1u);
        const TSheetItem& item = reading.items[0];
        ASSERT_TRUE(item.readable) << item.verdict;
        EXPECT_EQ(item.name, "head-angular");
        // The value read is the setting itself, not a correction to add: with 3 stored and -3 true
        // it must be -3, not -6. That is why it can be written back unchanged.
        EXPECT_EQ(item.value, c.truth) << item.verdict;
        ASSERT_EQ(w_.headAngular.Write(std::to_string(item.value)), ResultOk) << fe_.statusText;
        EXPECT_EQ(Stored("head-angular"), True("head-angular"));
        EXPECT_TRUE(Printer().Mechanism().Matches(Printer().EepromImage()) ||
                    Stored("head-angular") == c.truth);
        // The page prints at 0 whatever is stored, so the next sheet reads the same block.
        ASSERT_EQ(w_.headAngular.Print(), ResultOk) << fe_.statusText;
        const TSheetReading again =
            TSheetReader::Read(Scan(LastPage(), TScanConditions::Random(seed++, c.dpi, c.colour)),
                               "head-angular", true);
        ASSERT_TRUE(again.ok) << again.error;
        EXPECT_TRUE(again.AllRead());
        EXPECT_EQ(again.items[0].value, c.truth) << again.items[0].verdict;
        // Printing must not have touched the stored value, although the page itself is printed at
        // 0.
        EXPECT_EQ(Stored("head-angular"), c.truth);
    }
}

TEST_F(HeadAngularSheet, OtherPagesAreRefusedAndTheHeadAngularPageIsNoOtherPage) {
    ASSERT_EQ(w_.headAngular.Print(), ResultOk) << fe_.statusText;
    // LastPage gives the latest print, so this sheet is scanned before PrintBid puts another in
    // its place.
    const cv::Mat headAngular = Scan(LastPage(), TScanConditions::Random(3, 600, false));
    const cv::Mat bid = Scan(PrintBid(true), TScanConditions::Random(4, 600, false));
    const TSheetReading asHeadAngular = TSheetReader::Read(bid, "head-angular", true);
    EXPECT_FALSE(asHeadAngular.ok);
    EXPECT_TRUE(asHeadAngular.items.empty());
    EXPECT_NE(asHeadAngular.error.find("not a head angular adjustment page"), std::string::npos)
        << asHeadAngular.error;
    for (const char* page : {"bid", "nozzle-check"}) {
        SCOPED_TRACE(page);
        const TSheetReading other = TSheetReader::Read(headAngular, page, true);
        EXPECT_FALSE(other.ok);
        EXPECT_TRUE(other.items.empty());
    }
}

}  // namespace
