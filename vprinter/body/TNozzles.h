#pragma once

#include <array>
#include <cstdint>
#include <string>

// The print head's nozzles that do not print as they should: a clogged nozzle draws nothing
// (its line is missing on the nozzle check), a partly clogged one draws its line broken.
// Colours are numbered in the order BK C LC M LM Y, nozzles 0 to 89 from the top of the
// colour's staircase on the nozzle check (docs/virtual-printer-pages.md).
//
// A new main board (`mechanism random SEED`) comes with a few clogged nozzles drawn from the
// seed. Each head cleaning or ink charge clears every clogged nozzle with a chance of its own
// (ClearPercentMissing, ClearPercentBroken), decided by the seed, the number of the cleaning
// and the nozzle: the same seed and the same cleanings always clear the same nozzles.
class TNozzles {
public:
    static constexpr int Colors = 6;
    static constexpr int PerColor = 90;
    static constexpr int MaxRandomClogs = 4;
    static constexpr int ClearPercentMissing = 50;
    static constexpr int ClearPercentBroken = 75;

    enum class TFault : uint8_t { None = 0, Missing = 1, Broken = 2 };

    // "BK", "C", "LC", "M", "LM", "Y"; ParseColor takes them in any case.
    static const char* ColorName(int color);
    static bool ParseColor(const std::string& name, int& color);
    static const char* FaultName(TFault fault);

    // A head as a new main board comes with it.
    static TNozzles Random(uint32_t seed);

    TFault Fault(int color, int nozzle) const {
        if (color < 0 || color >= Colors || nozzle < 0 || nozzle >= PerColor) {
            return TFault::None;
        }
        return faults_[static_cast<size_t>(color)][static_cast<size_t>(nozzle)];
    }
    // False for a colour or nozzle out of range.
    bool Set(int color, int nozzle, TFault fault);
    // Every nozzle of one colour prints again; of every colour for -1.
    void Clear(int color);
    int Count() const;
    uint32_t Seed() const { return seed_; }
    uint32_t Cleanings() const { return cleanings_; }

    // One head cleaning; answers how many nozzles it cleared.
    int Clean();

    // For `mechanism show` and the panel: "nozzles: all print", or a line a nozzle:
    // "nozzle BK 17 missing".
    std::string Describe() const;
    // The state file's line after "nozzles ": seed, cleanings, then COLOUR:NOZZLE:FAULT words.
    std::string Format() const;
    static bool Parse(const std::string& text, TNozzles& nozzles, std::string& error);

    bool operator==(const TNozzles& other) const = default;

private:
    std::array<std::array<TFault, PerColor>, Colors> faults_{};
    uint32_t seed_ = 0;
    uint32_t cleanings_ = 0;
};
