/*
 * Prints the test page from which the PW sensor corrections are judged, and writes or reads those
 * corrections in the EEPROM. PwSensorPatternPrint runs Page, which zeroes the eight stored bytes
 * first, so the print shows the uncorrected state. It then sends an upper staircase, 28 labelled
 * mark rows and a lower staircase. Raster data is streamed run by run, and each block's runs must
 * add up to the size announced in Begin. PWWrite and PWRead work without the page and share its
 * EEPROM bytes.
 */
#include "patterns/TPPWAdjust.h"

#include <array>
#include <cstdio>
#include <new>

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "commands/TPFactory.h"
#include "commands/TPRaster.h"
#include "commands/TPRemoteComm.h"
#include "patterns/DecimalInput.h"
#include "patterns/PatternSteps.h"
#include "patterns/TRasterBlock.h"

namespace {

// Large digits: five elements from top to bottom. 0 blank, 1 bar, 2 left and right stroke,
// 3 left stroke, 4 right stroke.
constexpr std::array<std::array<uint8_t, 5>, 10> DigitFont = {{{1, 2, 2, 2, 1},
                                                               {4, 4, 4, 4, 4},
                                                               {1, 4, 1, 3, 1},
                                                               {1, 4, 1, 4, 1},
                                                               {2, 2, 1, 4, 4},
                                                               {1, 3, 1, 4, 1},
                                                               {1, 3, 1, 2, 1},
                                                               {1, 4, 4, 4, 4},
                                                               {1, 2, 1, 2, 1},
                                                               {1, 2, 1, 4, 1}}};
// Only the middle element is set, so the minus appears as the bar that digits such as 8 have at
// half height.
constexpr std::array<uint8_t, 5> MinusGlyph = {0, 0, 1, 0, 0};

// Nine bytes (36 dots) of one element on one raster line.
ResultCode Element(TRasterBlock& block, uint8_t element) {
    // Each branch emits exactly nine bytes, six for the glyph and three for the gap to the next
    // character. LabelBlock announces 9 bytes per character, so a branch of another length would
    // shift the rest of the block.
    switch (element) {
        case 1:
            SVC_TRY(block.Run(6, 0xFF));
            return block.Run(3, 0);
        case 2:
            SVC_TRY(block.Run(1, 0xFF));
            SVC_TRY(block.Run(4, 0));
            SVC_TRY(block.Run(1, 0xFF));
            return block.Run(3, 0);
        case 3:
            SVC_TRY(block.Run(1, 0xFF));
            SVC_TRY(block.Run(4, 0));
            SVC_TRY(block.Run(1, 0));
            return block.Run(3, 0);
        case 4:
            SVC_TRY(block.Run(1, 0));
            SVC_TRY(block.Run(4, 0));
            SVC_TRY(block.Run(1, 0xFF));
            return block.Run(3, 0);
        default:
            return block.Run(9, 0);
    }
}

// elementRow must be 0 to 4; LabelBlock handles its blank rows itself and never passes -1 here.
// For '3' at row 1 the font gives 4, a right stroke. Characters other than digits and minus, such
// as the padding spaces, come out blank.
uint8_t ElementOf(char c, int elementRow) {
    if (c >= '0' && c <= '9') {
        return DigitFont[static_cast<std::size_t>(c - '0')][static_cast<std::size_t>(elementRow)];
    }
    if (c == '-') {
        return MinusGlyph[static_cast<std::size_t>(elementRow)];
    }
    return 0;
}

}  // namespace

TPPWAdjust::TPPWAdjust(TPRaster& raster, TPFactory& factory, TPRemoteComm& remote)
    : raster_(raster), factory_(factory), remote_(remote) {}

// Puts the same number at both ends of the row. For -5 the result is " -5", 70 spaces and " -5",
// 76 characters in all. A value needing more than three characters would lengthen the text, and
// LabelBlock rejects texts of unequal length.
std::string TPPWAdjust::RowLabelText(int v) {
    char field[8] = {};
    std::snprintf(field, sizeof field, "%3d", v);
    return std::string(field) + std::string(70, ' ') + field;
}

