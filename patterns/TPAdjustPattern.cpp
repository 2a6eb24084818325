#include "patterns/TPAdjustPattern.h"

#include <array>
#include <string>

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "commands/TPFactory.h"
#include "patterns/PatternSteps.h"
#include "commands/TPRaster.h"
#include "patterns/TRasterBlock.h"

namespace {

constexpr int GroupBytes = 36;
constexpr int FirstGroupByte = 270;

}  // namespace

TPAdjustPattern::TPAdjustPattern(TPRaster& raster, TPFactory& factory)
    : raster_(raster), factory_(factory) {}

ResultCode TPAdjustPattern::HeadAngularBlock(int groupFrom, int groupCount) {
    // A group: eight dots of code 3 in the pattern 4 on, 2 off, 4 on, then blank space. The
    // first line carries a dot at each end of the block.
    const int before = FirstGroupByte + GroupBytes * groupFrom;
    const int after = 720 - before - GroupBytes * groupCount;
    TRasterBlock block(raster_);
    SVC_TRY(block.Begin(RasterBlack, 720, 90));
    for (int line = 0; line < 90; ++line) {
        const bool first = line == 0;
        if (first) {
            SVC_TRY(block.Run(1, 0x40));
            SVC_TRY(block.Zeros(before - 1));
        } else {
            SVC_TRY(block.Zeros(before));
        }
        for (int g = 0; g < groupCount; ++g) {
            SVC_TRY(block.Run(1, 0xFF));
            SVC_TRY(block.Run(1, 0x0F));
            SVC_TRY(block.Run(1, 0xF0));
            SVC_TRY(block.Run(33, 0));
        }
        if (first) {
            SVC_TRY(block.Zeros(after - 1));
            SVC_TRY(block.Run(1, 0x01));
        } else {
            SVC_TRY(block.Zeros(after));
        }
    }
    return block.End();
}

ResultCode TPAdjustPattern::HeadAngularPatternPrint() {
    uint8_t stored = 0;
    SVC_TRY(Eeprom::ReadByte(Eeprom::HeadAngular, stored));
    const int8_t value = Eeprom::ToSigned(stored);
    const ResultCode page = HeadAngularPage();
    // The page prints at 0; whether it went through or not, the technician's value goes back
    // once, and the first failure stays the result.
    ResultCode back = raster_.AbandonJob();
    if (back == ResultOk) {
        back = factory_.SetHeadAngular(value);
    }
    if (back == ResultOk) {
        back = factory_.FinishAdjustmentWrite();
    }
    if (back != ResultOk) {
        unrestored_ =
            "The printer may now hold head angular 0: write " + std::to_string(value) + " again.";
    }
    return page != ResultOk ? page : back;
}

ResultCode TPAdjustPattern::HeadAngularPage() {
    SVC_TRY(factory_.SetHeadAngular(0));
    SVC_TRY(factory_.FinishAdjustmentWrite());

    SVC_TRY(SendLabel<26>(raster_, "Head angular adjustment\r\n"));
    SVC_TRY(raster_.JobHeaderSend(20, 1, 0x10, 1));
    SVC_TRY(raster_.AdvanceSend(90));

    // Reference band: all five groups from 6/2880 inch.
    for (int pass = 0; pass < 3; ++pass) {
        SVC_TRY(raster_.Unit2880Send());
        SVC_TRY(raster_.PositionSend(6));
        SVC_TRY(HeadAngularBlock(0, 5));
        SVC_TRY(raster_.UnitSend(10));
        SVC_TRY(raster_.AdvanceSend(1));
    }
    SVC_TRY(raster_.UnitSend(30));
    SVC_TRY(raster_.AdvanceSend(89));

    // Test band: group m again, from 3m/2880 inch: -6, -3, 0, +3, +6 from the reference.
    for (int round = 0; round < 3; ++round) {
        for (int m = 0; m < 5; ++m) {
            SVC_TRY(raster_.Unit2880Send());
            SVC_TRY(raster_.PositionSend(static_cast<uint8_t>(3 * m)));
            SVC_TRY(HeadAngularBlock(m, 1));
            SVC_TRY(raster_.UnitSend(10));
            SVC_TRY(raster_.AdvanceSend(0));
        }
        SVC_TRY(raster_.UnitSend(10));
        SVC_TRY(raster_.AdvanceSend(1));
    }
    SVC_TRY(raster_.UnitSend(30));
    SVC_TRY(raster_.AdvanceSend(100));
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(SendLabel<48>(raster_, "                             NG  -3   0   3  NG"));
    return raster_.FlushSend();
}

ResultCode TPAdjustPattern::FirstDotPatternPrint() {
    SVC_TRY(raster_.JobHeaderSend(10, 1, 0x10, 1));
    // A4 in 1/360 inch, 4208 long.
    SVC_TRY(raster_.PaperSizeSend({0xA0, 0x0B, 0x00, 0x00, 0x70, 0x10, 0x00, 0x00}));
    SVC_TRY(raster_.MarginSend(42, 4167));
    {
        // One large dot at the left edge from the first 29 nozzles: a short vertical line.
        TRasterBlock block(raster_);
        SVC_TRY(block.Begin(RasterBlack, 720, 90));
        for (int line = 0; line < 29; ++line) {
            SVC_TRY(block.Run(1, 0xC0));
            SVC_TRY(block.Zeros(719));
        }
        SVC_TRY(block.Zeros(61 * 720));
        SVC_TRY(block.End());
    }
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(SendLabel<25>(raster_, "    First dot adjustment"));
    SVC_TRY(raster_.LineFeedSend(1));
    SVC_TRY(raster_.FlushSend());
    return raster_.EjectSend();
}

ResultCode TPAdjustPattern::TopMarginPatternPrint() {
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.PaperSizeSend({0xA0, 0x0B, 0x00, 0x00, 0x71, 0x10, 0x00, 0x00}));
    SVC_TRY(raster_.MarginSend(42, 4167));
    SVC_TRY(raster_.PageLengthSend(4167));
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.DirectionSend(1));
    SVC_TRY(raster_.DotSizeSend(0x10));
    SVC_TRY(raster_.ColorModeSend(1));
    {
        // A solid line from the first nozzle at the top of the printable area.
        TRasterBlock block(raster_);
        SVC_TRY(block.Begin(RasterBlack, 106, 90));
        SVC_TRY(block.Run(106, 0xFF));
        SVC_TRY(block.Zeros(89 * 106));
        SVC_TRY(block.End());
    }
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(SendLabel<66>(raster_,
                          "                                            Top Margin Adjustment"));
    SVC_TRY(raster_.LineFeedSend(2));
    return raster_.FlushSend();
}
