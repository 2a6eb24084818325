/*
 * Checks the raster block encoder by the bytes it leaves in the shared raster buffer. A block is
 * opened with Begin, filled with runs and closed with End, which accepts it only when the data
 * adds up to width times lines. Nothing is flushed here, so the buffer holds the whole output.
 */
#include <gtest/gtest.h>

#include <vector>

#include "patterns/TPrinterModules.h"
#include "patterns/TRasterBlock.h"
#include "platform/time/TManualClock.h"
#include "tests/commands/fake/TFakeLink.h"
#include "tests/commands/fake/TRecordingFrontEnd.h"

namespace {

class RasterBlockTest : public ::testing::Test {
protected:
    void SetUp() override { TFakeLink::Instance().Reset(); }
    std::vector<uint8_t> Buffered() const {
        return {modules.raster.Data(), modules.raster.Data() + modules.raster.Count()};
    }
    TManualClock clock;
    TRecordingFrontEnd frontEnd;
    TPrinterModules modules{frontEnd, clock};
    TRasterBlock block{modules.raster};
};

TEST_F(RasterBlockTest, RunOfZeroStandsForNothing) {
    ASSERT_EQ(block.Begin(0, 2, 1), ResultOk);
    const std::size_t header = Buffered().size();
    EXPECT_EQ(block.Zeros(0), ResultOk);
    // An empty run adds no bytes and is no error, so callers need not test for zero before asking
    // for one.
    EXPECT_EQ(block.LongRun(0, 0xFF), ResultOk);
    EXPECT_EQ(Buffered().size(), header);
    EXPECT_TRUE(frontEnd.boxes.empty());
    EXPECT_EQ(block.Zeros(2), ResultOk);
    EXPECT_EQ(block.End(), ResultOk);
    const auto bytes = Buffered();
    // FF is -1 as a signed count byte, a run of two, and the 0 after it is the repeated value.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 2, bytes.end()), (std::vector<uint8_t>{0xFF, 0}));
}

TEST_F(RasterBlockTest, HeaderCarriesTheResolutionAndEndCatchesAShortOrLongBlock) {
    ASSERT_EQ(block.Begin(0x12, 720, 90), ResultOk);
    // The width goes low byte first: 720 is 0x02D0, sent as D0 02.
    EXPECT_EQ(Buffered(), (std::vector<uint8_t>{0x1B, 0x28, 0x44, 0x04, 0x00, 0x68, 0x01, 3, 1,
                                                0x1B, 0x69, 0x12, 1, 2, 0xD0, 0x02, 90, 0}));
    // The block needs 720 * 90 = 64800 bytes. At 64799 End refuses but leaves the block open, so
    // one more byte completes it.
    ASSERT_EQ(block.Zeros(720 * 90 - 1), ResultOk);
    EXPECT_EQ(block.End(), ResultBadRequest);
    ASSERT_EQ(block.Run(1, 0x01), ResultOk);
    EXPECT_EQ(block.End(), ResultOk);
    // The surplus byte itself is accepted; it is the next End that reports it.
    ASSERT_EQ(block.Run(1, 0x01), ResultOk);
    EXPECT_EQ(block.End(), ResultBadRequest);
    EXPECT_EQ(block.Zeros(-1), ResultBadRequest);
}

}  // namespace
