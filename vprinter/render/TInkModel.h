#pragma once

#include <array>
#include <cstdint>
#include <string>

// How the inks look on paper and how large their dots are. Inks are drawn as filters: each
// dot lets through the fraction Transmittance() of the light of every channel where it
// covers the paper, so overlapping dots darken each other the way ink does, in any order.
class TInkModel {
public:
    // Raster colour codes.
    static constexpr uint8_t Black = 0x00;
    static constexpr uint8_t Magenta = 0x01;
    static constexpr uint8_t Cyan = 0x02;
    static constexpr uint8_t Yellow = 0x04;
    static constexpr uint8_t LightMagenta = 0x11;
    static constexpr uint8_t LightCyan = 0x12;
    // The six colours in the order the check pages name them (BK-C-LC-M-LM-Y).
    static constexpr std::array<uint8_t, 6> Colors = {Black,   Cyan,         LightCyan,
                                                      Magenta, LightMagenta, Yellow};

    // Red, green, blue transmittance, 0 (opaque) to 1 (clear); an unknown code is black.
    static std::array<float, 3> Transmittance(uint8_t color);
    // "BK", "C", "LC", "M", "LM", "Y"; "?" for an unknown code.
    static std::string ShortName(uint8_t color);

    // Dot diameter in page units for a dot code (1 to 3) under a dot-size table: 0x10 VSD1
    // (large dots), 0x11 VSD2, 0x12 VSD3 (small), 0x13 ECO; any other table prints as VSD1.
    // 0 for dot code 0.
    static int64_t DotDiameter(uint8_t dotSizeTable, uint8_t dotCode);
    static int64_t LargestDotDiameter();

    // Where dots lie on one another (more than one layer of ink, as where a return pass
    // overlaps the pass before it), the paper cannot hold the extra ink in place: it wicks
    // out up to this far (1/720 inch) onto the paper around, so an overlap shows as a
    // darker bead wider than the dots, and a gap keeps its white. Page units.
    static constexpr int64_t SpreadRadius = 40;
    // The part of the ink above one layer that wicks out; the rest stays, darker.
    static constexpr float SpreadShare = 0.5f;
};
