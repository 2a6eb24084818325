#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commands/ResultCode.h"

struct TBidItemRow;
class TPFactory;
class TPRaster;
class TPStatus;

// The Bi-D adjustment pattern: for each requested dot type and side a row of reference marks
// printed in one direction and test marks printed in the other after the printer's Bi-D value
// has been set to candidates around the stored one. The stored value is written back at the
// end of each side. One instance for the run.
class TPBid {
public:
    static constexpr uint8_t KindTyp = 1;
    static constexpr uint8_t KindPg = 0;

    static constexpr int ValueMin = -35;
    static constexpr int ValueMax = 35;
    // What an entry that is not a number counts as: outside the range.
    static constexpr int NotANumber = 100;
    // Colour flags of BidRead and BidWrite.
    static constexpr uint8_t Black = 1;
    static constexpr uint8_t Color = 0;

    TPBid(TPRaster& raster, TPFactory& factory, TPStatus& status);

    // The stored value of one combination as signed decimal text. pgMode: KindTyp or KindPg;
    // ECO has no PG- value, so it reads as "0" without asking the printer.
    ResultCode BidRead(uint8_t colour, uint8_t dotKind, std::string& text, uint8_t pgMode);
    // Writes an entry with SetBidValue. Outside -35..35 (a text that is not a number counts as
    // 100): ResultBidInput with the combination's ErrorKind, and nothing sent.
    ResultCode BidWrite(uint8_t colour, uint8_t dotKind, const std::string& text, uint8_t pgMode);
    int16_t GetErrorKind() const { return errorKind_; }
    // The item's ErrorKind (its catalogue row): 1, 2, 3, 5 for VSD1, VSD2, VSD3, ECO black; 6,
    // 7, 8, 10 for their colour values.
    static int16_t ErrorKindOf(uint8_t colour, uint8_t dotKind);
    // "VSD2 Color PG-".
    static std::string ItemName(uint8_t colour, uint8_t dotKind, uint8_t pgMode);
    // The status line for a stored value the printer may not hold after a failed print.
    static std::string UnrestoredText(uint8_t colour, uint8_t dotKind, uint8_t pgMode, int stored);

    // Whether the last print that failed after setting candidate values could not put the
    // stored one back; then UnrestoredValue names the combination and the value it should hold.
    bool WriteBackFailed() const { return !unrestored_.empty(); }
    const std::string& UnrestoredValue() const { return unrestored_; }
    void ClearUnrestored() { unrestored_.clear(); }

    // kind: KindTyp or KindPg; the eight flags 0 or 1 in the order VSD1 black, VSD1 colour,
    // VSD2 black, VSD2 colour, VSD3 black, VSD3 colour, ECO black, ECO colour. PG- has no ECO
    // value, so its ECO flags are ignored. Nothing requested: 1 and nothing sent.
    ResultCode BidPatternPrint(uint8_t kind, uint8_t vsd1Black, uint8_t vsd1Color,
                               uint8_t vsd2Black, uint8_t vsd2Color, uint8_t vsd3Black,
                               uint8_t vsd3Color, uint8_t ecoBlack, uint8_t ecoColor);
    // The same page for the items of a page (a model's, TBidCatalogue::ForModel) of which the
    // ids requested are printed: a section per dot kind that has both heads on the page at this
    // gap, in the catalogue's order.
    ResultCode PatternPrint(uint8_t kind, const std::vector<const TBidItemRow*>& page,
                            const std::vector<int>& requested);

private:
    enum class TSide : uint8_t { Black, Color };

    ResultCode ItemSection(uint8_t kind, uint8_t dotType, std::optional<int> black,
                           std::optional<int> colour);
    ResultCode SideBlock(TSide side, uint8_t kind, uint8_t dotType, int x);
    ResultCode SidePasses(TSide side, uint8_t kind, uint8_t dotType, int x);
    ResultCode ReferencePass(TSide side, uint8_t kind, uint8_t dotType, int x, int row);
    ResultCode TestPass(TSide side, uint8_t kind, uint8_t dotType, int value, int row, int cell);
    ResultCode ValueLabel(int slot, int value);
    ResultCode QuietWait();

    TPRaster& raster_;
    TPFactory& factory_;
    TPStatus& status_;
    int16_t errorKind_ = 0;
    std::string unrestored_;
    bool candidateSent_ = false;
};
