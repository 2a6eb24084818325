/*
 * Fixed lookups from raster codes to the look of ink: a colour code gives a light filter and a
 * label, a dot-size table and dot code give a diameter. Nothing here keeps state, and unknown
 * codes get a fallback value.
 */
#include "vprinter/render/TInkModel.h"

namespace {

// Diameters in page units (1/360 inch is 80): a code-3 VSD1 dot is wide enough that three
// interleaved passes of 1/360-inch dots close into a solid area.
constexpr int64_t Vsd1[3] = {52, 84, 116};
constexpr int64_t Vsd2[3] = {40, 66, 98};
constexpr int64_t Vsd3[3] = {30, 50, 80};
constexpr int64_t Eco[3] = {60, 92, 124};

}  // namespace

// Filters multiply where dots overlap: cyan on yellow lets through 0.05, 0.56 and 0.05, which
// reads as green.
std::array<float, 3> TInkModel::Transmittance(uint8_t color) {
    switch (color) {
        case Black:
            return {0.15f, 0.15f, 0.18f};
        case Cyan:
            return {0.05f, 0.62f, 0.90f};
        case Magenta:
            return {0.90f, 0.10f, 0.50f};
        case Yellow:
            return {1.00f, 0.90f, 0.06f};
        case LightCyan:
            return {0.50f, 0.86f, 0.97f};
        case LightMagenta:
            return {0.97f, 0.58f, 0.82f};
        default:
            return {0.10f, 0.10f, 0.12f};
    }
}

std::string TInkModel::ShortName(uint8_t color) {
    switch (color) {
        case Black:
            return "BK";
        case Cyan:
            return "C";
        case Magenta:
            return "M";
        case Yellow:
            return "Y";
        case LightCyan:
            return "LC";
        case LightMagenta:
            return "LM";
        default:
            return "?";
    }
}

int64_t TInkModel::DotDiameter(uint8_t dotSizeTable, uint8_t dotCode) {
    if (dotCode == 0 || dotCode > 3) {
        // Keeps dotCode - 1 within the three-entry tables; code 3 under table 0x12 reads Vsd3[2],
        // 80.
        return 0;
    }
    switch (dotSizeTable) {
        case 0x11:
            return Vsd2[dotCode - 1];
        case 0x12:
            return Vsd3[dotCode - 1];
        case 0x13:
            return Eco[dotCode - 1];
        default:
            return Vsd1[dotCode - 1];
    }
}

int64_t TInkModel::LargestDotDiameter() {
    // Must stay the maximum over all four tables: 124 here, against 116, 98 and 80.
    return Eco[2];
}
