// The reader in a closed loop with the virtual printer and the virtual scanner: a printer with
// a new main board prints its page, the scan is read, what was read is written, and the next
// page reads as aligned, until the mechanism's true values are the stored ones.

#include <gtest/gtest.h>

#include <string>

#include "scan/TSheetReader.h"
#include "tests/scan/TScannedSheets.h"

namespace {

using SheetLoop = TScannedSheets;

TEST_F(SheetLoop, BidPagesReadTheTrueValuesAndWritingThemAlignsThePrinter) {
    for (const bool typ : {true, false}) {
        SCOPED_TRACE(typ ? "Typ" : "PG-");
        const std::string prefix = typ ? "bid-typ-" : "bid-pg-";
        const std::vector<const TBidItemRow*> rows = w_.bid.Items(typ);
        Printer().SetMechanism(TMechanism::Drifted(Printer().EepromImage(), typ ? 7 : 8));
        bool aligned = false;
        for (int round = 0; round < 3 && !aligned; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            const TSheetReading reading = TSheetReader::Read(
                Scan(PrintBid(typ), TScanConditions::Random(40 + round, 600, false)), "bid", typ);
            ASSERT_TRUE(reading.ok) << reading.error;
            ASSERT_EQ(reading.items.size(), rows.size());
            aligned = true;
            std::vector<TBidValue> values;
            for (size_t i = 0; i < reading.items.size(); ++i) {
                const TSheetItem& item = reading.items[i];
                SCOPED_TRACE(item.name + ": " + item.verdict);
                ASSERT_EQ(item.name, rows[i]->name);
                ASSERT_TRUE(item.readable);
                const int truth = True(prefix + item.name);
                const int stored = Stored(prefix + item.name);
                // Beyond the printed candidates: the outermost one toward the truth, first.
                const int expected = truth - stored > 6    ? stored + 6
                                     : truth - stored < -6 ? stored - 6
                                                           : truth;
                EXPECT_EQ(item.value, expected);
                aligned = aligned && item.value == stored;
                values.push_back({rows[i]->id, std::to_string(item.value)});
            }
            std::vector<TBidWritten> written;
            ASSERT_EQ(w_.bid.Write(typ, values, written), ResultOk) << fe_.statusText;
        }
        EXPECT_TRUE(aligned) << "the page still did not read as aligned after three rounds";
        for (const TBidItemRow* row : rows) {
            const std::string name = prefix + row->name;
            EXPECT_EQ(Stored(name), True(name)) << name;
        }
    }
}

}  // namespace
