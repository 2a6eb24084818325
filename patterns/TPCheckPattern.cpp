/*
 * Builds the check pages: A4 normal paper, head check, the two A4 photo variants, and a CD-R job
 * copied from a file. The A4 and head pages are written through raster_, mixed with factory
 * commands, and stop at the first failing code, so a failure can leave a partly printed page
 * without its eject. The photo pages also write Bi-D candidates to the printer; bidCandidateSent_
 * and unrestored_ track whether the stored value was put back. CdrPrint bypasses the raster
 * commands and sends the file's bytes straight to the link, repeating a piece while the printer is
 * busy or out of paper.
 */
#include "patterns/TPCheckPattern.h"

#include "patterns/TPBid.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "commands/StatusReply.h"
#include "commands/TCountingPass.h"
#include "commands/TPFactory.h"
#include "commands/TPRaster.h"
#include "commands/TPRemoteComm.h"
#include "commands/TPStatus.h"
#include "commands/TStatusFrontEnd.h"
#include "patterns/PatternSteps.h"
#include "patterns/TCheckPageTexts.h"
#include "patterns/TRasterBlock.h"
#include "platform/paths/TPaths.h"
#include "platform/pktlink/pktlink.h"
#include "platform/time/TClock.h"

namespace {

constexpr uint8_t DotVsd1 = TBidCatalogue::DotKindVsd1;
constexpr uint8_t DotVsd2 = TBidCatalogue::DotKindVsd2;
constexpr uint8_t DotVsd3 = TBidCatalogue::DotKindVsd3;
constexpr uint8_t DotEco = TBidCatalogue::DotKindEco;
constexpr uint8_t KindTyp = 1;
constexpr uint8_t KindPg = 0;

// A4 in 1/360 inch: 2976 wide, 4209 long.
constexpr std::array<uint8_t, 8> A4PaperSize = {0xA0, 0x0B, 0x00, 0x00, 0x71, 0x10, 0x00, 0x00};

// The marks lines and dot columns show -20 .. 20; a stored value beyond what they can show is
// drawn at the nearest end rather than breaking the block.
int MarkValue(int v) {
    // The callers divide first, so the clamp acts on the quotient: a stored 127 divided by 6 gives
    // 21 and is drawn as 20.
    return std::clamp(v, -20, 20);
}

// Offset and width count bytes in a 720-byte raster line, at four two-bit dots per byte.
struct TBar {
    uint8_t colour;
    int offset;
    int width;
};
// The black bar fills bytes 0 to 119 and each later bar starts two bytes after the one before
// ends, which leaves a gap of eight dots. The last one ends at 602 + 118 = 720, the full line.
constexpr std::array<TBar, 6> Bars = {{{RasterBlack, 0, 120},
                                       {RasterCyan, 122, 118},
                                       {RasterLightCyan, 242, 118},
                                       {RasterMagenta, 362, 118},
                                       {RasterLightMagenta, 482, 118},
                                       {RasterYellow, 602, 118}}};

// Black, cyan, light cyan, magenta, light magenta, yellow.
constexpr std::array<uint8_t, 6> HeadColours = {RasterBlack,   RasterCyan,         RasterLightCyan,
                                                RasterMagenta, RasterLightMagenta, RasterYellow};

// An unknown dot kind gets 0xFF, four dots of code 3 per byte.
uint8_t BidMark(uint8_t dotType) {
    const TDotKindRow* kind = TBidCatalogue::FindDotKind(dotType);
    return kind != nullptr ? kind->markByte : 0xFF;
}

}  // namespace

TPCheckPattern::TPCheckPattern(TPRaster& raster, TPFactory& factory, TPRemoteComm& remote,
                               TPStatus& status, TStatusFrontEnd& frontEnd, TClock& clock,
                               TCheckPageTexts& texts)
    : raster_(raster),
      factory_(factory),
      remote_(remote),
      status_(status),
      frontEnd_(frontEnd),
      clock_(clock),
      texts_(texts) {}

ResultCode TPCheckPattern::QuietWait() {
    return status_.WaitUntilReady(false, true);
}

// ---- A4 normal paper ----

ResultCode TPCheckPattern::MarksLine(bool upper, int v) {
    // The clamp keeps the count of blank lines below between 0 and 40, so the block always has its
    // 68 lines: 27 blank, the shifted blanks, one mark line and the rest of the 40.
    v = MarkValue(v);
    TRasterBlock block(raster_);
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.ColorModeSend(1));
    SVC_TRY(raster_.DotSizeSend(0x10));
    SVC_TRY(block.Begin(RasterBlack, 727, 68));
    SVC_TRY(block.Zeros(27 * 727));
    // The two kinds of marks move in opposite directions as the value grows. For v = 5 the upper
    // marks have 25 blank lines before them, the lower ones 15; for 0 both have 20.
    const int before = upper ? v + 20 : 20 - v;
    for (int i = 0; i < before; ++i) {
        SVC_TRY(block.Zeros(727));
    }
    if (upper) {
        SVC_TRY(block.Run(42, 0xFF));
        SVC_TRY(block.Zeros(643));
        SVC_TRY(block.Run(42, 0xFF));
    } else {
        // The lower marks stand five bytes further in than the upper ones, and the line still sums
        // to 727: 5 + 42 + 633 + 42 + 5.
        SVC_TRY(block.Run(5, 0));
        SVC_TRY(block.Run(42, 0xFF));
        SVC_TRY(block.Zeros(633));
        SVC_TRY(block.Run(42, 0xFF));
        SVC_TRY(block.Run(5, 0));
    }
    for (int i = 0; i < 40 - before; ++i) {
        SVC_TRY(block.Zeros(727));
    }
    SVC_TRY(block.End());
    return raster_.AdvanceSend(0);
}

