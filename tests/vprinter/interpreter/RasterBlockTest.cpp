#include <gtest/gtest.h>

#include <vector>

#include "tests/vprinter/interpreter/InterpreterFixture.h"

namespace {

// Reset, graphics mode, unit 1/360, the resolution the generators use.
TJobBytes GraphicsJob() {
    TJobBytes job;
    job.Reset().Graphics().Unit(10).Direction(1).DotSize(0x10).ColorMode(1).Resolution();
    return job;
}

}  // namespace

// The pages' long blank runs cross line ends: 120-byte runs over 720-byte lines.
TEST_F(InterpreterTest, BlankRunsStraddlingLineEndsFillTheBlock) {
    Feed(GraphicsJob().Raster(0, 720, 31).R(1, 0x40).Z(22319).Advance(0));
    Feed(TJobBytes().Raster(1, 720, 31).Z(22319).R(1, 0x01).Advance(0));
    EXPECT_TRUE(effects.refusals.empty());
    const auto& blocks = interpreter.CurrentPage().Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].data.size(), 720u * 31u);
    EXPECT_EQ(blocks[0].DotCode(0, 0), 1);
    EXPECT_EQ(blocks[0].InkedDots(), 1u);
    EXPECT_EQ(blocks[1].color, 1);
    EXPECT_EQ(blocks[1].DotCode(30, 2879), 1);
    EXPECT_EQ(blocks[1].InkedDots(), 1u);
    EXPECT_EQ(blocks[0].dotSize, 0x10);
    EXPECT_EQ(blocks[0].direction, 1);
}

TEST_F(InterpreterTest, RunCounter0x80RepeatsItsByte129Times) {
    Feed(GraphicsJob().Raster(0, 129, 1).Raw({0x80, 0xFF}));
    ASSERT_EQ(interpreter.CurrentPage().Blocks().size(), 1u);
    EXPECT_EQ(interpreter.CurrentPage().Blocks()[0].InkedDots(), 129u * 4u);
}

namespace {

struct TExpansionCase {
    const char* name;
    TJobBytes data;  // the data after the 720 x 31 header
    TRefusalKind kind;
};

}  // namespace

// A block whose runs add up to more or fewer bytes than its header says is refused; the
// command after it still takes effect.
TEST_F(InterpreterTest, BlockThatExpandsWrongIsRefused) {
    const std::vector<TExpansionCase> cases = {
        {"one byte short, then a command", TJobBytes().R(1, 0x40).Z(22318),
         TRefusalKind::RasterBlock},
        {"one byte long", TJobBytes().R(1, 0x40).Z(22320), TRefusalKind::RasterBlock},
        // The block is complete before the extra pair, which is then outside any command.
        {"one literal byte too many", TJobBytes().R(1, 0x40).Z(22319).R(1, 0x01),
         TRefusalKind::StrayBytes},
    };
    for (const TExpansionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingEffects fresh;
        TJobInterpreter printer(fresh);
        TJobBytes job = GraphicsJob();
        job.Raster(0, 720, 31).Append(c.data.Bytes()).Advance(5);
        printer.Feed(job.Bytes());
        printer.Finish();

        const bool blockRefused = c.kind == TRefusalKind::RasterBlock;
        EXPECT_EQ(printer.CurrentPage().Blocks().size(), blockRefused ? 0u : 1u);
        ASSERT_EQ(fresh.refusals.size(), 1u) << fresh.log.back();
        EXPECT_EQ(fresh.refusals[0].kind, c.kind);
        EXPECT_EQ(printer.PositionY(), 5 * 80);
    }
}

TEST_F(InterpreterTest, BlockShortBeforeAFormFeedStillEjects) {
    Feed(GraphicsJob().Raster(0, 720, 31).R(1, 0x40).Z(22310).Eject());
    EXPECT_EQ(effects.RefusalsOf(TRefusalKind::RasterBlock).size(), 1u);
    ASSERT_EQ(effects.pages.size(), 1u);
    EXPECT_TRUE(effects.pages[0].Blocks().empty());
}

