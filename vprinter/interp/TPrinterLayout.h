#pragma once

#include <cstdint>

// The printer's own layout: the command code pair its packets must carry and where its EEPROM
// keeps the adjustment values its mechanism uses. It is the device's definition, kept apart from
// the program's, so that a program that writes to a wrong address or sends a wrong pair shows
// up as a printer that does not do what was asked.
namespace PrinterLayout {

inline constexpr uint8_t CommandCodeFirst = 0x7C;
inline constexpr uint8_t CommandCodeSecond = 0x9A;

inline constexpr uint8_t TopMargin = 0x57;    // 1/720 inch, signed
inline constexpr uint8_t FirstDot = 0x59;     // 1/1440 inch, signed
inline constexpr uint8_t HeadAngular = 0x75;  // signed
// Paper width sensor, signed, in quarter steps (right, left) and sixth steps (top, bottom).
inline constexpr uint8_t PwRight = 0x70;
inline constexpr uint8_t PwTop = 0x71;
inline constexpr uint8_t PwLeft = 0x72;
inline constexpr uint8_t PwBottom = 0x73;

// Bi-D dot kinds, as the dot-size setting of a pass names them.
inline constexpr uint8_t DotVsd1 = 16;
inline constexpr uint8_t DotVsd2 = 17;
inline constexpr uint8_t DotVsd3 = 18;
inline constexpr uint8_t DotEco = 19;

// The Bi-D value of a dot kind, head and platen gap; 0 where there is none (ECO at PG-).
constexpr uint8_t BidAddress(uint8_t dotKind, bool black, bool typ) {
    const int side = black ? 0 : 1;
    switch (dotKind) {
        case DotVsd1:
            return static_cast<uint8_t>((typ ? 0x34 : 0xD4) + side);
        case DotVsd2:
            return static_cast<uint8_t>((typ ? 0x36 : 0xD6) + side);
        case DotVsd3:
            return static_cast<uint8_t>((typ ? 0x38 : 0xD8) + side);
        case DotEco:
            return typ ? static_cast<uint8_t>(0x32 + side) : 0;
        default:
            return 0;
    }
}

}  // namespace PrinterLayout
