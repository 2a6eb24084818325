// The first dot and top margin pages read from scans of the virtual printer's sheets: the
// change the line's place asks for, written through the margin workflow, brings the printer's
// stored value within the stated steps of its own; the wrong page is refused.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "scan/TSheetReader.h"
#include "tests/scan/TScannedSheets.h"

namespace {

using TPosition = TMarginWorkflow::TPosition;

struct TMarginCase {
    const char* page;
    TPosition position;
    const char* mechanismName;
    int truth;  // the printer's own value; its factory stores 12 (first dot) and -6 (top)
    int steps;  // how close the read must bring the stored value
};

class MarginLoop : public TScannedSheets {
protected:
    TPageModel Print(TPosition position) {
        const ResultCode r = position == TPosition::FirstDot ? w_.margins.FirstDotPrint()
                                                             : w_.margins.TopMarginPrint();
        EXPECT_EQ(r, ResultOk) << fe_.statusText;
        return LastPage();
    }
};

TEST_F(MarginLoop, TheLinesPlaceGivesTheChangeAndWritingItBringsTheStoredValueHome) {
    const TMarginCase cases[] = {
        {"first-dot", TPosition::FirstDot, "first-dot", 12 - 37, 2},
        {"first-dot", TPosition::FirstDot, "first-dot", 12 + 29, 2},
        {"top-margin", TPosition::TopMargin, "top-margin", -6 + 27, 1},
        {"top-margin", TPosition::TopMargin, "top-margin", -6 - 22, 1},
    };
    int seed = 60;
    for (const TMarginCase& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " true " + std::to_string(c.truth));
        Drift(c.mechanismName, c.truth);
        for (const int dpi : {300, 600}) {
            SCOPED_TRACE(std::to_string(dpi) + " dpi");
            const TSheetReading reading = TSheetReader::Read(
                Scan(Print(c.position), TScanConditions::Random(seed, dpi, seed % 2 == 0)), c.page,
                true);
            ++seed;
            if (dpi == 300) {
                // Too coarse for these steps: refused, never read loosely.
                EXPECT_FALSE(reading.ok);
                EXPECT_NE(reading.error.find("scan it again at 600 dpi"), std::string::npos)
                    << reading.error;
                continue;
            }
            ASSERT_TRUE(reading.ok) << reading.error;
            ASSERT_EQ(reading.items.size(), 1u);
            const TSheetItem& item = reading.items[0];
            SCOPED_TRACE(item.verdict);
            ASSERT_TRUE(item.readable);
            EXPECT_EQ(item.name, std::string(c.page) + "-change");
            const int stored = Stored(c.mechanismName);
            EXPECT_LE(std::abs(stored + item.value - c.truth), c.steps);
            if (dpi == 600) {
                int current = 0;
                ASSERT_EQ(w_.margins.Read(c.position, current), ResultOk) << fe_.statusText;
                ASSERT_EQ(current, stored);
                ASSERT_EQ(w_.margins.Write(c.position, std::to_string(current + item.value)),
                          ResultOk)
                    << fe_.statusText;
            }
        }
        EXPECT_LE(std::abs(Stored(c.mechanismName) - c.truth), c.steps);
        // Printed again, the line stands where it should: no change, or one within the steps.
        const TSheetReading again = TSheetReader::Read(
            Scan(Print(c.position), TScanConditions::Random(seed++, 600, false)), c.page, true);
        ASSERT_TRUE(again.ok) << again.error;
        ASSERT_EQ(again.items.size(), 1u);
        EXPECT_LE(std::abs(again.items[0].value), c.steps) << again.items[0].verdict;
    }
}

TEST_F(MarginLoop, TheWrongPageIsRefused) {
    const TPageModel firstDot = Print(TPosition::FirstDot);
    const TPageModel topMargin = Print(TPosition::TopMargin);
    const TPageModel bid = PrintBid(true);
    const struct {
        const TPageModel* sheet;
        const char* asked;
        const char* message;
    } refused[] = {
        {&firstDot, "top-margin", "this is not the top margin adjustment page"},
        {&topMargin, "first-dot", "this is not the first dot adjustment page"},
        {&bid, "first-dot", "this is not the first dot adjustment page"},
        {&bid, "top-margin", "this is not the top margin adjustment page"},
    };
    int seed = 80;
    for (const auto& r : refused) {
        SCOPED_TRACE(r.asked);
        const TSheetReading reading = TSheetReader::Read(
            Scan(*r.sheet, TScanConditions::Random(seed++, 600, false)), r.asked, true);
        EXPECT_FALSE(reading.ok);
        EXPECT_TRUE(reading.items.empty());
        EXPECT_NE(reading.error.find(r.message), std::string::npos) << reading.error;
    }
}

}  // namespace