namespace {

struct THeaderCase {
    const char* name;
    TJobBytes job;
    TRefusalKind kind;
};

TJobBytes Header(TJobBytes job, uint8_t color, uint8_t compression, uint8_t bits, uint16_t width,
                 uint16_t lines) {
    job.Raw({0x1B, 0x69, color, compression, bits, static_cast<uint8_t>(width & 0xFF),
             static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(lines & 0xFF),
             static_cast<uint8_t>(lines >> 8)});
    return job;
}

}  // namespace

// A header the printer cannot take is refused; its data is passed over (exactly, where the
// run-length framing tells its end) and the next command is read.
TEST_F(InterpreterTest, RasterHeaderItCannotTakeIsRefused) {
    const std::vector<THeaderCase> cases = {
        {"outside graphics mode", Header(TJobBytes().Reset(), 0, 1, 2, 8, 2).Z(16),
         TRefusalKind::RasterBlock},
        {"uncompressed", Header(GraphicsJob(), 0, 0, 2, 2, 2).Raw({0x55, 0x55, 0x55, 0x55}),
         TRefusalKind::RasterBlock},
        {"one bit per dot", Header(GraphicsJob(), 0, 1, 1, 8, 2).Z(16), TRefusalKind::RasterBlock},
        {"colour 3", Header(GraphicsJob(), 3, 1, 2, 8, 2).Z(16), TRefusalKind::RasterBlock},
        {"no lines", Header(GraphicsJob(), 0, 1, 2, 720, 0), TRefusalKind::RasterBlock},
        {"more lines than nozzles", Header(GraphicsJob(), 0, 1, 2, 720, 91).Z(720 * 91),
         TRefusalKind::RasterBlock},
        {"too wide", Header(GraphicsJob(), 0, 1, 2, 6145, 1).Z(6145), TRefusalKind::RasterBlock},
    };
    for (const THeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingEffects fresh;
        TJobInterpreter printer(fresh);
        TJobBytes job = c.job;
        job.Advance(5);
        printer.Feed(job.Bytes());
        printer.Finish();

        EXPECT_TRUE(printer.CurrentPage().Blocks().empty());
        EXPECT_EQ(fresh.RefusalsOf(c.kind).size(), 1u);
        EXPECT_TRUE(fresh.RefusalsOf(TRefusalKind::StrayBytes).empty());
        EXPECT_EQ(printer.PositionY(), 5 * 80);
    }
}

// Positions: horizontal in 1/2880 inch where the job asks for it, the head moving on past
// each block, vertical in the unit in force.
TEST_F(InterpreterTest, BlocksLandWhereTheJobPutsThem) {
    TJobBytes job;
    job.Reset().Graphics().Unit(20).Direction(1).DotSize(0x10).ColorMode(1).Advance(90);
    // The test band of the head angular pattern: pass m at 3m/2880 inch.
    for (int m = 0; m < 5; ++m) {
        job.Unit2880().Position(static_cast<uint8_t>(3 * m)).Resolution().Raster(0, 720, 1);
        job.Z(270 + 36 * m).R(1, 0xFF).R(1, 0x0F).R(1, 0xF0).R(33, 0).Z(414 - 36 * m);
        job.Unit(10).Advance(0);
    }
    Feed(job);
    ASSERT_TRUE(effects.refusals.empty()) << effects.log.back();
    const auto& blocks = interpreter.CurrentPage().Blocks();
    ASSERT_EQ(blocks.size(), 5u);
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(m);
        const TPageBlock& block = blocks[m];
        EXPECT_EQ(block.x, 3 * m * PageUnitsPerInch / 2880);
        EXPECT_EQ(block.y, PageUnitsPerInch / 2);
        EXPECT_EQ(block.dotPitch, PageUnitsPerInch / 360);
        EXPECT_EQ(block.linePitch, PageUnitsPerInch / 120);
        const int first = 4 * (270 + 36 * m);
        EXPECT_EQ(block.DotCode(0, first - 1), 0);
        EXPECT_EQ(block.DotCode(0, first), 3);
        EXPECT_EQ(block.DotCode(0, first + 4), 0);
        EXPECT_EQ(block.DotCode(0, first + 6), 3);
        EXPECT_EQ(block.DotCode(0, first + 10), 0);
        EXPECT_EQ(block.DotX(first), 30 * m + first * 80);
    }
}

