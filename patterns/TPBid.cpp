#include "patterns/TPBid.h"

#include <cstdio>

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "commands/TPFactory.h"
#include "commands/TPStatus.h"
#include "patterns/DecimalInput.h"
#include "patterns/PatternSteps.h"
#include "commands/TPRaster.h"
#include "patterns/TRasterBlock.h"

namespace {

constexpr std::array<uint8_t, 4> DotTypes = {Eeprom::DotKindVsd1, Eeprom::DotKindVsd2,
                                             Eeprom::DotKindVsd3, Eeprom::DotKindEco};

// Bytes (blanks and the zero) before a value label, by slot and by the value's width of three,
// two or one characters, so that the values of a slot end in the same column.
constexpr std::array<std::array<int, 3>, 7> SlotPadding = {
    {{43, 44, 45}, {12, 13, 14}, {20, 21, 22}, {3, 4, 5}, {2, 3, 4}, {3, 4, 5}, {11, 12, 13}}};

int WidthClass(int value) {
    if (value < -9 || value >= 100) {
        return 0;
    }
    if (value < 0 || value >= 10) {
        return 1;
    }
    return 2;
}

uint8_t MarkByte(uint8_t dotType) {
    return dotType == Eeprom::DotKindVsd1 || dotType == Eeprom::DotKindVsd2 ? 0xAA : 0xFF;
}

// Five runs of four bytes: m 0 m 0 m for the reference, 0 m 0 m 0 for the test, so that a test
// mark in line fills the gaps of its reference mark.
ResultCode Mark(TRasterBlock& block, uint8_t m, bool reference) {
    const uint8_t a = reference ? m : 0;
    const uint8_t b = reference ? 0 : m;
    SVC_TRY(block.Run(4, a));
    SVC_TRY(block.Run(4, b));
    SVC_TRY(block.Run(4, a));
    SVC_TRY(block.Run(4, b));
    return block.Run(4, a);
}

}  // namespace

TPBid::TPBid(TPRaster& raster, TPFactory& factory, TPStatus& status)
    : raster_(raster), factory_(factory), status_(status) {}

ResultCode TPBid::QuietWait() {
    return status_.WaitUntilReady(false, true);
}

ResultCode TPBid::ValueLabel(int slot, int value) {
    const int padding = SlotPadding[static_cast<std::size_t>(slot - 1)]
                                   [static_cast<std::size_t>(WidthClass(value))];
    // Blanks with their terminating zero, then the value in a zero-filled 4-byte field.
    static constexpr char blanks[] = "                                              ";
    static_assert(sizeof blanks > 45);
    SVC_TRY(raster_.LabelSend(std::string_view(blanks, static_cast<std::size_t>(padding - 1)),
                              static_cast<std::size_t>(padding)));
    return SendNumberField(raster_, value, 4);
}

ResultCode TPBid::ReferencePass(TSide side, uint8_t kind, uint8_t dotType, int x, int row) {
    const bool black = side == TSide::Black;
    const uint8_t m = MarkByte(dotType);
    SVC_TRY(QuietWait());
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(factory_.SetBidValue(black ? 1 : 0, dotType, static_cast<int16_t>(x), kind));
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.DotSizeSend(dotType));
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.ColorModeSend(black ? 1 : 0));
    SVC_TRY(raster_.DirectionSend(1));
    SVC_TRY(raster_.AdvanceSend(row == 0 ? 20 : 60));
    SVC_TRY(raster_.PositionSend(0));

    TRasterBlock block(raster_);
    SVC_TRY(block.Begin(black ? RasterBlack : RasterMagenta, 720, 90));
    SVC_TRY(block.Run(1, 0x40));
    SVC_TRY(block.Zeros(22319));
    for (int line = 0; line < 28; ++line) {
        if (row == 1) {
            SVC_TRY(block.Run(120, 0));
            for (int cell = 0; cell < 7; ++cell) {
                if (cell == 1) {
                    SVC_TRY(block.Zeros(170));
                } else if (cell == 5) {
                    SVC_TRY(block.Run(90, 0));
                } else {
                    SVC_TRY(block.Run(10, 0));
                }
                SVC_TRY(Mark(block, m, true));
                SVC_TRY(block.Run(10, 0));
            }
            SVC_TRY(block.Run(80, 0));
        } else {
            SVC_TRY(block.Zeros(400));
            SVC_TRY(block.Run(10, 0));
            SVC_TRY(Mark(block, m, true));
            SVC_TRY(block.Run(10, 0));
            SVC_TRY(block.Zeros(280));
        }
    }
    SVC_TRY(block.Zeros(22319));
    SVC_TRY(block.Run(1, 0x01));
    SVC_TRY(block.End());
    SVC_TRY(raster_.AdvanceSend(0));
    SVC_TRY(raster_.FlushSend());
    return QuietWait();
}

