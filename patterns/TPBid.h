#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "link/ResultCode.h"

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

    TPBid(TPRaster& raster, TPFactory& factory, TPStatus& status);

    // kind: KindTyp or KindPg; the eight flags 0 or 1 in the order VSD1 black, VSD1 colour,
    // VSD2 black, VSD2 colour, VSD3 black, VSD3 colour, ECO black, ECO colour. PG- has no ECO
    // value, so its ECO flags are ignored. Nothing requested: 1 and nothing sent.
    ResultCode BidPatternPrint(uint8_t kind, uint8_t vsd1Black, uint8_t vsd1Color,
                               uint8_t vsd2Black, uint8_t vsd2Color, uint8_t vsd3Black,
                               uint8_t vsd3Color, uint8_t ecoBlack, uint8_t ecoColor);

private:
    enum class TSide : uint8_t { Black, Color };

    ResultCode ItemSection(uint8_t kind, uint8_t dotType, std::optional<int> black,
                           std::optional<int> colour);
    ResultCode SideBlock(TSide side, uint8_t kind, uint8_t dotType, int x);
    ResultCode ReferencePass(TSide side, uint8_t kind, uint8_t dotType, int x, int row);
    ResultCode TestPass(TSide side, uint8_t kind, uint8_t dotType, int value, int row, int cell);
    ResultCode ValueLabel(int slot, int value);
    ResultCode QuietWait();

    TPRaster& raster_;
    TPFactory& factory_;
    TPStatus& status_;
};