TEST_F(InterpreterTest, NextBlockStartsWhereThePreviousEnded) {
    Feed(GraphicsJob()
             .Raster(0, 110, 1)
             .Z(110)
             .Raw({0x1B, 0x5C, 0x32, 0x00})
             .Raster(2, 110, 1)
             .Z(110));
    const auto& blocks = interpreter.CurrentPage().Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].x, 0);
    EXPECT_EQ(blocks[1].x, (440 + 50) * 80);
}

TEST_F(InterpreterTest, BlockCutShortByTheEndOfDataIsRefused) {
    Feed(GraphicsJob().Raster(0, 720, 31).R(1, 0x40).Z(1000));
    interpreter.Finish();
    EXPECT_TRUE(interpreter.CurrentPage().Blocks().empty());
    ASSERT_EQ(effects.refusals.size(), 1u);
    EXPECT_EQ(effects.refusals[0].kind, TRefusalKind::TruncatedCommand);
}

// A job that never ejects cannot fill the memory: past the page's cap blocks are refused
// (their data still passed over exactly), and the next sheet starts empty.
TEST_F(InterpreterTest, PageRasterDataIsCapped) {
    TJobBytes block;
    block.Raster(0, 720, 90).Z(720 * 90);
    TJobBytes job = GraphicsJob();
    const size_t fits = TPageModel::MaxRasterBytes / (720 * 90);
    for (size_t i = 0; i < fits + 2; ++i) {
        job.Append(block.Bytes());
    }
    Feed(job);
    EXPECT_EQ(interpreter.CurrentPage().Blocks().size(), fits);
    EXPECT_LE(interpreter.CurrentPage().RasterBytes(), TPageModel::MaxRasterBytes);
    EXPECT_EQ(effects.RefusalsOf(TRefusalKind::PageLimit).size(), 2u);
    EXPECT_EQ(effects.refusals.size(), 2u);

    Feed(TJobBytes().Eject().Append(block.Bytes()));
    EXPECT_EQ(interpreter.CurrentPage().Blocks().size(), 1u);
}

// Reference pass of the Bi-D pattern's row 0: blank runs over whole lines around 28 mark
// lines, each mark five runs of four bytes at byte 410.
TEST_F(InterpreterTest, BidReferencePassMarksStandAtTheirDots) {
    TJobBytes job;
    job.Reset().Graphics().DotSize(0x10).Unit(10).ColorMode(1).Direction(1).Advance(20);
    job.Position(0).Resolution().Raster(0, 720, 90).R(1, 0x40).Z(22319);
    for (int line = 0; line < 28; ++line) {
        job.Z(400).R(10, 0).R(4, 0xAA).R(4, 0).R(4, 0xAA).R(4, 0).R(4, 0xAA).R(10, 0).Z(280);
    }
    job.Z(22319).R(1, 0x01).Advance(0);
    Feed(job);

    ASSERT_TRUE(effects.refusals.empty());
    ASSERT_EQ(interpreter.CurrentPage().Blocks().size(), 1u);
    const TPageBlock& block = interpreter.CurrentPage().Blocks()[0];
    EXPECT_EQ(block.y, 20 * 80);
    EXPECT_EQ(block.InkedDots(), 2u + 28u * 3u * 16u);
    for (int line : {31, 58}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(block.DotCode(line, 4 * 410 - 1), 0);
        EXPECT_EQ(block.DotCode(line, 4 * 410), 2);
        EXPECT_EQ(block.DotCode(line, 4 * 414), 0);
        EXPECT_EQ(block.DotCode(line, 4 * 418 + 15), 2);
        EXPECT_EQ(block.DotCode(line, 4 * 430), 0);
    }
    EXPECT_EQ(block.DotCode(30, 4 * 410), 0);
    EXPECT_EQ(block.DotCode(59, 4 * 410), 0);
    EXPECT_EQ(block.DotCode(89, 2879), 1);
}