// Draws 21 bars, each one line high and 34 bytes further right than the one above. The upper and
// lower versions share the image but differ in colour mode, dot size and the places where the
// buffer is flushed.
ResultCode TPPWAdjust::Staircase(bool upper) {
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.GraphicsModeSend());
    if (upper) {
        SVC_TRY(raster_.FlushSend());
    }
    SVC_TRY(raster_.DirectionSend(1));
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.ColorModeSend(upper ? 0 : 1));
    SVC_TRY(raster_.DotSizeSend(upper ? 0x11 : 0x10));
    if (!upper) {
        SVC_TRY(raster_.FlushSend());
    }
    TRasterBlock block(raster_);
    // The height of 58 is 37 blank lines plus the 21 step lines.
    SVC_TRY(block.Begin(RasterBlack, 720, 58));
    SVC_TRY(block.Zeros(37 * 720));
    for (int k = 0; k <= 20; ++k) {
        // Each line fills 720 bytes: 34k before the bar, 34 for the bar with its blank edges,
        // 34(20 - k) after it and 6 at the end. For k = 2 that is 68 + 34 + 612 + 6.
        SVC_TRY(block.Zeros(34 * k));
        SVC_TRY(block.Run(1, 0));
        SVC_TRY(block.Run(32, 0xFF));
        SVC_TRY(block.Run(1, 0));
        SVC_TRY(block.Zeros(34 * (20 - k)));
        SVC_TRY(block.Run(6, 0));
    }
    SVC_TRY(block.End());
    SVC_TRY(raster_.AdvanceSend(0));
    SVC_TRY(raster_.ResetSend());
    if (upper) {
        SVC_TRY(raster_.FlushSend());
    }
    return ResultOk;
}

// Draws four mark rows, beginning with row k, and leaves flushing to the caller. The 90 lines are
// one blank line, four groups of 21 mark lines plus a blank one, and a last blank line. The pitch
// of 22 lines equals that of the texts in LabelBlock.
ResultCode TPPWAdjust::MarkBlock(int k) {
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.DirectionSend(0));
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.ColorModeSend(0));
    SVC_TRY(raster_.DotSizeSend(0x11));
    TRasterBlock block(raster_);
    SVC_TRY(block.Begin(RasterBlack, 29, 90));
    SVC_TRY(block.Run(29, 0));
    for (int j = 0; j < 4; ++j) {
        // Row k + j: two dots of code 3 at dots 55 + 2(k + j) and the one after.
        std::array<uint8_t, 29> image{};
        // Row 0 starts at dot 55, which is the last dot of byte 13, so the pair straddles two
        // bytes: 0x03 in byte 13 and 0xC0 in byte 14. The last row, 27, uses dots 109 and 110 in
        // byte 27, still inside the 29-byte line.
        const int dot = 55 + 2 * (k + j);
        for (int d = dot; d < dot + 2; ++d) {
            image[static_cast<std::size_t>(d / 4)] |= static_cast<uint8_t>(0xC0 >> (2 * (d % 4)));
        }
        for (int line = 0; line < 21; ++line) {
            SVC_TRY(block.Literals(image.data(), image.size()));
        }
        SVC_TRY(block.Run(29, 0));
    }
    SVC_TRY(block.Run(29, 0));
    return block.End();
}