ResultCode TPCheckPattern::SingleDotColumn(int v) {
    // After the clamp the dot index runs from 31 to 111, which stays inside the 28 bytes of four
    // dots each.
    v = MarkValue(v);
    // One dot of code 3 at dot 71 + 2v of a 224-dot line.
    std::array<uint8_t, 28> image{};
    const int dot = 71 + 2 * v;
    // Dots are packed from the high bits down. For v = 3 the dot is 77, so byte 19 gets 0xC0 >> 2
    // = 0x30; for v = 0 it is 71, so byte 17 gets 0x03.
    image[static_cast<std::size_t>(dot / 4)] |= static_cast<uint8_t>(0xC0 >> (2 * (dot % 4)));

    TRasterBlock block(raster_);
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.ColorModeSend(1));
    SVC_TRY(raster_.DotSizeSend(0x10));
    SVC_TRY(block.Begin(RasterBlack, 28, 90));
    // The first 40 lines stay blank and the last 50 repeat the same dot, which prints a vertical
    // line from the lower nozzles.
    for (int line = 0; line < 40; ++line) {
        SVC_TRY(block.Run(28, 0));
    }
    for (int line = 40; line < 90; ++line) {
        SVC_TRY(block.Literals(image.data(), image.size()));
    }
    SVC_TRY(block.End());
    SVC_TRY(raster_.AdvanceSend(0));
    return raster_.ResetSend();
}

// Sends one block per colour with an advance of 0 between them, so all six bars lie in the same
// band. Unit, direction and dot size must be set by the caller, who also moves the paper on
// afterwards.
ResultCode TPCheckPattern::ColourBars(uint8_t value) {
    for (const TBar& bar : Bars) {
        TRasterBlock block(raster_);
        SVC_TRY(block.Begin(bar.colour, 720, 90));
        for (int line = 0; line < 90; ++line) {
            // This is a run of zero bytes for the black bar, and the closing run is zero for the
            // yellow one, so Zeros has to accept a length of 0.
            SVC_TRY(block.Zeros(bar.offset));
            SVC_TRY(block.Run(bar.width, value));
            SVC_TRY(block.Zeros(720 - bar.offset - bar.width));
        }
        SVC_TRY(block.End());
        SVC_TRY(raster_.AdvanceSend(0));
    }
    return ResultOk;
}

// Each text is read before its label goes out, so a failing read leaves no label without a value.
// The string is reused from one read to the next, and the second argument of LabelSend is the
// field width on paper.
ResultCode TPCheckPattern::TextBlock() {
    std::string text;
    SVC_TRY(texts_.ReadCounterText(text));
    SVC_TRY(SendLabel<31>(raster_, "Waste Ink Pad counter value = "));
    SVC_TRY(raster_.LabelSend(text, 5));
    SVC_TRY(raster_.LineFeedSend(2));

    SVC_TRY(texts_.ReadHeadIdText(text));
    SVC_TRY(SendLabel<11>(raster_, "Head ID = "));
    SVC_TRY(raster_.LabelSend(text, 15));
    SVC_TRY(raster_.LineFeedSend(2));

    SVC_TRY(texts_.ReadUsbIdText(text));
    SVC_TRY(SendLabel<10>(raster_, "USB ID = "));
    SVC_TRY(raster_.LabelSend(text, 18));
    SVC_TRY(raster_.LineFeedSend(2));

    uint8_t market = 0;
    SVC_TRY(Eeprom::ReadByte(Eeprom::Destination, market));
    // Stays in place for a market byte other than 0, 4 or 6, so an unlisted destination is printed
    // and is no failure.
    const char* name = "unknown";
    switch (market) {
        case 0:
            name = "North America/West Euro";
            break;
        case 4:
            name = "South America/East Euro/Asia  ";
            break;
        case 6:
            name = "Japan  ";
            break;
        default:
            break;
    }
    SVC_TRY(SendLabel<23>(raster_, "Market Destination is "));
    // The longest name, the one for market 4, fills the 30-byte field exactly; a longer one would
    // need a wider field.
    SVC_TRY(raster_.LabelSend(name, 30));
    SVC_TRY(raster_.FlushSend());
    return raster_.LineFeedSend(2);
}

ResultCode TPCheckPattern::InkLevels() {
    // This is the reply object held by status_, not a copy; QueryStatus fills it and the levels
    // are read from it below.
    StatusReply& reply = status_.Reply();
    SVC_TRY(QueryStatus(reply));
    // Without valid ink data the levels are left out, but the line feed and flush after the block
    // still go out.
    if (reply.inkValid == 1) {
        const auto level = [&](TInkColour colour) {
            // The limits are the widest numbers that four characters can show, so an odd level
            // cannot overflow its 4-byte field.
            return std::clamp<int>(reply.inkLevels[colour], -999, 9999);
        };
        SVC_TRY(SendLabel<9>(raster_, "Black = "));
        SVC_TRY(SendNumberField(raster_, level(InkBlack), 4));
        SVC_TRY(SendText<1>(raster_, "%"));
        SVC_TRY(SendLabel<16>(raster_, "        Cyan = "));
        SVC_TRY(SendNumberField(raster_, level(InkCyan), 4));
        SVC_TRY(SendText<1>(raster_, "%"));
        SVC_TRY(SendLabel<25>(raster_, "              Magenta = "));
        SVC_TRY(SendNumberField(raster_, level(InkMagenta), 4));
        SVC_TRY(SendText<1>(raster_, "%"));
        SVC_TRY(raster_.LineFeedSend(1));
        SVC_TRY(SendLabel<10>(raster_, "Yellow = "));
        SVC_TRY(SendNumberField(raster_, level(InkYellow), 4));
        SVC_TRY(SendText<1>(raster_, "%"));
        SVC_TRY(SendLabel<21>(raster_, "       Light Cyan = "));
        SVC_TRY(SendNumberField(raster_, level(InkLightCyan), 4));
        SVC_TRY(SendText<1>(raster_, "%"));
        SVC_TRY(SendLabel<25>(raster_, "        Light Magenta = "));
        SVC_TRY(SendNumberField(raster_, level(InkLightMagenta), 4));
        SVC_TRY(SendText<1>(raster_, "%"));
    }
    SVC_TRY(raster_.LineFeedSend(1));
    return raster_.FlushSend();
}

