#pragma once

#include <cstdint>

#include "vprinter/TFactoryImage.h"

// The waste ink pad counter the firmware keeps in EEPROM (0x0C high byte, 0x0D low byte) and
// the limit it works out from its three limit inputs (A 0x3F, B 0x2B, C 0x3E). A cleaning or
// ink charge flushes ink into the pad and raises the counter; at or above the limit the
// printer stops with the maintenance error until the counter is reset.
class TWasteInkCounter {
public:
    static constexpr uint8_t HighAddress = 0x0C;
    static constexpr uint8_t LowAddress = 0x0D;
    static constexpr uint8_t LimitAAddress = 0x3F;
    static constexpr uint8_t LimitBAddress = 0x2B;
    static constexpr uint8_t LimitCAddress = 0x3E;
    static constexpr int32_t LimitMin = 20000;
    static constexpr int32_t LimitMax = 46750;
    // Points per sequence, in proportion to the ink each flushes (7% and 15% of a cartridge):
    // a factory-fresh pad (limit 40500) takes about 60 cleanings.
    static constexpr uint16_t CleaningPoints = 650;
    static constexpr uint16_t InkChargePoints = 1400;

    static uint16_t Counter(const TEepromImage& eeprom);
    static int32_t Limit(uint8_t a, uint8_t b, uint8_t c);
    static int32_t Limit(const TEepromImage& eeprom);
    static bool Full(const TEepromImage& eeprom) { return Counter(eeprom) >= Limit(eeprom); }
};
