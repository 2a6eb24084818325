#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vprinter/TFactoryImage.h"
#include "vprinter/interp/TPageBlock.h"
#include "vprinter/interp/TPageUnits.h"

// The printer's true mechanics: for each adjustment value it models, the value that makes the
// printer print true. A factory-adjusted printer stores exactly these values; a new main board
// (or a trainer) leaves the stored ones elsewhere, and its pages show by how much. Modelled so
// far: the fourteen Bi-D values. docs/virtual-printer.md explains the model.
class TMechanism {
public:
    // One Bi-D step moves a return pass by 1/2880 inch. The input range (+-35) then spans less
    // than one mark run (16 dots of 1/360 inch) either way, so no candidate ever lines up with
    // the neighbouring run.
    static constexpr int64_t BidUnit = PageUnitsPerInch / 2880;
    static constexpr int BidLimit = 35;
    // The direction the Bi-D passes are laid in when they print on the way back.
    static constexpr uint8_t ReturnDirection = 3;
    // How far a drifted value may lie from the stored one: most show up on the first page,
    // some need a second print.
    static constexpr int MaxDrift = 10;

    // Every modelled address, ascending.
    static const std::vector<uint8_t>& Addresses();
    static bool Models(uint8_t address);
    // The Bi-D address whose value governs a pass, or 0 when none does: the pass's dot size
    // is its dot kind (VSD1 to ECO), black ink uses the black value, any other ink the colour
    // one.
    static uint8_t BidAddressOf(const TPageBlock& block, bool narrowGap);

    // True = stored: what a factory adjustment leaves.
    static TMechanism MatchingStored(const TEepromImage& eeprom);
    // A believable mechanism behind a board that was not adjusted to it: each true value up
    // to MaxDrift from the stored one, inside the input range; the same seed gives the same.
    static TMechanism Drifted(const TEepromImage& eeprom, uint32_t seed);

    int TrueValue(uint8_t address) const;
    // False with a message for an address it does not model or a value out of range.
    bool SetTrueValue(uint8_t address, int value, std::string& error);
    // Whether every stored value is the true one.
    bool Matches(const TEepromImage& eeprom) const;

    // How far (page units, right positive) a pass lands from where the job put it: a return
    // pass by (Bi-D value in force - true value) Bi-D units; anything else stays put.
    int64_t PassShift(const TEepromImage& eeprom, const TPageBlock& block, bool narrowGap) const;

    // One line per address: "0x34 VSD1 Typ black: stored 5, true 3".
    std::string Describe(const TEepromImage& eeprom) const;
    static std::string AddressName(uint8_t address);

    bool operator==(const TMechanism&) const = default;

private:
    std::array<int8_t, 256> true_{};  // by address; only the modelled ones mean anything
};