ResultCode TPBid::TestPass(TSide side, uint8_t kind, uint8_t dotType, int value, int row,
                           int cell) {
    const bool black = side == TSide::Black;
    const uint8_t m = MarkByte(dotType);
    SVC_TRY(QuietWait());
    SVC_TRY(raster_.ResetSend());
    candidateSent_ = true;
    SVC_TRY(factory_.SetBidValue(black ? 1 : 0, dotType, static_cast<int16_t>(value), kind));
    SVC_TRY(raster_.GraphicsModeSend());
    SVC_TRY(raster_.DotSizeSend(dotType));
    SVC_TRY(raster_.UnitSend(10));
    SVC_TRY(raster_.ColorModeSend(black ? 1 : 0));
    SVC_TRY(raster_.DirectionSend(3));
    SVC_TRY(raster_.PositionSend(0));

    // Test cell i of row 1 stands under reference cell 6 - i.
    const int k = cell <= 1 ? cell : cell <= 5 ? cell + 2 : cell + 6;
    TRasterBlock block(raster_);
    SVC_TRY(block.Begin(black ? RasterBlack : RasterMagenta, 720, 90));
    SVC_TRY(block.Run(1, 0x40));
    SVC_TRY(block.Zeros(18719));
    for (int line = 0; line < 38; ++line) {
        if (row == 1) {
            SVC_TRY(block.Zeros(610 - 40 * k));
            SVC_TRY(Mark(block, m, false));
            SVC_TRY(block.Run(10, 0));
            SVC_TRY(block.Zeros(80 + 40 * k));
        } else {
            SVC_TRY(block.Zeros(410));
            SVC_TRY(Mark(block, m, false));
            SVC_TRY(block.Run(10, 0));
            SVC_TRY(block.Zeros(280));
        }
    }
    SVC_TRY(block.Zeros(18719));
    SVC_TRY(block.Run(1, 0x01));
    SVC_TRY(block.End());
    SVC_TRY(raster_.FlushSend());
    return QuietWait();
}

ResultCode TPBid::SideBlock(TSide side, uint8_t kind, uint8_t dotType, int x) {
    candidateSent_ = false;
    const ResultCode r = SidePasses(side, kind, dotType, x);
    if (r != ResultOk && candidateSent_) {
        // A candidate may still be in force in place of the technician's value: one try to put
        // the stored value back; the first failure stays the result.
        const uint8_t head = side == TSide::Black ? 1 : 0;
        if (raster_.AbandonJob() != ResultOk ||
            factory_.SetBidValue(head, dotType, static_cast<int16_t>(x), kind) != ResultOk) {
            unrestored_ = UnrestoredText(side == TSide::Black ? Black : Color, dotType, kind, x);
        }
    }
    return r;
}