// Reads all four values before sending anything, so a failing read leaves the paper untouched.
// Each value then shifts one mark: a the upper marks, c and b the two dot columns, d the lower
// marks near the end of the page.
ResultCode TPCheckPattern::A4NormalPage() {
    int8_t a = 0;
    int8_t b = 0;
    int8_t c = 0;
    int8_t d = 0;
    SVC_TRY(Eeprom::ReadSigned(0x71, a));
    SVC_TRY(Eeprom::ReadSigned(0x72, b));
    SVC_TRY(Eeprom::ReadSigned(0x70, c));
    SVC_TRY(Eeprom::ReadSigned(0x73, d));

    SVC_TRY(raster_.ResetSend());
    SVC_TRY(remote_.RemoteModeBlock(2));
    SVC_TRY(raster_.LineFeedSend(1));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(factory_.CommandCD(0x14, 0x117));
    SVC_TRY(factory_.CommandF1(1, 0xB40, 0x32, 1));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(factory_.CommandF1(0, 0xB40, 0x307, 0));
    SVC_TRY(raster_.FlushSend());

    // Integer division drops the fraction towards zero, so stored values from -5 to 5 draw the
    // marks at the centre, and -20 draws them at -3.
    SVC_TRY(MarksLine(true, a / 6));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(QuietWait());

    SVC_TRY(raster_.ResetSend());
    SVC_TRY(factory_.CommandCD(1, 0x672));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(factory_.CommandCD(0x14, 0x6D6));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(factory_.CommandF2(1, 1));
    // The columns use a divisor of 4: a stored 10 gives 2 and puts the dot at 71 + 4 = 75.
    SVC_TRY(SingleDotColumn(c / 4));
    SVC_TRY(raster_.AdvanceSend(0));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(QuietWait());

    SVC_TRY(raster_.ResetSend());
    SVC_TRY(factory_.CommandCD(1, 0xFA));
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(factory_.CommandCD(0x14, 0xAA));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(factory_.CommandF2(0, 1));
    SVC_TRY(SingleDotColumn(b / 4));
    SVC_TRY(raster_.AdvanceSend(0));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(QuietWait());
    SVC_TRY(raster_.AdvanceSend(360));
    SVC_TRY(raster_.FlushSend());

    // BETA: solid bars in every colour.
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(SendLabel<45>(raster_, "BETA(BK-C-LC-M-LM-Y) / DOT(BK-C-LC-M-LM-Y)\r\n"));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.DirectionSend(1));
    SVC_TRY(raster_.DotSizeSend(0x10));
    // Three passes, one step of unit 10 apart, fill in the gaps between nozzle lines. Each pass
    // ends in unit 30, ready for the advance after the loop: 3 small steps and 89 large ones equal
    // 90 large ones, the height of the band.
    for (int pass = 0; pass < 3; ++pass) {
        SVC_TRY(ColourBars(0xFF));
        SVC_TRY(raster_.UnitSend(10));
        SVC_TRY(raster_.AdvanceSend(1));
        SVC_TRY(raster_.UnitSend(30));
    }
    SVC_TRY(raster_.AdvanceSend(89));

    // DOT: the large and the small dot in every colour.
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(SendLabel<38>(raster_, "DOT(BK-C-LC-M-LM-Y) VSD1(L)-VSD3(S)\r\n"));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.DirectionSend(1));
    // Each pair is a dot size and the byte that fills the bars: 0xFF is four dots of code 3, 0x55
    // four dots of code 1.
    constexpr std::array<std::array<uint8_t, 2>, 2> dots = {{{0x10, 0xFF}, {0x12, 0x55}}};
    for (const auto& [size, value] : dots) {
        SVC_TRY(raster_.DotSizeSend(size));
        for (int row = 0; row < 2; ++row) {
            SVC_TRY(ColourBars(value));
            SVC_TRY(raster_.UnitSend(30));
            // A single pass per row, then a full band of 90 steps in unit 30. Without the
            // in-between passes of the BETA bars, the nozzle lines stay apart.
            SVC_TRY(raster_.AdvanceSend(90));
            SVC_TRY(raster_.UnitSend(10));
        }
        SVC_TRY(raster_.AdvanceSend(30));
    }
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.FlushSend());

    // The stored texts and ink levels are fetched only now, after the bars have been flushed, so a
    // failure here ends a page that is already partly printed.
    SVC_TRY(TextBlock());
    SVC_TRY(InkLevels());

    SVC_TRY(raster_.ResetSend());
    SVC_TRY(factory_.CommandCD(1, 0x117));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(factory_.CommandF1(0, 10000, 0xD0, 1));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(MarksLine(false, d / 6));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.FlushSend());
    return raster_.EjectSend();
}

