/*
 * Prints the Bi-D adjustment page and reads and writes the stored Bi-D values through Eeprom and
 * the factory commands. BidPatternPrint turns its flags into item ids for PatternPrint, which
 * pairs the black and colour items of each dot kind, reads their stored values and runs
 * ItemSection for the requested ones. ItemSection calls SideBlock per side; SidePasses then
 * alternates a ReferencePass at the stored value with TestPass calls at candidate values and adds
 * the value labels. The candidates are really written to the printer, so a side ends by writing
 * the stored value back, and candidateSent_ tells SideBlock whether a failure calls for that
 * write. If that fails too, unrestored_ keeps the message for the caller.
 */
#include "patterns/TPBid.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "catalogue/TBidCatalogue.h"

#include "commands/EepromAccess.h"
#include "commands/EepromMap.h"
#include "commands/TPFactory.h"
#include "commands/TPRaster.h"
#include "commands/TPStatus.h"
#include "patterns/DecimalInput.h"
#include "patterns/PatternSteps.h"
#include "patterns/TRasterBlock.h"

namespace {

// Bytes (blanks and the zero) before a value label, by slot and by the value's width of three,
// two or one characters, so that the values of a slot end in the same column.
constexpr std::array<std::array<int, 3>, 7> SlotPadding = {
    {{43, 44, 45}, {12, 13, 14}, {20, 21, 22}, {3, 4, 5}, {2, 3, 4}, {3, 4, 5}, {11, 12, 13}}};

// Gives the column of SlotPadding for a value's printed width: -12 takes three characters and
// yields 0, -5 and 12 take two and yield 1, 7 takes one and yields 2.
int WidthClass(int value) {
    if (value < -9 || value >= 100) {
        return 0;
    }
    if (value < 0 || value >= 10) {
        return 1;
    }
    return 2;
}

// A dot kind that the catalogue does not know gets 0xFF, which sets all four two-bit dots of a
// byte to code 3.
uint8_t MarkByte(uint8_t dotType) {
    const TDotKindRow* kind = TBidCatalogue::FindDotKind(dotType);
    return kind != nullptr ? kind->markByte : 0xFF;
}

// Five runs of four bytes: m 0 m 0 m for the reference, 0 m 0 m 0 for the test, so that a test
// mark in line fills the gaps of its reference mark.
ResultCode Mark(TRasterBlock& block, uint8_t m, bool reference) {
    // The five runs make 20 bytes whichever way round they go, so the callers' line sums hold for
    // reference and test marks alike.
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

// Slots count from 1 to 7, and any other number would index outside SlotPadding. Padding and value
// width add up to the same total within a slot: in slot 1, -12 takes 43 + 3 and 7 takes 45 + 1,
// both 46.
ResultCode TPBid::ValueLabel(int slot, int value) {
    const int padding = SlotPadding[static_cast<std::size_t>(slot - 1)]
                                   [static_cast<std::size_t>(WidthClass(value))];
    // Blanks with their terminating zero, then the value in a zero-filled 4-byte field.
    static constexpr char blanks[] = "                                              ";
    // The largest padding in SlotPadding is 45, so up to 44 blanks are taken from this array. A
    // wider padding needs a longer array.
    static_assert(sizeof blanks > 45);
    SVC_TRY(raster_.LabelSend(std::string_view(blanks, static_cast<std::size_t>(padding - 1)),
                              static_cast<std::size_t>(padding)));
    return SendNumberField(raster_, value, 4);
}

// Writes x, the stored value, before printing in direction 1, so the reference does not depend on
// the candidate the previous row left in force. The job is flushed and waited for at the end,
// which separates this pass from the next change of value.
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
    // The first byte and these zeros make 22320 bytes, or 31 lines of 720. With 28 mark lines and
    // 31 closing lines the block comes to its 90 lines; changing one part means changing another.
    SVC_TRY(block.Zeros(22319));
    for (int line = 0; line < 28; ++line) {
        if (row == 1) {
            // The line must add up to 720 bytes: 120 in front, 520 for the seven cells with their
            // gaps, 80 behind. The marks start at bytes 130, 330, 370, 410, 450, 570 and 610, and
            // TestPass computes the same columns on its own, so both must change together.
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
            // Rows 0 and 2 hold a single mark starting at byte 410, the column that the middle
            // cell of row 1 has too.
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

// Prints one candidate over the reference marks: it writes the value to the printer, then sends a
// block in direction 3. Unlike ReferencePass it sends no advance, so the marks go onto the band
// that pass has just printed.
ResultCode TPBid::TestPass(TSide side, uint8_t kind, uint8_t dotType, int value, int row,
                           int cell) {
    const bool black = side == TSide::Black;
    const uint8_t m = MarkByte(dotType);
    SVC_TRY(QuietWait());
    SVC_TRY(raster_.ResetSend());
    // Set before the write, because a write that reports a failure may still have reached the
    // printer.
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
    // Here 26 blank lines, 38 mark lines and 26 blank lines make the 90, so a test mark reaches
    // five lines beyond its reference mark above and below.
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

// Wraps SidePasses with the recovery. The flag is cleared first, so a failure before the first
// candidate triggers no extra write. It stays set until the end, so a failed final write-back gets
// its second try here.
ResultCode TPBid::SideBlock(TSide side, uint8_t kind, uint8_t dotType, int x) {
    candidateSent_ = false;
    const ResultCode r = SidePasses(side, kind, dotType, x);
    if (r != ResultOk && candidateSent_) {
        // A candidate may still be in force in place of the technician's value: one try to put
        // the stored value back; the first failure stays the result.
        const uint8_t head = side == TSide::Black ? 1 : 0;
        // The abandoned job has to go first; if that fails, the write is not attempted and the
        // message is stored at once.
        if (raster_.AbandonJob() != ResultOk ||
            factory_.SetBidValue(head, dotType, static_cast<int16_t>(x), kind) != ResultOk) {
            unrestored_ = UnrestoredText(side == TSide::Black ? Black : Color, dotType, kind, x);
        }
    }
    return r;
}

// With x = 4, row 0 tests 3, row 1 tests 10, 8, 6, 4, 2, 0, -2 from right to left, and row 2 tests
// 5. Labels lag one row behind: x - 1 is printed during row 1, the seven values during row 2, and
// x + 1 after the loop.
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
            // One slot per column from left to right, for x - 6 up to x + 6. Slot 4 comes twice
            // because the third and the last column need the same padding.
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
    // The labels must be out before the value changes again, so the wait comes ahead of the final
    // write.
    SVC_TRY(QuietWait());
    // The stored value goes back.
    return factory_.SetBidValue(side == TSide::Black ? 1 : 0, dotType, static_cast<int16_t>(x),
                                kind);
}

// An empty optional means that the side was not requested. At least one must hold a value, since
// with neither the heading would say Color and no marks would follow; PatternPrint skips such
// sections.
ResultCode TPBid::ItemSection(uint8_t kind, uint8_t dotType, std::optional<int> black,
                              std::optional<int> colour) {
    // The dot kind's label in a field of five and its terminating zero: "VSD1 ", "ECO  ".
    const TDotKindRow* dot = TBidCatalogue::FindDotKind(dotType);
    std::string label = dot != nullptr ? dot->label : "";
    label.resize(5, ' ');
    SVC_TRY(raster_.LabelSend(label, 6));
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
    using C = TBidCatalogue;
    const std::array<std::pair<int, uint8_t>, 8> flags = {{{C::Vsd1Black, vsd1Black},
                                                           {C::Vsd1Color, vsd1Color},
                                                           {C::Vsd2Black, vsd2Black},
                                                           {C::Vsd2Color, vsd2Color},
                                                           {C::Vsd3Black, vsd3Black},
                                                           {C::Vsd3Color, vsd3Color},
                                                           {C::EcoBlack, ecoBlack},
                                                           {C::EcoColor, ecoColor}}};
    std::vector<const TBidItemRow*> page;
    std::vector<int> requested;
    // All eight items go onto the page, requested or not, because PatternPrint forms a section
    // only where both heads of a dot kind are present. Asking for VSD1 black alone therefore still
    // needs the VSD1 colour item here.
    for (const auto& [id, flag] : flags) {
        page.push_back(C::Find(id));
        if (flag != 0) {
            requested.push_back(id);
        }
    }
    return PatternPrint(kind, page, requested);
}

ResultCode TPBid::PatternPrint(uint8_t kind, const std::vector<const TBidItemRow*>& page,
                               const std::vector<int>& requested) {
    const bool typ = kind == KindTyp;
    // Any kind other than KindTyp is treated as KindPg from here on.
    kind = typ ? KindTyp : KindPg;
    unrestored_.clear();
    // The page's dot kinds in catalogue order, each with its two heads at this gap.
    struct TSection {
        uint8_t dotKind;
        const TBidItemRow* black = nullptr;
        const TBidItemRow* colour = nullptr;
        int8_t storedBlack = 0;
        int8_t storedColour = 0;
    };
    std::vector<TSection> sections;
    bool any = false;
    for (const TDotKindRow& dot : TBidCatalogue::DotKinds()) {
        TSection section{dot.kind};
        for (const TBidItemRow* item : page) {
            // Null entries are passed over, and address 0 means that the item has no stored value
            // at this gap. That is how ECO drops out of a PG- page.
            if (item != nullptr && item->dotKind == dot.kind && item->Address(typ) != 0) {
                (item->black ? section.black : section.colour) = item;
            }
        }
        if (section.black != nullptr && section.colour != nullptr) {
            sections.push_back(section);
        }
    }
    const auto asked = [&requested](const TBidItemRow* item) {
        return std::find(requested.begin(), requested.end(), item->id) != requested.end();
    };
    for (const TSection& section : sections) {
        any = any || asked(section.black) || asked(section.colour);
    }
    // Requested ids that belong to no section count as nothing requested, so the printer gets
    // neither a heading nor an eject.
    if (!any) {
        return ResultOk;
    }
    SVC_TRY(SendLabel<16>(raster_, "Bi-D adjustment"));
    SVC_TRY(raster_.LineFeedSend(1));

    // All stored values are read before the first section prints, so a failing read ends the page
    // before a Bi-D value has been written.
    for (TSection& section : sections) {
        SVC_TRY(Eeprom::ReadSigned(section.black->Address(typ), section.storedBlack));
        SVC_TRY(Eeprom::ReadSigned(section.colour->Address(typ), section.storedColour));
    }
    for (const TSection& section : sections) {
        const bool black = asked(section.black);
        const bool colour = asked(section.colour);
        if (!black && !colour) {
            continue;
        }
        SVC_TRY(ItemSection(kind, section.dotKind,
                            black ? std::optional<int>(section.storedBlack) : std::nullopt,
                            colour ? std::optional<int>(section.storedColour) : std::nullopt));
    }
    return raster_.EjectSend();
}

int16_t TPBid::ErrorKindOf(uint8_t colour, uint8_t dotKind) {
    const TBidItemRow* item = TBidCatalogue::Find(dotKind, colour == Black);
    return item != nullptr ? item->errorKind : 0;
}

std::string TPBid::ItemName(uint8_t colour, uint8_t dotKind, uint8_t pgMode) {
    const TBidItemRow* item = TBidCatalogue::Find(dotKind, colour == Black);
    return std::string(item != nullptr ? item->label : "?") + (pgMode == KindTyp ? " Typ" : " PG-");
}

std::string TPBid::UnrestoredText(uint8_t colour, uint8_t dotKind, uint8_t pgMode, int stored) {
    return "The printer may now hold a test value for Bi-D " + ItemName(colour, dotKind, pgMode) +
           ": write " + std::to_string(stored) + " again.";
}

// Address 0 marks a combination without a stored value; it reads as 0 and succeeds.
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
    // Text that is no number becomes 100 and fails the same range check as a real 100; -35 and 35
    // still pass. errorKind_ is set only on refusal and keeps its last value after a good write.
    const int value = DecimalOr(text, NotANumber);
    if (value < ValueMin || value > ValueMax) {
        errorKind_ = ErrorKindOf(colour, dotKind);
        return ResultBidInput;
    }
    return factory_.SetBidValue(colour == Black ? 1 : 0, dotKind, static_cast<int16_t>(value),
                                pgMode == KindTyp ? 1 : 0);
}