ResultCode TPBid::SidePasses(TSide side, uint8_t kind, uint8_t dotType, int x) {
    for (int row = 0; row < 3; ++row) {
        SVC_TRY(ReferencePass(side, kind, dotType, x, row));
        if (row == 1) {
            // From left to right the cells show, X, X+2, X+4, X+6.
            for (int cell = 0; cell < 7; ++cell) {
                SVC_TRY(TestPass(side, kind, dotType, x + 6 - 2 * cell, row, cell));
            }
        } else {
            SVC_TRY(TestPass(side, kind, dotType, row == 0 ? x - 1 : x + 1, row, 0));
        }
        SVC_TRY(raster_.GraphicsModeSend());
        SVC_TRY(raster_.AdvanceSend(1));
        SVC_TRY(raster_.FlushSend());
        if (row == 0) {
            SVC_TRY(raster_.AdvanceSend(60));
        }
        SVC_TRY(raster_.ResetSend());
        SVC_TRY(raster_.FlushSend());
        // Each row's values go under it once the next row has moved the paper on.
        if (row == 1) {
            SVC_TRY(ValueLabel(1, x - 1));
            SVC_TRY(raster_.DataSend({0x0A, 0x00}));
        } else if (row == 2) {
            constexpr std::array<int, 7> slots = {2, 3, 4, 5, 6, 7, 4};
            for (int cell = 0; cell < 7; ++cell) {
                SVC_TRY(ValueLabel(slots[static_cast<std::size_t>(cell)], x - 6 + 2 * cell));
            }
            SVC_TRY(raster_.DataSend({0x0A, 0x00}));
        }
        SVC_TRY(raster_.FlushSend());
        SVC_TRY(raster_.GraphicsModeSend());
        SVC_TRY(raster_.UnitSend(10));
        SVC_TRY(raster_.AdvanceSend(10));
        SVC_TRY(raster_.FlushSend());
    }
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.DataSend({0x0A, 0x00}));
    SVC_TRY(ValueLabel(1, x + 1));
    SVC_TRY(SendLabel<11>(raster_, "\r         "));
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(raster_.ResetSend());
    SVC_TRY(raster_.FlushSend());
    SVC_TRY(QuietWait());
    // The stored value goes back.
    return factory_.SetBidValue(side == TSide::Black ? 1 : 0, dotType, static_cast<int16_t>(x),
                                kind);
}

ResultCode TPBid::ItemSection(uint8_t kind, uint8_t dotType, std::optional<int> black,
                              std::optional<int> colour) {
    switch (dotType) {
        case Eeprom::DotKindVsd1:
            SVC_TRY(SendLabel<6>(raster_, "VSD1 "));
            break;
        case Eeprom::DotKindVsd2:
            SVC_TRY(SendLabel<6>(raster_, "VSD2 "));
            break;
        case Eeprom::DotKindVsd3:
            SVC_TRY(SendLabel<6>(raster_, "VSD3 "));
            break;
        default:
            SVC_TRY(SendLabel<6>(raster_, "ECO  "));
            break;
    }
    if (!black) {
        SVC_TRY(SendLabel<12>(raster_, "Bi-D Color "));
    } else if (!colour) {
        SVC_TRY(SendLabel<12>(raster_, "Bi-D Black "));
    } else {
        SVC_TRY(SendLabel<18>(raster_, "Bi-D Black/Color "));
    }
    if (kind == KindPg) {
        SVC_TRY(SendLabel<4>(raster_, "PG-"));
    }
    SVC_TRY(SendLabel<2>(raster_, "\r"));
    SVC_TRY(raster_.FlushSend());
    if (black) {
        SVC_TRY(SideBlock(TSide::Black, kind, dotType, *black));
    }
    if (colour) {
        SVC_TRY(SideBlock(TSide::Color, kind, dotType, *colour));
    }
    return QuietWait();
}

