// The input buffer and print time of the print engine.

#include <gtest/gtest.h>

#include "vprinter/TPrintEngine.h"

namespace {

TEST(PrintEngine, DataDrainsAtItsRateAndASheetHoldsWhatComesAfterIt) {
    TPrintEngine engine;
    engine.Advance(0, 0);
    engine.AddData(TPrintEngine::PrintBytesPerSecond);
    engine.AddEject();
    engine.AddData(TPrintEngine::PrintBytesPerSecond);
    EXPECT_EQ(engine.RemainingMs(), 2000 + TPrintEngine::EjectMs);

    engine.Advance(500, 0);
    EXPECT_EQ(engine.Fill(), TPrintEngine::PrintBytesPerSecond * 3 / 2);
    // While the sheet leaves, the next page's data stays in the buffer.
    engine.Advance(1000 + TPrintEngine::EjectMs, 0);
    EXPECT_EQ(engine.Fill(), static_cast<size_t>(TPrintEngine::PrintBytesPerSecond));
    engine.Advance(2000 + TPrintEngine::EjectMs, 0);
    EXPECT_FALSE(engine.Busy());
}

TEST(PrintEngine, NothingIsPrintedBeforeTheHeadMayRun) {
    TPrintEngine engine;
    engine.Advance(0, 0);
    engine.AddData(TPrintEngine::InputBufferBytes);
    EXPECT_FALSE(engine.HasRoom(1));
    // Held (an error, a cleaning) until 10 s, then 1 s of printing.
    engine.Advance(11000, 10000);
    EXPECT_EQ(engine.Fill(), TPrintEngine::InputBufferBytes - TPrintEngine::PrintBytesPerSecond);
    EXPECT_TRUE(engine.HasRoom(TPrintEngine::PrintBytesPerSecond));
    EXPECT_FALSE(engine.HasRoom(TPrintEngine::PrintBytesPerSecond + 1));
}

}  // namespace