// Streams the texts one below another as a single raster block. The announced 88 lines are four
// texts of 22 lines, so count has to be 4. The width comes from the first text; a 76-character
// label gives 684 bytes.
ResultCode TPPWAdjust::LabelBlock(const std::string* texts, int count, uint8_t colour) {
    const auto length = static_cast<uint16_t>(texts[0].size());
    TRasterBlock block(raster_);
    SVC_TRY(block.Begin(colour, static_cast<uint16_t>(9 * length), 88));
    // Per text 22 lines: 4 blank, the top bar, five lines of upper strokes, the middle bar,
    // five lines of lower strokes, the bottom bar, 5 blank.
    constexpr std::array<int, 7> rows = {-1, 0, 1, 2, 3, 4, -1};
    // Bars are one line high and strokes five, so font rows 0, 2 and 4 are thin while rows 1 and 3
    // give the digit its height. The sum must stay 22.
    constexpr std::array<int, 7> heights = {4, 1, 5, 1, 5, 1, 5};
    for (int t = 0; t < count; ++t) {
        const std::string& text = texts[t];
        if (text.size() != length) {
            return ResultBadRequest;
        }
        for (std::size_t part = 0; part < rows.size(); ++part) {
            for (int line = 0; line < heights[part]; ++line) {
                for (char c : text) {
                    // The whole text is walked again for each raster line, because the block is
                    // sent line by line and not character by character.
                    SVC_TRY(Element(block, rows[part] < 0 ? 0 : ElementOf(c, rows[part])));
                }
            }
        }
    }
    return block.End();
}

ResultCode TPPWAdjust::Page() {
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(remote_.PrinterResetBlock());
    SVC_TRY(remote_.RemoteModeBlock(4));
    // Raster bytes collect in the job buffer while factory commands go out directly. The flushes
    // keep the two in order, here before the EEPROM writes and later around the positioning
    // commands.
    SVC_TRY(raster_.FlushSend());

    // The eight PW corrections, cleared in address order before the page.
    for (const TEepromRange& range : {Eeprom::PwSensor, Eeprom::PwSensorCopy}) {
        // Both ranges include their last address. The old corrections are gone from here on, even
        // if a later step of the page fails.
        for (int address = range.first; address <= range.last; ++address) {
            SVC_TRY(factory_.SetEepromByte(static_cast<uint8_t>(address), 0));
        }
    }
    SVC_TRY(factory_.FinishAdjustmentWrite());

    SVC_TRY(raster_.LineFeedSend(1));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(factory_.CommandCD(0, 0x117));
    SVC_TRY(factory_.CommandF1(1, 0xB40, 0x32, 1));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(factory_.CommandF1(0, 0xB40, 0x307, 0));
    SVC_TRY(raster_.FlushSend());

    SVC_TRY(Staircase(true));

    SVC_TRY(raster_.LineFeedSend(3));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.TextModeSend());
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.PaperFeedSend(100));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.TextModeSend());
    SVC_TRY(raster_.FlushSend());
    // The 21 values match the 21 staircase steps, with step k standing for k - 10. The text has 80
    // characters including CR and LF, and the terminating null makes 81, so a change of spacing
    // has to keep that length or change the template argument.
    SVC_TRY(SendLabel<81>(raster_,
                          "-10  -9  -8  -7 -6  -5  -4 -3  -2  -1   0   1   2  3   4   5  "
                          "6   7   8   9 10\r\n"));
    SVC_TRY(raster_.LineFeedSend(1));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.PaperFeedSend(100));
    SVC_TRY(raster_.FlushSend());

    // Seven passes of four rows give 28 rows, labelled FirstRowValue to FirstRowValue + 27. Each
    // pass sends the same mark image twice, under different CommandCD and CommandF2 settings, and
    // then the labels for those rows.
    for (int k = 0; k <= 24; k += 4) {
        SVC_TRY(raster_.ResetSend());
        SVC_TRY(raster_.FlushSend());
        SVC_TRY(factory_.CommandCD(1, 0x672));
        SVC_TRY(raster_.FlushSend());
        SVC_TRY(factory_.CommandCD(0x14, 0x6D6));
        SVC_TRY(raster_.FlushSend());
        SVC_TRY(factory_.CommandF2(1, 1));
        SVC_TRY(MarkBlock(k));
        SVC_TRY(raster_.FlushSend());

        SVC_TRY(raster_.ResetSend());
        SVC_TRY(raster_.FlushSend());
        SVC_TRY(factory_.CommandCD(1, 0xFA));
        SVC_TRY(raster_.FlushSend());
        SVC_TRY(factory_.CommandCD(0x14, 0xAA));
        SVC_TRY(raster_.FlushSend());
        SVC_TRY(factory_.CommandF2(0, 1));
        SVC_TRY(MarkBlock(k));
        SVC_TRY(raster_.FlushSend());

        std::array<std::string, 4> texts;
        for (int j = 0; j < 4; ++j) {
            // The label uses the same k + j as MarkBlock, which ties each printed number to its
            // mark position.
            texts[static_cast<std::size_t>(j)] = RowLabelText(FirstRowValue + k + j);
        }
        SVC_TRY(LabelBlock(texts.data(), 4, RasterCyan));

        SVC_TRY(raster_.UnitSend(30));
        SVC_TRY(raster_.AdvanceSend(88));
        SVC_TRY(raster_.FlushSend());
    }

    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.AdvanceSend(60));
    SVC_TRY(raster_.AdvanceSend(120));
    SVC_TRY(raster_.LineFeedSend(3));
    SVC_TRY(raster_.UnitSend(30));
    SVC_TRY(raster_.AdvanceSend(250));
    SVC_TRY(raster_.TextModeSend());
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.UnitSend(20));
    SVC_TRY(raster_.AdvanceSend(10));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(factory_.CommandCD(1, 0x117));
    SVC_TRY(factory_.CommandF1(0, 10000, 0xD0, 1));
    SVC_TRY(raster_.FlushSend());

    SVC_TRY(Staircase(false));

    SVC_TRY(raster_.TextModeSend());
    // The values run the other way here: step k of the lower staircase stands for 10 - k.
    SVC_TRY(SendLabel<81>(raster_,
                          " 10   9   8   7  6   5   4   3  2   1   0  -1  -2  -3  -4 -5  "
                          "-6  -7 -8 -9 -10\r\n"));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(factory_.CommandC5(0x22, 0, 300));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(factory_.CommandCD(1, 0x117));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.EjectSend());
    return raster_.FlushSend();
}

