#include "vprinter/TMechanism.h"

#include <algorithm>
#include <random>

#include "vprinter/interp/FormatText.h"
#include "vprinter/interp/TPrinterLayout.h"

namespace {

namespace L = PrinterLayout;

// Head angular values the window can set: its up-down steps by 3.
constexpr std::array<int, 3> Tilts = {-3, 0, 3};

int NearestTilt(int stored) {
    return stored <= -2 ? -3 : stored >= 2 ? 3 : 0;
}

std::vector<TMechanism::TValue> BuildValues() {
    using K = TMechanism::TKind;
    std::vector<TMechanism::TValue> v = {
        {"head-angular", L::HeadAngular, K::HeadAngular, 1, -3, 3, 6},
        {"first-dot", L::FirstDot, K::FirstDot, 1, -128, 127, 40},
        {"top-margin", L::TopMargin, K::TopMargin, 1, -128, 127, 30},
        {"pw-right", L::PwRight, K::PwSensor, 4, -8, 19, 6},
        {"pw-left", L::PwLeft, K::PwSensor, 4, -8, 19, 6},
        {"pw-top", L::PwTop, K::PwSensor, 6, -10, 10, 5},
        {"pw-bottom", L::PwBottom, K::PwSensor, 6, -10, 10, 5},
    };
    // The Bi-D values in the order the pages print them, named as the terminal names them.
    for (const bool typ : {true, false}) {
        for (const auto& [kind, name] :
             {std::pair{L::DotVsd1, "vsd1"}, std::pair{L::DotVsd2, "vsd2"},
              std::pair{L::DotVsd3, "vsd3"}, std::pair{L::DotEco, "eco"}}) {
            for (const bool black : {true, false}) {
                const uint8_t address = L::BidAddress(kind, black, typ);
                if (address != 0) {
                    v.push_back({std::string("bid-") + (typ ? "typ-" : "pg-") + name +
                                     (black ? "-black" : "-color"),
                                 address, K::Bid, 1, -TMechanism::BidLimit, TMechanism::BidLimit,
                                 TMechanism::MaxDrift});
                }
            }
        }
    }
    return v;
}

}  // namespace

const std::vector<TMechanism::TValue>& TMechanism::Values() {
    static const std::vector<TValue> values = BuildValues();
    return values;
}

const TMechanism::TValue* TMechanism::Find(const std::string& name) {
    for (const TValue& v : Values()) {
        if (v.name == name) {
            return &v;
        }
    }
    return nullptr;
}

const TMechanism::TValue* TMechanism::FindAddress(uint8_t address) {
    for (const TValue& v : Values()) {
        if (v.address == address) {
            return &v;
        }
    }
    return nullptr;
}

const std::vector<uint8_t>& TMechanism::Addresses() {
    static const std::vector<uint8_t> addresses = [] {
        std::vector<uint8_t> a;
        for (const TValue& v : Values()) {
            a.push_back(v.address);
        }
        std::sort(a.begin(), a.end());
        return a;
    }();
    return addresses;
}

bool TMechanism::Models(uint8_t address) {
    return FindAddress(address) != nullptr;
}

uint8_t TMechanism::BidAddressOf(const TPageBlock& block, bool narrowGap) {
    return L::BidAddress(block.dotSize, block.color == 0, !narrowGap);
}

int TMechanism::StoredValue(const TEepromImage& eeprom, const TValue& value) {
    // Integer division truncates toward zero, as the program reads these values.
    return static_cast<int8_t>(eeprom[value.address]) / value.scale;
}

TMechanism TMechanism::MatchingStored(const TEepromImage& eeprom) {
    TMechanism m;
    for (const TValue& v : Values()) {
        int stored = std::clamp(StoredValue(eeprom, v), v.min, v.max);
        if (v.kind == TKind::HeadAngular) {
            stored = NearestTilt(stored);
        }
        m.true_[v.address] = static_cast<int8_t>(stored);
    }
    return m;
}

TMechanism TMechanism::Drifted(const TEepromImage& eeprom, uint32_t seed) {
    TMechanism m = MatchingStored(eeprom);
    std::mt19937 random(seed);
    // Drawn by hand rather than with a distribution: the same seed must give the same printer
    // on every standard library. The Bi-D values draw first, in address order, as they always
    // did, so a seed keeps giving the same Bi-D errors.
    std::vector<const TValue*> order;
    for (uint8_t address : Addresses()) {
        if (FindAddress(address)->kind == TKind::Bid) {
            order.push_back(FindAddress(address));
        }
    }
    for (const TValue& v : Values()) {
        if (v.kind != TKind::Bid) {
            order.push_back(&v);
        }
    }
    for (const TValue* v : order) {
        const uint32_t draw = random();
        if (v->kind == TKind::HeadAngular) {
            m.true_[v->address] = static_cast<int8_t>(Tilts[draw % Tilts.size()]);
            continue;
        }
        const int drift = static_cast<int>(draw % (2 * v->drift + 1)) - v->drift;
        m.true_[v->address] =
            static_cast<int8_t>(std::clamp(m.true_[v->address] + drift, v->min, v->max));
    }
    return m;
}