ResultCode TPCheckPattern::A4NormalPaperPrint() {
    // The stored texts come back as strings; not getting the memory for them is reported like
    // any other failure, with the page left as far as it got.
    try {
        return A4NormalPage();
    } catch (const std::bad_alloc&) {
        return ResultNoMemory;
    }
}

// ---- head check ----

ResultCode TPCheckPattern::BendLineSection() {
    // Prints two groups of three passes. Each pass draws twelve cells, six colours in dot size
    // 0x10 and the same six in 0x11, with an advance of 0 between the two sizes so that they share
    // a band.
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(SendLabel<57>(raster_, "Dot mis-alignment(Horizontal)/BendLine(BK-C-LC-M-LM-Y)\r\n"));
    SVC_TRY(SendLabel<53>(raster_, "VSD1                      VSD2                    \r\n"));
    SVC_TRY(SendLabel<53>(raster_, "BK   C   LC  M   LM   Y   BK   C   LC   M   LM   Y\r\n"));
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.DirectionSend(1));
    SVC_TRY(raster_.DotSizeSend(0x10));
    // Each pair is a dot size and its line byte: 0xF0 is two dots of code 3 and two blank, 0x55
    // four dots of code 1.
    constexpr std::array<std::array<uint8_t, 2>, 2> dotTypes = {{{0x10, 0xF0}, {0x11, 0x55}}};
    for (int group = 0; group < 2; ++group) {
        for (int pass = 0; pass < 3; ++pass) {
            for (int s = 0; s < 2; ++s) {
                const uint8_t value = dotTypes[s][1];
                SVC_TRY(raster_.ColorModeSend(1));
                SVC_TRY(raster_.DotSizeSend(dotTypes[s][0]));
                for (int c = 0; c < 6; ++c) {
                    // Cells stand 160 units apart. The third colour of the second size is at (6 +
                    // 2) * 160 = 1280, or 0x0500, and goes out low byte first as 0x00, 0x05.
                    const auto x = static_cast<uint16_t>((6 * s + c) * 160);
                    SVC_TRY(raster_.DataSend({0x1B, 0x24, static_cast<uint8_t>(x & 0xFF),
                                              static_cast<uint8_t>(x >> 8)}));
                    TRasterBlock block(raster_);
                    SVC_TRY(block.Begin(HeadColours[c], 80, 90));
                    // Each line is 80 bytes: two marks twelve bytes apart, then blank. Stacked
                    // over 90 lines they form two vertical lines, where a bent nozzle shows as a
                    // kink.
                    for (int line = 0; line < 90; ++line) {
                        SVC_TRY(block.Run(1, value));
                        SVC_TRY(block.Run(11, 0));
                        SVC_TRY(block.Run(1, value));
                        SVC_TRY(block.Run(11, 0));
                        SVC_TRY(block.Run(56, 0));
                    }
                    SVC_TRY(block.End());
                }
                SVC_TRY(raster_.UnitSend(10));
                SVC_TRY(raster_.AdvanceSend(0));
            }
            SVC_TRY(raster_.UnitSend(10));
            SVC_TRY(raster_.AdvanceSend(1));
        }
        SVC_TRY(raster_.UnitSend(10));
        // The three passes have already moved three steps, so 267 more complete the 270 that make
        // a full band in this unit.
        SVC_TRY(raster_.AdvanceSend(267));
    }
    SVC_TRY(raster_.UnitSend(30));
    SVC_TRY(raster_.AdvanceSend(6));
    SVC_TRY(raster_.ResetSend());
    return raster_.FlushSend();
}

ResultCode TPCheckPattern::NozzleColumnShiftSection() {
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(SendLabel<22>(raster_, "Nozzle Column Shift\r\n"));
    SVC_TRY(SendLabel<65>(raster_,
                          "    B-C          B-LC          B-M          B-LM          B-Y \r\n"));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.DirectionSend(1));
    SVC_TRY(raster_.DotSizeSend(0x12));
    // Black fills the upper half of the nozzles, each colour the lower half, so a shifted
    // column shows as a step between them.
    const auto patternLines = [](TRasterBlock& block) -> ResultCode {
        // Half a block: 45 lines of eleven ten-byte groups, 110 bytes each. That makes 4950 bytes,
        // the number of zeros the callers send for the other half.
        for (int line = 0; line < 45; ++line) {
            for (int i = 0; i < 11; ++i) {
                SVC_TRY(block.Run(1, 0x55));
                SVC_TRY(block.Run(9, 0));
            }
        }
        return ResultOk;
    };
    // A relative move to the right by 0x0032 = 50 units, low byte first. Both loops below use it
    // after blocks of the same width, so the n-th colour block lines up with the n-th black one.
    const auto move = [&] { return raster_.DataSend({0x1B, 0x5C, 0x32, 0x00}); };
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < 5; ++i) {
            TRasterBlock block(raster_);
            SVC_TRY(block.Begin(RasterBlack, 110, 90));
            SVC_TRY(patternLines(block));
            SVC_TRY(block.Zeros(4950));
            SVC_TRY(block.End());
            SVC_TRY(move());
        }
        SVC_TRY(raster_.UnitSend(10));
        SVC_TRY(raster_.AdvanceSend(0));
        // Starts at 1 because entry 0 of HeadColours is black, already printed as the upper half;
        // the five colours match the five black blocks.
        for (int c = 1; c < 6; ++c) {
            TRasterBlock block(raster_);
            SVC_TRY(block.Begin(HeadColours[c], 110, 90));
            SVC_TRY(block.Zeros(4950));
            SVC_TRY(patternLines(block));
            SVC_TRY(block.End());
            SVC_TRY(move());
        }
        SVC_TRY(raster_.UnitSend(10));
        SVC_TRY(raster_.AdvanceSend(1));
    }
    SVC_TRY(raster_.UnitSend(30));
    SVC_TRY(raster_.AdvanceSend(90));
    SVC_TRY(raster_.AdvanceSend(6));
    SVC_TRY(raster_.ResetSend());
    return raster_.FlushSend();
}

