#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vprinter/TFactoryImage.h"
#include "vprinter/interp/TPageBlock.h"
#include "vprinter/interp/TPageUnits.h"

// The printer's true mechanics: for each adjustment value the EEPROM holds, the value that
// makes the printer print true. A factory-adjusted printer stores exactly these values; a new
// main board (or a trainer) leaves the stored ones elsewhere, and its pages show by how much:
// Bi-D return passes, the head's tilt, where the first dot and the first line land, the paper
// width sensor's edges. docs/virtual-printer.md explains the model. One row per value in
// Values(); a further value is one more row there and its effect where pages land.
class TMechanism {
public:
    // One Bi-D step moves a return pass by 1/2880 inch. The input range (+-35) then spans less
    // than one mark run (16 dots of 1/360 inch) either way, so no candidate ever lines up with
    // the neighbouring run.
    static constexpr int64_t BidUnit = PageUnitsPerInch / 2880;
    static constexpr int BidLimit = 35;
    // The direction the Bi-D passes are laid in when they print on the way back.
    static constexpr uint8_t ReturnDirection = 3;
    // A head angular step: how far the bottom nozzle lands from the top one per unit of tilt
    // left uncorrected.
    static constexpr int64_t TiltUnit = PageUnitsPerInch / 2880;
    static constexpr int NozzleSpan = 89;  // nozzle 0 to nozzle 89
    static constexpr int64_t FirstDotUnit = PageUnitsPerInch / 1440;
    static constexpr int64_t TopMarginUnit = PageUnitsPerInch / 720;
    // How far a drifted Bi-D value may lie from the stored one: most show up on the first
    // page, some need a second print.
    static constexpr int MaxDrift = 10;

    enum class TKind : uint8_t { Bid, HeadAngular, FirstDot, TopMargin, PwSensor };
    // One modelled value: its name for the control, where it is stored, how the stored byte
    // reads (divided by scale toward zero), the range of its true value and how far a new
    // board may leave it.
    struct TValue {
        std::string name;
        uint8_t address;
        TKind kind;
        int scale;
        int min;
        int max;
        int drift;
    };
    static const std::vector<TValue>& Values();
    static const TValue* Find(const std::string& name);
    static const TValue* FindAddress(uint8_t address);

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
    // to its row's drift from the stored one, inside its range; the same seed gives the same.
    static TMechanism Drifted(const TEepromImage& eeprom, uint32_t seed);

    // The stored value as the mechanism reads it (the byte, signed, over the row's scale).
    static int StoredValue(const TEepromImage& eeprom, const TValue& value);
    int TrueValue(uint8_t address) const;
    // False with a message for an address it does not model or a value out of range.
    bool SetTrueValue(uint8_t address, int value, std::string& error);
    // Whether every stored value is the true one.
    bool Matches(const TEepromImage& eeprom) const;

    // How far (page units, right positive) a Bi-D return pass lands from where the job put it:
    // (Bi-D value in force - true value) Bi-D units; anything else stays put.
    int64_t PassShift(const TEepromImage& eeprom, const TPageBlock& block, bool narrowGap) const;

    // Where a pass lands against where the job put it, with the values in force when it
    // printed: the whole print moves by the first dot and top margin errors, a return pass
    // by its Bi-D error, and each nozzle line by its share of the uncorrected tilt.
    struct TLanding {
        int64_t dx = 0;
        int64_t dy = 0;
        int64_t tiltSpan = 0;  // nozzle 89 lands this far right of nozzle 0
        bool Moves() const { return dx != 0 || dy != 0 || tiltSpan != 0; }
    };
    // The head angular value corrects the tilt of a pass the printer places in its own
    // positions; a pass placed in steps finer than FinePlacement (the head angular page and the
    // photo quality page's head angular check place theirs in 1/2880 inch) is laid without the
    // correction and shows the head's own tilt.
    static constexpr int64_t FinePlacement = PageUnitsPerInch / 1440;
    TLanding Landing(const TEepromImage& eeprom, const TPageBlock& block, bool narrowGap,
                     int64_t placementUnit) const;
    // The whole-print part alone, for the text.
    TLanding PrintShift(const TEepromImage& eeprom) const;

    // The paper width sensor's edges. Under a sensor setting the printer places the next black
    // pass from the paper edge its sensor found, and the sensor finds each edge off by its true
    // value; the stored values are the jobs' to apply. Right and left (CommandF2): the pass's
    // dot SensorMarkDot + 2 x true stands SensorInset inside that edge (the A4 normal page puts
    // its dot at SensorMarkDot + 2 x stored). Top and bottom (CommandF1): its line
    // SensorMarkLine + true (top) or SensorMarkLine - true (bottom) does (the A4 normal page's
    // marks stand on line SensorMarkLine +- stored). Page units from the left margin and the
    // top of the page, where the pass's first dot and line land; the edges are those of the A4
    // sheet these pages print on, which set no margin of their own.
    enum class TSensorEdge : uint8_t { None, Right, Left, Top, Bottom };
    static constexpr int SensorMarkDot = 71;
    static constexpr int SensorMarkLine = 47;
    static constexpr int64_t SensorInset = (50 * PageUnitsPerInch + 127) / 254;  // 5 mm
    static constexpr int64_t SensorStep = 2 * PageUnitsPerInch / 360;
    static constexpr int64_t LeftEdgeX = -42 * PageUnitsPerInch / 360;
    static constexpr int64_t RightEdgeX = (2976 - 42) * PageUnitsPerInch / 360;
    static constexpr int64_t TopEdgeY = -42 * PageUnitsPerInch / 360;
    static constexpr int64_t BottomEdgeY = (4209 - 42) * PageUnitsPerInch / 360;
    int64_t SensorPassX(const TEepromImage& eeprom, bool rightEdge, const TPageBlock& block) const;
    int64_t SensorPassY(bool topEdge, const TPageBlock& block) const;
    // How far a black pass printed under the sensor setting edge lands from where the job put
    // it (in place of the first dot and top margin shift, which the found edge makes moot).
    void PlaceFromEdge(const TEepromImage& eeprom, TSensorEdge edge, const TPageBlock& block,
                       TLanding& landing) const;

    // One line per value: "first-dot stored=12 true=5".
    std::string Describe(const TEepromImage& eeprom) const;
    static std::string AddressName(uint8_t address);

    bool operator==(const TMechanism&) const = default;

private:
    int True(const TValue& value) const { return true_[value.address]; }

    std::array<int8_t, 256> true_{};  // by address; only the modelled ones mean anything
};
