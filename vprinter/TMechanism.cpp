#include "vprinter/TMechanism.h"

#include <algorithm>
#include <random>

#include "link/EepromMap.h"
#include "vprinter/interp/FormatText.h"

namespace {

struct TBidSlot {
    uint8_t dotKind;
    bool black;
    bool typ;
};

// Every Bi-D value by address; the dot kinds in the order the pages print them.
std::vector<TBidSlot> BidSlots() {
    std::vector<TBidSlot> slots;
    for (const bool typ : {true, false}) {
        for (const uint8_t kind :
             {Eeprom::DotKindVsd1, Eeprom::DotKindVsd2, Eeprom::DotKindVsd3, Eeprom::DotKindEco}) {
            for (const bool black : {true, false}) {
                if (Eeprom::BidAddress(kind, black, typ) != 0) {
                    slots.push_back({kind, black, typ});
                }
            }
        }
    }
    return slots;
}

const char* DotKindName(uint8_t kind) {
    switch (kind) {
        case Eeprom::DotKindVsd1:
            return "VSD1";
        case Eeprom::DotKindVsd2:
            return "VSD2";
        case Eeprom::DotKindVsd3:
            return "VSD3";
        default:
            return "ECO";
    }
}

}  // namespace

const std::vector<uint8_t>& TMechanism::Addresses() {
    static const std::vector<uint8_t> addresses = [] {
        std::vector<uint8_t> a;
        for (const TBidSlot& s : BidSlots()) {
            a.push_back(Eeprom::BidAddress(s.dotKind, s.black, s.typ));
        }
        std::sort(a.begin(), a.end());
        return a;
    }();
    return addresses;
}

bool TMechanism::Models(uint8_t address) {
    const auto& a = Addresses();
    return std::binary_search(a.begin(), a.end(), address);
}

uint8_t TMechanism::BidAddressOf(const TPageBlock& block, bool narrowGap) {
    return Eeprom::BidAddress(block.dotSize, block.color == 0, !narrowGap);
}

TMechanism TMechanism::MatchingStored(const TEepromImage& eeprom) {
    TMechanism m;
    for (uint8_t address : Addresses()) {
        m.true_[address] = static_cast<int8_t>(eeprom[address]);
    }
    return m;
}

TMechanism TMechanism::Drifted(const TEepromImage& eeprom, uint32_t seed) {
    TMechanism m = MatchingStored(eeprom);
    std::mt19937 random(seed);
    // Drawn by hand rather than with a distribution: the same seed must give the same printer
    // on every standard library.
    for (uint8_t address : Addresses()) {
        const int drift = static_cast<int>(random() % (2 * MaxDrift + 1)) - MaxDrift;
        const int stored = std::clamp<int>(m.true_[address], -BidLimit, BidLimit);
        m.true_[address] = static_cast<int8_t>(std::clamp(stored + drift, -BidLimit, BidLimit));
    }
    return m;
}

int TMechanism::TrueValue(uint8_t address) const {
    return Models(address) ? true_[address] : 0;
}

bool TMechanism::SetTrueValue(uint8_t address, int value, std::string& error) {
    if (!Models(address)) {
        error = FormatText(
            "0x%02X is not an adjustment the mechanism models (the Bi-D values "
            "0x32-0x39 and 0xD4-0xD9)",
            address);
        return false;
    }
    if (value < -BidLimit || value > BidLimit) {
        error = FormatText("the true Bi-D value at 0x%02X must lie in -%d to %d, not %d", address,
                           BidLimit, BidLimit, value);
        return false;
    }
    true_[address] = static_cast<int8_t>(value);
    return true;
}

bool TMechanism::Matches(const TEepromImage& eeprom) const {
    return std::all_of(Addresses().begin(), Addresses().end(), [&](uint8_t address) {
        return static_cast<int8_t>(eeprom[address]) == true_[address];
    });
}

int64_t TMechanism::PassShift(const TEepromImage& eeprom, const TPageBlock& block,
                              bool narrowGap) const {
    if (block.direction != ReturnDirection) {
        return 0;
    }
    const uint8_t address = BidAddressOf(block, narrowGap);
    if (address == 0) {
        return 0;
    }
    const int inForce = static_cast<int8_t>(eeprom[address]);
    return (inForce - true_[address]) * BidUnit;
}

std::string TMechanism::AddressName(uint8_t address) {
    for (const TBidSlot& s : BidSlots()) {
        if (Eeprom::BidAddress(s.dotKind, s.black, s.typ) == address) {
            return FormatText("Bi-D %s %s %s", DotKindName(s.dotKind), s.typ ? "Typ" : "PG-",
                              s.black ? "black" : "colour");
        }
    }
    return "?";
}

std::string TMechanism::Describe(const TEepromImage& eeprom) const {
    std::string text;
    for (const TBidSlot& s : BidSlots()) {
        const uint8_t address = Eeprom::BidAddress(s.dotKind, s.black, s.typ);
        const int stored = static_cast<int8_t>(eeprom[address]);
        const int truth = true_[address];
        text +=
            FormatText("0x%02X %s: stored %d, true %d%s\n", address, AddressName(address).c_str(),
                       stored, truth, stored == truth ? "" : "  (needs adjusting)");
    }
    return text;
}