// Shows the three dot codes of size 0x11 side by side: each line has 240 bytes of code 3, 240 of
// code 2 and 240 of code 1, together the 720 of the block.
ResultCode TPCheckPattern::VariableDotSection() {
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(SendLabel<21>(raster_, "VSD2\t Variable Dot\r\n"));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.DirectionSend(1));
    SVC_TRY(raster_.DotSizeSend(0x11));
    SVC_TRY(raster_.ColorModeSend(1));
    for (int pass = 0; pass < 3; ++pass) {
        TRasterBlock block(raster_);
        SVC_TRY(block.Begin(RasterBlack, 720, 90));
        for (int line = 0; line < 90; ++line) {
            SVC_TRY(block.LongRun(240, 0xFF));
            SVC_TRY(block.LongRun(240, 0xAA));
            SVC_TRY(block.LongRun(240, 0x55));
        }
        SVC_TRY(block.End());
        SVC_TRY(raster_.UnitSend(10));
        SVC_TRY(raster_.AdvanceSend(1));
    }
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.AdvanceSend(284));
    SVC_TRY(raster_.ResetSend());
    return raster_.FlushSend();
}

// Each section resets the printer and sets its own modes, so none relies on what the one before
// left. The page is ejected once at the end, and a failing section returns before that.
ResultCode TPCheckPattern::HeadCheckPrint() {
    SVC_TRY(BendLineSection());
    SVC_TRY(NozzleColumnShiftSection());
    SVC_TRY(VariableDotSection());
    SVC_TRY(raster_.EjectSend());
    return raster_.FlushSend();
}

// ---- A4 photo quality / photo paper ----

ResultCode TPCheckPattern::HeadAngularCheckBlock(int pass, bool reference) {
    // Each group: eight dots of code 3, 4 on, 2 off, 4 on.
    const auto groups = [](TRasterBlock& block, int n) -> ResultCode {
        // A group takes 18 bytes, three with dots and 15 blank, so the two groups used below count
        // as 36 in the line sums.
        for (int i = 0; i < n; ++i) {
            SVC_TRY(block.Run(1, 0xFF));
            SVC_TRY(block.Run(1, 0x0F));
            SVC_TRY(block.Run(1, 0xF0));
            SVC_TRY(block.Run(15, 0));
        }
        return ResultOk;
    };
    TRasterBlock block(raster_);
    SVC_TRY(block.Begin(RasterBlack, 720, 85));
    for (int line = 0; line < 85; ++line) {
        const bool first = line == 0;
        if (first) {
            SVC_TRY(block.Run(1, 0x40));
            // With the edge byte this makes the same 279 bytes that the other lines start with, so
            // the groups keep their column on the first line.
            SVC_TRY(block.Zeros(278));
        } else {
            SVC_TRY(block.Zeros(279));
        }
        int tail = 0;
        // The reference has pairs of groups at bytes 351, 459 and 513 and ignores pass. Test
        // passes 0, 1 and 2 each print one of these pairs, at the same byte. The tail brings each
        // line to 720: 279 + 270 + 171 for the reference, 279 + 108 + 333 for pass 0.
        if (reference) {
            SVC_TRY(block.Run(72, 0));
            SVC_TRY(groups(block, 2));
            SVC_TRY(block.Run(72, 0));
            SVC_TRY(groups(block, 2));
            SVC_TRY(block.Run(18, 0));
            SVC_TRY(groups(block, 2));
            tail = 171;
        } else if (pass == 0) {
            SVC_TRY(block.Run(72, 0));
            SVC_TRY(groups(block, 2));
            tail = 333;
        } else if (pass == 1) {
            SVC_TRY(block.Zeros(180));
            SVC_TRY(groups(block, 2));
            tail = 225;
        } else {
            SVC_TRY(block.Zeros(234));
            SVC_TRY(groups(block, 2));
            tail = 171;
        }
        if (first) {
            // One byte less than the tail, to leave room for the edge byte.
            SVC_TRY(block.Zeros(tail - 1));
            SVC_TRY(block.Run(1, 0x01));
        } else {
            SVC_TRY(block.Zeros(tail));
        }
    }
    return block.End();
}

