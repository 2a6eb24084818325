// The A4 photo quality and photo paper check pages read from a scan, in a closed loop with the
// virtual printer and the virtual scanner.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scan/TSheetReader.h"
#include "tests/scan/TScannedSheets.h"

namespace {

using PhotoCheckSheet = TScannedSheets;

// For each of the two pages the test plays the technician: print, scan, enter the better neighbour
// of each item that is not at X, and print again until all items read X. The expected text comes
// from the virtual printer's true and stored values, so each round checks the verdicts as well as
// the final result.
TEST_F(PhotoCheckSheet, VerdictsLeadToTheTrueValuesAndThePageThenReadsXEverywhere) {
    for (const bool quality : {true, false}) {
        SCOPED_TRACE(quality ? "photo quality" : "photo paper");
        const std::string prefix = quality ? "bid-typ-" : "bid-pg-";
        const std::vector<const TBidItemRow*> rows = w_.bid.Items(quality);
        // A new board a step or two off on some items, and a head tilted 3 off the stored value.
        const std::map<std::string, int> drift = {
            {"vsd1-black", 1}, {"vsd2-color", -1}, {"vsd3-black", 2}};
        // Drift is set from the stored value, so each number is the error the page has to show at
        // the start, whatever the board holds.
        for (const auto& [name, by] : drift) {
            Drift(prefix + name, Stored(prefix + name) + by);
        }
        if (quality) {
            // Storing 0 before the drift to 3 makes the head's error exactly one step of its row.
            ASSERT_EQ(w_.headAngular.Write("0"), ResultOk) << fe_.statusText;
            Drift("head-angular", 3);
        }
        bool allX = false;
        // An item moves one step a round, so the largest error sets the number of rounds.
        // vsd3-black starts 2 off: round 0 reads X+1, round 1 reads X+1 again, and round 2 reads
        // X. The fourth round is a spare.
        for (int round = 0; round < 4 && !allX; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            ASSERT_EQ(quality ? prints_.A4PhotoQualityPrint() : prints_.A4PhotoPaperPrint(),
                      ResultOk)
                << fe_.statusText;
            const TSheetReading reading = TSheetReader::Read(
                Scan(LastPage(), TScanConditions::Random(70 + round, 600, false)),
                quality ? "photo-quality" : "photo-paper", true);
            ASSERT_TRUE(reading.ok) << reading.error;
            // The photo quality page carries the head angular item besides the Bi-D rows; the
            // photo paper page has the rows alone.
            ASSERT_EQ(reading.items.size(), rows.size() + (quality ? 1 : 0));
            allX = true;
            std::vector<TBidValue> values;
            for (const TSheetItem& item : reading.items) {
                SCOPED_TRACE(item.name + ": " + item.verdict);
                ASSERT_TRUE(item.readable);
                const std::string name =
                    item.name == "head-angular" ? item.name : prefix + item.name;
                // The sign tells which neighbour looks better, and its distance is one step
                // however large the error is. An error of 2 on vsd3-black still expects X+1, an
                // error of -1 on vsd2-color expects X-1, and the head's error of 3 expects X+3.
                const int error = True(name) - Stored(name);
                const int step = item.name == "head-angular" ? 3 : 1;
                const std::string expected = error == 0  ? "X"
                                             : error > 0 ? "X+" + std::to_string(step)
                                                         : "X-" + std::to_string(step);
                EXPECT_EQ(item.text, expected);
                // One item off X is enough to ask for another round.
                allX = allX && item.text == "X";
                if (item.text == "X") {
                    continue;
                }
                // What a technician does with a better neighbour: enter it (value is its
                // distance from X).
                const int next = Stored(name) + item.value;
                if (item.name == "head-angular") {
                    ASSERT_EQ(w_.headAngular.Write(std::to_string(next)), ResultOk);
                } else {
                    // The Bi-D write takes row ids while the reading gives names, so the row is
                    // looked up by name. The values are gathered here and written in one call
                    // after the loop, unlike the head angular value, which has its own workflow.
                    for (const TBidItemRow* row : rows) {
                        if (item.name == row->name) {
                            values.push_back({row->id, std::to_string(next)});
                        }
                    }
                }
            }
            if (!values.empty()) {
                std::vector<TBidWritten> written;
                ASSERT_EQ(w_.bid.Write(quality, values, written), ResultOk) << fe_.statusText;
            }
        }
        EXPECT_TRUE(allX) << "the page still did not read X everywhere";
        // This compares the whole mechanism with the EEPROM image, not just the drifted items, so
        // a value written to the wrong place would show up too.
        EXPECT_TRUE(Printer().Mechanism().Matches(Printer().EepromImage()))
            << Printer().Mechanism().Describe(Printer().EepromImage());
    }
}

// Each sheet is scanned right after its print, because the next print replaces the last page.
TEST_F(PhotoCheckSheet, TheWrongPageIsRefused) {
    ASSERT_EQ(prints_.A4PhotoQualityPrint(), ResultOk) << fe_.statusText;
    const cv::Mat quality = Scan(LastPage(), TScanConditions::Random(5, 600, false));
    ASSERT_EQ(prints_.A4PhotoPaperPrint(), ResultOk) << fe_.statusText;
    const cv::Mat paper = Scan(LastPage(), TScanConditions::Random(6, 600, false));
    const cv::Mat bid = Scan(PrintBid(true), TScanConditions::Random(7, 600, false));
    struct TCase {
        const cv::Mat* scan;
        const char* page;
        const char* message;
    };
    // When the two photo pages are mixed up, the message must name the page that was laid on the
    // glass. The other cases need only say what the sheet is not.
    const TCase cases[] = {
        {&paper, "photo-quality", "this is the A4 photo paper check page, not the photo quality"},
        {&quality, "photo-paper", "this is the A4 photo quality check page, not the photo paper"},
        {&bid, "photo-quality", "not the A4 photo quality check page"},
        {&quality, "bid", "not a Bi-D adjustment page"},
        {&quality, "head-angular", "not a head angular adjustment page"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.page);
        const TSheetReading reading = TSheetReader::Read(*c.scan, c.page, true);
        EXPECT_FALSE(reading.ok);
        EXPECT_TRUE(reading.items.empty());
        EXPECT_NE(reading.error.find(c.message), std::string::npos) << reading.error;
    }
}

}  // namespace