ResultCode TPBid::BidPatternPrint(uint8_t kind, uint8_t vsd1Black, uint8_t vsd1Color,
                                  uint8_t vsd2Black, uint8_t vsd2Color, uint8_t vsd3Black,
                                  uint8_t vsd3Color, uint8_t ecoBlack, uint8_t ecoColor) {
    const bool typ = kind == KindTyp;
    kind = typ ? KindTyp : KindPg;
    unrestored_.clear();
    const std::array<bool, 8> requested = {
        vsd1Black != 0, vsd1Color != 0, vsd2Black != 0,       vsd2Color != 0,
        vsd3Black != 0, vsd3Color != 0, typ && ecoBlack != 0, typ && ecoColor != 0};
    bool any = false;
    for (bool r : requested) {
        any = any || r;
    }
    if (!any) {
        return ResultOk;
    }
    SVC_TRY(SendLabel<16>(raster_, "Bi-D adjustment"));
    SVC_TRY(raster_.LineFeedSend(1));

    const std::size_t types = typ ? 4 : 3;
    std::array<int8_t, 8> stored{};
    for (std::size_t t = 0; t < types; ++t) {
        SVC_TRY(Eeprom::ReadSigned(Eeprom::BidAddress(DotTypes[t], true, typ), stored[2 * t]));
        SVC_TRY(Eeprom::ReadSigned(Eeprom::BidAddress(DotTypes[t], false, typ), stored[2 * t + 1]));
    }
    for (std::size_t t = 0; t < types; ++t) {
        const bool black = requested[2 * t];
        const bool colour = requested[2 * t + 1];
        if (!black && !colour) {
            continue;
        }
        SVC_TRY(ItemSection(kind, DotTypes[t],
                            black ? std::optional<int>(stored[2 * t]) : std::nullopt,
                            colour ? std::optional<int>(stored[2 * t + 1]) : std::nullopt));
    }
    return raster_.EjectSend();
}

int16_t TPBid::ErrorKindOf(uint8_t colour, uint8_t dotKind) {
    const int16_t black = dotKind == Eeprom::DotKindEco ? 5 : static_cast<int16_t>(dotKind - 15);
    return colour == Black ? black : static_cast<int16_t>(black + 5);
}

std::string TPBid::ItemName(uint8_t colour, uint8_t dotKind, uint8_t pgMode) {
    const char* kind = dotKind == Eeprom::DotKindVsd1   ? "VSD1"
                       : dotKind == Eeprom::DotKindVsd2 ? "VSD2"
                       : dotKind == Eeprom::DotKindVsd3 ? "VSD3"
                                                        : "ECO";
    return std::string(kind) + (colour == Black ? " Black" : " Color") +
           (pgMode == KindTyp ? " Typ" : " PG-");
}

std::string TPBid::UnrestoredText(uint8_t colour, uint8_t dotKind, uint8_t pgMode, int stored) {
    return "The printer may now hold a test value for Bi-D " + ItemName(colour, dotKind, pgMode) +
           ": write " + std::to_string(stored) + " again.";
}

ResultCode TPBid::BidRead(uint8_t colour, uint8_t dotKind, std::string& text, uint8_t pgMode) {
    const uint8_t address = Eeprom::BidAddress(dotKind, colour == Black, pgMode == KindTyp);
    if (address == 0) {
        text = "0";
        return ResultOk;
    }
    int8_t value = 0;
    SVC_TRY(Eeprom::ReadSigned(address, value));
    text = std::to_string(value);
    return ResultOk;
}

ResultCode TPBid::BidWrite(uint8_t colour, uint8_t dotKind, const std::string& text,
                           uint8_t pgMode) {
    const int value = DecimalOr(text, NotANumber);
    if (value < ValueMin || value > ValueMax) {
        errorKind_ = ErrorKindOf(colour, dotKind);
        return ResultBidInput;
    }
    return factory_.SetBidValue(colour == Black ? 1 : 0, dotKind, static_cast<int16_t>(value),
                                pgMode == KindTyp ? 1 : 0);
}