// Prints the reference band from position 6, then the three test pairs shifted around the position
// for the stored value, and the caption. The stored value is only read here, not changed.
ResultCode TPCheckPattern::HeadAngularCheck() {
    int8_t h = 0;
    SVC_TRY(Eeprom::ReadSigned(Eeprom::HeadAngular, h));
    // Maps the stored values -3, 0 and 3 to positions 3, 6 and 9. A stored 0 then gives test
    // positions 6, 9 and 3, the columns X, X+3 and X-3. Other values start from 0.
    const int p = h == -3 ? 3 : h == 0 ? 6 : h == 3 ? 9 : 0;

    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.DirectionSend(1));
    SVC_TRY(raster_.ColorModeSend(1));
    SVC_TRY(raster_.DotSizeSend(0x10));
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.LongAdvanceSend(80));
    for (int pass = 0; pass < 3; ++pass) {
        SVC_TRY(raster_.LongAdvanceSend(0));
        SVC_TRY(raster_.Unit2880Send());
        SVC_TRY(raster_.PositionSend(6));
        SVC_TRY(raster_.FlushSend());
        SVC_TRY(HeadAngularCheckBlock(pass, true));
        SVC_TRY(raster_.UnitSend(10));
        SVC_TRY(raster_.AdvanceSend(1));
    }
    SVC_TRY(raster_.AdvanceSend(0));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.DirectionSend(1));
    SVC_TRY(raster_.ColorModeSend(1));
    SVC_TRY(raster_.DotSizeSend(0x10));
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.LongAdvanceSend(252));
    SVC_TRY(raster_.FlushSend());
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 3; ++k) {
            // The head cannot be placed left of the margin: the X-3 pass of a stored value other
            // than -3, 0 or 3 starts at the margin, where the byte -3 would put it 253/2880 inch
            // to the right.
            const int position = std::max(0, k == 0 ? p : k == 1 ? p + 3 : p - 3);
            SVC_TRY(raster_.UnitSend(10));
            SVC_TRY(raster_.AdvanceSend(0));
            SVC_TRY(raster_.PositionSend(0));
            SVC_TRY(raster_.Unit2880Send());
            SVC_TRY(raster_.FlushSend());
            SVC_TRY(raster_.PositionSend(static_cast<uint8_t>(position)));
            SVC_TRY(raster_.FlushSend());
            SVC_TRY(HeadAngularCheckBlock(k, false));
        }
        SVC_TRY(raster_.UnitSend(10));
        SVC_TRY(raster_.AdvanceSend(1));
    }
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(SendLabel<25>(raster_, "Head angular adjustment\r"));
    SVC_TRY(raster_.LineFeedSend(1));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(SendLabel<22>(raster_, "Head angular value = "));
    // The label has to leave the buffer before Command40, so that the printed value follows it.
    SVC_TRY(raster_.FlushSend());
    // The printer prints the stored value itself.
    SVC_TRY(factory_.Command40(Eeprom::HeadAngular, 2));
    SVC_TRY(SendLabel<5>(raster_, " = X"));
    SVC_TRY(raster_.LineFeedSend(4));
    SVC_TRY(SendLabel<61>(raster_, "                                        X          X+3   X-3"));
    SVC_TRY(raster_.LineFeedSend(1));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.AdvanceSend(312));
    return raster_.FlushSend();
}

// A negative testCell asks for the reference marks in cells 10, 14 and 15; otherwise the one given
// cell gets a test mark. A line is 18 cells of 40 bytes, so those marks start at bytes 410, 570
// and 610.
ResultCode TPCheckPattern::BidCheckRaster(TBidSide side, uint8_t mark, int testCell) {
    const bool reference = testCell < 0;
    const uint8_t colour = side == TBidSide::Black ? RasterBlack : RasterMagenta;
    TRasterBlock block(raster_);
    SVC_TRY(block.Begin(colour, 720, 90));
    const int blankBefore = reference ? 31 : 26;
    const int markLines = reference ? 28 : 38;
    SVC_TRY(block.Run(1, 0x40));
    if (reference) {
        // With the edge byte the three runs make 22320 bytes, the 31 blank lines of blankBefore.
        // If that number changes, these have to change with it.
        SVC_TRY(block.Zeros(11519));
        SVC_TRY(block.Zeros(3600));
        SVC_TRY(block.Zeros(7200));
    } else {
        SVC_TRY(block.Zeros(blankBefore * 720 - 1));
    }
    for (int line = 0; line < markLines; ++line) {
        for (int cell = 0; cell < 18; ++cell) {
            SVC_TRY(block.Zeros(10));
            const bool marked =
                reference ? (cell == 10 || cell == 14 || cell == 15) : cell == testCell;
            if (marked) {
                // The test mark fills the gaps of the reference mark when both line up.
                const uint8_t first = reference ? mark : 0;
                const uint8_t second = reference ? 0 : mark;
                SVC_TRY(block.Run(4, first));
                SVC_TRY(block.Run(4, second));
                SVC_TRY(block.Run(4, first));
                SVC_TRY(block.Run(4, second));
                SVC_TRY(block.Run(4, first));
            } else {
                SVC_TRY(block.Zeros(20));
            }
            SVC_TRY(block.Zeros(10));
        }
    }
    // Blank lines up to 90, less one byte for the closing edge dot: 31 lines for the reference, 26
    // for a test block.
    SVC_TRY(block.Zeros((90 - blankBefore - markLines) * 720 - 1));
    SVC_TRY(block.Run(1, 0x01));
    return block.End();
}

// Runs the passes and puts the stored value back if they fail. x is filled by the read in
// BidCheckPasses before the flag can be set, so the recovery below always has the value that was
// read.
ResultCode TPCheckPattern::BidCheckBlock(TBidSide side, uint8_t dotType, uint8_t kind) {
    bidCandidateSent_ = false;
    int8_t x = 0;
    const ResultCode r = BidCheckPasses(side, dotType, kind, x);
    if (r != ResultOk && bidCandidateSent_) {
        // A candidate may still be in force in place of the technician's value: one try to put
        // the stored value back; the first failure stays the result.
        const bool black = side == TBidSide::Black;
        // If the job cannot be abandoned, the write is skipped and the message is stored, since
        // the printer may still hold a candidate.
        if (raster_.AbandonJob() != ResultOk ||
            factory_.SetBidValue(black ? 1 : 0, dotType, x, kind) != ResultOk) {
            unrestored_ =
                TPBid::UnrestoredText(black ? TPBid::Black : TPBid::Color, dotType,
                                      kind == KindTyp ? TPBid::KindTyp : TPBid::KindPg, x);
        }
    }
    return r;
}