ResultCode TPPWAdjust::PwSensorPatternPrint() {
    // The row label texts are built as strings; not getting their memory is reported as such.
    try {
        // The label strings are built after the EEPROM bytes were cleared, so ResultNoMemory can
        // be returned with the corrections already zero and the page partly sent.
        return Page();
    } catch (const std::bad_alloc&) {
        return ResultNoMemory;
    }
}

// Takes the value in the unit the user enters and stores it scaled, first at the primary address
// and then at the copy. If the first write fails the copy is not touched; if the second fails the
// two differ.
ResultCode TPPWAdjust::PWWrite(int edge, int value) {
    if (edge < 0 || edge >= EdgeCount) {
        return ResultBadRequest;
    }
    if (value < MinValue(edge) || value > MaxValue(edge)) {
        // Records which edge was out of range, counted from 1, so edge 0 gives 1. A bad edge index
        // returns earlier and leaves this field as it was.
        errorKind_ = static_cast<int16_t>(edge + 1);
        return ResultPwSensorInput;
    }
    // The product is narrowed to a signed byte, so the limits times the scale must stay within
    // -128 to 127.
    const uint8_t stored = Eeprom::FromSigned(static_cast<int8_t>(value * Scale(edge)));
    SVC_TRY(factory_.SetEepromByte(PrimaryAddress(edge), stored));
    return factory_.SetEepromByte(CopyAddress(edge), stored);
}

// Reads the primary byte only and never compares it with the copy. On failure text keeps its old
// content. Values stored by PWWrite are multiples of the scale and come back exactly.
ResultCode TPPWAdjust::PWRead(int edge, std::string& text) {
    if (edge < 0 || edge >= EdgeCount) {
        return ResultBadRequest;
    }
    int8_t stored = 0;
    SVC_TRY(Eeprom::ReadSigned(PrimaryAddress(edge), stored));
    // Integer division truncates toward zero, as the reading is meant to.
    text = std::to_string(stored / Scale(edge));
    return ResultOk;
}