int TMechanism::TrueValue(uint8_t address) const {
    return Models(address) ? true_[address] : 0;
}

bool TMechanism::SetTrueValue(uint8_t address, int value, std::string& error) {
    const TValue* v = FindAddress(address);
    if (v == nullptr) {
        error = FormatText("0x%02X is not an adjustment the mechanism models", address);
        return false;
    }
    if (v->kind == TKind::HeadAngular &&
        std::find(Tilts.begin(), Tilts.end(), value) == Tilts.end()) {
        error = FormatText("the true head angular tilt must be -3, 0 or 3, not %d", value);
        return false;
    }
    if (value < v->min || value > v->max) {
        error = FormatText("the true %s value must lie in %d to %d, not %d", v->name.c_str(),
                           v->min, v->max, value);
        return false;
    }
    true_[address] = static_cast<int8_t>(value);
    return true;
}

bool TMechanism::Matches(const TEepromImage& eeprom) const {
    return std::all_of(Values().begin(), Values().end(),
                       [&](const TValue& v) { return StoredValue(eeprom, v) == True(v); });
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

TMechanism::TLanding TMechanism::PrintShift(const TEepromImage& eeprom) const {
    TLanding landing;
    for (const TValue& v : Values()) {
        const int error = StoredValue(eeprom, v) - True(v);
        if (v.kind == TKind::FirstDot) {
            // A stored value above the true one starts the carriage late: the print lands
            // further right.
            landing.dx += error * FirstDotUnit;
        } else if (v.kind == TKind::TopMargin) {
            landing.dy += error * TopMarginUnit;
        }
    }
    return landing;
}

TMechanism::TLanding TMechanism::Landing(const TEepromImage& eeprom, const TPageBlock& block,
                                         bool narrowGap, int64_t placementUnit) const {
    TLanding landing = PrintShift(eeprom);
    landing.dx += PassShift(eeprom, block, narrowGap);
    const TValue* tilt = FindAddress(L::HeadAngular);
    const int correction =
        placementUnit < FinePlacement ? 0 : static_cast<int8_t>(eeprom[L::HeadAngular]);
    landing.tiltSpan = (True(*tilt) - correction) * TiltUnit;
    return landing;
}

int64_t TMechanism::SensorPassX(const TEepromImage& eeprom, bool rightEdge,
                                const TPageBlock& block) const {
    static_cast<void>(eeprom);
    const TValue& v = *FindAddress(rightEdge ? L::PwRight : L::PwLeft);
    // The sensor finds the edge off by its true value; the stored value is the jobs' to apply
    // (the A4 normal page puts its dot at SensorMarkDot + 2 x stored). So the dot 2 x true
    // steps from SensorMarkDot is the one that stands SensorInset inside the edge.
    const int64_t error = True(v) * SensorStep;
    const int64_t mark = SensorMarkDot * block.dotPitch;
    return rightEdge ? RightEdgeX - SensorInset - mark - error
                     : LeftEdgeX + SensorInset - mark - error;
}

int64_t TMechanism::SensorPassY(bool topEdge, const TPageBlock& block) const {
    // One value is one line of the pass; the top rows count down the page from the mark line,
    // the bottom ones up it (the PW sensor page's lower scale runs 10 to -10).
    if (topEdge) {
        const int line = SensorMarkLine + True(*FindAddress(L::PwTop));
        return TopEdgeY + SensorInset - line * block.linePitch;
    }
    const int line = SensorMarkLine - True(*FindAddress(L::PwBottom));
    return BottomEdgeY - SensorInset - line * block.linePitch;
}

void TMechanism::PlaceFromEdge(const TEepromImage& eeprom, TSensorEdge edge,
                               const TPageBlock& block, TLanding& landing) const {
    switch (edge) {
        case TSensorEdge::Right:
        case TSensorEdge::Left:
            landing.dx = SensorPassX(eeprom, edge == TSensorEdge::Right, block) - block.x;
            break;
        case TSensorEdge::Top:
        case TSensorEdge::Bottom:
            landing.dy = SensorPassY(edge == TSensorEdge::Top, block) - block.y;
            break;
        case TSensorEdge::None:
            break;
    }
}

std::string TMechanism::AddressName(uint8_t address) {
    const TValue* v = FindAddress(address);
    return v != nullptr ? v->name : "?";
}

std::string TMechanism::Describe(const TEepromImage& eeprom) const {
    std::string text;
    for (const TValue& v : Values()) {
        text +=
            FormatText("%s stored=%d true=%d\n", v.name.c_str(), StoredValue(eeprom, v), True(v));
    }
    return text;
}