ResultCode TPCheckPattern::BidCheckPasses(TBidSide side, uint8_t dotType, uint8_t kind, int8_t& x) {
    const bool black = side == TBidSide::Black;
    const uint8_t head = black ? 1 : 0;
    const uint8_t colourMode = black ? 1 : 2;
    const uint8_t mark = BidMark(dotType);
    SVC_TRY(Eeprom::ReadSigned(Eeprom::BidAddress(dotType, black, kind == KindTyp), x));

    constexpr std::array<int, 3> cells = {10, 14, 15};
    // Order matters: entry j is printed in cells[j], and the page heading names the columns X, X+1
    // and X-1. The sums are kept as int, so a stored 127 gives 128 without wrapping.
    const std::array<int, 3> values = {x, x + 1, x - 1};
    // Three rounds print the same marks one step further down each time, which thickens them to
    // close the gaps between nozzle lines.
    for (int round = 0; round < 3; ++round) {
        SVC_TRY(raster_.ResetSend());
        SVC_TRY(raster_.GraphicsModeSend());
        SVC_TRY(raster_.DotSizeSend(dotType));
        SVC_TRY(raster_.UnitSend(10));
        SVC_TRY(raster_.ColorModeSend(colourMode));
        SVC_TRY(raster_.DirectionSend(1));
        SVC_TRY(raster_.PositionSend(0));
        SVC_TRY(BidCheckRaster(side, mark, -1));
        SVC_TRY(raster_.FlushSend());
        SVC_TRY(QuietWait());
        SVC_TRY(raster_.FlushSend());
        for (int j = 0; j < 3; ++j) {
            SVC_TRY(raster_.ResetSend());
            SVC_TRY(raster_.FlushSend());
            // Set ahead of the write, since a write that fails may already have changed the
            // printer's value.
            bidCandidateSent_ = true;
            SVC_TRY(factory_.SetBidValue(head, dotType, static_cast<int16_t>(values[j]), kind));
            SVC_TRY(raster_.GraphicsModeSend());
            SVC_TRY(raster_.DotSizeSend(dotType));
            SVC_TRY(raster_.UnitSend(10));
            SVC_TRY(raster_.ColorModeSend(colourMode));
            SVC_TRY(raster_.DirectionSend(3));
            SVC_TRY(raster_.PositionSend(0));
            SVC_TRY(BidCheckRaster(side, mark, cells[j]));
            SVC_TRY(raster_.FlushSend());
        }
        SVC_TRY(raster_.AdvanceSend(1));
        SVC_TRY(raster_.FlushSend());
        SVC_TRY(QuietWait());
        SVC_TRY(raster_.FlushSend());
    }
    SVC_TRY(QuietWait());
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.ResetSend());
    if (black) {
        SVC_TRY(SendLabel<10>(raster_, " Black = "));
    } else {
        SVC_TRY(SendLabel<10>(raster_, " Color = "));
    }
    SVC_TRY(SendNumberField(raster_, x, 4));
    SVC_TRY(SendLabel<6>(raster_, " = X\r"));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.AdvanceSend(190));
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.FlushSend());
    // The stored value goes back.
    return factory_.SetBidValue(head, dotType, x, kind);
}

// One page in two variants. Photo quality adds the head angular section and tests the Typ values
// of four dot kinds; photo paper tests the PG- values of three, as ECO has none.
ResultCode TPCheckPattern::A4PhotoPage(bool photoQuality) {
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.UnitsSend(1, 1, 1, 360));
    SVC_TRY(raster_.PaperSizeSend(A4PaperSize));
    SVC_TRY(raster_.MarginSend(42, 4167));
    SVC_TRY(raster_.PageLengthSend(4125));
    if (photoQuality) {
        SVC_TRY(raster_.FlushSend());
    }

    // Frame: the top edge and a short left edge of the printable area.
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.DirectionSend(1));
    SVC_TRY(raster_.DotSizeSend(0x10));
    SVC_TRY(raster_.ColorModeSend(0));
    SVC_TRY(raster_.LongAdvanceSend(0));
    {
        TRasterBlock block(raster_);
        SVC_TRY(block.Begin(RasterBlack, 720, 90));
        // The block adds up to 90 lines: one full line, 59 lines with only the left edge, and
        // 21600 zeros for the last 30.
        SVC_TRY(block.LongRun(720, 0xFF));
        for (int line = 1; line < 60; ++line) {
            SVC_TRY(block.Run(1, 0xC0));
            SVC_TRY(block.Zeros(719));
        }
        SVC_TRY(block.Zeros(21600));
        SVC_TRY(block.End());
    }
    SVC_TRY(raster_.LongAdvanceSend(0));
    SVC_TRY(raster_.AdvanceSend(24));
    SVC_TRY(raster_.AdvanceSend(120));
    SVC_TRY(raster_.FlushSend());

    if (photoQuality) {
        SVC_TRY(HeadAngularCheck());
        SVC_TRY(raster_.FlushSend());
        SVC_TRY(raster_.ResetSend());
    } else {
        // Eight line feeds take the place of the head angular section on the photo paper page.
        SVC_TRY(raster_.ResetSend());
        SVC_TRY(raster_.LineFeedSend(8));
    }
    SVC_TRY(raster_.LineFeedSend(1));
    SVC_TRY(SendLabel<72>(
        raster_, "VSD1            X:current value               X                 X+1 X-1"));
    SVC_TRY(raster_.LineFeedSend(1));
    SVC_TRY(raster_.FlushSend());

    const uint8_t kind = photoQuality ? KindTyp : KindPg;
    const int dotTypes = photoQuality ? 4 : 3;
    constexpr std::array<uint8_t, 4> types = {DotVsd1, DotVsd2, DotVsd3, DotEco};
    for (int i = 0; i < dotTypes; ++i) {
        if (types[i] == DotVsd2) {
            SVC_TRY(SendLabel<6>(raster_, "VSD2 "));
        } else if (types[i] == DotVsd3) {
            SVC_TRY(SendLabel<6>(raster_, "VSD3 "));
        } else if (types[i] == DotEco) {
            SVC_TRY(SendLabel<6>(raster_, "ECO  "));
        }
        // VSD1 has its label in the heading line above, so only the later kinds start a line of
        // their own.
        if (types[i] != DotVsd1) {
            SVC_TRY(raster_.LineFeedSend(1));
            SVC_TRY(raster_.FlushSend());
        }
        // A failing side ends the page at once, so at most one stored value can be left unrestored
        // per print.
        SVC_TRY(BidCheckBlock(TBidSide::Black, types[i], kind));
        SVC_TRY(BidCheckBlock(TBidSide::Color, types[i], kind));
        SVC_TRY(raster_.FlushSend());
    }

    // Accumulated pitch line: one line from the last nozzle, 89 nozzle pitches down.
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.UnitSend(10));
    // The photo paper page has neither the head angular section nor ECO rows above this point and
    // takes the larger advance.
    SVC_TRY(raster_.AdvanceSend(photoQuality ? 335 : 1516));
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.Unit1440Send());
    SVC_TRY(raster_.DirectionSend(1));
    SVC_TRY(raster_.DotSizeSend(0x10));
    SVC_TRY(raster_.ColorModeSend(0));
    {
        TRasterBlock block(raster_);
        SVC_TRY(block.Begin(RasterBlack, 720, 90));
        // Leaves the first 89 nozzle lines blank so that the last one alone draws the line.
        SVC_TRY(block.Zeros(89 * 720));
        SVC_TRY(block.LongRun(720, 0xFF));
        SVC_TRY(block.End());
    }
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.LineFeedSend(3));
    SVC_TRY(SendLabel<24>(raster_, "Accumulated pitch line\r"));
    SVC_TRY(raster_.FlushSend());
    return raster_.EjectSend();
}

ResultCode TPCheckPattern::A4PhotoQualityPrint() {
    return A4PhotoPage(true);
}

ResultCode TPCheckPattern::A4PhotoPaperPrint() {
    return A4PhotoPage(false);
}

// ---- CD-R ----

std::string TPCheckPattern::CdrJobPath() const {
    // An empty dataFolder_ selects the default data location; otherwise the job file is looked for
    // in that folder.
    return dataFolder_.empty() ? TPaths::DataFile(CdrJobFileName)
                               : dataFolder_ + "/" + CdrJobFileName;
}

// Sends one piece, repeating it whole until the link accepts it or a code is returned; there is no
// limit on the tries. n is passed on as 16 bits, so a piece must not exceed 65535 bytes.
ResultCode TPCheckPattern::SendCdrPiece(const uint8_t* bytes, std::size_t n) {
    // In a counting pass the bytes are only added up and nothing reaches the printer.
    if (TCountingPass::Active()) {
        TCountingPass::Count(n);
        return ResultOk;
    }
    StatusReply& reply = status_.Reply();
    for (;;) {
        uint8_t flag = 0;
        const ResultCode r = FromLink(LinkSendData(bytes, static_cast<uint16_t>(n), &flag));
        if (r == ResultOk) {
            raster_.NoteSent(static_cast<int64_t>(n));
            return ResultOk;
        }
        if (r != ResultLinkError) {
            return r;
        }
        // Only link error 0x33 leads to another try. Other link errors end the job, as does a
        // failing status query below.
        if (GetLinkErrorCode() != 0x33) {
            return ResultLinkError;
        }
        SVC_TRY(QueryStatus(reply));
        // Paper out is the one printer error that is waited out: the user is asked to reload, then
        // the piece is sent again. Any other printer error ends the job.
        if (reply.State() == PrinterStateError) {
            if (reply.ErrorCode() != PrinterErrorPaperOut) {
                return ResultPrinterError;
            }
            frontEnd_.Ask(TPromptId::PaperReload);
        }
        frontEnd_.Repaint();
        // Without a pause the loop would hammer a busy printer as fast as the link answers.
        clock_.SleepMs(CdrRetryIntervalMs);
    }
}

ResultCode TPCheckPattern::CdrPrint() {
    // Owns the open file, so each return below closes it; while it holds null, fclose is not
    // called.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(nullptr, &std::fclose);
    try {
        // Building the path allocates, which is why the open stands inside the try block.
        file.reset(std::fopen(CdrJobPath().c_str(), "rb"));
    } catch (const std::bad_alloc&) {
        return ResultNoMemory;
    }
    if (!file) {
        return ResultFileOpenError;
    }
    std::array<uint8_t, JobBufferCapacity> piece{};
    for (;;) {
        // CdrPieceBytes must not be larger than the buffer, whose size is JobBufferCapacity.
        const std::size_t n = std::fread(piece.data(), 1, CdrPieceBytes, file.get());
        // Checked before sending, so the bytes of a read that broke off are dropped. A short read
        // without an error is simply the end of the file.
        if (n < CdrPieceBytes && std::ferror(file.get()) != 0) {
            return ResultFileOpenError;
        }
        if (n > 0) {
            SVC_TRY(SendCdrPiece(piece.data(), n));
        }
        // A short piece is the last one. If the length is an exact multiple of the piece size, one
        // more read returns 0 and nothing is sent for it; an empty file ends the same way with
        // ResultOk.
        if (n < CdrPieceBytes) {
            return ResultOk;
        }
    }
}
